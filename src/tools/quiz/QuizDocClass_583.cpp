/*
 * Runs the quiz tool's frame: the choice of modules, the title line, the border and the handover
 * of saved states and files to the quiz modules. appInit builds the views around one shared
 * config, whose events then drive the title. A state or file may arrive before appInit; it is kept
 * and applied once the views exist. saveState gathers the quiz from the module manager, or passes
 * on a stored quiz that was not opened.
 */
#include "tools/quiz/QuizDocClass_583.h"

#include "core/config/UserConfig.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/StringUtils.h"
#include "platform/data/Values.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "tools/quiz/_logic/LoadSaveQuiz.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "tools/quiz/_views/QuizModuleSelection.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"

#include <utility>

namespace vistrel {

using namespace quiz;
namespace M = quizModuleTypes;

void registerQuiz()
{
    TabletToolLoader::add<QuizDocClass_583>(QuizDocClass_583::ID);
}

QuizDocClass_583::QuizDocClass_583() = default;

void QuizDocClass_583::appInit()
{
    if (_setUp)
        return;
    // The config is filled before any view is made, because the selection and the module manager
    // both receive it.
    _config = make<QuizConfig>();
    _config->mainApp = this;
    _config->lang = lang;
    _config->assetLibrary = assetLibrary;
    _config->toolBridge = Ref<IToolsIntface>(toolBridge);
    _config->document = document();
    _config->userID = UserConfig::userID;
    _config->userKey = UserConfig::userKey;
    _config->baseUrl = toText(toolBridge->mainConstants()["BASEURL"]);

    _border = _app->addChild(make<Sprite>());
    drawBorder();
    _selection = _app->addChild(
        make<QuizModuleSelection>(_config, Callback<void(int)>{this, &QuizDocClass_583::onModuleselected},
                                  Callback<void()>{this, [this] {
                                                       // The selection is built before the manager, so the
                                                       // callback looks the manager up when it runs.
                                                       if (_moduleManager)
                                                           _moduleManager->switchModule(M::MODULECHOICE, true, false);
                                                   }}));
    _selection->activateListeners(true);

    _moduleTitles = {{M::MAKER, _config->text("taviroQuiz") + " " + _config->text("maker")},
                     {M::PLAYER, _config->text("taviroQuiz") + " " + _config->text("player")},
                     {M::RESULTS, _config->text("taviroQuiz") + " " + _config->text("results")}};
    _moduleManager =
        make<QuizModuleManager>(_config, this, Callback<void()>{this, [this] { toggleModuleChoice(true); }});
    _selection->setQuizLoader(_moduleManager->quizLoadSave());
    _moduleManager->setY(50);
    _moduleManager->setVisible(false);
    // Inserted at the selection's own index, so that the manager comes before it in the child
    // order.
    _app->addChildAt(_moduleManager, _app->getChildIndex(_selection));
    _menu->addChild(_moduleManager->questionMenu());

    _title = make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = _config->text("title"), .size = 30});
    _title->setName("quizTitle");
    _titleRow = _app->addChild(make<XRow>());
    _titleRow->addMC(_title);
    _titleRow->setY(7);
    centreTitle();
    _config->event()->addEventListener(quizEventTypes::QUIZMODULETITLEUPDATEEVENT,
                                       {this, &QuizDocClass_583::titleUpdate});
    _config->event()->addEventListener(quizEventTypes::QUIZMODULECHANGEDEVENT,
                                       {this, &QuizDocClass_583::moduleChanged});
    // Set before the two calls below, since applyState does nothing without it. A waiting file is
    // opened after the state has been restored.
    _setUp = true;
    applyState();
    applyFile();
    setScrollRect(getFixedBounds());
}

void QuizDocClass_583::drawBorder()
{
    _border->graphics().clear();
    DrawRoundedBox::drawContentBox(_border->graphics(), {0, 50, QuizConfig::width, QuizConfig::pageHeight},
                                   {.outlineColor = BaseStyles::colorBlue});
}

bool QuizDocClass_583::borderShown() const
{
    // The drawing itself records whether the border shows: choosing a module clears it and
    // returning to the choice draws it again. Before appInit there is no border and the answer is
    // false.
    return _border && !_border->graphics().isEmpty();
}

void QuizDocClass_583::updateTitle(const QString& text, double size)
{
    // The stored text may be shorter than the one given, so code that compares the shown title
    // with a module's name has to cut that name the same way.
    _title->setText(StringUtils::cutText(text, TITLE_MOST));
    _title->setSize(size);
    centreTitle();
}

