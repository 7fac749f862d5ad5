/*
 * Lays out the detail screen of one stored file and runs the actions on it. update() makes a file
 * current and asks the services for its full record; until that has come and reached fill(), the
 * screen shows just the title and disabled actions. Replies come later, when the user may have
 * moved on, so those that touch the screen go through whileShown() or test _file themselves.
 * Failed moves, copies and binnings are reported in the browser's shared progress window.
 */
#include "plugins/vistrelLoadSave/view/FileInfoView.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "plugins/vistrelLoadSave/view/browse/FolderBrowser.h"
#include "plugins/vistrelLoadSave/view/common/FilePreview.h"
#include "plugins/vistrelLoadSave/view/common/RatingControls.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "plugins/vistrelLoadSave/view/info/FileDetails.h"
#include "plugins/vistrelLoadSave/view/info/ShareFileWindow.h"
#include "plugins/vistrelLoadSave/view/info/SmallLocationView.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

using Mode = UploadProgressWindow::Mode;

constexpr double INSET = 10;
constexpr QSizeF PREVIEW(560, 315);
constexpr double PREVIEW_TOP = 36;
/// The room under the view's box, for Back and Open.
constexpr double FOOT = 42;

/// The library that holds files of that kind, if they lie in one.
const char* libraryOf(const FileModel& file)
{
    // Sound gives LIBRARYSOUND, an image LIBRARYIMAGE and every other type null. The null also
    // serves as a plain no: update() shows Share just for files that have no library.
    return file.type.id == FileTypes::FILEOPENAUDIO   ? SpecialFolderTypes::LIBRARYSOUND
           : file.type.id == FileTypes::FILEOPENIMAGE ? SpecialFolderTypes::LIBRARYIMAGE
                                                      : nullptr;
}

} // namespace

// The order of the steps matters. The preview is placed first, because the location row, the
// rating and the details take their position or width from it. clear() comes last, because it
// reaches into the children and the share flyout made by the steps before it.
FileInfoView::FileInfoView(VistrelLoadSaveDocClass& browser, QSizeF size) : _browser(&browser), _size(size)
{
    graphics().fillRect({0, 0, size.width(), size.height() - INSET}, 0, 0);
    kit::drawBox(*this, {0, 0, size.width(), size.height() - FOOT});
    addChild(kit::label(kit::text("labelFileInfo"), {INSET, INSET}));
    _preview = addChild(make<FilePreview>(PREVIEW, browser.pluginBridge()->soundController()));
    _preview->setPosition(size.width() - INSET - PREVIEW.width(), PREVIEW_TOP);
    const auto locationLabel = addChild(kit::label(kit::text("labelLocation"), {_preview->x(), INSET}));
    // Label, one margin and this row together take up exactly the preview's width of 560.
    _location = addChild(
        make<SmallLocationView>(PREVIEW.width() - locationLabel->width() - kit::MARGIN,
                                Callback<void(const Ref<FolderModel>&)>{this, [this](const Ref<FolderModel>& folder) {
                                                                            // The file is let go before the browser changes
                                                                            // folder, so replies still under way for it are
                                                                            // dropped by whileShown().
                                                                            clear();
                                                                            _browser->openLoadFolder(folder);
                                                                        }}));
    _location->setPosition(locationLabel->getBounds(this).topRight() + QPointF(kit::MARGIN, 0));
    addActions();
    _details = addChild(make<FileDetails>(browser.dataController(), _preview->x() - 2 * INSET));
    _details->setPosition(INSET, PREVIEW_TOP);
    addShareWindow();
    clear();
}

