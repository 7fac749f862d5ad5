/*
 * Builds the browser for loading and saving: path bar, location buttons, content view, tool row
 * and folder actions, all sharing one PathController that holds the current folder. A change of
 * folder comes back as an event to folderChanged(), which follows the new folder's listing for its
 * rights. Copying, moving, binning and restoring reduce the items to ids and pass through track(),
 * which blocks the browser, shows the progress and refreshes the folder when the reply comes.
 */
#include "plugins/vistrelLoadSave/view/VistrelLoadSaveWidget.h"

#include "core/util/display/DestroyUtil.h"
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "plugins/vistrelLoadSave/view/browse/BrowserView.h"
#include "plugins/vistrelLoadSave/view/browse/FolderActions.h"
#include "plugins/vistrelLoadSave/view/browse/FolderBrowser.h"
#include "plugins/vistrelLoadSave/view/browse/MainButtonBar.h"
#include "plugins/vistrelLoadSave/view/browse/NavigationPathView.h"
#include "plugins/vistrelLoadSave/view/browse/ToolRow.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

namespace {

using Mode = UploadProgressWindow::Mode;

constexpr double VIEW_WIDTH = 818;
constexpr double TOOL_ROW_HEIGHT = 39;

// Files go into the first list and all other items into the second, each joined by commas: files 7
// and 9 with folder 3 give 7,9 and 3. No items give two empty strings.
ItemSelection selectionOf(const std::vector<Ref<IItemModel>>& items)
{
    QStringList ids, keys;
    for (const auto& item : items)
        (item.is<FileModel>() ? ids : keys) << item->dbID;
    return {ids.join(','), keys.join(',')};
}

} // namespace

VistrelLoadSaveWidget::VistrelLoadSaveWidget(VistrelLoadSaveDocClass& browser, QSizeF size, bool saveMode)
    : _browser(&browser), _size(size), _path(make<PathController>(browser.dataController()))
{
    // The body starts one unit above the lower edge of the path bar, so the two overlap. In save
    // mode it ends one kit::ROW higher, which leaves a row free beneath it.
    const double top = PATH_TOP + NavigationPathView::HEIGHT - 1;
    const QRectF body(0, top, size.width(), size.height() - top - 2 * kit::MARGIN - (saveMode ? kit::ROW : 0));
    const QRectF viewArea(body.right() - VIEW_WIDTH, top + TOOL_ROW_HEIGHT, VIEW_WIDTH,
                          body.height() - TOOL_ROW_HEIGHT - kit::MARGIN);
    kit::drawBox(*this, body);
    _pathView = addChild(make<NavigationPathView>(_path, size.width(), size.width() - (saveMode ? 122 : 357)));
    _pathView->setY(PATH_TOP);
    _locations = addChild(make<MainButtonBar>(_path, QSizeF(viewArea.left(), body.height()), !saveMode));
    _locations->setY(top);

    // The view is made before the tool row, which needs it, so a selection change may come while
    // _tools is still null.
    const auto onSelectionChanged = [this] {
        if (_tools)
            _tools->selectionChanged();
    };
    // _folderActions doesn't exist yet either; the lambda reads it when it is called.
    _view = addChild(make<BrowserView>({.path = _path,
                                        .size = viewArea.size(),
                                        .saveMode = saveMode,
                                        .onSelectionChanged = {this, onSelectionChanged},
                                        .onInfo = {&browser, &VistrelLoadSaveDocClass::showFileInfo},
                                        .onFolderSettings = {this, [this](const Ref<BrowserFolderItem>& item) {
                                                                 _folderActions->toggleSettings(item);
                                                             }}}));
    _view->setPosition(viewArea.topLeft());
    if (saveMode)
        _view->setNeededRight(PermissionModel::CANADDFILE | PermissionModel::CANADDFILEINSUBTREE);

    // The last argument of transfer() is holdBack. It is off for copying and on for moving here,
    // while the folder actions below set it for both.
    _tools = addChild(make<ToolRow>({.path = _path,
                                     .view = _view,
                                     .width = VIEW_WIDTH - 3 * kit::MARGIN,
                                     .onNewFolder = {this, &VistrelLoadSaveWidget::makeFolder},
                                     .onCopy = {this, [this] { transfer(_view->selectedItems(), true, false); }},
                                     .onMove = {this, [this] { transfer(_view->selectedItems(), false, true); }},
                                     .onDelete = {this, &VistrelLoadSaveWidget::askToDelete},
                                     .onRestore = {this, [this] { moveToBin(_view->selectedItems(), false); }},
                                     .onEmptyBin = {this, &VistrelLoadSaveWidget::askToEmptyBin}}));
    _tools->setPosition(viewArea.left() + kit::MARGIN, top + 6);
    _folderActions = addChild(make<FolderActions>(
        {.path = _path,
         .size = size,
         .viewArea = viewArea,
         .onTransfer = {this, [this](const Ref<FolderModel>& folder, bool copy) { transfer({folder}, copy, true); }},
         .onDelete = {this, [this](const Ref<FolderModel>& folder) { moveToBin({folder}, true); }}}));
    // folderChanged() uses _tools without a test, so the listener is added only when the children
    // are there.
    _path->addEventListener(PathControllerEvent::CURRENTFOLDERCHANGED, {this, &VistrelLoadSaveWidget::folderChanged});
}

void VistrelLoadSaveWidget::onConstructed()
{
    // The first folder is set when the constructor's children and listener are in place, so it is
    // handled by folderChanged() like later ones.
    _path->setCurrentFolder(_path->defaultFolder());
}

