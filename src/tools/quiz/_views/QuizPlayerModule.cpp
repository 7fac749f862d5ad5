#include "tools/quiz/_views/QuizPlayerModule.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_views/QuestionCard.h"
#include "tools/quiz/_views/QuizDialogs.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel::quiz {

namespace {
constexpr int MOST_PUPIL_ANSWERS = QuizQuestion::MOST_OPTIONS;
constexpr double INTRO_TITLE_SIZE = 34;
constexpr double INTRO_TITLE_SMALLEST = 20;
/// Three lines of the title at its full size.
constexpr double INTRO_TITLE_HIGHEST = 130;
constexpr double INTRO_TEXT_Y = 170;
constexpr double INTRO_GAP = 12;

/// Shows as much of the text as stays within the height, whole or cut at the last character that fits and ended in an
/// ellipsis, for a text longer than the maker lets one be, as a file may hold it.
void showWithin(ZdLabelSizeColor& label, const QString& text, double highest)
{
    const auto field = label.labelTextField();
    label.setText(text);
    if (field->textHeight() <= highest)
        return;
    qsizetype fits = 0;
    qsizetype over = text.size();
    while (over - fits > 1) {
        const qsizetype middle = (fits + over) / 2;
        label.setText(text.left(middle).trimmed() + QChar(0x2026));
        (field->textHeight() <= highest ? fits : over) = middle;
    }
    label.setText(text.left(fits).trimmed() + QChar(0x2026));
}
} // namespace

QuizPlayerModule::QuizPlayerModule(const Ref<QuizConfig>& config) : QuizModuleBase(config)
{
    setName("quizPlayerModule");
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, QuizConfig::width, QuizConfig::pageHeight});
    // Wrapping, it keeps its width and grows in height with its lines.
    _introTitle = _intro->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .size = INTRO_TITLE_SIZE, .width = 770, .multiline = true, .align = TextAlign::Center}));
    _introTitle->setPosition(40, 90);
    _introText =
        _intro->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 20,
                                                                          .width = 770,
                                                                          .font = BaseStyles::defaultFontRegular,
                                                                          .bold = false,
                                                                          .autoSize = AutoSize::None,
                                                                          .multiline = true,
                                                                          .align = TextAlign::Center}));
    _introText->setPosition(40, INTRO_TEXT_Y);
    _card = addChild(make<QuestionCard>(config, Callback<void(int)>{this, &QuizPlayerModule::optionClicked}));
    _card->setPosition(20, 20);
    _countdown = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 22, .color = 0xE0302F}));
    _countdown->setName("countdown");
    _countdown->setPosition(760, 14);
    _answered = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 16, .color = 0x598CC3}));
    _answered->setName("answered");
    _answered->setPosition(20, 405);

    _startButton = addMenuButton("startQuiz", {this, &QuizPlayerModule::chooseMode});
    _checkButton = addMenuButton("checkAnswer", {this, &QuizPlayerModule::check});
    _nextButton = addMenuButton("nextQuestion", {this, &QuizPlayerModule::next});
    _stopButton = addMenuButton(
        "stopQuiz", {this, [this] { askDialog(quizDialogTypes::STOPQUIZ, {this, &QuizPlayerModule::stopAnswer}); }},
        true);
    _openButton = addMenuButton("openQuiz", {this, [this] { askForQuiz(quizModuleTypes::PLAYER); }}, true);
    _timer = make<Timer>(1s);
    _timer->addEventListener(TimerEvent::TIMER, {this, &QuizPlayerModule::tick});
    _taviroModel = make<TaviroToolModel>(TOOL_ID, this);
    _taviroModel->requireMembersToStart = true;
    if (const auto connection = classroom())
        connection->registerTool(_taviroModel);
    showIntro();
}

Ref<ITaviroToolsBridge> QuizPlayerModule::classroom() const
{
    const Ref<QuizConfig> config = this->config();
    return config && config->toolBridge ? config->toolBridge->taviroToolsBridge() : nullptr;
}

void QuizPlayerModule::activateListeners(bool on)
{
    QuizModuleBase::activateListeners(on);
    for (const auto& button : {_startButton, _checkButton, _nextButton, _stopButton, _openButton})
        button->activateListeners(on);
}

void QuizPlayerModule::moduleShown()
{
    // The player opens on the quiz's title and description; Start asks how the class plays.
    if (!playing())
        showIntro();
}

