/*
 * Shows a window with its own path controller, in which the user walks to a folder and chooses it.
 * open() stores the request, sets the rights it calls for on the locations and the view, and then
 * makes a folder current, which leads to folderChanged() and its check of the buttons. The search
 * flag belongs to the shared data controller, so open() clears it and close() puts it back.
 * Choosing a folder only reports it.
 */
#include "plugins/vistrelLoadSave/view/browse/FolderBrowser.h"

#include "core/util/display/DestroyUtil.h"
#include "plugins/vistrelLoadSave/view/browse/BrowserView.h"
#include "plugins/vistrelLoadSave/view/browse/ListingBoxes.h"
#include "plugins/vistrelLoadSave/view/browse/MainButtonBar.h"
#include "plugins/vistrelLoadSave/view/browse/NavigationPathView.h"
#include "plugins/vistrelLoadSave/view/common/FolderWindows.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

namespace {

constexpr double INSET = 6;
constexpr QSizeF VIEW_SIZE(623, 285);
// With SIZE 799 by 447 the body is 787 wide and runs from 6 to 793, with its bottom at 407. The
// view therefore starts at 793 - 623 = 170, which leaves 164 for the column of locations.
constexpr QRectF BODY(INSET, 76, FolderBrowser::SIZE.width() - 2 * INSET, 331);
constexpr double VIEW_LEFT = BODY.right() - VIEW_SIZE.width();

} // namespace

FolderBrowser::FolderBrowser(const Ref<DataController>& data) : _path(make<PathController>(data))
{
    kit::drawBox(*this, {{}, SIZE}, BaseStyles::colorBlue_15);
    kit::drawBox(*this, BODY);
    setScrollRect(QRectF({}, SIZE));
    _title = addChild(kit::label({}, {INSET, 7}, BaseStyles::uiTextFormat().with({.size = 14})));
    addChild(make<NavigationPathView>(_path, BODY.width(), SIZE.width() - 130))->setPosition(INSET, kit::ROW);
    _locations = addChild(make<MainButtonBar>(_path, QSizeF(VIEW_LEFT - INSET, BODY.height()), false));
    _locations->setPosition(BODY.topLeft());
    _view = addChild(make<BrowserView>({.path = _path, .size = VIEW_SIZE, .saveMode = true, .compact = true}));
    _view->setPosition(VIEW_LEFT, BODY.top() + 40);

    const auto choose = [this] { _request.onChosen(_path->getCurrentFolder()); };
    _choose = addChild(kit::button(kit::text("chooseFolder"), {}, {this, choose}));
    kit::lineUpFromRight(
        {BODY.right(), BODY.bottom() + INSET},
        {_choose, addChild(kit::button(kit::mainText("afbreken"), {}, {this, &FolderBrowser::close}))});
    // _nameWindow does not exist yet at this point; the lambda reads the member when the button is
    // tapped.
    _newFolder = addChild(
        kit::button(kit::text("newFolder"), Icons::ICONNEWFOLDER, {this, [this] { _nameWindow->ask(); }}, 142));
    kit::lineUp({VIEW_LEFT + kit::MARGIN, BODY.top() + INSET},
                {_newFolder, addChild(createViewModeBox()), addChild(createSortBox(_path))});

    const auto addFolder = [this](const QString& name) {
        _path->dataController()->addFolder(_path->getCurrentFolder(), name,
                                           {_path, &PathController::updateCurrentFolder});
    };
    _nameWindow = addChild(make<FolderRenameWindow>({.title = kit::text("windowNewFolderTitle"),
                                                     .closeButton = false,
                                                     .onSave = {this, addFolder},
                                                     .beneath = this}));
    kit::centre(*_nameWindow, SIZE);
    _path->addEventListener(PathControllerEvent::CURRENTFOLDERCHANGED, {this, &FolderBrowser::folderChanged});
    setVisible(false);
}

void FolderBrowser::open(const Request& request)
{
    // Stored first, because placesFolders() reads it in the lines below and again in
    // folderChanged().
    _request = request;
    // The subtree rights keep a folder open to the user when the items may be placed somewhere
    // beneath it, even if not in the folder itself.
    const unsigned rightToOpen =
        placesFolders() ? PermissionModel::CANADDFOLDERINSUBTREE : PermissionModel::CANADDFILEINSUBTREE;
    _locations->setNeededRight(request.library ? PermissionModel::NORIGHTS : rightToOpen);
    _view->setNeededRight(rightToOpen, request.holdBack ? request.items.keys.split(',') : QStringList());
    _title->setText(kit::mainText(request.copy ? "kopieren" : "verplaatsen"));
    // The flag and the listing's fields are set before setCurrentFolder(), so that the first
    // listing already goes by them.
    _wasSearching = std::exchange(_path->dataController()->searchController()->searching, false);
    _path->listing.moving = request.items;
    _path->listing.copy = request.copy;
    _path->setCurrentFolder(request.library ? request.library : _path->defaultFolder());
    raise();
    setVisible(true);
    _view->setActive(true);
    kit::disableAllBut(this);
}

void FolderBrowser::close()
{
    // A second close would otherwise write an outdated search flag over the current one and call
    // onClosed again.
    if (!visible())
        return;
    _nameWindow->close();
    _path->dataController()->searchController()->searching = _wasSearching;
    setVisible(false);
    _view->setActive(false);
    kit::enableAll();
    // Called last, so that the owner finds the window hidden, the search flag restored and input
    // enabled.
    _request.onClosed();
}

void FolderBrowser::folderChanged()
{
    const auto folder = _path->getCurrentFolder();
    // The root's own permission model is passed over in favour of a default one.
    const PermissionModel rights =
        folder == _path->dataController()->rootFolder() ? PermissionModel() : folder->permissionModel;
    _newFolder->setVisible(rights.hasRight(PermissionModel::CANADDFOLDER));
    // Here the right on the folder itself counts, not the one on its subtree: a folder may be open
    // for browsing while the choose button stays disabled.
    _choose->setButtonEnabled(
        rights.hasRight(placesFolders() ? PermissionModel::CANADDFOLDER : PermissionModel::CANADDFILE));
}

void FolderBrowser::destroy()
{
    // Lets go of the owner's callbacks and of the library folder before the children are
    // destroyed.
    _request = {};
    DestroyUtil::destroyChildren(*this);
    _path->destroy();
}

} // namespace vistrel
