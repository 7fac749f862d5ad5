/*
 * Leads a multiple-choice race from the board, through the phases Settings, Waiting, Racing and
 * Finished that phase() derives from three flags. Starting makes a record for each connected
 * pupil, sends the questions and waits for confirmations or a time-out; startOnDevices() then sets
 * the race going. Incoming messages pass through onTaviroMessage() to confirm() or answer(), and
 * answer() updates the scores and ends the race through raceStopped() once finishRuleMet() agrees.
 * A derived race must have set its settings, race and podium pages before this appInit() runs, or
 * it throws.
 */
#include "tools/taviroRace/RaceBaseClass.h"

#include "core/style/BaseStyles.h"
#include "core/util/math/SumGenerator.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "tools/taviroRace/RaceRules.h"
#include "tools/taviroRace/views/RacePlayFieldView.h"
#include "tools/taviroRace/views/RaceSettingsFlyOutView.h"
#include "tools/taviroRace/views/RaceWaitView.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>

#include <stdexcept>

namespace vistrel {

namespace {

constexpr double BUTTON_WIDTH = 100;
constexpr double RESTART_X = -5;
constexpr double BUTTON_GAP = 10;
constexpr double LABEL_PADDING = 30;
constexpr double SETTINGS_WIDTH = 28;
constexpr int PODIUM_PLACES = 3;

} // namespace

RaceBaseClass::RaceBaseClass(QString titleSpriteName) : _titleSpriteName(std::move(titleSpriteName))
{
    _languageType = QStringLiteral("xml");
    // Made here and not in appInit(), so a derived race can adjust it before the generator is
    // built from it.
    sumGeneratorSettings = make<SumGeneratorSettings>();
}

void RaceBaseClass::appInit()
{
    if (_appInitialized)
        return;
    _appInitialized = true;
    // An empty sign in the configuration counts as none and leaves the default colon in place.
    if (config.contains("_divideSign") && !toText(config.value("_divideSign")).isEmpty())
        _divideSign = toText(config.value("_divideSign"));
    // Comes before the play field, which takes the sprite as one of its options. A sprite the
    // derived race has already set is kept.
    if (!_titleSpriteName.isEmpty() && !titleSprite && assetLibrary)
        titleSprite = assetLibrary->instanceSprite(_titleSpriteName);
    if (!racePlayfieldView)
        racePlayfieldView = make<RacePlayFieldView>(RacePlayFieldView::Options{.title = lang->get("title"),
                                                                               .titleSprite = titleSprite,
                                                                               .backgroundColor = backGroundColor,
                                                                               .borderColor = borderColor});
    racePlayfieldView->setName("playField");
    _app->addChild(racePlayfieldView);
    // Has to run before the flyout is made, because the flyout is given settingsButton and
    // setupMenuBar() makes that button if the race has not.
    setupMenuBar();
    if (!settingsFlyoutView)
        settingsFlyoutView =
            make<RaceSettingsFlyOutView>(settingsModel, settingsButton, lang, _settingsFlyoutBorderOffset);
    _menu->addChild(settingsFlyoutView);
    // The panel stays on the tool, whose edge may be the page's, rather than reaching out over the stage.
    if (const auto panel = settingsFlyoutView->flyout())
        panel->setPositionInBounds(getFixedBounds().translated(-_menu->position() - settingsFlyoutView->position()));

    if (!settingsView)
        throw std::runtime_error("the race has no settings page");
    // This page lives inside the play field, while the podium, race and wait pages are children of
    // _app. showPage() relies on that difference.
    racePlayfieldView->addChild(settingsView);
    settingsView->setName("settingsPage");
    if (!raceWinnersView)
        throw std::runtime_error("the race has no podium page");
    _app->addChild(raceWinnersView);
    raceWinnersView->setName("podiumPage");
    if (!raceView)
        throw std::runtime_error("the race has no race page");
    _app->addChild(raceView);
    raceView->setName("racePage");

    const Ref<IToolsIntface> bridge = toolBridge;
    _waitView = _app->addChild(make<RaceWaitView>(lang, bridge ? bridge->getIconInterface() : Ref<IIconsIntFace>(),
                                                  waitViewTextColor, getFixedBounds().width()));
    _waitView->setName("waitPage");
    _waitView->setY(RacePlayFieldView::FIELD_Y);

    // The model is given this tool to report to, so destroy() has to unregister it before letting
    // it go.
    _taviroToolModel = make<TaviroToolModel>(TaviroToolIds::GENERIC_RACE, Ref<ITaviroTool>(this));
    _taviroToolModel->requireMembersToStart = true;
    if (const auto connection = classroom())
        connection->registerTool(_taviroToolModel);

    sumGenerator = make<SumGenerator>(sumGeneratorSettings);
    // Ticks once, 5 s after its start, whereas the ranking timer below has no count and goes on
    // until it is stopped.
    _timeOutTimer = make<Timer>(SEND_TIME_OUT, 1);
    _timeOutTimer->addEventListener(TimerEvent::TIMER, {this, &RaceBaseClass::questionsTimedOut});
    _rankingTimer = make<Timer>(RANKING_INTERVAL);
    _rankingTimer->addEventListener(TimerEvent::TIMER, {this, &RaceBaseClass::rankingTick});
    // Comes last because it touches all the pages and buttons made above.
    showSettingsState();
}

Ref<ZdButton> RaceBaseClass::makeSettingsButton(double x)
{
    const Ref<IToolsIntface> bridge = toolBridge;
    auto button = make<ZdButton>(
        ZdButton::Options{.width = SETTINGS_WIDTH,
                          .icon = bridge ? bridge->getIcon(Icons::ICONSETTINGS, BaseStyles::colorWhite) : nullptr,
                          .onClick = {this, [this] { showSettingsFlyout(); }},
                          .autoSize = true,
                          .autoSizePadding = 0});
    button->setName("settings");
    button->setX(x);
    _menu->addChild(button);
    return button;
}

void RaceBaseClass::setupMenuBar()
{
    // The key does double duty: it looks up the label and becomes the button's name.
    const auto menuButton = [this](const char* key, Callback<void()> action) {
        auto button = _menu->addChild(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = BUTTON_WIDTH, .onClick = std::move(action), .multiLine = false}));
        button->setName(key);
        return button;
    };
    _restartButton = menuButton("restart", {this, [this] { restartButtonClicked(); }});
    _restartButton->setX(RESTART_X);
    _startButton = menuButton("start", {this, [this] { startRaceButtonClicked(); }});
    // A derived race can place its own button with makeSettingsButton() beforehand; otherwise one
    // is made at x = 800.
    if (!settingsButton)
        settingsButton = makeSettingsButton(800);
    else
        _menu->addChild(settingsButton);
    _stopButton = menuButton("raceStop", {this, [this] { stopRaceButtonClicked(); }});
    _otherWinnersButton = menuButton("otherWinners", {this, &RaceBaseClass::showAllWinnersPage});
    _winnersButton = menuButton("winners", {this, &RaceBaseClass::showWinnerPage});
    for (const auto& button : {_restartButton, _startButton, _stopButton, _otherWinnersButton, _winnersButton}) {
        const auto field = make<TextField>(TextField::Options{
            .text = button->text(),
            .format = {.font = BaseStyles::defaultFont, .size = BaseStyles::fontSize12, .bold = true},
            .autoSize = AutoSize::Left});
        // The label is measured in a loose text field and gets 30 of padding, with 100 as the
        // least width. A text of 85.2 gives a button of 116, a text of 60 one of 100.
        button->setButtonWidth(std::max(BUTTON_WIDTH, std::ceil(field->textWidth() + LABEL_PADDING)));
    }
    // These three buttons take turns in one place, right after the restart button. With a restart
    // button of 100 wide that is -5 + 100 + 10 = 105.
    const double next = RESTART_X + _restartButton->buttonWidth() + BUTTON_GAP;
    for (const auto& button : {_stopButton, _otherWinnersButton, _winnersButton})
        button->setX(next);
    _otherWinnersButton->setVisible(false);
    _winnersButton->setVisible(false);
}