void QuizDocClass_583::centreTitle()
{
    // The row is laid out before it is centred by the title's present width, so this has to follow
    // a change of text or size.
    _titleRow->positionObjects();
    _titleRow->setX((QuizConfig::width - _title->width()) / 2);
}

void QuizDocClass_583::onModuleselected(int index)
{
    const auto fadeIn = [this](Duration delay) {
        // A fade-out begun by toggleModuleChoice would hide the manager when it ended, so it is
        // stopped first. Alpha goes to 0 before the manager becomes visible, so that it does not
        // flash up ahead of the fade.
        Tween::killTweensOf(_moduleManager);
        _moduleManager->setAlpha(0);
        _moduleManager->setVisible(true);
        Tween::to(_moduleManager, 200ms, {.alpha = 1, .delay = delay});
    };
    if (index == 0 || index == 1) {
        const char* module = index == 0 ? M::MAKER : M::PLAYER;
        updateTitle(_moduleTitles.at(module), 30);
        _moduleManager->switchModule(module, true, false);
        fadeIn({});
    } else if (index == 2) {
        // The results take over the name of the maker or the player, and an empty line, as a quiz read from a state
        // leaves it; a quiz's own title, or the tool's, stays.
        const QString shown = _title->text();
        if (shown.isEmpty() || shown == StringUtils::cutText(_moduleTitles.at(M::MAKER), TITLE_MOST) ||
            shown == StringUtils::cutText(_moduleTitles.at(M::PLAYER), TITLE_MOST))
            updateTitle(_moduleTitles.at(M::RESULTS), 30);
        _moduleManager->switchModule(M::RESULTS, true, false);
        fadeIn(400ms);
    }
    // Reached for any index, including one that names no module.
    _border->graphics().clear();
}

void QuizDocClass_583::toggleModuleChoice(bool show)
{
    _app->addChild(_selection);
    _selection->toggleSize(show);
    updateTitle(_config->text("taviroQuiz"), 24);
    if (!show)
        return;
    Tween::killTweensOf(_moduleManager);
    // The manager is hidden only after the fade, and its alpha is then put back to 1, so that a
    // later showing without fadeIn is not transparent.
    Tween::to(_moduleManager, 400ms, {.alpha = 0, .onComplete = {this, [this] {
                                                                     _moduleManager->setVisible(false);
                                                                     _moduleManager->setAlpha(1);
                                                                 }}});
    drawBorder();
}

void QuizDocClass_583::moduleChanged(quizModuleChangedEvent& event)
{
    // A module's own switch, such as from the player to its results, names the new module where a module's name shows.
    const auto found = _moduleTitles.find(event.module);
    if (found == _moduleTitles.end())
        return;
    const QString shown = _title->text();
    // A shown text that matches none of the module names, such as a quiz's own title, is left
    // alone.
    for (const auto& [module, title] : _moduleTitles) {
        if (shown == StringUtils::cutText(title, TITLE_MOST))
            return updateTitle(found->second, 30);
    }
}

void QuizDocClass_583::titleUpdate(quizTitleUpdateEvent& event)
{
    QString title = event.title;
    // The prompt text of the title field counts as no title, so the module's name is shown in its
    // place, or an empty line when the current module has none.
    if (title == _config->text("inputTitle"))
        title.clear();
    if (title.isEmpty()) {
        const QString current = _moduleManager ? _moduleManager->currentModule() : QString();
        const auto found = _moduleTitles.find(current);
        if (found != _moduleTitles.end())
            updateTitle(found->second, 30);
        else
            updateTitle({}, 30);
        return;
    }
    _title->setText(title);
    // Five characters go and three dots come, so a pass shortens the text by two, and later passes
    // take the earlier dots away with two letters: "Photosynthesis" becomes "Photosynt..." and
    // then "Photosy...". The length test ends the loop even if the text never fits.
    while (_title->width() > TITLE_WIDEST && title.size() > 5) {
        title = title.left(title.size() - 5) + QStringLiteral("...");
        _title->setText(title);
    }
    if (event.position == quizTitleUpdateEvent::POSITIONLEFT) {
        _title->setSize(24);
        _titleRow->positionObjects();
        // The row is laid out again after the size change and then set at a fixed x instead of
        // being centred.
        _titleRow->setX(10);
    } else {
        centreTitle();
    }
}

