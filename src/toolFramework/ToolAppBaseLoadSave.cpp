/*
 * Lets a tool open and save its content as files through the bridge's load and save browser.
 * `_handedFile` waits for openHandedFile(), `_loadingFile` is the one being read, and
 * `_currentFile` is the one that Save writes to. A file becomes current only after its content has
 * been delivered or its saving has succeeded. setupLoadSave() must come first, since load() does
 * nothing without `_dialog` and a save takes its data from `_settings`.
 */
#include "toolFramework/ToolAppBaseLoadSave.h"

#include "core/interfaces/notifications/INotificationController.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/TextUtils.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdLoadSaveToolfileDialog.h"

namespace vistrel {

using Action = LoadSaveSettings::Action;
using Dialog = ZdLoadSaveToolfileDialog::Kind;

ToolAppBaseLoadSave::ToolAppBaseLoadSave() = default;
ToolAppBaseLoadSave::~ToolAppBaseLoadSave() = default;

// Uses `lang` and the shared library, so it can run from appInit() on but not in a constructor.
void ToolAppBaseLoadSave::setupLoadSave(const FileSettings& settings)
{
    _settings = settings;
    _dialog = make<ZdLoadSaveToolfileDialog>(
        {.lang = lang,
         .animation = sharedAssetLibrary->instanceClip("sharedAssets_loadSave_animationLoading"),
         .saveCompletedGraphic = toolBridge->getIcon(Icons::ICONCHECK, BaseStyles::colorBlue),
         .toolIcon = settings.toolIcon});
}

Ref<ZdButton> ToolAppBaseLoadSave::createLoadSaveButton()
{
    constexpr double SIZE = ZdButton::DEFAULT_HEIGHT, GAP = 5;
    const double widest =
        TextUtils::getMaxTextWidth({lang->get("open"), lang->get("save"), lang->get("saveAs")}, {.wordWrap = false});
    const auto commands = make<Sprite>();
    const auto addCommand = [&](const char* key, const char* icon, void (ToolAppBaseLoadSave::*run)()) {
        const auto button = make<ZdButton>({.label = lang->get(key),
                                            .width = std::max(125.0, widest + 45),
                                            .align = TextAlign::Left,
                                            .onClick = {this, run}});
        button->addIcon(toolBridge->getIcon(icon), {.autoPositioning = false, .minIconWidth = 25});
        // Counts the buttons already added, so the first one added stands at 0 and each next one
        // SIZE + GAP lower.
        button->setY(commands->numChildren() * (SIZE + GAP));
        commands->addChild(button);
    };
    addCommand("saveAs", Icons::ICONSAVEAS, &ToolAppBaseLoadSave::saveAs);
    addCommand("save", Icons::ICONSAVE, &ToolAppBaseLoadSave::save);
    addCommand("open", Icons::ICONOPEN, &ToolAppBaseLoadSave::open);

    _saveFlyOut = _menu->addChild(
        make<ZdFlyoutArea>({.content = commands, .titleBar = true, .closeButton = true, .closeOnClickOutside = true}));
    _saveFlyOut->addIcon(toolBridge->getIcon(Icons::ICONNEWFOLDER, BaseStyles::colorBlue));
    // The flyout is a child of the menu, so the tool's bounds are moved into the menu's
    // coordinates: with the menu at (18, 504) they start at (-18, -504).
    _saveFlyOut->setPositionInBounds(getFixedBounds().translated(-_menu->x(), -_menu->y()));

    const auto button =
        _menu->addChild(make<ZdButton>({.width = SIZE,
                                        .icon = toolBridge->getIcon(Icons::ICONNEWFOLDER),
                                        .onClick = {this, [this] { _saveFlyOut->toggleVisibility(false); }}}));
    button->setName("loadSave");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is a menu only with its rectangle
    button->setX(menuRectangle->width() - SIZE - 30 - (_infoAvailable ? SIZE + GAP : 0));
    // Comes after the button has been given its place, from which the flyout takes its rectangle.
    _saveFlyOut->getRectangleFrom(button);
    return button;
}

void ToolAppBaseLoadSave::fileState(const Ref<FileDataModel>& file)
{
    // A file that comes before the tool is ready waits for the openHandedFile() at the end of
    // appInit(); a second one that comes in the meantime replaces it.
    _handedFile = file;
    if (ready())
        openHandedFile();
}

void ToolAppBaseLoadSave::openHandedFile()
{
    // Taken out before loading, so the same handed file is not opened again by a later call.
    if (const auto file = std::exchange(_handedFile, {}))
        load(file);
}

void ToolAppBaseLoadSave::open()
{
    const auto chosen = [this](const Request& request) { load(request->fileDataModel); };
    toolBridge->showToolLoadSaveBrowser(make<VistrelLoadSaveSettingsModel>({.action = Action::Open,
                                                                            .fileDataModel = make<FileDataModel>(),
                                                                            .visibleFileTypes = {_settings.fileKind},
                                                                            .successCallback = {this, chosen}}));
}

// The file becomes current only with its content: else the next Save would write the old content over it.
void ToolAppBaseLoadSave::load(const Ref<FileDataModel>& file)
{
    // There is no dialog before setupLoadSave() and after destroy(), and then nothing is loaded.
    if (!_dialog)
        return;
    ZdFlyoutArea::hideAll();
    // An address of at most one character counts as a file without content, and no request is
    // sent.
    if (file->fileDataURL.size() <= 1)
        return loadFailed();
    // The copy also marks this one load: the answers compare references, so even the same file
    // opened twice gives two different marks.
    _loadingFile = file->clone();
    _dialog->showDialog(this, Dialog::Loading, getFixedBounds());
    const auto take = [this, awaited = _loadingFile](const auto& deliver, const auto& data) {
        // If file B is chosen while A is still on its way, `_loadingFile` is B's copy. A's answer
        // finds another reference than its own and is dropped, and the dialog stays up for B.
        if (awaited != _loadingFile)
            return;
        hideDialog();
        deliver(data);
        // The receiver may have called refuseLoadedFile() or begun another load during the
        // delivery. The reference then no longer matches, and `_currentFile` stays as it was.
        if (_loadingFile == awaited)
            _currentFile = std::exchange(_loadingFile, {});
    };
    // A file that was given up for another is forgotten, whatever becomes of it.
    const Callback<void()> failed{this, [this, awaited = _loadingFile] {
                                      if (awaited != _loadingFile)
                                          return;
                                      // `_currentFile` is left alone, so after a failed opening
                                      // Save still writes to the earlier file.
                                      _loadingFile.reset();
                                      loadFailed();
                                  }};
    // The XML receiver decides the form: when it is set, the file is read as XML and the JSON
    // receiver is not used.
    if (_settings.onXmlLoaded)
        toolBridge->loadXML(file->fileDataURL,
                            {this, [this, take](const Xml& data) { take(_settings.onXmlLoaded, data); }}, failed);
    else
        toolBridge->loadJSON(file->fileDataURL,
                             {this, [this, take](const QJsonValue& data) { take(_settings.onJsonLoaded, data); }},
                             failed);
}

void ToolAppBaseLoadSave::loadFailed()
{
    // The tool may have been destroyed while the file was loading; then no message is shown.
    if (!_dialog)
        return;
    hideDialog();
    const auto notices = toolBridge->notificationController();
    if (!notices)
        return;
    const auto texts = toolBridge->mainLang();
    notices->showError({.title = texts->get("not_title_load_tool"),
                        .text = texts->get("toolFileNotOpened"),
                        .document = document(),
                        .forceOpen = true});
}

// Another teacher's file, shared with the user, is saved as a copy of the user's own.
void ToolAppBaseLoadSave::save()
{
    // A copy is handed over because requestSave() changes the model; if the save fails or is
    // cancelled, `_currentFile` is untouched.
    _currentFile && _currentFile->isOwner ? requestSave(Action::Save, _currentFile->clone()) : saveAs();
}

void ToolAppBaseLoadSave::saveAs()
{
    // Starts from a new model and takes over only the descriptive fields, so the copy belongs to
    // the user even if the current file does not. Once saved, it becomes the file for the next
    // Save.
    const auto file = make<FileDataModel>({.fileTypeID = _settings.fileKind, .isOwner = true});
    if (_currentFile) {
        file->setTitle(_currentFile->title());
        file->minAge = _currentFile->minAge;
        file->maxAge = _currentFile->maxAge;
        file->coreSubjectIDs = _currentFile->coreSubjectIDs;
        file->description = _currentFile->description;
    } else {
        _settings.describe(*file);
    }
    requestSave(Action::SaveAs, file);
}

void ToolAppBaseLoadSave::requestSave(Action action, const Ref<FileDataModel>& file)
{
    // The content goes along as a function instead of as data, so what the model held from an
    // earlier load or save is cleared.
    file->setFileData({});
    file->getFileDataFunction = _settings.saveData;
    if (_settings.thumbnail)
        file->thumbnail = _settings.thumbnail();
    // The browser reports its closing also after a success, whose dialog is to stay.
    const auto saved = std::make_shared<bool>(false);
    const auto onStart = [this] {
        ZdFlyoutArea::hideAll();
        if (_dialog)
            _dialog->showDialog(this, Dialog::Saving, getFixedBounds());
    };
    // Shares `saved` with onEnd through the pointer; a plain bool copied into each lambda would
    // still be false there, and the success dialog would be hidden.
    const auto onSuccess = [this, saved](const Request& request) {
        *saved = true;
        // The flag is set before this test, but a destroyed tool has no dialog to show and its
        // settings are emptied, so the rest is skipped.
        if (!_dialog)
            return;
        // Done before onSaved runs, so the tool finds the new file in currentFile() there.
        _currentFile = request->fileDataModel->clone();
        _dialog->showDialog(this, Dialog::Saved, getFixedBounds());
        _settings.onSaved(request);
    };
    // Serves cancelling and errors alike: the dialog for saving goes, unless a success has
    // replaced it.
    const auto onEnd = [this, saved] {
        if (!*saved)
            hideDialog();
    };
    // The tool's own dialog tells that the file is saved: the browser, gone at the start, comes back only to say that
    // the save failed, so that the teacher never believes a file stored that is not.
    toolBridge->showToolLoadSaveBrowser(make<VistrelLoadSaveSettingsModel>({.action = action,
                                                                            .fileDataModel = file,
                                                                            .successCallback = {this, onSuccess},
                                                                            .startCallback = {this, onStart},
                                                                            .cancelCallback = {this, onEnd},
                                                                            .errorCallback = {this, onEnd},
                                                                            .callerShowsSuccess = true}));
}

void ToolAppBaseLoadSave::hideDialog()
{
    if (_dialog)
        _dialog->hideDialog();
}

void ToolAppBaseLoadSave::destroy()
{
    // With the dialog gone, load(), loadFailed() and the callbacks of a running save find nothing
    // to do.
    destroyAndReset(_dialog);
    destroyAndReset(_saveFlyOut);
    // An answer still on its way no longer matches its mark and is dropped before it reaches the
    // emptied settings.
    _loadingFile.reset();
    _settings = {};
    // Last, because it destroys the remaining children and empties the host data.
    ToolAppBase::destroy();
}

} // namespace vistrel