void RaceBaseClass::showPage(const Ref<DisplayObject>& page)
{
    // Any change of page closes the settings flyout.
    settingsFlyoutView->show(false);
    _waitView->setVisible(page == _waitView);
    settingsView->setVisible(page == settingsView);
    raceWinnersView->setVisible(page == raceWinnersView);
    raceView->setVisible(page == raceView);
    // Adding a child again puts it on top of its siblings. The settings page is left out, as this
    // would pull it from the play field.
    if (page == raceView || page == raceWinnersView)
        _app->addChild(page);
}

void RaceBaseClass::showSettingsState()
{
    showPage(settingsView);
    _restartButton->setVisible(false);
    _startButton->setVisible(true);
    _stopButton->setVisible(false);
    _otherWinnersButton->setVisible(false);
    _winnersButton->setVisible(false);
    settingsButton->setVisible(true);
}

Ref<ITaviroToolsBridge> RaceBaseClass::classroom() const
{
    // Without a bridge this is null, so callers test the result before they use it.
    const Ref<IToolsIntface> bridge = toolBridge;
    return bridge ? bridge->taviroToolsBridge() : Ref<ITaviroToolsBridge>();
}

QStringList RaceBaseClass::activeUserNames(bool inGroupOnly) const
{
    QStringList names;
    const auto connection = classroom();
    if (!connection || !connection->users())
        return names;
    for (const auto& [name, user] : connection->users()->getActiveUsers()) {
        // By default a listed pupil whose device has dropped is included too; inGroupOnly leaves
        // that pupil out.
        if (user->connected || !inGroupOnly)
            names.append(name);
    }
    return names;
}

