/*
 * Runs the import flyout, which holds one view at a time: the welcome view, a loading view or the
 * page selection. The flyout and the logic are built the first time the screen is shown. From then
 * on the views' buttons call the logic or this controller, and the logic reports back through
 * showLoadingView(), updateUploadProgress() and showPageSelection(). Cancelling clears the logic
 * and returns to the welcome view.
 */
#include "board/fileImport/FileImportController.h"

#include "board/Vistrel.h"
#include "board/fileImport/FileImportViews.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

using Mode = FileImportLoadingView::Mode;
using State = FileImportController::State;

// A text key, which resetLanguage() looks up again.
constexpr auto TITLE = "import_title";

// The kind of loading view for a state, with the text keys of its title and first button.
struct Look {
    Mode mode;
    const char* title;
    const char* button;
};

// A new state needs an entry here, since showLoadingView() looks it up with at(), which throws if
// there is none.
const std::map<State, Look> LOOKS{{State::Uploading, {Mode::Progress, "import_importing_file", "afbreken"}},
                                  {State::Converting, {Mode::Busy, "import_converting_file", "afbreken"}},
                                  {State::Generating, {Mode::Busy, "import_generating_file", "afbreken"}},
                                  {State::UploadError, {Mode::Error, "import_general_error", "again"}},
                                  {State::ProcessingError, {Mode::Error, "import_processing_error", "ok"}},
                                  {State::SavedInLibrary, {Mode::Success, "import_saved_mydocuments", "ok"}}};

} // namespace

FileImportController::FileImportController(Vistrel& mainApp) : _mainApp(mainApp) {}
FileImportController::~FileImportController() = default;

void FileImportController::build()
{
    // Registering here and not in the constructor means that resetLanguage() finds a flyout to
    // work on.
    Config::containsLanguageClasses.emplace_back(this);
    Config::resetClassesOnLogout.emplace_back(this);
    _logic = make<FileImportLogic>(_mainApp, this);
    _flyout = MenuParts::titledFlyout(_mainApp, make<Sprite>(), TITLE, Icons::ICONIMPORT);
    _flyout->setCloseOnClickOutside(false);
}

void FileImportController::showImportScreen(ShowType type, const Ref<DisplayObjectContainer>& parent,
                                            const QRectF& location, bool selectMyDocuments)
{
    if (!_flyout)
        build();
    if (parent)
        parent->addChild(_flyout);
    _preselected = selectMyDocuments ? ImportTarget::Library : ImportTarget::CurrentDocument;
    // A loading view or page selection stays, so opening the screen again leads back to the import
    // in progress. A welcome view is made anew to show the new preselection.
    if (!_view || _view.is<FileImportWelcomeView>())
        showWelcome();
    _flyout->setArrowVisible(type == ShowType::Flyout);
    if (type == ShowType::Flyout)
        _flyout->setAttachToRectangle(location);
    _flyout->open();
    if (type == ShowType::Floating)
        _flyout->setPosition(location.topLeft());
}

void FileImportController::showView(const Ref<FileImportView>& view)
{
    // The old view is destroyed before its successor is stored, as `_view` is the one handle on
    // it.
    destroyAndReset(_view);
    _view = view;
    _flyout->replaceContentArea(view, false, false);
    // Views differ in size, so the flyout is fitted again at each change.
    MenuParts::fitFlyout(*_flyout, view->size());
    _flyout->updateDisplayState();
}

void FileImportController::showWelcome()
{
    // The choice is kept, so that a failed import comes back to it rather than to the preselection.
    const auto chosen = [this](ImportTarget target) {
        _preselected = target;
        _logic->selectFile(target);
    };
    showView(make<FileImportWelcomeView>(_mainApp, _preselected, Callback<void(ImportTarget)>(this, chosen)));
}

void FileImportController::showLoadingView(State state)
{
    const auto& [mode, title, button] = LOOKS.at(state);
    const bool saved = state == State::SavedInLibrary;
    // Apart from the saved state, the first button leads back to the welcome view, whether it
    // reads cancel, again or ok. So "again" means choosing a file anew, not sending the same one
    // twice.
    const Callback<void()> action(this, saved ? &FileImportController::close : &FileImportController::cancelImport);
    const auto view = make<FileImportLoadingView>(&_mainApp, mode, Config::text(title),
                                                  ZdAlertButtonModel{Config::text(button), action});
    if (saved)
        view->addSecondButton({Config::text("myDocuments"), {this, &FileImportController::openLibrary}},
                              _mainApp.getIcon(Icons::ICONARROWRIGHT));
    showView(view);
}

void FileImportController::updateUploadProgress(double share)
{
    // Progress that arrives while another kind of view is showing is ignored.
    if (const auto view = _view.as<FileImportLoadingView>())
        view->updateProgress(share);
}

void FileImportController::showPageSelection(const QJsonArray& thumbnails, int pageCount)
{
    showView(make<FileImportPageSelectionView>({.icons = &_mainApp,
                                                .thumbnails = thumbnails,
                                                .pageCount = pageCount,
                                                .onImport = {_logic, &FileImportLogic::importFile},
                                                .onCancel = {this, &FileImportController::cancelImport}}));
    _flyout->open();
}

// Clears the logic first, so that a late reply can't replace the welcome view. Needs build() to
// have run.
void FileImportController::cancelImport()
{
    _logic->clear();
    showWelcome();
}

// Hides the flyout and also gives the import up, so the next opening starts at the welcome view.
void FileImportController::close()
{
    // Nothing was built, so there is no import to end.
    if (!_flyout)
        return;
    _flyout->close();
    cancelImport();
}

void FileImportController::openLibrary()
{
    close();
    _mainApp.currentDocument()->loadSaveManager()->openFile(SpecialFolderTypes::LIBRARYIMPORT);
}

void FileImportController::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
    // Loading and page views keep their old texts, because making them anew would lose their
    // progress or the ticked pages.
    if (_view.is<FileImportWelcomeView>())
        showWelcome();
}

} // namespace vistrel
