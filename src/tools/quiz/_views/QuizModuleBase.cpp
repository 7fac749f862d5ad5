/*
 * Gives the quiz's pages a shared command bar, a way to ask things of the rest of the quiz, and
 * saving through the store's file browser. Requests for dialogs, titles and another quiz go out as
 * events on the configuration's dispatcher, so a page needs no reference to whoever answers them.
 * The configuration is held weakly, and these requests do nothing once it is gone. A save drives
 * the same dialogs from its callbacks: the saving dialog at the start, then the saved one, or none
 * after a cancel or an error.
 */
#include "tools/quiz/_views/QuizModuleBase.h"

#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel::quiz {

namespace {
constexpr double MENU_WIDTH = 814, GAP = 5;
}

QString QuizModuleBase::text(const char* key) const
{
    const Ref<QuizConfig> config = _config;
    return config ? config->text(key) : QString();
}

// The key both looks up the label and names the button. Each call places the whole bar again, and
// on the right the first button added stays outermost.
Ref<ZdButton> QuizModuleBase::addMenuButton(const char* key, Callback<void()> onClick, bool right)
{
    const auto button = _menu->addChild(make<ZdButton>(ZdButton::Options{.label = text(key),
                                                                         .height = 27,
                                                                         .onClick = std::move(onClick),
                                                                         .autoSize = true,
                                                                         .autoSizePadding = 30,
                                                                         .multiLine = false}));
    button->setName(key);
    (right ? _rightButtons : _leftButtons).push_back(button);
    placeMenu();
    return button;
}

// Hidden buttons take no room, so the bar must be placed again after a button is shown, hidden or
// resized. With right-hand widths of 100 and 80, the first lands at x = 714 and the second at 814
// - 100 - 5 - 80 = 629.
void QuizModuleBase::placeMenu()
{
    double x = 0;
    for (const auto& button : _leftButtons) {
        if (!button->visible())
            continue;
        button->setX(x);
        x += button->width() + GAP;
    }
    double right = MENU_WIDTH;
    for (const auto& button : _rightButtons) {
        if (!button->visible())
            continue;
        right -= button->width();
        button->setX(right);
        right -= GAP;
    }
}

void QuizModuleBase::askDialog(const QString& kind, Callback<void(int)> answer, std::optional<int> arguments)
{
    if (const Ref<QuizConfig> config = _config)
        config->event()->dispatchEvent(
            quizDialogEvent(quizEventTypes::QUIZDIALOGEVENT, kind, true, std::move(answer), arguments));
}

void QuizModuleBase::hideDialog()
{
    if (const Ref<QuizConfig> config = _config)
        config->event()->dispatchEvent(quizDialogEvent(quizEventTypes::QUIZDIALOGEVENT, {}, false));
}

void QuizModuleBase::titleUpdate(const QString& title, const QString& position)
{
    if (const Ref<QuizConfig> config = _config)
        config->event()->dispatchEvent(
            quizTitleUpdateEvent(quizEventTypes::QUIZMODULETITLEUPDATEEVENT, title, position));
}

void QuizModuleBase::askForQuiz(const QString& module)
{
    if (const Ref<QuizConfig> config = _config)
        config->event()->dispatchEvent(quizLoadNewEvent(quizEventTypes::QUIZLOADSELECTEDEVENT, module, true));
}

void QuizModuleBase::saveToStore(const StoreSave& save)
{
    const Ref<QuizConfig> config = _config;
    using Action = LoadSaveSettings::Action;
    const auto own = config->quizModel ? config->quizModel->fileDataModel : nullptr;
    // Overwriting needs a file behind the open quiz that is marked as owned and is of the kind
    // being saved. Otherwise the save turns into a save-as, with an empty id and the given title.
    const bool overwrite = save.overwrite && own && own->isOwner && own->fileTypeID == save.fileKind;
    const auto file = overwrite ? own->clone() : make<FileDataModel>({.fileTypeID = save.fileKind, .isOwner = true});
    if (!overwrite) {
        file->dbID.clear();
        file->setTitle(save.title);
    }
    file->setFileData({});
    file->getFileDataFunction = save.data;
    // The browser reports its closing after a success too, when the saved dialog is to stay.
    const auto saved = std::make_shared<bool>(false);
    // Cancel and error share this handler. The flag sits behind a shared pointer because each
    // lambda keeps its own copy of what it captures, and a plain bool would not carry the success
    // across.
    const auto onEnd = [this, saved](const Ref<VistrelLoadSaveSettingsModel>&) {
        if (!*saved)
            hideDialog();
    };
    const auto onSuccess = [this, saved, save](const Ref<VistrelLoadSaveSettingsModel>& request) {
        *saved = true;
        const Ref<QuizConfig> config = _config;
        // A saved file of kind 2 becomes the quiz's model, which is where the next overwriting
        // save looks for its file.
        if (save.fileKind == 2 && config)
            config->quizModel = request;
        askDialog(save.savedDialog, save.onSaved);
    };
    config->toolBridge->showToolLoadSaveBrowser(make<VistrelLoadSaveSettingsModel>(
        {.action = overwrite ? Action::Save : Action::SaveAs,
         .fileDataModel = file,
         .successCallback = {this, onSuccess},
         .startCallback = {this, [this, save](const auto&) { askDialog(save.savingDialog); }},
         .cancelCallback = {this, onEnd},
         .errorCallback = {this, onEnd}}));
}

void QuizModuleBase::destroy()
{
    // Comes first, while the configuration and the buttons are still there for a page's override
    // to use.
    activateListeners(false);
    if (const Ref<QuizConfig> config = _config)
        config->event()->removeEventListeners(this);
    _leftButtons.clear();
    _rightButtons.clear();
    _menu->removeChildren();
    removeChildren();
    _config.reset();
}

} // namespace vistrel::quiz