bool RaceBaseClass::inGroup(const QString& name) const
{
    const auto connection = classroom();
    const auto user = connection && connection->users() ? connection->users()->getUserByName(name) : nullptr;
    return user && user->connected;
}

void RaceBaseClass::showSettingsFlyout()
{
    if (settingsFlyoutView)
        settingsFlyoutView->toggleVisibility(false);
}

void RaceBaseClass::startRaceButtonClicked()
{
    const auto connection = classroom();
    if (!connection || !_taviroToolModel)
        return;
    _toolStateId = TaviroToolModel::newToolStateId(QString::number(id));
    // Cleared before the activation, so that an onTaviroChanged() called from within it does not
    // start the race a second time.
    _activateRaceAfterTaviroActivation = false;
    connection->activateTaviro(_taviroToolModel);
    if (!_taviroToolModel->taviroActive) {
        // The start is put off: onTaviroChanged() calls this method again once the connection is
        // active, and that run passes this test.
        _activateRaceAfterTaviroActivation = true;
        return;
    }

    _waiting = true;
    showPage(_waitView);
    settingsButton->setVisible(false);
    _restartButton->setVisible(true);
    _startButton->setVisible(false);
    _stopButton->setVisible(true);
    ZdFlyoutArea::hideAll();

    // The count and the records belong together, as confirm() raises the count once per record.
    // Both start afresh here.
    _numberOfClientResponses = 0;
    releaseClients();
    // A name whose device went and has not come back is listed, but not in the group: it does not race.
    for (const QString& name : activeUserNames(true))
        _clients.push_back(make<RaceClientModel>(name));
    generateQuestions();
    // The array keeps the order of _generatedQuestions, since an answer names its question by the
    // index in that list.
    QJsonArray questions;
    for (const auto& question : _generatedQuestions)
        questions.append(question->toJson());
    sendMessage({{"type", "processQuestions"}, {"questions", questions}, {"quizeType", _quizeType}});
    // The reset gives the devices the full 5 s again, whatever the timer did in an earlier race.
    _timeOutTimer->reset();
    _timeOutTimer->start();
}

void RaceBaseClass::generateQuestions()
{
    for (const auto& question : _generatedQuestions)
        question->destroy();
    _generatedQuestions.clear();
    // With no amount chosen, the second entry of COUNTS is used.
    const int count = settingsModel->calculationsAmount.value_or(RaceSettingsFlyOutView::COUNTS.at(1));
    for (int index = 0; index < count; ++index) {
        // A question that could not be made is skipped, so the list can end up shorter than the
        // count.
        if (auto question = generateQuestion())
            _generatedQuestions.push_back(std::move(question));
    }
}