void FileInfoView::addActions()
{
    // Rating and favourite sit in the upper left and right corners of the preview, so _preview
    // must already be in position.
    _rating = addChild(make<RateSelector>(Callback<void()>{this, &FileInfoView::rate}));
    _rating->setPosition(_preview->position() + QPointF(kit::MARGIN, kit::MARGIN));
    _favorite = addChild(
        kit::plainButton(Icons::ICONFAVORITEOFF, {this, &FileInfoView::toggleFavorite}, Icons::ICONFAVORITEON));
    _favorite->setPosition(_preview->x() + PREVIEW.width() - kit::ROW, _rating->y());

    _edit = addChild(kit::button(kit::text("edit"), Icons::ICONEDIT, {this, &FileInfoView::edit}));
    _copy =
        addChild(kit::button(kit::mainText("kopieren"), Icons::ICONCOPY, {this, [this] { chooseDestination(true); }}));
    _move = addChild(
        kit::button(kit::mainText("verplaatsen"), Icons::ICONMOVEFILE, {this, [this] { chooseDestination(false); }}));
    _share = addChild(kit::button(kit::text("btnShare"), Icons::ICONSHARE, {this, &FileInfoView::openShareWindow}));
    _bin = addChild(kit::button(kit::mainText("verwijderen"), Icons::ICONTRASHCAN, {this, &FileInfoView::askToDelete}));
    // The lambda reads _file when it is pressed, not when it is built, so one button serves
    // whichever file is showing.
    _open = addChild(kit::button(kit::text("open"), Icons::ICONOPEN, {this, [this] { data().openFile(_file); }}, 100));
    const auto back =
        addChild(kit::button(kit::mainText("backButton"), Icons::ICONARROWBACK, {this, &FileInfoView::leave}, 100));
    // Only Open and Back get their place here. The other five buttons are lined up by update(),
    // once it is known whether Share shows.
    kit::lineUpFromRight({_size.width(), _size.height() - FOOT + kit::MARGIN}, {_open, back});
}

void FileInfoView::addShareWindow()
{
    // The flyout is made before its content, because the content's onClose callback needs it.
    _shareFlyout =
        addChild(make<ZdFlyoutArea>({.titleBar = true, .title = kit::text("shareFileWindowTitle"), .divider = false}));
    const auto send = [this](const QString& addresses, const QString& message) {
        // The service gets the id of the file showing at the moment of sending. If another file
        // shows when the answer comes, mailEnded() is not called for it.
        data().shareMail(_file->dbID, addresses, message, whileShown({this, [this](const FileServiceReply& reply) {
                                                                          _shareWindow->mailEnded(reply.success);
                                                                      }}));
    };
    ShareFileWindow::Options options{.onSend = {this, send}, .onClose = {_shareFlyout, &ZdFlyoutArea::close}};
    // The editor callback stays unset outside a tablet build.
    if (const auto host = _browser->pluginBridge(); host->tabletBuild())
        options.onTabletEditor = {host, &IPluginInterface::showTabletTextEditor};
    _shareWindow = make<ShareFileWindow>(options);
    _shareFlyout->replaceContentArea(_shareWindow);
    _shareFlyout->setArrowVisible(false);
    _shareFlyout->onCloseCallFunction(&kit::enableAll);
    // Centred in the box above the button row, not in the whole view.
    kit::centre(*_shareFlyout, _size - QSizeF(0, FOOT));
}

DataController& FileInfoView::data() const
{
    return *_browser->dataController();
}

// The file is captured now and compared with _file when the reply comes. If A was asked about and
// B shows by then, the reply is dropped; after clear() _file is null and it is dropped too. A
// handler wrapped here can therefore use _file without a null test, as long as the wrapping was
// done while a file was set.
DataController::OnReply FileInfoView::whileShown(const DataController::OnReply& onReply)
{
    return {this, [this, onReply, file = _file](const FileServiceReply& reply) {
                if (_file == file)
                    onReply(reply);
            }};
}

void FileInfoView::update(const Ref<FileModel>& file)
{
    const Ref<FileModel> shown = file; // NOLINT(performance-unnecessary-copy-initialization): clear() lets go of file
    clear();
    // This must stand after clear(), which resets _file, and before requestInformation(), whose
    // whileShown() captures it.
    _file = shown;
    _details->showTitle(_file);
    _share->setVisible(!libraryOf(*_file));
    kit::lineUpFromRight({_size.width() - INSET, PREVIEW_TOP + PREVIEW.height() + INSET},
                         {_bin, _share, _move, _copy, _edit});
    requestInformation();
}

// Brings the screen back to its empty state. update() runs it first, so that nothing of the former
// file stays visible while the next one loads. Resetting _file is also what makes outstanding
// replies fail the test in whileShown().
void FileInfoView::clear()
{
    _shareFlyout->close();
    // The chooser is made at its first use, so it may not exist yet.
    if (_chooser)
        _chooser->close();
    _file.reset();
    _details->showTitle({});
    _location->update({});
    _preview->clear();
    _rating->setPercent(0);
    _favorite->setChecked(false);
    _bin->setChecked(false);
    // With false, enableActions() never reads _file, which is null by now.
    enableActions(false);
}