QString QuizDocClass_583::saveState()
{
    // Without a manager, before appInit, the state that was loaded goes back out unchanged. Later,
    // "quiz" and "module" are replaced and other loaded keys stay.
    if (_moduleManager) {
        QJsonObject quiz = _moduleManager->quizLoadSave()->saveQuizResults();
        // The board asks between strokes too: what the maker's inputs hold is told, and kept only as the maker is left.
        if (_moduleManager->currentModule() == M::MAKER)
            _moduleManager->addMakerEdits(quiz);
        // A count of no questions has a stored quiz not read at all: a quiz of only its heading goes without it.
        if (LoadSaveQuiz::countsNoQuestions(quiz) && LoadSaveQuiz::holdsSomething(quiz))
            quiz.remove("questionAmount");
        // A stored quiz that was never opened stays in the lesson until the teacher makes or opens one here.
        if (LoadSaveQuiz::holdsSomething(quiz))
            _unreadQuiz = {};
        _stateData["quiz"] = _unreadQuiz.isObject() ? _unreadQuiz : quiz;
        _stateData["module"] = _moduleManager->currentModule();
    }
    return jsonObjectToXMLstring(_stateData);
}

void QuizDocClass_583::setLoadedData(const Xml& state)
{
    _stateData = XMLtoJsonObject(state);
    _stateLoaded = true;
    // Has to come before applyState, which clears the stored quiz once it takes it over. After a
    // state has been applied, a further one no longer counts as unread.
    if (!_stateApplied)
        _unreadQuiz = _stateData.value("quiz");
    applyState();
}

void QuizDocClass_583::applyState()
{
    // Called from both appInit and setLoadedData, so the later of the two does the work, and a
    // state is applied once at most.
    if (!_setUp || !_stateLoaded || _stateApplied)
        return;
    // Leaves _stateApplied unset, so that a later, complete state can still be applied.
    if (!_stateData.contains("quiz") || !_stateData.contains("module"))
        return;
    _stateApplied = true;
    const QString module = toText(_stateData["module"]);
    // No module was open when this was saved. The quiz stays in _unreadQuiz, from where saveState
    // writes it back.
    if (module.isEmpty())
        return;
    _unreadQuiz = {};
    // Back on the choice of modules from one of them, as the teacher left it. The quiz made so far is read at once,
    // unshown, so that the maker opens with it and a later save keeps it.
    if (module == M::MODULECHOICE) {
        const QJsonObject quiz = _stateData["quiz"].toObject();
        if (!LoadSaveQuiz::countsNoQuestions(quiz) && LoadSaveQuiz::holdsSomething(quiz))
            _moduleManager->quizLoadSave()->loadedQuizData(quiz);
        return _moduleManager->switchModule(module, false, false);
    }
    _selection->loadQuizObject(_stateData["quiz"].toObject(), module);
    _moduleManager->updateView();
}

void QuizDocClass_583::fileState(const Ref<FileDataModel>& file)
{
    if (!file)
        return;
    // A newer file replaces one still waiting for appInit.
    _file = file;
    if (_setUp)
        applyFile();
}

void QuizDocClass_583::applyFile()
{
    // Taking the file out of the member means that a second call does not open it again.
    const auto file = std::exchange(_file, {});
    if (!file || !_selection)
        return;
    const auto request = make<VistrelLoadSaveSettingsModel>(
        LoadSaveSettings{.action = LoadSaveSettings::Action::Open,
                         .fileDataModel = file,
                         .successCallback = {_selection, &QuizModuleSelection::onLoadComplete},
                         .cancelCallback = {_selection, &QuizModuleSelection::onLoadError},
                         .errorCallback = {_selection, &QuizModuleSelection::onLoadError}});
    // The module is chosen before the request is handed over. Other file types leave the selection
    // as it was.
    if (file->fileTypeID == quizFileTypes::QUIZ)
        _selection->setSelectedModule(M::PLAYER);
    else if (file->fileTypeID == quizFileTypes::RESULTS)
        _selection->setSelectedModule(M::RESULTS);
    // The file is already at hand, so the request goes straight to the success handler.
    _selection->onLoadComplete(request);
}

void QuizDocClass_583::closeTool()
{
    ToolAppBase::closeTool();
    // The player is stopped only while it is the current module.
    if (_moduleManager && _moduleManager->currentModule() == M::PLAYER)
        _moduleManager->stopTaviroPlayer(true);
}

void QuizDocClass_583::destroy()
{
    // Listeners go while the config that holds the events still exists, and the tweens are stopped
    // before the manager goes, since the fade-out's callback uses it. The config is destroyed
    // after the views that were built with it.
    if (_config)
        _config->event()->removeEventListeners(this);
    if (_moduleManager)
        Tween::killTweensOf(_moduleManager);
    destroyAndReset(_moduleManager, _selection, _title, _titleRow);
    _stateData = {};
    _moduleTitles.clear();
    _file.reset();
    destroyAndReset(_config);
    ToolAppBase::destroy();
}

} // namespace vistrel