Ref<RaceQuestionModel> RaceBaseClass::generateQuestion()
{
    // No question by default: a derived race overrides this method or generateQuestions(),
    // otherwise the list stays empty.
    return {};
}

void RaceBaseClass::stainRaceQuestionModel(RaceQuestionModel& question)
{
    RaceRules::stainQuestion(question, Random::between(0, 2));
}

void RaceBaseClass::questionsTimedOut(TimerEvent&)
{
    // Devices that stay silent do not hold up the others: the race starts with whoever has
    // confirmed by now.
    _timeOutTimer->stop();
    startOnDevices();
}

void RaceBaseClass::startOnDevices()
{
    // Both the time-out and the last confirmation lead here. The first to arrive clears _waiting
    // through activateRace(), so the second does nothing.
    if (!_waiting || _raceInProgress || _raceFinished)
        return;
    // Sent before activateRace(), which sends the first ranking, so devices are told of the start
    // before they get a standing.
    sendMessage({{"type", "startRace"}, {"startTime", START_TIME}});
    activateRace();
}

void RaceBaseClass::activateRace()
{
    _waiting = false;
    _raceInProgress = true;
    // The zero point for the ticks that answer() stores with each right answer.
    _raceStartedAt = Clock::millis();
    _rankingTimer->stop();
    _rankingTimer->reset();
    _rankingTimer->start();
    // Counts only pupils who have a record, so the colours are dealt without gaps in the order of
    // the pupil list. With five colours the sixth pupil gets the first one again.
    std::size_t next = 0;
    for (const QString& name : activeUserNames()) {
        const auto client = getClientModelByUsername(name);
        // A listed pupil without a record joined after the questions went out. The test on the
        // colours also keeps the modulo below from dividing by zero.
        if (!client || clientColors.empty())
            continue;
        client->color = clientColors.at(next++ % clientColors.size());
        client->setScore(0);
        client->left.clear();
        // A queue of question indexes: the front is the only question that answer() will judge for
        // this pupil.
        for (int index = 0; index < int(_generatedQuestions.size()); ++index)
            client->left.push_back(index);
        // The number of answers judged so far. The device sends the same number along as "ask",
        // which lets answer() tell a new answer from a repeated one.
        client->judged = 0;
        client->lastVerdict = {};
        client->ticks = 0;
    }
    raceView->updateScore();
    showPage(raceView);
    sendRanking();
}

void RaceBaseClass::rankingTick(TimerEvent&)
{
    sendRanking();
}

void RaceBaseClass::sendRanking()
{
    // This reorders _clients itself, so the position of a record in that list means nothing
    // between calls; look records up by name.
    RaceRules::sortByScore(_clients);
    // Places are among the racers in the group: one whose device went holds none until it is back.
    QJsonObject places;
    // Places count from 0. If the order is A, B, C and B's device is gone, A gets 0 and C gets 1.
    int place = 0;
    for (const auto& client : _clients) {
        if (inGroup(client->username))
            places.insert(client->username, place++);
    }
    // The number sent as nrOfClients is that of the pupils who confirmed before the start, which
    // can differ from the number of places.
    sendMessage({{"type", "ranking"}, {"nrOfClients", _numberOfClientResponses}, {"client", places}});
}

void RaceBaseClass::onTaviroMessage(const TaviroMessageModel& message)
{
    const auto connection = classroom();
    if (!connection || !connection->users() || !message.sessionID || !message.messageObject.isObject())
        return;
    // The sender is who the broker says it is; a device that writes another pupil's name is not heard.
    const auto user = connection->users()->getUser(*message.sessionID);
    const QJsonObject body = message.body();
    // A name in the message is optional, but if there is one it has to match the sender's.
    if (!user || (body.contains("name") && toText(body.value("name")) != user->name))
        return;
    // Records are made at the start of a race, so a pupil who joined later has none and is ignored
    // until the next one.
    const auto client = getClientModelByUsername(user->name);
    if (!client)
        return;
    const QString type = toText(body.value("type"));
    if (type == "questionsRecieved")
        confirm(client);
    else if (type == "answer")
        answer(client, user, body);
}