// A failed reply, or one with another id, changes nothing: after update() the title and the
// disabled actions remain, after a move or copy the details already shown.
void FileInfoView::requestInformation()
{
    const auto merge = [this](const FileServiceReply& reply) {
        if (!reply.success || toText(reply.result["id"]) != _file->dbID)
            return;
        // The record is merged into the model in place, so whoever else holds this FileModel sees
        // the new values as well.
        _file->fillWithJSONExtended(reply.result, data().fileTypes());
        fill();
    };
    data().getExtendedFileInfo(_file->dbID, whileShown({this, merge}));
}

// Redraws everything from the model and ends by enabling the actions that its state allows. It
// needs a file. toggleBin() uses it too, to show a changed flag without a new request.
void FileInfoView::fill()
{
    _details->showAll(_file);
    _location->update(FolderModel::chainOf(_file->location, data().rootFolder()));
    _rating->setPercent(_file->personalRating);
    _favorite->setChecked(_file->isFavorite);
    _bin->setChecked(_file->isDeleted);
    showPreview();
    enableActions(true);
}

void FileInfoView::showPreview()
{
    using enum FilePreview::Grid;
    // Without a preview address the icon of the type stands in. Otherwise showGrid wins over the
    // type: a FILEVISTREL file with showGrid set gets OverPicture, and AroundPicture only without
    // it.
    if (_file->previewURL.isEmpty())
        _preview->showIcon(_file->type.icon);
    else
        _preview->loadPreview(_file->previewURL, _file->showGrid                            ? OverPicture
                                                 : _file->type.id == FileTypes::FILEVISTREL ? AroundPicture
                                                                                            : None);
    if (_file->type.id != FileTypes::FILEOPENAUDIO)
        return;
    // The sound controller appears only when the reply brings a key. Since this is part of fill(),
    // each redraw of an audio file asks for its sound again.
    data().openAudio(_file, whileShown({this, [this](const FileServiceReply& reply) {
                                            if (reply.success && reply.result.contains("key"))
                                                _preview->showSoundController(toText(reply.result["key"]),
                                                                              toNumber(reply.result["length"]));
                                        }}));
}

// `known` tells whether the full record is there. A binned file with the modify right gives inUse
// false and modifiable true, so the bin button alone works, to restore it. A file in use without
// that right can be opened, copied, shared, rated and made a favourite, but not edited, moved or
// binned.
void FileInfoView::enableActions(bool known)
{
    const bool inUse = known && !_file->isDeleted;
    const bool modifiable = known && _file->permissionModel.hasRight(PermissionModel::CANMODIFY);
    for (const auto& button : {_open, _copy, _share, _favorite})
        button->setButtonEnabled(inUse);
    _rating->setButtonEnabled(inUse);
    _edit->setButtonEnabled(inUse && modifiable);
    _move->setButtonEnabled(inUse && modifiable);
    _bin->setButtonEnabled(modifiable);
}

void FileInfoView::leave()
{
    _browser->closeFileInfo();
    clear();
}

void FileInfoView::rate()
{
    // The user's own rating goes into the model at once. The global one depends on other ratings
    // too, so it waits for the value the service returns.
    _file->personalRating = _rating->percent();
    data().changeRating(_file, _rating->percent(), whileShown({this, [this](const FileServiceReply& reply) {
                                                                   if (!reply.success)
                                                                       return;
                                                                   _file->globalRating =
                                                                       toNumber(reply.result["rating"]);
                                                                   _details->showAll(_file);
                                                               }}));
}

void FileInfoView::toggleFavorite()
{
    _file->isFavorite = !_file->isFavorite;
    _favorite->setChecked(_file->isFavorite);
    // The reply goes straight to the browser and not through whileShown(), so the browser is
    // updated whichever file shows by then.
    data().changeFavorite(_file, _file->isFavorite, {_browser, &VistrelLoadSaveDocClass::updateLoadBrowser});
}

void FileInfoView::edit()
{
    // The editor gets a new record built from the file's fields, not the model that this screen
    // shows.
    const auto record = make<FileDataModel>({.dbID = _file->dbID,
                                             .fileTypeID = _file->type.id,
                                             .description = _file->description,
                                             .minAge = _file->minAge,
                                             .maxAge = _file->maxAge,
                                             .coreSubjectIDs = _file->coreSubjectIDs(),
                                             .simpleFolderPath = _file->location,
                                             .owner = _file->owner});
    record->setTitle(_file->name);
    _browser->openEditFileInfo(record, _preview->bitmapData(), _file->type.icon);
}

