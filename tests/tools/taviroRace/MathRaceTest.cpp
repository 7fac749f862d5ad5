/*
 * Plays whole maths races between the board and scripted pupils who join a group and answer by
 * messages. A race goes from settings through waiting, where questions are sent and devices
 * confirm them, to racing and the podium. The board checks each answer itself and keeps scores and
 * times, so the tests look both at its records and at what the pupils heard. Messages take time to
 * arrive: a test waits until they are heard or taken in before it reads a result or moves the
 * clock. The remaining tests cover settings and the pie charts.
 */
#include "RaceFixture.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/taviroRace/tools/mathRace/MathRaceDocClass_582.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsButton.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsFlyOutView.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsView.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceView.h"
#include "tools/taviroRace/views/RacePlayFieldView.h"
#include "tools/taviroRace/views/RaceWaitView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

namespace vistrel::test {
namespace {

using Confirm = ScriptedPupil::Confirm;
using Phase = RaceBaseClass::Phase;

class MathRaceTest : public RaceFixture {
protected:
    // The locale comes first, so that whatever the base fixture sets up already finds it; the
    // labels and the divide sign checked later depend on it.
    void SetUp() override
    {
        UserConfig::locale = "en_GB";
        RaceFixture::SetUp();
    }

    // Matches on name and on lying inside this race, so a button of the same name elsewhere on the
    // board is passed over. Null means that none was found, which one test uses to show that a
    // button is hidden.
    Ref<ZdButton> button(const Ref<RaceBaseClass>& race, const QString& name)
    {
        for (const auto& found : findAll<ZdButton>()) {
            if (found->name() == name && race->contains(found))
                return found;
        }
        return {};
    }

    // Opens the flyout, takes the first choice and closes it again. A failing assertion in here
    // ends this helper, not the test that called it.
    void chooseTenQuestions(const Ref<RaceBaseClass>& race)
    {
        click(button(race, "settings"));
        click(race->settingsFlyout()->countChoices().at(0));
        click(button(race, "settings"));
        ASSERT_EQ(race->settings()->calculationsAmount, 10);
    }