void RaceBaseClass::confirm(const Ref<RaceClientModel>& client)
{
    // A repeated confirmation is not counted twice, which would start the race too early.
    if (_raceFinished || client->receivedQuestions)
        return;
    client->receivedQuestions = true;
    // A late device still races, but is no responder.
    if (_raceInProgress || !_waiting)
        return;
    // The flag and the count go together: finishRuleMet() takes responders who have left off this
    // same count.
    client->responder = true;
    ++_numberOfClientResponses;
    const auto connection = classroom();
    // The last connected device to confirm starts the race without waiting for the time-out. The
    // test is "at least" because the number of connected pupils can drop while confirmations come
    // in.
    if (connection && connection->users() && _numberOfClientResponses >= connection->users()->getNROfConnectedUsers()) {
        _timeOutTimer->stop();
        startOnDevices();
    }
}

void RaceBaseClass::answer(const Ref<RaceClientModel>& client, const Ref<TaviroUserModel>& user,
                           const QJsonObject& body)
{
    // A pupil who has finished is done: later answers change neither score nor time.
    if (_raceFinished || !_raceInProgress || isAWinner(client))
        return;
    // The board judges every answer and times it: a device says only which question it answers, how many of its
    // answers came before and what it chose. Only the first answer to each asking counts; a wrong one sends the
    // question to the back, so guessing every choice gains nothing over thinking.
    const QJsonValue asked = body.value("question");
    const QJsonValue before = body.value("ask");
    if (!asked.isDouble() || !before.isDouble())
        return;
    // The same answer sent again, for instance because the verdict got lost, gets the stored
    // verdict once more and is not judged anew. With judged at 3 that is an answer with "ask" 2 to
    // the question of the last verdict.
    if (before.toDouble() == client->judged - 1 && asked == client->lastVerdict.value("question")) {
        sendMessage(client->lastVerdict, {user});
        return;
    }
    // A new answer has to carry the present count and name the question at the front of the queue.
    // Anything else is out of step and is dropped.
    if (before.toDouble() != client->judged || client->left.empty() || asked.toDouble() != client->left.front())
        return;
    const int question = client->left.front();
    const bool right = _generatedQuestions.at(std::size_t(question))->isSolution(body.value("answer"));
    // From the queue 0, 1, 2 a right answer to 0 leaves 1, 2 and a wrong one leaves 1, 2, 0. The
    // queue therefore runs empty only when each question has been answered right.
    client->left.pop_front();
    if (!right)
        client->left.push_back(question);
    ++client->judged;
    // Kept for a repeated answer. Here "ask" is the count after this answer, which the device must
    // send with its next one, and "next" is -1 when no question is left.
    client->lastVerdict = {{"type", "answerChecked"},
                           {"question", question},
                           {"right", right},
                           {"ask", client->judged},
                           {"next", client->left.empty() ? -1 : client->left.front()}};
    sendMessage(client->lastVerdict, {user});
    if (!right)
        return;
    // With an increment of 0.25, four right answers bring the score to 1, which is the finish. If
    // no increment is set, the score stays where it is.
    client->setScore(client->score() + settingsModel->questionCorrectIncrement.value_or(0));
    // Overwritten at each right answer, so it ends as the time of the pupil's last right one.
    client->ticks = double(Clock::millis() - _raceStartedAt);
    raceView->updateScore();
    if (client->score() >= 1) {
        // Added before the rule is tested, since finishRuleMet() counts the winners. A finish need
        // not end the race: the others go on until the rule is met.
        _raceWinners.push_back(client);
        if (finishRuleMet())
            raceStopped();
    }
}