void QuizPlayerModule::showIntro()
{
    const Ref<QuizConfig> config = this->config();
    _index = -1;
    _timer->stop();
    const QString title = config->quizTitle.isEmpty() ? text("title") : config->quizTitle;
    _introTitle->setText(title);
    const auto titleField = _introTitle->labelTextField();
    // A long title, as the maker allows and German makes, takes smaller letters rather than a fourth line, and the
    // description follows under it in place of being written over its last line.
    for (double size = INTRO_TITLE_SIZE; size >= INTRO_TITLE_SMALLEST; size -= 2) {
        _introTitle->setSize(size);
        if (titleField->textHeight() <= INTRO_TITLE_HIGHEST)
            break;
    }
    // Longer than the maker lets one be: as much as the smallest letters hold, so that it never runs under the bar with
    // Start or takes the description off the page.
    if (titleField->textHeight() > INTRO_TITLE_HIGHEST)
        showWithin(*_introTitle, title, INTRO_TITLE_HIGHEST);
    _introText->setY(std::max(INTRO_TEXT_Y, _introTitle->y() + titleField->textHeight() + INTRO_GAP));
    // The description has the page below the title, as long as the maker lets one be; a longer one, as a file may
    // hold it, shows the whole lines that fit and ends in an ellipsis rather than in half a line.
    const QString description = config->quizDescription;
    const auto textField = _introText->labelTextField();
    const double room = std::max(0.0, QuizConfig::pageHeight - INTRO_GAP - _introText->y());
    textField->setHeight(room);
    showWithin(*_introText, description, room);
    _intro->setVisible(true);
    _card->setVisible(false);
    _countdown->setText({});
    _answered->setText({});
    updateButtons();
}

void QuizPlayerModule::updateButtons()
{
    _startButton->setVisible(!playing());
    // A quiz without questions has nothing to play.
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    _startButton->setButtonEnabled(manager && manager->questionManager()->questionCount() > 0);
    _checkButton->setVisible(playing() && !_checked);
    _checkButton->setLabelText(text(_mode == PlayMode::Individual ? "checkAnswer" : "showAnswer"));
    _nextButton->setVisible(playing() && _checked);
    _stopButton->setVisible(playing());
    _openButton->setVisible(!playing());
    placeMenu();
}

void QuizPlayerModule::chooseMode()
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    if (!manager || manager->questionManager()->questionCount() == 0)
        return;
    askDialog(quizDialogTypes::CHOOSEPLAYMODE, {this, &QuizPlayerModule::modeChosen});
    const Ref<ZdInfoDialog> panel = manager->dialog()->panel();
    const Ref<DisplayObject> host = panel ? panel->parent() : nullptr;
    if (!host)
        return;
    // The question stands under the quiz's title, in place of the description, which comes back when it closes.
    const QRectF box = manager->dialog()->panelBox(host);
    const QRectF title = _introTitle->getBounds(host);
    const double top = title.top() + _introTitle->labelTextField()->textHeight() + 12;
    const double lowest = QuizConfig::height - box.height() - 4;
    panel->setY(panel->y() + std::clamp(top, box.top(), std::max(box.top(), lowest)) - box.top());
    _introText->setVisible(false);
    panel->addEventListener(Event::REMOVED, {this, [this](Event& event) {
                                                 if (event.target == event.currentTarget)
                                                     _introText->setVisible(true);
                                             }});
}

void QuizPlayerModule::modeChosen(int answer)
{
    if (answer < 0 || answer > 2)
        return;
    const auto mode = PlayMode(answer);
    if (mode != PlayMode::GroupClassroom)
        return start(mode);
    const auto connection = classroom();
    // Without a group there is no code to join with: starting opens one, and the group's own page counts the pupils
    // in until the teacher starts the quiz there.
    if (connection && !connection->hasRoom())
        return start(PlayMode::GroupClassroom);
    // Pupils whose devices have left stay on the list, but nobody in the group could take the quiz.
    const bool pupils = connection && connection->users() && connection->users()->getNROfConnectedUsers() > 0;
    askDialog(pupils ? quizDialogTypes::TAVIROCONNECT : quizDialogTypes::TAVIROCONNECTCLIENTS,
              {this, [this](int) { start(PlayMode::GroupClassroom); }});
}