VistrelLoadSaveDocClass& VistrelLoadSaveWidget::browser() const
{
    return *_browser;
}

bool VistrelLoadSaveWidget::atRoot() const
{
    return _path->getCurrentFolder() == _path->dataController()->rootFolder();
}

void VistrelLoadSaveWidget::folderChanged()
{
    _tools->folderChanged();
    // A folder is made current with the rights it had, and those of a location whose last listing was refused are
    // none; its own listing tells what the user may do in it now.
    if (_listed)
        _listed->removeEventListeners(this);
    _listed = _path->getCurrentFolder();
    _listed->addEventListener(FolderEvent::CONTENTCHANGED, {this, [this] { rightsChanged(); }});
    // Applies the rights known so far; the listener applies them again when the folder's own
    // listing comes.
    rightsChanged();
}

void VistrelLoadSaveWidget::rightsChanged()
{
    _tools->rightsChanged();
}

// The location buttons and the first folder of the path are switched together, and false sets both
// back.
void VistrelLoadSaveWidget::lockToLibrary(bool locked)
{
    _locations->setNeededRight(locked ? PermissionModel::NORIGHTS : PermissionModel::CANVIEW);
    _pathView->disableFirstFolder(locked);
}

void VistrelLoadSaveWidget::cancelFolderBrowser()
{
    _folderActions->closeAll();
    // The chooser exists only after a first copy or move.
    if (_chooser)
        _chooser->close();
}

void VistrelLoadSaveWidget::setVisible(bool shown)
{
    Sprite::setVisible(shown);
    _view->setActive(shown);
}

void VistrelLoadSaveWidget::makeFolder()
{
    if (_path->getCurrentFolder()->permissionModel.hasRight(PermissionModel::CANADDFOLDER))
        return _folderActions->askForNewFolder();
    // Everything is blocked while the alert shows, and its one button is what enables it again.
    kit::disableAllBut({}, 0);
    ZdAlert::show({.stage = browser().disableSprite(),
                   .description = kit::text("noRightToMakeFolder"),
                   .descriptionWidth = 500,
                   .buttons = {{kit::mainText("ok"), &kit::enableAll}}});
}

void VistrelLoadSaveWidget::transfer(const std::vector<Ref<IItemModel>>& items, bool copy, bool holdBack)
{
    if (!_chooser) {
        _chooser = addChild(make<FolderBrowser>(_path->dataController()));
        kit::centre(*_chooser, _size);
    }
    // The ids are fixed when the chooser opens, so a later change of selection doesn't alter what
    // is moved or copied.
    const ItemSelection selection = selectionOf(items);
    const auto onChosen = [this, selection, copy](const Ref<FolderModel>& destination) {
        _chooser->close();
        // track() is evaluated as an argument, so the browser is blocked and the progress window
        // scheduled before moveItems() runs.
        _path->dataController()->moveItems(destination, selection, copy, track(copy ? Mode::CopyFile : Mode::MoveFile));
    };
    const auto onClosed = [this] { _view->setFrozen(false); };
    // The view is frozen while the user picks a destination; onClosed lifts that again.
    _view->setFrozen(true);
    _chooser->open({.items = selection,
                    .copy = copy,
                    .holdBack = holdBack,
                    .onChosen = {this, onChosen},
                    .onClosed = {this, onClosed}});
}

void VistrelLoadSaveWidget::askToDelete()
{
    // The selected items are captured with the question, so the answer applies to what was
    // selected when it was asked.
    kit::confirm(*this, "windowMultiDeleteAlertTitle", kit::text("windowMultiDeleteAlertText"),
                 kit::mainText("verwijderen"),
                 {this, [this, items = _view->selectedItems()] { moveToBin(items, true); }});
}

void VistrelLoadSaveWidget::moveToBin(const std::vector<Ref<IItemModel>>& items, bool intoBin)
{
    _path->dataController()->deleteItems(intoBin, selectionOf(items),
                                         track(intoBin ? Mode::RemoveFile : Mode::RestoreFile));
}

// Call this only together with a request that will answer, since the blocking it starts is ended
// through the reply. A success within half a second shows no window. The folder is refreshed after
// a failure too: copying and moving update it, binning and restoring set it as current anew.
DataController::OnReply VistrelLoadSaveWidget::track(Mode mode)
{
    browser().mcSaveProgressWindow()->showDialog(mode, 0.5s);
    return {this, [this, mode](const FileServiceReply& reply) {
                browser().mcSaveProgressWindow()->playFinishAnimation(reply.success);
                if (mode == Mode::MoveFile || mode == Mode::CopyFile)
                    _path->updateCurrentFolder();
                else
                    _path->setCurrentFolder(_path->getCurrentFolder());
            }};
}

void VistrelLoadSaveWidget::askToEmptyBin()
{
    // The files are taken from the folder that is current when the question is asked. This goes
    // without track(), so no progress window appears; the reply just sets the current folder
    // again.
    const auto empty = [this, files = _path->getCurrentFolder()->files] {
        _path->dataController()->emptyBin(files,
                                          {this, [this] { _path->setCurrentFolder(_path->getCurrentFolder()); }});
    };
    kit::confirm(*this, "emptyBinAlertTitle", kit::text("emptyBinAlertText"), kit::text("emptyBin"), {this, empty});
}

void VistrelLoadSaveWidget::destroy()
{
    // The listeners go first, so that nothing calls back into children being destroyed. The path
    // controller goes last, because the children were built on it.
    _path->removeEventListeners(this);
    if (_listed)
        _listed->removeEventListeners(this);
    DestroyUtil::destroyChildren(*this);
    _path->destroy();
}

} // namespace vistrel