bool RaceBaseClass::finishRuleMet() const
{
    // A pupil who left the group for good no longer holds the race, unless she finished; one whose device only
    // dropped is still listed and still counts, and one who joins again is listed again.
    const auto connection = classroom();
    const auto users = connection ? connection->users() : nullptr;
    // Says whether a pupil still counts for the race. Without a list of users nobody can be seen
    // to have left, so everyone counts.
    const auto holds = [this, &users](const auto& client) {
        return isAWinner(client) || !users || users->getUserByName(client->username);
    };
    // This includes pupils who confirmed after the start, whereas _numberOfClientResponses holds
    // only those in time. The rule gets both numbers.
    auto confirmed = getClientsWhoDidReceiveTheQuestions();
    std::erase_if(confirmed, [&holds](const auto& client) { return !holds(client); });
    // Only responders are taken off, because only they were added to the count. If 5 responded and
    // one of them left without finishing, the rule is given 4.
    const auto gone = std::count_if(_clients.begin(), _clients.end(),
                                    [&holds](const auto& client) { return client->responder && !holds(client); });
    const auto finished =
        std::count_if(confirmed.begin(), confirmed.end(), [this](const auto& client) { return isAWinner(client); });
    return RaceRules::raceIsOver(int(_raceWinners.size()), _numberOfClientResponses - int(gone), int(confirmed.size()),
                                 int(finished));
}

void RaceBaseClass::stopRaceButtonClicked()
{
    // Finishers have the highest scores and so come first, which is why the loop below can start
    // at the number of winners.
    RaceRules::sortByScore(_clients);
    // The best of the others fill the podium, but only pupils who raced: one who got no answer right, or left before
    // the start and never raced, stands on no place.
    for (std::size_t place = _raceWinners.size(); place < PODIUM_PLACES && place < _clients.size(); ++place) {
        // With A finished, B at 0.6 and C at 0, the loop starts at place 1, adds B and passes over
        // C, and the podium holds two.
        if (!isAWinner(_clients[place]) && _clients[place]->score() > 0)
            _raceWinners.push_back(_clients[place]);
    }
    raceStopped();
}

void RaceBaseClass::raceStopped()
{
    // _raceInProgress stays set until a restart; phase() tests _raceFinished first and so reports
    // Finished.
    _raceFinished = true;
    _waiting = false;
    _timeOutTimer->stop();
    _rankingTimer->stop();
    _stopButton->setVisible(false);
    _otherWinnersButton->setVisible(true);
    RaceRules::sortForPodium(_raceWinners);
    QJsonObject winners;
    // All three places are written and sent, an unfilled one with an empty name, so no name from
    // an earlier race stays on the podium.
    for (int place = 1; place <= PODIUM_PLACES; ++place) {
        const QString name =
            std::size_t(place) <= _raceWinners.size() ? _raceWinners.at(std::size_t(place) - 1)->username : QString();
        if (const auto field = raceWinnersView->getWinnerTextField(place))
            field->setText(name);
        winners.insert("winner" + QString::number(place), name);
    }
    sendMessage({{"type", "finishedRace"}, {"quizWinners", winners}});
    showWinnerPage();
}

void RaceBaseClass::showWinnerPage()
{
    // The two winner buttons swap, so the visible one leads to the page that is not shown.
    _otherWinnersButton->setVisible(true);
    _winnersButton->setVisible(false);
    showPage(raceWinnersView);
}

void RaceBaseClass::showAllWinnersPage()
{
    _otherWinnersButton->setVisible(false);
    _winnersButton->setVisible(true);
    // The race page with its final scores doubles as the list of all pupils.
    showPage(raceView);
}

void RaceBaseClass::restartButtonClicked()
{
    sendMessage({{"type", "stopRace"}});
    _timeOutTimer->stop();
    _rankingTimer->stop();
    _raceInProgress = false;
    _raceFinished = false;
    _waiting = false;
    // The winners are some of these same records, so both lists are emptied together.
    releaseClients();
    _raceWinners.clear();
    showSettingsState();
}

void RaceBaseClass::releaseClients()
{
    for (const auto& client : _clients)
        client->destroy();
    _clients.clear();
}

void RaceBaseClass::onTaviroChanged()
{
    if (!_taviroToolModel)
        return;
    // The first branch carries out a start that had to wait for the connection. The second ends a
    // running race when the connection goes, with only those who had finished on the podium.
    if (_taviroToolModel->taviroActive && _activateRaceAfterTaviroActivation)
        startRaceButtonClicked();
    else if (!_taviroToolModel->taviroActive && _raceInProgress)
        raceStopped();
}