void FileInfoView::openShareWindow()
{
    // This method is public and can be called with no file showing. The other actions start from
    // controls that clear() disables.
    if (!_file)
        return;
    _shareWindow->reset();
    data().getShareLink(_file, whileShown({this, [this](const FileServiceReply& reply) {
                                               _shareWindow->setKey(toText(reply.result["url"]));
                                           }}));
    _shareFlyout->open();
    // The rest stays disabled until the flyout closes, when its close callback runs
    // kit::enableAll().
    kit::disableAllBut(_shareFlyout->back());
}

void FileInfoView::chooseDestination(bool copy)
{
    if (!_chooser) {
        _chooser = addChild(make<FolderBrowser>(_browser->dataController()));
        kit::centre(*_chooser, _size - QSizeF(0, INSET));
    }
    // For a folder with this right the transfer waits for the callback of showCreativeCommons();
    // until that runs, nothing is moved or copied. Folder and copy are captured by value, because
    // both callbacks run after this method has returned.
    const auto onChosen = [this, copy](const Ref<FolderModel>& folder) {
        if (folder->permissionModel.hasRight(PermissionModel::RIGHT_CREATIVE_COMMONS))
            _browser->showCreativeCommons({this, [this, folder, copy] { transfer(folder, copy); }});
        else
            transfer(folder, copy);
    };
    const char* library = libraryOf(*_file);
    _chooser->open({.items = {_file->dbID},
                    .copy = copy,
                    .library = library ? data().specialFolder(library) : nullptr,
                    .onChosen = {this, onChosen},
                    .onClosed = {_browser, &VistrelLoadSaveDocClass::updateLoadBrowser}});
}

void FileInfoView::transfer(const Ref<FolderModel>& folder, bool copy)
{
    _chooser->close();
    // Not wrapped in whileShown(), because a failure must be reported and the browser updated even
    // when the user has left the file. Hence the null test below; the new request then concerns
    // whichever file is showing, whose location may have changed.
    data().moveItems(folder, {_file->dbID}, copy, {this, [this, copy](const FileServiceReply& reply) {
                                                       if (!reply.success)
                                                           reportFailure(copy ? Mode::CopyFile : Mode::MoveFile);
                                                       if (_file)
                                                           requestInformation();
                                                       _browser->updateLoadBrowser();
                                                   }});
}

void FileInfoView::askToDelete()
{
    // Restoring is done without a question; only the way into the bin asks for confirmation.
    if (_file->isDeleted)
        return toggleBin();
    // The name is escaped because it goes into formatted text, where an angle bracket in it would
    // be read as markup.
    kit::confirm(*this, "windowDeleteFileAlertTitle",
                 kit::text("windowDeleteFileAlertText").replace("$fileName", TextField::escapeHtml(_file->name)),
                 kit::mainText("verwijderen"), {this, &FileInfoView::toggleBin});
}

void FileInfoView::toggleBin()
{
    // The confirmation comes later than the question, and clear() may have run in between.
    if (!_file)
        return;
    // The flag flips before the services answer. For a file in use it becomes true, and so does
    // intoBin, which then tells deleteItems() the direction. fill() ends by enabling actions, so
    // the call that disables them has to follow it.
    const bool intoBin = _file->isDeleted = !_file->isDeleted;
    fill();
    // Nothing is done with the file, nor is it binned twice, until the services have answered.
    enableActions(false);
    // The file is captured apart from _file, so that a failure restores the flag of the file that
    // was binned, even if another one shows by then. The screen itself is left or redrawn only if
    // it still shows that file.
    const auto ended = [this, intoBin, file = _file](const FileServiceReply& reply) {
        _browser->updateLoadBrowser();
        if (!reply.success) {
            file->isDeleted = !intoBin;
            reportFailure(intoBin ? Mode::RemoveFile : Mode::RestoreFile);
        }
        if (_file == file)
            reply.success ? leave() : fill();
    };
    data().deleteItems(intoBin, {_file->dbID}, {this, ended});
}

void FileInfoView::reportFailure(Mode mode)
{
    // showDialog() has to come first: it sets the mode from which the failure text and the icons
    // are taken.
    _browser->mcSaveProgressWindow()->showDialog(mode);
    _browser->mcSaveProgressWindow()->playFinishAnimation(false);
}

void FileInfoView::destroy()
{
    // With _file gone, replies still under way no longer pass whileShown(). The share window was
    // handed to the flyout and not added as a child here, so it is destroyed by name.
    _file.reset();
    _shareWindow->destroy();
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
