/*
 * Owns the quiz's pages, managers and dialogs, and decides which page is on screen. Every change
 * of page goes through switchModule(), which may first ask for confirmation, keeps the maker's
 * edits, announces the change, and then moves listeners, bottom bar and page over to the target.
 * The pages' dialog requests arrive here as events and are passed to the one dialog object. The
 * name of the current module steers both the leave warning and the keeping of edits, so the point
 * at which it changes matters.
 */
#include "tools/quiz/_views/QuizModuleManager.h"

#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "tools/quiz/_logic/LoadSaveQuiz.h"
#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_logic/_managers/QuestionResultsManager.h"
#include "tools/quiz/_views/QuestionViewer.h"
#include "tools/quiz/_views/QuizDialogs.h"

#include "tools/quiz/_views/QuizMakerModule.h"
#include "tools/quiz/_views/QuizPlayerModule.h"
#include "tools/quiz/_views/QuizResultsModule.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"
#include <QJsonArray>

namespace vistrel::quiz {

namespace M = quizModuleTypes;

// The managers are built in the order they depend on each other: players need the questions,
// results need both, and loading and saving needs all three. No page is active until the first
// switchModule().
QuizModuleManager::QuizModuleManager(const Ref<QuizConfig>& config, const Ref<Sprite>& host,
                                     Callback<void()> onModuleChoice)
    : _config(config), _onModuleChoice(std::move(onModuleChoice))
{
    setName("quizModuleManager");
    config->moduleManager = this;
    _pages = make<ZdSimplePageManager>();
    _dialogs = make<QuizDialogs>(config, host);
    config->event()->addEventListener(quizEventTypes::QUIZDIALOGEVENT, {this, &QuizModuleManager::dialogRequest});
    _questions = make<QuestionManager>();
    _players = make<PlayerManager>(_questions);
    _results = make<QuestionResultsManager>(_questions, _players);
    _loadSave = make<LoadSaveQuiz>(config, _questions, _players, _results);

    _viewer = addChild(make<QuestionViewer>(config));
    _pages->registerPage(_viewer, M::VIEW);
    _maker = make<QuizMakerModule>(config);
    _player = make<QuizPlayerModule>(config);
    _resultsModule = make<QuizResultsModule>(config);
    for (const auto& [module, name] : {std::pair<Ref<QuizModuleBase>, const char*>{_maker, M::MAKER},
                                       {_player, M::PLAYER},
                                       {_resultsModule, M::RESULTS}}) {
        _pages->registerPage(module->moduleView(), name);
        addChild(module->moduleView());
    }
    _pages->setActivePage(-1);
}

// Gives an empty reference for the viewer, the module choice and unknown names. switchModule()
// relies on that to tell the three full modules from the rest.
Ref<QuizModuleBase> QuizModuleManager::moduleNamed(const QString& name) const
{
    if (name == M::MAKER)
        return _maker;
    if (name == M::PLAYER)
        return _player;
    if (name == M::RESULTS)
        return _resultsModule;
    return {};
}

// Without toggleEventListeners only the page changes: listeners and bottom bar stay as they are,
// and no warning is shown whatever showWarning says.
void QuizModuleManager::switchModule(const QString& module, bool toggleEventListeners, bool showWarning)
{
    const Ref<QuizConfig> config = _config;
    const auto target = moduleNamed(module);
    if (target && toggleEventListeners && showWarning) {
        _pendingModule = module;
        // There is a warning only when one of the three modules is left for a different one. From
        // the viewer or the module choice the switch goes straight on. After a warning, nothing
        // changes until moduleWarningSelection() gets the answer.
        if (module != _currentModule && moduleNamed(_currentModule)) {
            const char* warning = _currentModule == M::MAKER    ? quizDialogTypes::MAKERLEAVEWARNING
                                  : _currentModule == M::PLAYER ? quizDialogTypes::PLAYERLEAVEWARNING
                                                                : quizDialogTypes::RESULTSLEAVEWARNING;
            _dialogs->showDialog(warning, {this, &QuizModuleManager::moduleWarningSelection});
            return;
        }
    }
    // An empty name counts as the module choice. An unknown name returns before edits are kept or
    // the event is sent.
    const bool choice = module.isEmpty() || module == M::MODULECHOICE;
    if (!target && !choice && module != M::VIEW)
        return;
    // Must run before _currentModule changes, as that name tells whether the maker is being left.
    // It also precedes the event, so listeners find the edits already in the quiz.
    keepMakerEdits(module);
    config->event()->dispatchEvent(quizModuleChangedEvent(quizEventTypes::QUIZMODULECHANGEDEVENT, module));
    if (target) {
        if (toggleEventListeners) {
            _viewer->activateListeners(false);
            for (const auto& other :
                 {Ref<QuizModuleBase>(_maker), Ref<QuizModuleBase>(_player), Ref<QuizModuleBase>(_resultsModule)})
                other->activateListeners(other == target);
            _questionMenu->removeChildren();
            _questionMenu->addChild(target->moduleMenu());
        }
        _pages->setActivePageByName(module);
        _currentModule = module;
        // Called last, so the module finds its page active and itself current.
        target->moduleShown();
    } else if (module == M::VIEW) {
        // The player's listeners and the bottom bar's commands are left as they were, unlike in
        // the other two branches.
        _viewer->activateListeners(true);
        _maker->activateListeners(false);
        _resultsModule->activateListeners(false);
        _pages->setActivePageByName(module);
        _currentModule = module;
    } else {
        _viewer->activateListeners(false);
        for (const auto& other :
             {Ref<QuizModuleBase>(_maker), Ref<QuizModuleBase>(_player), Ref<QuizModuleBase>(_resultsModule)})
            other->activateListeners(false);
        _questionMenu->removeChildren();
        _currentModule = M::MODULECHOICE;
        _onModuleChoice();
        setVisible(false);
    }
}

// Only answer 0 goes ahead; any other leaves the current module in place. Edits are kept here
// because the next line overwrites the name that keepMakerEdits() tests. Setting that name before
// the switch also keeps switchModule() from asking again, as target and current module are then
// equal.
void QuizModuleManager::moduleWarningSelection(int selection)
{
    if (selection != 0)
        return;
    keepMakerEdits(_pendingModule);
    _currentModule = _pendingModule;
    switchModule(_pendingModule, true);
}

void QuizModuleManager::dialogRequest(quizDialogEvent& event)
{
    if (event.show)
        _dialogs->showDialog(event.dialog, event.callBack, event.callBackArguments);
    else
        _dialogs->hideDialog();
}

void QuizModuleManager::stopTaviroPlayer(bool sendUserToWaitScreen)
{
    if (_player)
        _player->stopTaviroQuiz(sendUserToWaitScreen);
}

// Takes in the question on screen as well as the header, since the two are held in different
// places.
void QuizModuleManager::updateConfig()
{
    _questions->saveCurrentQuestion();
    _maker->updateConfig();
}

// Puts the unsaved edits into the given JSON only, leaving the quiz itself untouched, where
// updateConfig() would change it.
void QuizModuleManager::addMakerEdits(QJsonObject& quiz) const
{
    if (const auto edited = _questions->editedQuestion()) {
        QJsonArray questions = quiz["questions"].toArray();
        // An edited question beyond the end of the list is left out, not appended: index 3 in a
        // list of 3 changes nothing.
        if (edited->first < questions.size())
            questions.replace(edited->first, edited->second.toJson());
        // toArray() returned a copy, so the changed list has to be written back. The same goes for
        // the header below.
        quiz["questions"] = questions;
    }
    QJsonObject header = quiz["quiz"].toObject();
    const QJsonObject typed = _maker->headerAsTyped();
    // Merges field by field, so header entries the maker has no input for survive.
    for (auto field = typed.begin(); field != typed.end(); ++field)
        header[field.key()] = field.value();
    quiz["quiz"] = header;
}

void QuizModuleManager::keepMakerEdits(const QString& next)
{
    // What the maker's fields hold goes into the quiz as the maker is left, so that it is saved from any screen.
    if (_currentModule == M::MAKER && next != M::MAKER)
        updateConfig();
}

void QuizModuleManager::updateView()
{
    _maker->updateView();
}

void QuizModuleManager::destroy()
{
    // With no current module, a late switch finds no maker edits to keep.
    _currentModule.clear();
    if (const Ref<QuizConfig> config = _config)
        config->event()->removeEventListeners(this);
    // The pages are the modules' own views: the modules destroy them, the switcher only lets go.
    _pages.reset();
    // The objects built on others go before them where it matters most: loading and saving is
    // destroyed ahead of the managers it was given.
    destroyAndReset(_loadSave, _dialogs, _questions, _players, _results, _maker, _player, _resultsModule, _viewer);
    _questionMenu.reset();
    _onModuleChoice = nullptr;
    removeChildren();
}

} // namespace vistrel::quiz