void RaceBaseClass::onTaviroMemberUpdated(const Ref<TaviroUserModel>& user)
{
    // Before a race there is nothing in progress to tell about.
    if (!user || phase() == Phase::Settings)
        return;
    // Goes only to the pupil whose membership changed, and in each phase except Settings.
    sendMessage({{"type", "raceInProgress"}}, {user});
    // The finishers may be all that the race still waits for once a pupil has left.
    if (phase() == Phase::Racing && finishRuleMet())
        raceStopped();
}

void RaceBaseClass::sendMessage(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& to)
{
    const auto connection = classroom();
    // Without an active connection a message is dropped silently, so callers can send without
    // testing first.
    if (!connection || !_taviroToolModel || !_taviroToolModel->taviroActive)
        return;
    connection->sendToolMessage(TaviroToolIds::GENERIC_RACE, _toolStateId, message, to);
}

Ref<RaceClientModel> RaceBaseClass::getClientModelByUsername(const QString& name) const
{
    if (name.isEmpty())
        return {};
    const auto found = std::find_if(_clients.begin(), _clients.end(),
                                    [&name](const auto& client) { return client->username == name; });
    return found == _clients.end() ? Ref<RaceClientModel>() : *found;
}

std::vector<Ref<RaceClientModel>> RaceBaseClass::getClientsWhoDidReceiveTheQuestions() const
{
    std::vector<Ref<RaceClientModel>> confirmed;
    std::copy_if(_clients.begin(), _clients.end(), std::back_inserter(confirmed),
                 [](const auto& client) { return client->receivedQuestions; });
    return confirmed;
}

std::vector<Ref<RaceClientModel>> RaceBaseClass::listedClients() const
{
    std::vector<Ref<RaceClientModel>> listed;
    // Follows the pupil list and not _clients, whose order changes with every ranking.
    for (const QString& name : activeUserNames()) {
        if (auto client = getClientModelByUsername(name))
            listed.push_back(std::move(client));
    }
    return listed;
}

bool RaceBaseClass::isAWinner(const Ref<RaceClientModel>& client) const
{
    // Compared by name, as in getClientModelByUsername(), so it does not matter which record
    // object is passed in.
    return client && std::any_of(_raceWinners.begin(), _raceWinners.end(),
                                 [&client](const auto& winner) { return winner->username == client->username; });
}

RaceBaseClass::Phase RaceBaseClass::phase() const
{
    // The order of the tests matters, because a finished race still has _raceInProgress set.
    if (_raceFinished)
        return Phase::Finished;
    if (_raceInProgress)
        return Phase::Racing;
    return _waiting ? Phase::Waiting : Phase::Settings;
}

void RaceBaseClass::destroy()
{
    for (const auto& button :
         {_restartButton, _startButton, _stopButton, _otherWinnersButton, _winnersButton, settingsButton}) {
        if (button)
            button->destroy();
    }
    if (const auto connection = classroom(); connection && _taviroToolModel) {
        // Devices still in this race go back to waiting when the race leaves the page.
        if (phase() != Phase::Settings)
            sendMessage({{"type", "stopRace"}});
        connection->unRegisterTool(_taviroToolModel);
    }
    // From here on onTaviroChanged() and sendMessage() return at once.
    _taviroToolModel.reset();
    // Stopped before they are released, so that no tick reaches a tool that is being taken down.
    // They are null if appInit() did not get that far.
    for (const auto& timer : {_timeOutTimer, _rankingTimer}) {
        if (timer)
            timer->stop();
    }
    _timeOutTimer.reset();
    _rankingTimer.reset();
    if (sumGenerator)
        sumGenerator->destroy();
    for (const Ref<IDestroyableComponent>& part : std::initializer_list<Ref<IDestroyableComponent>>{
             settingsFlyoutView, racePlayfieldView, _waitView, settingsView, raceView, raceWinnersView}) {
        // Any of these can be null when appInit() has not run or has thrown halfway.
        if (part)
            part->destroy();
    }
    releaseClients();
    for (const auto& question : _generatedQuestions)
        question->destroy();
    _generatedQuestions.clear();
    _raceWinners.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
