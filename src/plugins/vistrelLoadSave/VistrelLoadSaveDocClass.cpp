/*
 * Leads one request at a time through the browser's screens. The constructor starts the data
 * controller, whose INIT event builds the screens, and show() then keeps one of four visible below
 * the title strip. The current request is the data controller's settingsModel, which serve()
 * replaces and the other methods read afresh. An upload reports back through the callbacks handed
 * over in the constructor; _saving holds from its start until endSave(), and meanwhile a closed
 * window means "continue" rather than "cancel". On tablets this sprite is moved into a holder over
 * the stage, elsewhere it is shown through the flyout.
 */
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"

#include "core/config/Config.h"
#include "core/interfaces/media/ISoundController.h"
#include "core/models/FileDataModel.h"
#include "core/util/display/DestroyUtil.h"
#include "core/util/text/TextUtils.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"
#include "plugins/vistrelLoadSave/TitleStrip.h"
#include "plugins/vistrelLoadSave/logic/ViewModeController.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "plugins/vistrelLoadSave/view/CreativeCommonsView.h"
#include "plugins/vistrelLoadSave/view/FileInfoEditView.h"
#include "plugins/vistrelLoadSave/view/FileInfoView.h"
#include "plugins/vistrelLoadSave/view/VistrelLoadWidget.h"
#include "plugins/vistrelLoadSave/view/VistrelSaveWidget.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