void QuizPlayerModule::start(PlayMode mode)
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    _mode = mode;
    const auto players = manager->playerManager();
    players->clearResults();
    if (mode == PlayMode::Individual)
        players->addPlayer(BOARD_PLAYER, text("quizModeIndividual"));
    if (mode == PlayMode::GroupClassroom) {
        const auto connection = classroom();
        if (!connection)
            return;
        _toolStateId = TaviroToolModel::newToolStateId(TOOL_ID);
        connection->activateTaviro(_taviroModel);
        if (!_taviroModel->taviroActive) {
            // The group is still opening, or waits for pupils: the quiz goes out once it is ready.
            _startWhenActive = true;
            askDialog(quizDialogTypes::SENDINGQUESTIONS);
            return;
        }
        // The pupils in the group play; one whose device left before the start stays on the list but takes no part.
        for (const auto& [name, user] : connection->users()->getActiveUsers()) {
            if (user->connected)
                players->addPlayer(name, name);
        }
    }
    showQuestion(0);
}

void QuizPlayerModule::onTaviroChanged()
{
    if (_taviroModel->taviroActive && _startWhenActive) {
        _startWhenActive = false;
        // A teacher who closed the waiting panel has given the classroom quiz up.
        const Ref<QuizModuleManager> manager = config()->moduleManager;
        const auto panel = manager->dialog()->panel();
        if (!panel || panel->name() != QStringLiteral("quizDialog_") + quizDialogTypes::SENDINGQUESTIONS)
            return stopTaviroQuiz(true);
        hideDialog();
        start(PlayMode::GroupClassroom);
    } else if (!_taviroModel->taviroActive && _mode == PlayMode::GroupClassroom && playing()) {
        // Another activity took the pupils over: the quiz ends where it is, its answers kept.
        _toolStateId.clear();
        _checked = true;
        updateButtons();
    }
}

void QuizPlayerModule::showQuestion(int index)
{
    const Ref<QuizConfig> config = this->config();
    const Ref<QuizModuleManager> manager = config->moduleManager;
    const auto questions = manager->questionManager();
    if (index >= questions->questionCount())
        return finish();
    _index = index;
    _chosen.clear();
    _checked = false;
    const QuizQuestion& question = questions->getQuestion(index);
    _intro->setVisible(false);
    _card->setVisible(true);
    _card->showQuestion(question, QStringLiteral("%1 / %2").arg(index + 1).arg(questions->questionCount()));
    _card->setOptionsEnabled(_mode == PlayMode::Individual);
    _shownAt = Clock::millis();
    _secondsLeft = question.time > 0 ? question.time : config->quizTime;
    _countdown->setText(_secondsLeft > 0 ? QString::number(_secondsLeft) : QString());
    _secondsLeft > 0 ? (_timer->reset(), _timer->start()) : _timer->stop();
    if (question.category != QuestionCategory::MultipleChoice) {
        // Nothing to choose: the class talks about it, and the teacher goes on.
        _checked = true;
        _countdown->setText({});
        _timer->stop();
    }
    if (_mode == PlayMode::GroupClassroom) {
        sendCurrentQuestion();
        showAnsweredCount();
    } else {
        _answered->setText({});
    }
    updateButtons();
}

void QuizPlayerModule::optionClicked(int option)
{
    if (_checked || _index < 0)
        return;
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    const QuizQuestion& question = manager->questionManager()->getQuestion(_index);
    if (question.numberOfCorrectAnswers() > 1)
        _chosen.contains(option) ? void(_chosen.erase(option)) : void(_chosen.insert(option));
    else
        _chosen = {option};
    _card->setChosen(_chosen);
}

void QuizPlayerModule::tick(TimerEvent&)
{
    _secondsLeft = std::max(0, _secondsLeft - 1);
    _countdown->setText(QString::number(_secondsLeft));
    if (_secondsLeft == 0) {
        _timer->stop();
        if (!_checked)
            check();
    }
}

void QuizPlayerModule::check()
{
    if (_index < 0 || _checked)
        return;
    _timer->stop();
    _checked = true;
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    if (_mode == PlayMode::Individual)
        manager->playerManager()->setAnswer(BOARD_PLAYER, _index, std::vector<int>(_chosen.begin(), _chosen.end()),
                                            double(Clock::millis() - _shownAt));
    if (_mode == PlayMode::GroupClassroom)
        send({{"type", "quizReveal"}, {"index", _index}});
    _card->reveal(true);
    updateButtons();
}

void QuizPlayerModule::next()
{
    showQuestion(_index + 1);
}

void QuizPlayerModule::finish()
{
    _timer->stop();
    const bool classroomPlay = _mode == PlayMode::GroupClassroom && !_toolStateId.isEmpty();
    if (classroomPlay)
        send({{"type", "quizDone"}});
    askDialog(_mode == PlayMode::Group ? quizDialogTypes::COMPLETED : quizDialogTypes::COMPLETEDTAVIRO,
              {this, &QuizPlayerModule::completedAnswer});
}