    static QString winner(const Ref<RaceBaseClass>& race, int place)
    {
        return race->podiumPage()->getWinnerTextField(place)->text();
    }
};

// Goes through the settings page and its flyout without any pupils. It checks the starting values
// first, then changes them by clicking and reads the outcome from the shared settings record.
TEST_F(MathRaceTest, OpensInSettingsAndKeepsTheTeachersChoice)
{
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    ASSERT_EQ(race->phase(), Phase::Settings);
    const auto field = race->playField();
    EXPECT_EQ(field->field()->y(), 48);
    EXPECT_NEAR(field->field()->width(), 850, 1);
    EXPECT_NEAR(field->field()->height(), 450, 1);
    // The field is 850 wide, so 425 is its middle.
    EXPECT_NEAR(field->label()->x() + field->label()->width() / 2, 425, 0.5);
    const auto page = race->settingsPage().as<MathRaceSettingsView>();
    const auto title = page->getChildByName("settingsPageTitle");
    EXPECT_EQ(title->position(), QPointF(150, 80));
    QStringList labels;
    for (std::size_t index = 0; index < 4; ++index) {
        const auto number = page->numberButtons().at(index), sign = page->operatorButtons().at(index);
        EXPECT_EQ(number->position(), QPointF(MathRaceSettingsView::COLUMNS.at(index), 130));
        EXPECT_EQ(sign->position(), QPointF(MathRaceSettingsView::COLUMNS.at(index), 300));
        // A race starts out with the first number size chosen and no sign at all.
        EXPECT_EQ(number->state(), index == 0);
        EXPECT_FALSE(sign->state());
        labels << sign->label();
    }
    EXPECT_EQ(labels, (QStringList{"+", "-", "x", "÷"})) << "the configured divide sign";
    EXPECT_EQ(button(race, "start")->x(), 0);
    EXPECT_EQ(button(race, "settings")->x(), 800);
    EXPECT_EQ(button(race, "settings")->width(), 28);

    const auto flyout = race->settingsFlyout().as<MathRaceSettingsFlyOutView>();
    EXPECT_FALSE(flyout->flyout()->visible());
    click(button(race, "settings"));
    EXPECT_TRUE(flyout->flyout()->visible());
    EXPECT_TRUE(flyout->countChoices().at(1)->selected());
    EXPECT_TRUE(flyout->numberChoices().at(0)->selected());
    EXPECT_EQ(race->settings()->calculationsAmount, 20);
    EXPECT_EQ(race->settings()->resultsPolarity, "+");
    click(flyout->countChoices().at(2));
    EXPECT_EQ(race->settings()->calculationsAmount, 40);
    // The steps of all questions add up to 1.01, here 1.01 / 40 = 0.02525. A full set of right
    // answers thus passes 1 despite rounding, while one short of it stays below.
    EXPECT_NEAR(*race->settings()->questionCorrectIncrement, 0.02525, 1e-12);
    click(flyout->numberChoices().at(2));
    EXPECT_EQ(race->settings()->resultsPolarity, "+-");
    saveScreenshot("race-582-flyout");
    click(button(race, "settings"));

    EXPECT_EQ(page->numberButtons().at(0)->look(), "on");
    click(page->numberButtons().at(2));
    EXPECT_FALSE(page->numberButtons().at(0)->state());
    EXPECT_EQ(page->numberButtons().at(0)->look(), "off") << "one size framed at a time";
    EXPECT_EQ(race->settings()->max, 100);
    for (const auto& sign : page->operatorButtons())
        click(sign);
    // The signs are listed in the order clicked. Unlike the sizes they are independent switches,
    // so the second round of clicks turns them all off again.
    EXPECT_EQ(race->settings()->operators, (QStringList{"+", "-", "x", "÷"}));
    for (const auto& sign : page->operatorButtons())
        click(sign);
    EXPECT_TRUE(race->settings()->operators.isEmpty());
    saveScreenshot("race-582-settings");
}

// Presses start twice with an empty group. The first press brings up the page that says so, and
// the race must begin by itself after a pupil has joined and the button there is clicked.
TEST_F(MathRaceTest, WithoutPupilsTheNoPupilsPageStartsTheRaceOnceAPupilIsCounted)
{
    openGroup();
    const auto dialog = logic->connectionDialog().as<TaviroVistrelConnectionDialog>();
    ASSERT_TRUE(dialog);
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    // The group's window stands over the bar, so the start button's action is called as it would be.
    race->startRaceButtonClicked();
    EXPECT_EQ(race->phase(), Phase::Settings);
    EXPECT_EQ(dialog->activePage(), ITaviroConnectionDialog::PAGENOMEMBERS);
    race->startRaceButtonClicked();
    EXPECT_EQ(race->phase(), Phase::Settings);

    const auto ann = join("Ann");
    advance(1s);
    click(findByText(Config::text("taviro2Deelnemen")));
    ASSERT_TRUE(waitFor([&] { return race->phase() != Phase::Settings; }));
    advance(1s);
    EXPECT_FALSE(dialog->window()->windowIsOpen());
    ASSERT_TRUE(allHeard({ann}, "startRace"));
    // Her device heard the questions a single time, so the second press did not line up another
    // race.
    EXPECT_EQ(ann->race("processQuestions").size(), 1u) << "one start, however often it was pressed";
}

// Follows three pupils through a complete race: questions, confirmation, ranking, finish, podium
// and restart. Ann and Bob answer early and Cy late, yet Cy finishes first, so the podium cannot
// simply mirror the order of joining or of scoring.
TEST_F(MathRaceTest, ARaceOfThreeRunsFromTheQuestionsToThePodium)
{
    openGroup();
    const std::vector<Ref<ScriptedPupil>> pupils{join("Ann"), join("Bob"), join("Cy")};
    const auto &ann = pupils[0], &bob = pupils[1], &cy = pupils[2];
    closeGroupWindow();
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    click(button(race, "start"));
    EXPECT_TRUE(race->taviroToolModel()->taviroActive);
    EXPECT_EQ(race->phase(), Phase::Waiting);
    EXPECT_TRUE(race->waitPage()->visible());
    // No sign was chosen, so the sum is built with the default four over the default range of 0 to
    // 20.
    EXPECT_EQ(race->sumString(), "[0..20]{x-+:}[0..20]");

    ASSERT_TRUE(allHeard(pupils, "processQuestions"));
    const QJsonObject sent = ann->race("processQuestions").front();
    EXPECT_EQ(sent.value("quizeType"), "multipleChoice");
    const QJsonArray questions = sent.value("questions").toArray();
    ASSERT_EQ(questions.size(), 20);
    // What the devices receive is checked question by question: four choices, none below zero
    // because the results are to be positive, and no solution among the fields.
    for (const auto& value : questions) {
        const QJsonObject question = value.toObject();
        const QJsonArray answers = question.value("answers").toArray();
        EXPECT_EQ(answers.size(), 4);
        EXPECT_FALSE(question.contains("solution")) << "the board keeps the solutions";
        for (const auto& answer : answers)
            EXPECT_GE(answer.toDouble(), 0);
        EXPECT_FALSE(question.value("question").toString().contains(':')) << "divisions read with the locale's sign";
    }
    ASSERT_TRUE(allHeard(pupils, "startRace"));
    EXPECT_EQ(ann->race("startRace").front().value("startTime"), 5);
    EXPECT_EQ(race->phase(), Phase::Racing);
    ASSERT_TRUE(allHeard(pupils, "ranking"));
    EXPECT_EQ(ann->race("ranking").front().value("nrOfClients"), 3);
    EXPECT_EQ(ann->race("ranking").front().value("client").toObject().size(), 3);

    // Nineteen right answers of twenty give 19 x 1.01 / 20 = 0.9595, just short of the finish.
    // Bob's one right answer gives 0.0505.
    rightAnswers(ann, 19);
    wrongAnswer(bob);
    // A device that names a classmate answers for itself: the pupil is the one its session belongs to.
    rightAnswers(bob, 1);
    ASSERT_TRUE(waitFor([&] { return race->getClientModelByUsername("Bob")->score() > 0; }));
    ASSERT_TRUE(waitFor([&] { return race->getClientModelByUsername("Ann")->score() > 0.95; }));
    TaviroMessageModel forged;
    // The message carries Bob's session but Ann's name. Counted for Ann it would be her twentieth
    // right answer and take her to 1.01; the scores below show that neither pupil moved.
    forged.sessionID = logic->controller()->users()->getUserByName("Bob")->sessionID();
    forged.messageObject = QJsonObject{
        {"type", "answer"}, {"question", 19}, {"answer", race->questions().at(19)->solution}, {"name", "Ann"}};
    race->onTaviroMessage(forged);
    // Long enough for another ranking to go out, which then shows the scores just reached.
    advance(3s);
    ASSERT_TRUE(allHeard(pupils, "ranking", 2));
    EXPECT_NEAR(race->getClientModelByUsername("Ann")->score(), 0.9595, 1e-9);
    EXPECT_NEAR(race->getClientModelByUsername("Bob")->score(), 0.0505, 1e-9);
    // Places in the ranking count from 0, so this is the lead; the podium counts from 1.
    EXPECT_EQ(ann->race("ranking").back().value("client").toObject().value("Ann"), 0);
    saveScreenshot("race-582-racing");

    // The podium follows the board's own times of the last answers.
    rightAnswers(cy, 20);
    // The order matters here: the answers must have been taken in before the clock moves, or two
    // finishers could get the same time. The 50 ms then set them apart.
    ASSERT_TRUE(allTakenIn({cy}));
    advance(50ms);
    rightAnswers(ann, 1);
    ASSERT_TRUE(allTakenIn({ann}));
    advance(50ms);
    // He has one right answer already and needs the other nineteen, the one he got wrong among
    // them.
    rightAnswers(bob, 19);
    ASSERT_TRUE(allHeard(pupils, "finishedRace"));
    EXPECT_EQ(race->phase(), Phase::Finished);
    const QJsonObject podium = ann->race("finishedRace").front().value("quizWinners").toObject();
    EXPECT_EQ(podium, (QJsonObject{{"winner1", "Cy"}, {"winner2", "Ann"}, {"winner3", "Bob"}}));
    EXPECT_EQ(winner(race, 1), "Cy");
    EXPECT_EQ(winner(race, 3), "Bob");
    // The podium has places 1 to 3, and a number on either side of that gives null.
    EXPECT_FALSE(race->podiumPage()->getWinnerTextField(0) || race->podiumPage()->getWinnerTextField(4));
    EXPECT_TRUE(race->podiumPage()->visible());
    saveScreenshot("race-582-podium");

    click(button(race, "otherWinners"));
    EXPECT_TRUE(race->racePage()->visible());
    EXPECT_TRUE(button(race, "winners")->visible());
    click(button(race, "winners"));
    EXPECT_TRUE(race->podiumPage()->visible());

    click(button(race, "restart"));
    ASSERT_TRUE(allHeard(pupils, "stopRace"));
    EXPECT_EQ(race->phase(), Phase::Settings);
    EXPECT_TRUE(race->settingsPage()->visible());
    // A restart forgets the pupils of the last race; the next start gathers them anew.
    EXPECT_TRUE(race->clients().empty());
    EXPECT_EQ(race->settings()->operators, (QStringList{"x", "-", "+", ":"})) << "the defaults stay in the record";
}

// Three pupils show how answers are judged. Ann sends claims that must not count, Bob answers
// properly and then repeats himself, and Cy gets one wrong and has to come back to it. At the end
// Cy drops out, to show that the ranking closes up.
TEST_F(MathRaceTest, TheBoardJudgesAndTimesEveryAnswerAndPlacesOnlyThePupilsInTheGroup)
{
    openGroup();
    const auto ann = join("Ann"), bob = join("Bob"), cy = join("Cy");
    closeGroupWindow();
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    chooseTenQuestions(race);
    click(button(race, "start"));
    ASSERT_TRUE(allHeard({ann, bob, cy}, "startRace"));

    // A script claims every answer right, at a time long before the start.
    for (int index = 0; index < 30; ++index)
        ann->say({{"type", "answer"}, {"correctSolution", 1}, {"ticks", -1e308}});
    const auto& first = *race->questions().at(0);
    // Takes the first choice unless that is the solution, and then the second, so the value is
    // wrong wherever the solution stands.
    const double wrong = first.answers.at(first.answers.at(0) == first.solution ? 1 : 0);
    // Nor is anything but an answer to the question she is asked, as the next of her answers, judged.
    for (const QJsonObject& claim : {
             QJsonObject{{"question", 0}, {"answer", first.solution}, {"correctSolution", 1}},
             QJsonObject{{"question", 1}, {"ask", 0}, {"answer", race->questions().at(1)->solution}},
             QJsonObject{{"question", "0"}, {"ask", 0}, {"answer", first.solution}},
             QJsonObject{{"question", 0}, {"ask", "0"}, {"answer", first.solution}},
             QJsonObject{{"question", 0}, {"ask", 1}, {"answer", first.solution}},
         }) {
        // Each claim breaks one condition: the ask number is absent, the question is not the one
        // due, the question is text, the ask is text, or the ask runs ahead. None of them gets a
        // verdict, as the count of four further down shows.
        QJsonObject answer = claim;
        answer.insert("type", "answer");
        ann->say(answer);
    }
    // Every choice at once: only the first counts, and the question comes again after the others.
    QJsonArray choices{wrong};
    for (const double choice : first.answers)
        if (choice != wrong)
            choices.append(choice);
    for (const auto& choice : choices)
        ann->say({{"type", "answer"}, {"question", 0}, {"ask", 0}, {"answer", choice}});
    // Her ask number is now 1, but question 1 is due and not question 0, so even the right
    // solution earns no verdict here.
    ann->say({{"type", "answer"}, {"question", 0}, {"ask", 1}, {"answer", first.solution}});
    ASSERT_TRUE(allTakenIn({ann}));
    EXPECT_EQ(race->getClientModelByUsername("Ann")->score(), 0);
    EXPECT_EQ(race->phase(), Phase::Racing);
    ASSERT_TRUE(waitFor([&] { return ann->race("answerChecked").size() == 4; }));
    // Works on a copy, from which the fields added on sending are taken out, so that the rest can
    // be compared as a whole.
    for (QJsonObject verdict : ann->race("answerChecked")) {
        for (const char* added : {"toolID", "toolStateId", "sessionID", "event"})
            verdict.remove(added);
        EXPECT_EQ(verdict,
                  (QJsonObject{{"type", "answerChecked"}, {"question", 0}, {"right", false}, {"ask", 1}, {"next", 1}}))
            << "the one judgement, said again to the choices after it";
    }

    // An honest device answers in turn; a question that is right once counts once.
    advance(200ms);
    rightAnswers(bob, 2);
    // Repeats an answer that was already right. It is answered with a third verdict, but the score
    // stays at 2 x 1.01 / 10 = 0.202.
    bob->say({{"type", "answer"}, {"question", 1}, {"ask", 1}, {"answer", race->questions().at(1)->solution}});
    ASSERT_TRUE(allTakenIn({bob}));
    EXPECT_NEAR(race->getClientModelByUsername("Bob")->score(), 2 * 1.01 / 10, 1e-9);
    EXPECT_GE(race->getClientModelByUsername("Bob")->ticks, 200) << "timed by the board from the start";
    ASSERT_TRUE(waitFor([&] { return bob->race("answerChecked").size() == 3; }));
    EXPECT_EQ(ann->race("answerChecked").size(), 4U) << "each device hears only of its own answers";

    // A question answered wrong comes again once the others are done, and its right answer finishes the race.
    wrongAnswer(cy);
    rightAnswers(cy, 9);
    ASSERT_TRUE(allTakenIn({cy}));
    // One wrong and nine right answers make ten verdicts. The last of them names question 0 as
    // next, because that is the one still open, and the score of 0.909 is not yet a finish.
    ASSERT_TRUE(waitFor([&] { return cy->race("answerChecked").size() == 10; }));
    EXPECT_EQ(cy->race("answerChecked").back().value("next"), 0);
    EXPECT_NEAR(race->getClientModelByUsername("Cy")->score(), 9 * 1.01 / 10, 1e-9);
    rightAnswers(cy, 1);
    ASSERT_TRUE(waitFor([&] { return cy->race("answerChecked").size() == 11; }));
    // A next of -1 tells the device that no question is left.
    EXPECT_EQ(cy->race("answerChecked").back().value("next"), -1);
    EXPECT_EQ(race->winners().size(), 1U);

    // Cy's device goes: she holds no place until she is back, and the others' places close up.
    cy->leave();
    ASSERT_TRUE(waitFor([&] { return !logic->controller()->users()->getUserByName("Cy")->connected; }));
    // The count is taken before the wait, so that the ranking read below is certain to be a newer
    // one than those sent while Cy was still there.
    const auto heard = ann->race("ranking").size();
    advance(3s);
    ASSERT_TRUE(waitFor([&] { return ann->race("ranking").size() > heard; }));
    EXPECT_EQ(ann->race("ranking").back().value("client").toObject(), (QJsonObject{{"Bob", 0}, {"Ann", 1}}));
}

// Ann and Bob confirm only when told to, and Cy not at all, so the race has to start without them.
// Dan joins after the start and stays a spectator.
TEST_F(MathRaceTest, LateDevicesRaceAndFinishWhileLateJoinersOnlyHearThatARaceRuns)
{
    openGroup();
    const auto ann = join("Ann", Confirm::WhenTold), bob = join("Bob", Confirm::WhenTold),
               cy = join("Cy", Confirm::Never);
    closeGroupWindow();
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    chooseTenQuestions(race);
    click(button(race, "start"));
    ASSERT_TRUE(allHeard({ann, bob, cy}, "processQuestions"));
    EXPECT_EQ(race->phase(), Phase::Waiting);
    // Five seconds of waiting are the limit: the race begins although no device has confirmed, and
    // the first ranking therefore counts no clients.
    advance(5s);
    EXPECT_EQ(race->phase(), Phase::Racing);
    ASSERT_TRUE(allHeard({ann, bob, cy}, "ranking"));
    EXPECT_EQ(ann->race("ranking").front().value("nrOfClients"), 0);

    const auto dan = join("Dan");
    ASSERT_TRUE(allHeard({dan}, "raceInProgress"));
    EXPECT_TRUE(ann->race("raceInProgress").empty());
    EXPECT_FALSE(race->getClientModelByUsername("Dan"));
    // His answers are taken in but have no effect, since he is not among the race's clients.
    rightAnswers(dan, 10);
    ASSERT_TRUE(allTakenIn({dan}));

    ann->confirm();
    bob->confirm();
    ASSERT_TRUE(waitFor([&] { return race->getClientsWhoDidReceiveTheQuestions().size() == 2; }));
    // Late confirmations let the two take part, but they do not raise the number of responses,
    // which is still 0.
    EXPECT_EQ(race->numberOfClientResponses(), 0);
    rightAnswers(ann, 10);
    ASSERT_TRUE(waitFor([&] { return race->winners().size() == 1; }));
    // Ann has finished, yet the race goes on for Bob, whose questions arrived late. It does not
    // wait for Cy once he is done, as she did not confirm.
    EXPECT_EQ(race->phase(), Phase::Racing);
    advance(50ms);
    rightAnswers(bob, 10);
    ASSERT_TRUE(allHeard({ann, bob, cy, dan}, "finishedRace"));
    const QJsonObject podium = ann->race("finishedRace").front().value("quizWinners").toObject();
    EXPECT_EQ(podium, (QJsonObject{{"winner1", "Ann"}, {"winner2", "Bob"}, {"winner3", ""}}));

    // After a restart nothing that arrives changes the race.
    click(button(race, "restart"));
    rightAnswers(ann, 1);
    ASSERT_TRUE(allTakenIn({ann}));
    EXPECT_TRUE(race->clients().empty());
    EXPECT_EQ(race->phase(), Phase::Settings);
}

// Five pupils get different scores and the teacher stops the race early. Bob also loses his page
// halfway and returns, to show that his score survives and goes on growing.
TEST_F(MathRaceTest, StopPutsTheBestOfTheOthersBesideTheFinisherAndAPupilWhoComesBackRacesOn)
{
    openGroup();
    std::vector<Ref<ScriptedPupil>> pupils;
    for (const char* name : {"Ann", "Bob", "Cy", "Dan", "Eve"})
        pupils.push_back(join(name));
    closeGroupWindow();
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    chooseTenQuestions(race);
    click(button(race, "start"));
    ASSERT_TRUE(allHeard(pupils, "startRace"));

    // Bob's page goes after two answers, comes back with the key of his first join and goes on.
    rightAnswers(pupils[1], 2);
    ASSERT_TRUE(waitFor([&] { return race->getClientModelByUsername("Bob")->score() > 0.2; }));
    pupils[1]->leave();
    ASSERT_TRUE(waitFor([&] {
        const auto user = logic->controller()->users()->getUserByName("Bob");
        return !user || !user->connected;
    }));
    // The key ties the new page to his earlier place in the group. The scripted pupil is new,
    // though, so it has to be told to go on at question 2.
    pupils[1] = join("Bob", ScriptedPupil::Confirm::AtOnce, pupils[1]->key());
    pupils[1]->resumeAt(2);
    ASSERT_TRUE(allHeard({pupils[1]}, "raceInProgress"));
    rightAnswers(pupils[3], 1);
    rightAnswers(pupils[2], 3);
    ASSERT_TRUE(allTakenIn({pupils[2], pupils[3]}));
    advance(50ms);
    // With the two from before this makes five right answers, 0.505. Cy stands at 0.303 and Dan at
    // 0.101, so Dan falls outside the three places.
    rightAnswers(pupils[1], 3);
    ASSERT_TRUE(allTakenIn({pupils[1]}));
    advance(50ms);
    rightAnswers(pupils[0], 10);
    // Looks each pupil up before the wait below, which uses the results without checking for null.
    for (const char* name : {"Ann", "Bob", "Cy", "Dan", "Eve"})
        ASSERT_TRUE(race->getClientModelByUsername(name)) << name;
    ASSERT_TRUE(waitFor([&] {
        return race->winners().size() == 1 && race->getClientModelByUsername("Bob")->score() > 0.5 &&
               race->getClientModelByUsername("Cy")->score() > 0.3 &&
               race->getClientModelByUsername("Dan")->score() > 0;
    }));
    ASSERT_TRUE(button(race, "raceStop"));
    click(button(race, "raceStop"));
    EXPECT_EQ(race->phase(), Phase::Finished);
    // Ann reached the finish, though her last answer came after the others': she stands first, then the best.
    EXPECT_EQ(winner(race, 1), "Ann");
    EXPECT_EQ(winner(race, 2), "Bob");
    EXPECT_EQ(winner(race, 3), "Cy");
    EXPECT_TRUE(button(race, "otherWinners")->visible());
    EXPECT_FALSE(button(race, "raceStop")) << "hidden once the race ended";
}

// Separates two ways of going away. A dropped connection keeps the race open for the pupil, while
// leaving the group for good takes her out of those the race waits for.
TEST_F(MathRaceTest, APupilWhoLeftForGoodHoldsNoRaceWhileOneWhoseDeviceDroppedStillCounts)
{
    openGroup();
    const auto ann = join("Ann"), bob = join("Bob");
    auto cy = join("Cy");
    closeGroupWindow();
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    chooseTenQuestions(race);
    click(button(race, "start"));
    ASSERT_TRUE(allHeard({ann, bob, cy}, "startRace"));
    ASSERT_EQ(race->numberOfClientResponses(), 3);

    // Cy's wifi drops: the race waits for her, and still does once she is back.
    cy->leave();
    ASSERT_TRUE(waitFor([&] { return !logic->controller()->users()->getUserByName("Cy")->connected; }));
    rightAnswers(ann, 10);
    ASSERT_TRUE(allTakenIn({ann}));
    advance(50ms);
    rightAnswers(bob, 10);
    // Both others have finished by now and Cy has answered nothing, so she alone keeps the race
    // open.
    ASSERT_TRUE(waitFor([&] { return race->winners().size() == 2; }));
    cy = join("Cy", Confirm::AtOnce, cy->key());
    ASSERT_TRUE(allHeard({cy}, "raceInProgress"));
    EXPECT_EQ(race->phase(), Phase::Racing);

    // She leaves the group for good: the two who finished are all the race waits for.
    cy->leaveForGood();
    // No further answer is needed: her leaving is itself what ends the race.
    ASSERT_TRUE(allHeard({ann, bob}, "finishedRace"));
    EXPECT_EQ(race->phase(), Phase::Finished);
    EXPECT_EQ(winner(race, 1), "Ann");
    EXPECT_EQ(winner(race, 2), "Bob");
    EXPECT_EQ(winner(race, 3), "");
}

// Stops a race in which just one of three pupils has scored. The other places must stay blank
// rather than be filled with pupils who have nothing to show.
TEST_F(MathRaceTest, StopLeavesThePlacesOfPupilsWhoNeverRacedEmpty)
{
    openGroup();
    const auto ann = join("Ann"), bob = join("Bob"), cy = join("Cy", Confirm::Never);
    closeGroupWindow();
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    chooseTenQuestions(race);
    click(button(race, "start"));
    ASSERT_TRUE(allHeard({ann, bob, cy}, "processQuestions"));
    advance(5s);
    ASSERT_TRUE(allHeard({ann, bob}, "startRace"));
    // Cy's device went quiet before the race and Bob answers nothing right.
    rightAnswers(ann, 2);
    // A single right answer of ten already gives 0.101, so this waits for the first of the two to
    // count.
    ASSERT_TRUE(waitFor([&] { return race->getClientModelByUsername("Ann")->score() > 0.1; }));
    click(button(race, "raceStop"));
    EXPECT_EQ(race->phase(), Phase::Finished);
    EXPECT_EQ(winner(race, 1), "Ann");
    // Bob did race but his score is 0, and Cy did not confirm her questions; neither is given a
    // place.
    EXPECT_EQ(winner(race, 2), "");
    EXPECT_EQ(winner(race, 3), "");
}

TEST_F(MathRaceTest, TheChartHasAWedgePerPupilAndTwoChartsForALargeClass)
{
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    const auto view = race->racePage().as<MathRaceView>();
    // Called before any race, without pupils: one empty chart in the middle of the field and the
    // second one hidden.
    view->updateScore();
    EXPECT_FALSE(view->pie2()->visible());
    EXPECT_EQ(view->pie()->x(), 425);
    EXPECT_EQ(view->pie()->numChildren(), 0);
}

// Races with 19 pupils, one too many for a single chart, and then again with 18 after one has
// left. The second race must return to one chart in the middle.
TEST_F(MathRaceTest, AboveEighteenPupilsTheChartSplitsInTwo)
{
    openGroup();
    std::vector<Ref<ScriptedPupil>> pupils;
    pupils.reserve(19);
    // Two digits with a leading zero, P00 to P18, keep the names in the same order whether sorted
    // by text or by number.
    for (int index = 0; index < 19; ++index)
        pupils.push_back(join(QStringLiteral("P%1").arg(index, 2, 10, QChar('0'))));
    closeGroupWindow();
    const auto race = place<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    const auto view = race->racePage().as<MathRaceView>();
    // Reads the wedges by the names of the chart's children, in the order in which they were
    // added.
    const auto names = [](const Ref<Sprite>& chart) {
        QStringList found;
        for (int index = 0; index < chart->numChildren(); ++index)
            found << chart->getChildAt(index)->name();
        return found;
    };

    click(button(race, "start"));
    ASSERT_TRUE(allHeard(pupils, "startRace"));
    view->updateScore();
    EXPECT_TRUE(view->pie2()->visible());
    // The charts stand at a quarter and three quarters of the 850 wide field: 212.5 and 637.5.
    EXPECT_EQ(view->pie()->x(), 212.5);
    EXPECT_EQ(view->pie2()->x(), 637.5);
    // Half of 19 rounded down goes to the first chart and the remaining 10 to the second.
    EXPECT_EQ(names(view->pie()).size(), 9);
    EXPECT_EQ(names(view->pie2()).size(), 10);
    EXPECT_TRUE(names(view->pie()).contains("name_P00") && names(view->pie2()).contains("name_P18"));
    saveScreenshot("race-582-two-charts");

    click(button(race, "restart"));
    pupils.back()->leave();
    ASSERT_TRUE(waitFor([&] {
        const auto user = logic->controller()->users()->getUserByName("P18");
        return !user || !user->connected;
    }));
    click(button(race, "start"));
    // P18 is still listed but gone from the group, so she does not race and the race starts once the others have
    // their questions.
    const std::vector<Ref<ScriptedPupil>> stayed(pupils.begin(), pupils.end() - 1);
    // Counts to two because these pupils still remember the messages of the first race; a count of
    // one would be met before the second had begun.
    ASSERT_TRUE(allHeard(stayed, "processQuestions", 2));
    ASSERT_TRUE(allHeard(stayed, "startRace", 2));
    EXPECT_FALSE(race->getClientModelByUsername("P18"));
    view->updateScore();
    EXPECT_FALSE(view->pie2()->visible());
    EXPECT_EQ(view->pie()->x(), 425);
    // Eighteen is thus the largest number that one chart holds.
    EXPECT_EQ(names(view->pie()).size(), 18);
}

} // namespace
} // namespace vistrel::test