namespace vistrel {

namespace {

using Action = LoadSaveSettings::Action;
using Bridge = VistrelLoadSaveSimpleBridge;

constexpr double FORM_TOP = 32, MAX_FORM_HEIGHT = 1000;
// Used when the veil is already up, whatever alpha the caller passes; see disablePlugin().
constexpr double VEIL_ALPHA = 0.5;
constexpr double TABLET_MARGIN = 5;
// What the browser leaves free of the stage in width and height. As it is placed at TABLET_MARGIN
// from the top left, 11 - 5 = 6 stay free at the right and 20 - 5 = 15 at the bottom.
constexpr QSizeF TABLET_FRAME(11, 20);
// Most files are there before the veil needs showing.
constexpr Duration OPENING_DELAY = 500ms;
constexpr int BUSY_SIZE = 70;

} // namespace

// The order counts: the bridge comes first because texts are read through it, and the tablet
// holder comes before the listeners because it settles _size and decides whether FILEDOPENED is
// listened to. init() is last, so that its events find their listeners in place.
VistrelLoadSaveDocClass::VistrelLoadSaveDocClass(const Ref<IPluginInterface>& host, const Ref<LanguageObject>& texts)
    : _host(host)
{
    Bridge::init(host, texts, {this, &VistrelLoadSaveDocClass::disablePlugin});
    if (host->tabletBuild())
        buildTabletHolder();
    _data = make<DataController>(
        {.tabletMode = host->tabletBuild(),
         .onUploadStarted = {this, &VistrelLoadSaveDocClass::showSaveProgressWindow},
         .onCollecting = {this, &VistrelLoadSaveDocClass::showSaveAsyncWindow},
         .onUploadFinished = {this, &VistrelLoadSaveDocClass::showSaveResult},
         .onStale = {this, &VistrelLoadSaveDocClass::offerCopy},
         .nameCopy = {this, [](const QString& title) {
                          const QString pattern = Bridge::text("saveConflictCopyName");
                          // The pattern's own characters come off the limit first. A pattern
                          // "$title (copy)" leaves 7 characters without its placeholder, so the
                          // title may take MAX_TITLE_LENGTH - 7.
                          const int room =
                              FileDataModel::MAX_TITLE_LENGTH - int(QString(pattern).remove("$title").length());
                          return QString(pattern).replace("$title", TextUtils::trimTextLength(title, room));
                      }}});
    _data->addEventListener(DataControllerEvent::INIT, {this, &VistrelLoadSaveDocClass::buildScreens});
    // The delayed call is cancelled by the next disablePlugin(), so a file that arrives within the
    // delay shows no busy icon.
    _data->addEventListener(
        DataControllerEvent::OPENING,
        {this, [this] { EventLoop::delayedCall(OPENING_DELAY, {this, &VistrelLoadSaveDocClass::showOpening}); }});
    if (_tabletHolder)
        _data->addEventListener(DataControllerEvent::FILEDOPENED, {this, &VistrelLoadSaveDocClass::closePluginFlyout});
    _data->init();
}

VistrelLoadSaveDocClass::~VistrelLoadSaveDocClass() = default;

// With cancel() as the flyout's close function, closePluginFlyout() calls cancel() itself only for
// the tablet holder.
void VistrelLoadSaveDocClass::setFlyout(const Ref<ZdFlyoutArea>& flyout)
{
    _flyout = flyout;
    flyout->onCloseCallFunction({this, &VistrelLoadSaveDocClass::cancel});
}

// Works in unscaled units, because the holder itself is scaled by appScale. A stage of 2048 x 1536
// at scale 2 gives a whole of 1024 x 768 and a browser of 1013 x 748. Without a main stage the
// default _size serves as the whole. It must run before buildScreens(), which lays everything out
// by _size.
void VistrelLoadSaveDocClass::buildTabletHolder()
{
    const auto mainStage = _host->getMainStage();
    const QSizeF whole =
        mainStage ? QSizeF(mainStage->stageWidth(), mainStage->stageHeight()) / Config::appScale : _size;
    _size = whole - TABLET_FRAME;
    _tabletHolder = make<Sprite>();
    _tabletHolder->graphics().fillRect({{}, whole}, BaseStyles::colorBlue_15);
    _tabletHolder->setScale(Config::appScale);
    const auto close =
        _tabletHolder->addChild(makeCloseButton({this, &VistrelLoadSaveDocClass::closePluginFlyout}, _host));
    close->setPosition(whole.width() - close->width() - TABLET_MARGIN, TABLET_MARGIN);
}

// The order of adding is the drawing order: the veil comes after the screens and the progress
// window and so covers them, while the title strip comes after the veil and stays clear of it.
// initialized() turns true here, as soon as _loadScreen is set.
void VistrelLoadSaveDocClass::buildScreens()
{
    // With the default 982 x 500 the forms get 500 - 32 = 468 in height; the upper limit matters
    // only on very tall stages.
    const QSizeF formSize(_size.width(), std::min(_size.height() - FORM_TOP, MAX_FORM_HEIGHT));
    _progressWindow = make<UploadProgressWindow>();
    _loadScreen = addChild(make<VistrelLoadWidget>(*this, _size));
    _saveScreen = addChild(make<VistrelSaveWidget>(*this, _size));
    _fileInfo = addChild(make<FileInfoView>(*this, formSize));
    _saveForm = addChild(make<FileInfoEditView>(*this, formSize));
    _fileInfo->setY(FORM_TOP);
    _saveForm->setY(FORM_TOP);
    centre(*addChild(_progressWindow));
    addChild(_overlay)->setVisible(false);
    _titleStrip = addChild(make<TitleStrip>(_size.width()));
    show(Screen::Load);
}

// Centres within the area below FORM_TOP, and rounds down to whole units. In 982 x 500, a window
// of 400 x 200 lands at x = 291 and y = (500 + 32 - 200) / 2 = 166.
void VistrelLoadSaveDocClass::centre(DisplayObject& window) const
{
    window.setPosition(std::floor((_size.width() - window.width()) / 2),
                       std::floor((_size.height() + FORM_TOP - window.height()) / 2));
}

// Touches the four screens only. The terms, the progress window and the veil keep their state and
// are handled by those who show them.
void VistrelLoadSaveDocClass::show(Screen screen)
{
    _loadScreen->setVisible(screen == Screen::Load);
    _saveScreen->setVisible(screen == Screen::Save);
    _fileInfo->setVisible(screen == Screen::Info);
    _saveForm->setVisible(screen == Screen::Form);
}

// Needs the screens built and no save under way; servePending() in the plugin checks both. The
// window is closed while settingsModel is still the earlier request, so that the cancel goes to
// that one. The new request is put in place last.
void VistrelLoadSaveDocClass::serve(const Ref<VistrelLoadSaveSettingsModel>& request)
{
    // Screens that still show the earlier request must not act for this one.
    if (_tabletHolder ? bool(_tabletHolder->parent()) : _flyout && _flyout->visible())
        closePluginFlyout();
    _loadScreen->cancelFolderBrowser();
    _saveScreen->cancelFolderBrowser();
    _progressWindow->setVisible(false);
    if (_terms)
        _terms->setVisible(false);
    // Alerts that the screens have put on the veil belong to the earlier request too.
    _overlay->removeChildren();
    disablePlugin(false);
    _data->settingsModel = request;
}

void VistrelLoadSaveDocClass::showWindow()
{
    if (_tabletHolder) {
        _host->getMainStage()->addChild(_tabletHolder);
        _host->hideMainSystemHolder();
        // Index 0 keeps the browser beneath the holder's close button.
        _tabletHolder->addChildAt(this, 0);
        setPosition(TABLET_MARGIN, TABLET_MARGIN);
    } else if (_flyout && !_flyout->visible()) {
        _flyout->toggleVisibility();
    }
}

// On tablets the cancel is called here, and the program's own display comes back once the holder
// is gone. During a save, cancel() only lets a waiting upload go on, so the window may show again
// for the result.
void VistrelLoadSaveDocClass::closePluginFlyout()
{
    if (_tabletHolder) {
        cancel();
        _tabletHolder->removeFromParent();
        _host->showMainSystemHolder();
    }
    if (_flyout)
        _flyout->close();
}

// Does nothing outside a save, so it can be called at any time.
void VistrelLoadSaveDocClass::continueWaitingSave()
{
    if (_saving)
        _progressWindow->continueIfWaiting();
}

void VistrelLoadSaveDocClass::cancel()
{
    // Once destroy() has reset the host, a late close of the flyout ends here.
    if (!_host)
        return;
    _host->soundController()->stopAllAndDumpMemoryInGroup(Bridge::GROUP);
    // A window closed on a save that waits for the user counts as the user's continue. Otherwise the save, and with it
    // the caller's tabs and the tie to the stored file, would wait until someone shows the window again.
    if (_saving)
        return continueWaitingSave();
    // The local reference keeps the request alive during its callback, even if the callback puts
    // another one in its place. Before the first serve() there is no request and so nothing to
    // report.
    const auto ended = _data->settingsModel;
    if (!ended)
        return;
    _loadScreen->pathController()->clearCurrentFolder();
    _saveScreen->pathController()->clearCurrentFolder();
    guarded([&] { ended->cancelCallback(ended); });
}

// Also the first step of a share: the list is shown at once, and the share window follows when the
// service has sent the file's details. If that reply has no ID, the list simply stays.
void VistrelLoadSaveDocClass::openLoadWidget()
{
    showWindow();
    _data->searchController()->enabled = true;
    show(Screen::Load);
    _saveForm->enableTitle();

    const std::vector<int>& types = request().visibleFileTypes;
    _loadScreen->offerFileTypes(types);
    // Only a request for exactly one kind of file names that kind in the title; with none or
    // several, the title is just "open".
    _titleStrip->setTitle(Bridge::text("open"), types.size() == 1 ? findByID(_data->fileTypes(), types[0]) : nullptr);

    const QString& key = request().openFolder;
    // Only keys that start with the library key are looked up. If the lookup finds nothing, the
    // browser opens the default folder and is not locked.
    const auto library = key.startsWith(SpecialFolderTypes::LIBRARY) ? _data->specialFolder(key) : nullptr;
    _loadScreen->lockToLibrary(library && key != SpecialFolderTypes::LIBRARYIMPORT);
    _loadScreen->pathController()->setCurrentFolder(library ? library : _data->defaultFolder());
    if (request().action != Action::Share)
        return;
    // The plugin sends a share here only with a record that is the user's own and has an ID, so
    // the record can be read unchecked.
    _data->getExtendedFileInfo(request().fileDataModel->dbID,
                               {this, [this, asker = _data->settingsModel](const FileServiceReply& reply) {
                                    // The window may serve another request by the time the reply
                                    // comes; a late reply must not cover its screens.
                                    if (asker == _data->settingsModel && reply.result.contains("id"))
                                        showShareWindow(reply);
                                }});
}

// Builds a new file model from the reply instead of using the request's record, because the info
// screen shows a FileModel.
void VistrelLoadSaveDocClass::showShareWindow(const FileServiceReply& reply)
{
    const auto file = make<FileModel>();
    file->dbID = toText(reply.result["id"]);
    file->fillWithJSONExtended(reply.result, _data->fileTypes());
    showFileInfo(file);
    _fileInfo->openShareWindow();
}

// Ends on one of two screens: the folder list for a new file, or the form at once for a save in
// place.
void VistrelLoadSaveDocClass::openSaveWidget()
{
    showWindow();
    _data->searchController()->enabled = false;
    _data->searchController()->searching = false;
    show(Screen::Save);

    // The new record is stored in the request itself, because the data controller compares the
    // uploaded record with the request's to tell whose save it is.
    if (!request().fileDataModel)
        request().fileDataModel = make<FileDataModel>();
    const auto record = request().fileDataModel;
    // A file can be replaced only if it is the user's own, lies in a known folder and has an ID. A
    // lesson that was not stored before has no ID, so its Save becomes SaveAs. This must come
    // before inPlace is read.
    if (!record->isOwner || !record->hasParentFolderKey() || record->dbID.isEmpty())
        request().action = Action::SaveAs;
    const bool inPlace = request().action == Action::Save;

    const auto chain = FolderModel::chainOf(record->simpleFolderPath, _data->rootFolder());
    _saveScreen->pathController()->listing.externalContentID = record->externalContentID;
    // A save in place starts in the file's own folder, the last of the chain. If the chain is
    // empty, the default folder is taken.
    _saveScreen->pathController()->setCurrentFolder(inPlace && !chain.empty() ? chain.back() : _data->defaultFolder());
    // A save in place keeps the file's name, so its title cannot be edited.
    _saveForm->enableTitle(!inPlace);
    _titleStrip->setTitle(Bridge::text(inPlace ? "btnSave" : "btnSaveAs"),
                          findByID(_data->fileTypes(), record->fileTypeID));
    if (inPlace)
        openEditFileInfo(record);
}

void VistrelLoadSaveDocClass::openEditFileInfo(const Ref<FileDataModel>& record, const Ref<BitmapData>& picture,
                                               const QString& icon)
{
    // A file without a picture, such as a tool's file saved before there was anything to draw, shows its kind's icon,
    // as its tile in the browser does.
    const auto* type = findByID(_data->fileTypes(), record->fileTypeID);
    _saveForm->update(record, picture, icon.isEmpty() && type ? type->icon : icon);
    show(Screen::Form);
    // The last entry of the folder path is the folder the file lies in. If it carries the Creative
    // Commons right, the terms cover the form until they are agreed to, or refused, which leaves
    // the form.
    if (record->hasParentFolderKey() &&
        PermissionModel::controlFlag(record->simpleFolderPath.back().right, PermissionModel::RIGHT_CREATIVE_COMMONS))
        showCreativeCommons();
}

// The form is reached from the save screen or from a file's info, and the request's action tells
// which one to return to.
void VistrelLoadSaveDocClass::closeEditFileInfo()
{
    show(request().saves() ? Screen::Save : Screen::Info);
}

void VistrelLoadSaveDocClass::showFileInfo(const Ref<FileModel>& file)
{
    _fileInfo->update(file);
    show(Screen::Info);
}

void VistrelLoadSaveDocClass::closeFileInfo()
{
    // Only an open came from the list of files; a share, which opens none, goes on to where the lesson can be saved.
    if (request().action == Action::Open)
        return show(Screen::Load);
    // Changing the action also changes what saves() answers from here on, and endSave() reads it
    // after calling this method.
    if (!request().saves()) {
        // What is saved from there is a new file, tied to the lesson, as after the question before sharing.
        request().action = Action::SaveAs;
        _titleStrip->setTitle(Bridge::text("btnSaveAs"), findByID(_data->fileTypes(), FileTypes::FILEVISTREL));
        _saveScreen->pathController()->setCurrentFolder(_data->defaultFolder());
    }
    show(Screen::Save);
}

void VistrelLoadSaveDocClass::openLoadFolder(const Ref<FolderModel>& folder)
{
    _loadScreen->pathController()->setCurrentFolder(folder);
    closeFileInfo();
}

// Passes the present page along, so that the user stays on, say, page 3 after a file there has
// changed.
void VistrelLoadSaveDocClass::updateLoadBrowser()
{
    const auto& path = _loadScreen->pathController();
    path->setCurrentFolder(path->getCurrentFolder(), path->getCurrentFolder()->currentPage, false);
}

// The terms are built on first use and kept. The callback is set on each call, so the default
// empty one replaces what an earlier call left behind.
void VistrelLoadSaveDocClass::showCreativeCommons(const Callback<void()>& onAgreed)
{
    if (!_terms) {
        _terms = addChild(make<CreativeCommonsView>(*this));
        centre(*_terms);
    }
    _terms->setAgreeCallback(onAgreed);
    _terms->setVisible(true);
    disablePlugin(true, _terms);
}

void VistrelLoadSaveDocClass::agreeCreativeCommons()
{
    _terms->setVisible(false);
    disablePlugin(false);
}

// agreeCreativeCommons() only hides the terms and lifts the veil, so a refusal can use it as well
// before it leaves the form.
void VistrelLoadSaveDocClass::cancelCreativeCommons()
{
    agreeCreativeCommons();
    closeEditFileInfo();
}

// Redraws the veil from scratch on each call, so calls need not be paired: a single call with
// false lifts it however often it was laid.
void VistrelLoadSaveDocClass::disablePlugin(bool disable, const Ref<DisplayObject>& exclude, double alpha)
{
    // Whatever comes next, the open that was waited for has ended.
    EventLoop::cancel({this, &VistrelLoadSaveDocClass::showOpening});
    if (_busy) {
        _busy->destroy();
        std::exchange(_busy, {})->removeFromParent();
    }
    Graphics& veil = _overlay->graphics();
    veil.clear();
    // Visibility is read before it is changed below. openFile() lays an invisible veil with alpha
    // 0 that blocks the screens at once; when showOpening() calls again, the veil is already up
    // and so gets VEIL_ALPHA.
    veil.beginFill(BaseStyles::colorWhite, _overlay->visible() ? VEIL_ALPHA : alpha);
    const QRectF whole(QPointF(0, TitleStrip::HEIGHT), QPointF(_size.width(), _size.height()));
    veil.drawRect(whole);
    // Fills are even-odd, so this is a hole.
    if (exclude)
        veil.drawRect(exclude->getBounds(this) & whole);
    veil.endFill();
    _overlay->setVisible(disable);
}

void VistrelLoadSaveDocClass::showOpening()
{
    // A lifted veil means that the open has ended, and a busy icon would then stay for good.
    if (!_overlay->visible())
        return;
    // Called before the icon is made, because it removes any icon that _busy holds.
    disablePlugin(true);
    _busy = _overlay->addChild(make<ZdLoadingIcon>(Bridge::getInstance(), BUSY_SIZE));
    // Centred below the title strip: in 982 x 500 at x = 456 and y = 228, rounded down from 228.5.
    _busy->setPosition(std::floor((_size.width() - BUSY_SIZE) / 2),
                       std::floor((_size.height() + TitleStrip::HEIGHT - BUSY_SIZE) / 2));
    _busy->animate(true);
}

void VistrelLoadSaveDocClass::showSaveProgressWindow()
{
    // Set before the request's start callback runs, so that a window closed by that callback does
    // not cancel the request.
    _saving = true;
    _progressWindow->showDialog(UploadProgressWindow::Mode::SaveFile);
    disablePlugin(true, _progressWindow);
}

// Called twice for content that is collected over time: first with complete false and an empty
// proceed, then with complete true and a proceed that resumes the upload.
void VistrelLoadSaveDocClass::showSaveAsyncWindow(bool complete, const Callback<void()>& proceed)
{
    // The upload waits for the user, who may have closed the window meanwhile.
    if (complete)
        showWindow();
    _progressWindow->showAsync(complete, proceed);
    disablePlugin(true, _progressWindow);
}

// Decides who hears of the result. A record other than the request's own, such as one edited from
// its info, ends silently when saved and shows a message when not, with no report to the caller in
// either case. The request's own save skips the message if it is unattended, or if it succeeded
// and the caller shows that itself.
void VistrelLoadSaveDocClass::showSaveResult(bool saved, bool ofRequest, bool diskFull)
{
    if (saved && !ofRequest)
        return endSave({});
    const auto report = !ofRequest ? nullptr : saved ? request().successCallback : request().errorCallback;
    if (ofRequest && (request().unattended || (saved && request().callerShowsSuccess)))
        return endSave(report);
    showWindow();
    _progressWindow->showResult(saved, {this, [this, report] { endSave(report); }}, diskFull);
}

/// The teacher's work is never dropped unasked, nor saved over what another board saved meanwhile.
void VistrelLoadSaveDocClass::offerCopy(const Callback<void()>& saveCopy, const Callback<void()>& giveUp)
{
    // The question goes on the main stage, not on the veil, as the window may be closed. With no
    // stage nobody can answer, so the save is given up instead of left waiting.
    const auto stage = Stage::main();
    if (!stage)
        return giveUp();
    ZdAlert::show({.stage = stage,
                   .title = Bridge::text("saveConflictTitle"),
                   .description = Bridge::text("saveConflictText"),
                   .descriptionWidth = 320,
                   .buttons = {{Bridge::text("saveConflictCopy"), saveCopy.held()},
                               {Bridge::text("shareNotSavedAlertCancel"), giveUp.held()}}});
}

void VistrelLoadSaveDocClass::endSave(const LoadSaveSettings::Report& report)
{
    // While it still counts as saving, so that a caller who hides all windows hears of no cancel.
    const auto ended = _data->settingsModel;
    guarded([&] { report(ended); });
    _saving = false;
    // The report may have led the caller to destroy the browser, and the screens used below would
    // then be gone.
    if (!_host)
        return;
    disablePlugin(false);
    _progressWindow->setVisible(false);
    closeFileInfo();
    // closeFileInfo() has just turned a share into SaveAs, so a share closes the window as a save
    // does. An open stays in the list, which is read again to show the change.
    ended->saves() ? closePluginFlyout() : updateLoadBrowser();
    // Last, because the plugin serves its waiting request from here and needs _saving false and
    // the old window closed.
    _onSaveEnded();
}

void VistrelLoadSaveDocClass::destroy()
{
    // The host doubles as the mark of a live browser: it is reset at the end, so a second call
    // returns here.
    if (!_host)
        return;
    // If the holder covers the stage at this moment, the program's own display is hidden and has
    // to be brought back.
    if (_tabletHolder && _tabletHolder->parent()) {
        _tabletHolder->removeFromParent();
        _host->showMainSystemHolder();
    }
    ViewModeController::clear();
    EventLoop::cancel({this, &VistrelLoadSaveDocClass::showOpening});
    _data->destroy();
    DestroyUtil::destroyChildren(*this);
    removeFromParent();
    DestroyUtil::deepDestroyContainer(_tabletHolder);
    _host.reset();
}

} // namespace vistrel