void QuizPlayerModule::completedAnswer(int answer)
{
    stopTaviroQuiz(true);
    showIntro();
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    if (answer == 0)
        manager->switchModule(quizModuleTypes::RESULTS, true, false);
}

void QuizPlayerModule::stopAnswer(int answer)
{
    if (answer != 0)
        return;
    stopTaviroQuiz(true);
    showIntro();
}

void QuizPlayerModule::stopTaviroQuiz(bool sendUserToWaitScreen)
{
    _startWhenActive = false;
    if (_toolStateId.isEmpty())
        return;
    send({{"type", "quizStop"}, {"waitScreen", sendUserToWaitScreen}});
    _toolStateId.clear();
    if (const auto connection = classroom())
        connection->deactivateTaviro(_taviroModel);
}

void QuizPlayerModule::sendCurrentQuestion(const std::vector<Ref<TaviroUserModel>>& to)
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    const auto questions = manager->questionManager();
    if (_index < 0 || _index >= questions->questionCount())
        return;
    const QuizQuestion& question = questions->getQuestion(_index);
    QJsonArray options;
    for (const auto& option : question.options)
        options.append(option.text);
    send({{"type", "quizQuestion"},
          {"index", _index},
          {"count", questions->questionCount()},
          {"category", categoryName(question.category)},
          {"question", question.text},
          {"options", options},
          {"choose", std::max(1, question.numberOfCorrectAnswers())},
          {"time", _secondsLeft}},
         to);
}

void QuizPlayerModule::send(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& to)
{
    const auto connection = classroom();
    if (connection && !_toolStateId.isEmpty())
        connection->sendToolMessage(TOOL_ID, _toolStateId, message, to);
}

void QuizPlayerModule::onTaviroMessage(const TaviroMessageModel& message)
{
    const auto connection = classroom();
    if (_mode != PlayMode::GroupClassroom || _toolStateId.isEmpty() || !connection || !connection->users() ||
        !message.sessionID || !message.messageObject.isObject())
        return;
    // The pupil is the one the broker's session belongs to, whatever name the device writes.
    const auto user = connection->users()->getUser(*message.sessionID);
    const QJsonObject body = message.body();
    if (!user || (body.contains("name") && toText(body.value("name")) != user->name))
        return;
    if (toText(body.value("type")) != "quizAnswer" || toInt(body.value("index")) != _index || _checked)
        return;
    std::vector<int> chosen;
    for (const auto& option : body.value("answer").toArray()) {
        if (int(chosen.size()) < MOST_PUPIL_ANSWERS)
            chosen.push_back(toInt(option));
    }
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    const auto players = manager->playerManager();
    players->addPlayer(user->name, user->name);
    players->setAnswer(user->name, _index, chosen, toNumber(body.value("time")));
    showAnsweredCount();
}

void QuizPlayerModule::onTaviroMemberUpdated(const Ref<TaviroUserModel>& user)
{
    if (!user || _mode != PlayMode::GroupClassroom || _toolStateId.isEmpty() || !user->connected)
        return;
    // A pupil who joins or comes back gets the question that is up, and plays from now on.
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    manager->playerManager()->addPlayer(user->name, user->name);
    if (!_checked)
        sendCurrentQuestion({user});
    else
        send({{"type", "quizReveal"}, {"index", _index}}, {user});
    showAnsweredCount();
}

void QuizPlayerModule::showAnsweredCount()
{
    const Ref<QuizModuleManager> manager = config()->moduleManager;
    // A question to talk about takes no answers from the devices, so it counts none.
    const auto questions = manager->questionManager();
    if (_index < 0 || _index >= questions->questionCount() ||
        questions->getQuestion(_index).category != QuestionCategory::MultipleChoice) {
        _answered->setText({});
        return;
    }
    const int pupils = manager->playerManager()->numberOfPlayers();
    const int answers = int(manager->playerManager()->getQuestionAnswers(_index).size());
    _answered->setText(text("answersIn") + QStringLiteral(" %1 / %2").arg(answers).arg(pupils));
}

void QuizPlayerModule::destroy()
{
    stopTaviroQuiz(false);
    if (const auto connection = classroom())
        connection->unRegisterTool(_taviroModel);
    _timer->stop();
    _timer->removeEventListener(TimerEvent::TIMER, {this, &QuizPlayerModule::tick});
    QuizModuleBase::destroy();
}

} // namespace vistrel::quiz
