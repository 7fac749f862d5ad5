#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {
class ZdSimplePageManager;
}

namespace vistrel::quiz {

class LoadSaveQuiz;
class PlayerManager;
class QuestionManager;
class QuestionResultsManager;
class QuestionViewer;
class QuizConfig;
class QuizDialogs;
class QuizMakerModule;
class QuizModuleBase;
class QuizPlayerModule;
class QuizResultsModule;
struct quizDialogEvent;

/// The quiz's work area below the title: the pages of the question viewer, the maker, the player and the results,
/// one shown at a time, with the shown module's commands in the bottom bar. It owns the quiz's managers, its loader
/// and its dialogs, and asks before a module with work in it is left.
class QuizModuleManager final : public Sprite, public virtual IDestroyableComponent {
public:
    /// `host` takes the dialogs; `onModuleChoice` brings the module choice back.
    QuizModuleManager(const Ref<QuizConfig>& config, const Ref<Sprite>& host, Callback<void()> onModuleChoice);

    void switchModule(const QString& module, bool toggleEventListeners = true, bool showWarning = true);
    void stopTaviroPlayer(bool sendUserToWaitScreen = false);
    /// Keeps the maker's edits in the quiz.
    void updateConfig();
    /// Puts what the maker's inputs hold into a saved quiz, as updateConfig() would keep it, leaving the quiz as it is.
    void addMakerEdits(QJsonObject& quiz) const;
    void updateView();

    const QString& currentModule() const { return _currentModule; }
    Ref<Sprite> questionMenu() const { return _questionMenu; }
    Ref<QuestionViewer> questionView() const { return _viewer; }
    Ref<QuestionManager> questionManager() const { return _questions; }
    Ref<PlayerManager> playerManager() const { return _players; }
    Ref<QuestionResultsManager> resultsManager() const { return _results; }
    Ref<LoadSaveQuiz> quizLoadSave() const { return _loadSave; }
    Ref<QuizDialogs> dialog() const { return _dialogs; }
    Ref<QuizMakerModule> maker() const { return _maker; }
    Ref<QuizPlayerModule> player() const { return _player; }
    Ref<QuizResultsModule> results() const { return _resultsModule; }

    void destroy() override;

private:
    void dialogRequest(quizDialogEvent& event);
    void moduleWarningSelection(int selection);
    Ref<QuizModuleBase> moduleNamed(const QString& name) const;
    void keepMakerEdits(const QString& next);

    Weak<QuizConfig> _config;
    Callback<void()> _onModuleChoice;

    QString _currentModule;
    QString _pendingModule;
    Ref<ZdSimplePageManager> _pages;
    Ref<Sprite> _questionMenu = make<Sprite>();
    Ref<QuizDialogs> _dialogs;
    Ref<QuestionManager> _questions;
    Ref<PlayerManager> _players;
    Ref<QuestionResultsManager> _results;
    Ref<LoadSaveQuiz> _loadSave;
    Ref<QuestionViewer> _viewer;
    Ref<QuizMakerModule> _maker;
    Ref<QuizPlayerModule> _player;
    Ref<QuizResultsModule> _resultsModule;
};

} // namespace vistrel::quiz
