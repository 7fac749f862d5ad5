/*
 * Drives a classroom quiz from both ends: clicks on the board's quiz, and pupils who hear its
 * messages and publish answers back. A question travels from the quiz's panel to each pupil's
 * "tool" events; an answer returns to the player manager, which the "Answers: n / m" label and the
 * results page are then checked against. Messages take time to arrive, so the tests wait for a
 * condition before they assert on its outcome. The usual order is to open a group, let pupils
 * join, close the group window, place the quiz and choose the classroom mode.
 */
#include "board/taviro/_logic/TaviroController.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "boardSupport/ClassroomToolTest.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/quiz/QuizDocClass_583.h"
#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_views/QuizDialogs.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "tools/quiz/_views/QuizPlayerModule.h"
#include "tools/quiz/_views/QuizResultsModule.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QJsonArray>

namespace vistrel::test {
namespace {

using namespace quiz;

// The tests repeat this data as literal numbers. Options are addressed by position from 0, so the
// right answer is {1} for the first question and {0, 2} for the second, and a device is told to
// choose 1 and 2 options. Reordering the options or changing a flag means changing the answers,
// the "choose" values and the percentages in the tests as well.
QJsonObject quizOfTwo()
{
    const auto option = [](const char* text, bool correct) {
        return QJsonObject{{"text", text}, {"correct", correct}};
    };
    // The amount is stated apart from the array, so a test that adds a question has to raise both.
    return {{"questionAmount", 2},
            {"questions", QJsonArray{QJsonObject{{"category", "multipleChoice"},
                                                 {"question", "Which bird cannot fly?"},
                                                 {"answers", QJsonArray{option("Robin", false), option("Penguin", true),
                                                                        option("Owl", false)}}},
                                     QJsonObject{{"category", "multipleChoice"},
                                                 {"question", "Which of these lay eggs?"},
                                                 {"answers", QJsonArray{option("Hen", true), option("Cat", false),
                                                                        option("Duck", true)}}}}},
            {"quiz", QJsonObject{{"title", "Birds"}}}};
}

// The helpers leave the board in a known state for the next one: placeQuiz ends with the question
// of how to play on screen, which playOnTheDevices and expectNobodyToSendTo both start from.
class QuizClassroomTest : public ClassroomToolTest {
protected:
    // The locale is in place before the base set-up runs. The tests compare English captions such
    // as "Answers: 0 / 1" and look up "Results" by its text, so another language would make them
    // fail.
    void SetUp() override
    {
        UserConfig::locale = "en_GB";
        ClassroomToolTest::SetUp();
    }

    void openGroup()
    {
        logic->requestRoom();
        ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    }

    // Does nothing when no such dialog is there, so it may be called whether or not a group window
    // is up.
    void closeGroupWindow()
    {
        if (const auto dialog = logic->connectionDialog().as<TaviroVistrelConnectionDialog>()) {
            dialog->window()->closeWindow();
            advance(1s);
        }
    }

    // Waits until the tool is ready, then presses its start button. The quiz comes back not yet
    // playing: the caller still has to pick a mode in the dialog.
    Ref<QuizDocClass_583> placeQuiz(const QJsonObject& played = quizOfTwo())
    {
        const auto host =
            onceReady(readTool(QuizDocClass_583::ID, QJsonObject{{"quiz", played}, {"module", "quizPlayer"}}));
        advance(1s);
        const auto quiz = host->tool().as<QuizDocClass_583>();
        // Start asks how the class plays.
        click(button(quiz, "startQuiz"));
        return quiz;
    }

    /// Plays the quiz to the class on their devices: true once the first pupil has its first question.
    [[nodiscard]] bool playOnTheDevices(const Ref<QuizDocClass_583>& quiz, const Ref<Pupil>& first)
    {
        // Hands back a bool instead of asserting, because a fatal gtest assertion compiles only in
        // a function that returns void. The caller must assert on it, and the pupil must already
        // be in the group or the wait runs out.
        const auto dialogs = quiz->moduleManager()->dialog();
        click(dialogs->panelButton("quizModeGroupTaviro"));
        advance(1s);
        click(dialogs->panelButton("send"));
        return waitFor([&] { return !heard(first, "quizQuestion").empty(); });
    }

    /// The quiz's messages that the pupil heard, of one type.
    static std::vector<QJsonObject> heard(const Ref<Pupil>& pupil, const QString& type)
    {
        // Keeps the order of arrival and everything heard since the pupil joined. Callers rely on
        // both: front() is the first question, back() the latest, and a size of 2 means a second
        // one has come.
        std::vector<QJsonObject> found;
        for (const auto& body : pupil->events("tool")) {
            if (body.value("toolID") == "genericQuiz" && body.value("type") == type)
                found.push_back(body);
        }
        return found;
    }

    /// Gives the answer's number, which the board's acknowledgement names.
    static int answer(const Ref<Pupil>& pupil, const QString& as, int index, QJsonArray options, int time)
    {
        // Shared by all pupils and running on from test to test, so no two answers carry the same
        // number and an acknowledgement can be matched to exactly one of them.
        static int numbered = 0;
        pupil->publish({{"toolID", "genericQuiz"},
                        {"type", "quizAnswer"},
                        {"name", as},
                        {"index", index},
                        {"answer", options},
                        {"time", time},
                        {"publish_id", ++numbered}});
        return numbered;
    }

    /// Waits until the board has handled that message of the pupil, which messages on other links may overtake.
    [[nodiscard]] bool takenIn(const Ref<Pupil>& pupil, int publishId)
    {
        return waitFor([&] {
            // Held in a local so that begin() and end() belong to one and the same list.
            const auto acks = pupil->events("ack");
            return std::any_of(acks.begin(), acks.end(),
                               [&](const auto& ack) { return ack.value("publish_id") == publishId; });
        });
    }

    /// The classroom choice offers no send: there is nobody in the group to take the quiz.
    void expectNobodyToSendTo(const Ref<QuizDocClass_583>& quiz)
    {
        const auto dialogs = quiz->moduleManager()->dialog();
        click(dialogs->panelButton("quizModeGroupTaviro"));
        advance(1s);
        // The checks below read through the panel, so its absence has to end the helper here.
        ASSERT_TRUE(dialogs->panel());
        EXPECT_EQ(dialogs->panel()->name(), "quizDialog_TaviroConnectClients");
        EXPECT_FALSE(dialogs->panelButton("send")->buttonEnabled());
    }

    // Searches all buttons but accepts only one inside the given quiz, since a name alone could
    // also match a button elsewhere on the board. Gives an empty reference when there is none.
    Ref<ZdButton> button(const Ref<QuizDocClass_583>& quiz, const QString& name)
    {
        for (const auto& found : findAll<ZdButton>()) {
            if (found->name() == name && quiz->contains(found))
                return found;
        }
        return {};
    }
};

// A group is open but nobody has joined, so having a room is not enough to enable sending.
TEST_F(QuizClassroomTest, WithoutPupilsTheClassroomPromptCannotSend)
{
    openGroup();
    closeGroupWindow();
    const auto quiz = placeQuiz();
    expectNobodyToSendTo(quiz);
    saveScreenshot("quiz-583-classroom-nobody");
}

TEST_F(QuizClassroomTest, WithoutAGroupTheClassroomChoiceOpensOneAndTheQuizGoesOutOnceThePupilsAreIn)
{
    // No openGroup here: choosing the classroom mode has to create the room by itself.
    const auto quiz = placeQuiz();
    const auto dialogs = quiz->moduleManager()->dialog();
    click(dialogs->panelButton("quizModeGroupTaviro"));
    // No code to join with was left for the teacher to read out: the group opens, and its page waits for pupils.
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    const auto dialog = logic->connectionDialog().as<TaviroVistrelConnectionDialog>();
    ASSERT_TRUE(dialog);
    advance(1s);
    ASSERT_TRUE(dialogs->panel());
    EXPECT_NE(dialogs->panel()->name(), "quizDialog_TaviroConnectClients");

    // The teacher reads the code out and puts it away; the page then counts the pupils in.
    click(findByText("OK"));
    advance(1s);
    const auto ann = join("Ann");
    advance(1s);
    // Ann has joined, yet the dialog is still on this page: it moves on by the click below, not by
    // the join. That click also sends the quiz, with no press on the panel's "send".
    EXPECT_EQ(dialog->activePage(), ITaviroConnectionDialog::PAGENOMEMBERS);
    click(findByText(Config::text("taviro2Deelnemen")));
    ASSERT_TRUE(waitFor([&] { return !heard(ann, "quizQuestion").empty(); }));
    advance(1s);
    EXPECT_TRUE(quiz->moduleManager()->player()->playing());
    EXPECT_EQ(quiz->moduleManager()->player()->answeredLabel()->text(), "Answers: 0 / 1");
}

// A pupil who leaves is marked as not connected but keeps a place in the user list. The active
// user count is still 1 here, so the start has to go by the connection and not by that count.
TEST_F(QuizClassroomTest, PupilsWhoLeftTheGroupDoNotCountForTheStart)
{
    Ref<test::Pupil> ann;
    openGroupWith("Ann", ann);
    ann->leave();
    ASSERT_TRUE(waitFor([&] { return !logic->controller()->users()->getUserByName("Ann")->connected; }));
    ASSERT_EQ(logic->controller()->users()->getNROfActiveUsers(), 1) << "she stays on the list";
    const auto quiz = placeQuiz();
    expectNobodyToSendTo(quiz);
}

// The set of players is not fixed at the start. Bob, gone before it, is never added; Cy, who joins
// during the first question, is sent that question and raises the total from 1 to 2.
TEST_F(QuizClassroomTest, APupilWhoLeftBeforeTheStartIsNoPlayerAndOneWhoJoinsLaterIs)
{
    openGroup();
    const auto ann = join("Ann"), bob = join("Bob");
    closeGroupWindow();
    bob->leave();
    ASSERT_TRUE(waitFor([&] { return !logic->controller()->users()->getUserByName("Bob")->connected; }));
    const auto quiz = placeQuiz();
    const auto manager = quiz->moduleManager();
    ASSERT_TRUE(playOnTheDevices(quiz, ann));
    advance(1s);
    const auto players = manager->playerManager();
    EXPECT_EQ(players->numberOfPlayers(), 1) << "Bob's device is gone";
    EXPECT_EQ(manager->player()->answeredLabel()->text(), "Answers: 0 / 1");

    const auto cy = join("Cy");
    ASSERT_TRUE(waitFor([&] { return !heard(cy, "quizQuestion").empty(); }));
    advance(1s);
    EXPECT_EQ(manager->player()->answeredLabel()->text(), "Answers: 0 / 2");
    // Only the first number of the label may move: one answer in, still two players.
    answer(ann, "Ann", 0, {1}, 2100);
    ASSERT_TRUE(waitFor([&] { return players->getQuestionAnswers(0).size() == 1; }));
    advance(1s);
    EXPECT_EQ(manager->player()->answeredLabel()->text(), "Answers: 1 / 2");
    EXPECT_EQ(players->playerIndex("Bob"), -1);
}

TEST_F(QuizClassroomTest, PupilsAnswerOnTheirDevicesInTimeLateOrNeverAndTheResultsCountThem)
{
    openGroup();
    const auto ann = join("Ann"), bob = join("Bob"), cy = join("Cy");
    closeGroupWindow();
    const auto quiz = placeQuiz();
    const auto manager = quiz->moduleManager();
    const auto dialogs = manager->dialog();
    click(dialogs->panelButton("quizModeGroupTaviro"));
    advance(1s);
    ASSERT_EQ(dialogs->panel()->name(), "quizDialog_TaviroConnect");
    saveScreenshot("quiz-583-classroom-prompt");
    click(dialogs->panelButton("send"));
    ASSERT_TRUE(waitFor([&] { return !heard(ann, "quizQuestion").empty() && !heard(cy, "quizQuestion").empty(); }));
    // Copied out because heard() returns a temporary list that is gone after this statement. The
    // wait above makes sure that it has a first element.
    const QJsonObject first = heard(ann, "quizQuestion").front();
    EXPECT_EQ(first.value("index"), 0);
    EXPECT_EQ(first.value("question"), "Which bird cannot fly?");
    EXPECT_EQ(first.value("options").toArray(), (QJsonArray{"Robin", "Penguin", "Owl"}));
    EXPECT_EQ(first.value("choose"), 1);
    EXPECT_FALSE(first.contains("answers")) << "the right answers stay on the board";

    answer(ann, "Ann", 0, {1}, 2100);
    answer(bob, "Bob", 0, {0}, 3000);
    // A device that names a classmate is not heard.
    const int forged = answer(bob, "Ann", 0, {0}, 10);
    const auto players = manager->playerManager();
    ASSERT_TRUE(waitFor([&] { return players->getQuestionAnswers(0).size() == 2; }));
    // The two genuine answers already satisfy the wait above, perhaps before the forged one
    // arrives. Without this second wait, Ann's answer could be checked too early and pass for the
    // wrong reason.
    ASSERT_TRUE(takenIn(bob, forged));
    advance(1s);
    EXPECT_EQ(players->getAnswer("Ann", 0)->answer, std::vector<int>{1});
    EXPECT_EQ(manager->player()->answeredLabel()->text(), "Answers: 2 / 3");
    saveScreenshot("quiz-583-classroom-question");

    // Bob's page goes, comes back with the key of his first join, gets the question again and changes his answer.
    bob->leave();
    // Either outcome counts as gone: no longer listed, or listed but not connected.
    ASSERT_TRUE(waitFor([&] {
        const auto user = logic->controller()->users()->getUserByName("Bob");
        return !user || !user->connected;
    }));
    const auto bobAgain = join("Bob", {{"pupilKey", bob->key()}});
    ASSERT_TRUE(waitFor([&] { return !heard(bobAgain, "quizQuestion").empty(); }));
    answer(bobAgain, "Bob", 0, {1}, 5200);
    // Waits for the content, not the number of answers: Bob's earlier {0} is already stored, so
    // the count stays at 2 when {1} replaces it.
    ASSERT_TRUE(waitFor([&] { return players->getAnswer("Bob", 0)->answer == std::vector<int>{1}; }));

    click(button(quiz, "checkAnswer"));
    // Once Cy has heard the reveal, the question is closed for certain, so the answer he sends
    // next is late.
    ASSERT_TRUE(waitFor([&] { return !heard(cy, "quizReveal").empty(); }));
    // An acknowledgement means handled, not accepted: the late answer is acknowledged too, and is
    // then found not to be stored.
    ASSERT_TRUE(takenIn(cy, answer(cy, "Cy", 0, {1}, 9000)));
    EXPECT_FALSE(players->getAnswer("Cy", 0)) << "too late";

    click(button(quiz, "nextQuestion"));
    ASSERT_TRUE(waitFor([&] { return heard(ann, "quizQuestion").size() == 2; }));
    EXPECT_EQ(heard(ann, "quizQuestion").back().value("choose"), 2);
    answer(ann, "Ann", 1, {0, 2}, 4000);
    answer(bobAgain, "Bob", 1, {0, 1}, 4000);
    ASSERT_TRUE(waitFor([&] { return players->getQuestionAnswers(1).size() == 2; }));
    click(button(quiz, "checkAnswer"));
    click(button(quiz, "nextQuestion"));
    ASSERT_TRUE(waitFor([&] { return !heard(cy, "quizDone").empty(); }));
    advance(1s);
    click(findByText("Results"));
    advance(1s);
    ASSERT_TRUE(waitFor([&] { return !heard(ann, "quizStop").empty(); }));
    EXPECT_EQ(manager->currentModule(), "quizResults");
    const auto results = manager->results();
    // Both shares are taken over all three pupils, with a missing answer worth nothing. The first
    // is 2 of 3, Ann and the corrected Bob, so 67 %. The second fits 1 for Ann, a half for Bob,
    // who had one right and one wrong pick, and 0 for Cy: 1.5 of 3 is 50 %.
    EXPECT_EQ(results->rowTexts(),
              (QStringList{"1. Which bird cannot fly? | 67 %", "2. Which of these lay eggs? | 50 %"}));
    results->showView(QuizResultsModule::View::PerPlayer);
    for (const char* heading : {"Player", "Total", "Time per answer"}) {
        const auto label = findByText(heading).as<TextField>();
        ASSERT_TRUE(label) << heading;
        EXPECT_LE(label->textWidth(), label->width()) << heading << " is cut off";
    }
    const QStringList rows = results->rowTexts();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows.at(0).contains("Ann") && rows.at(0).contains("100 %")) << rows.at(0).toStdString();
    // Cy is listed although none of his answers was kept, with a dash where there is nothing to
    // work out.
    EXPECT_TRUE(rows.at(2).contains("Cy") && rows.at(2).contains("–")) << rows.at(2).toStdString();
    saveScreenshot("quiz-583-classroom-results");
}

TEST_F(QuizClassroomTest, AQuestionToTalkAboutCountsNoAnswersFromTheDevices)
{
    openGroup();
    const auto ann = join("Ann");
    closeGroupWindow();
    QJsonObject played = quizOfTwo();
    // toArray() gives a copy, so the longer list has to be written back into the quiz below.
    QJsonArray questions = played["questions"].toArray();
    questions.prepend(QJsonObject{{"category", "open"}, {"question", "Why do birds sing?"}});
    played["questions"] = questions;
    played["questionAmount"] = 3;
    const auto quiz = placeQuiz(played);
    const auto manager = quiz->moduleManager();
    ASSERT_TRUE(playOnTheDevices(quiz, ann));
    advance(1s);
    // The devices offer nothing to send for it, so a count of answers would only wait in vain.
    EXPECT_EQ(manager->player()->answeredLabel()->text(), "");
    click(button(quiz, "nextQuestion"));
    // Two questions heard means that the open one went to the device as well; only the counting
    // was left out.
    ASSERT_TRUE(waitFor([&] { return heard(ann, "quizQuestion").size() == 2; }));
    advance(1s);
    EXPECT_EQ(manager->player()->answeredLabel()->text(), "Answers: 0 / 1");
}

// The stop message must go out once per quiz played, however often the tool is closed.
TEST_F(QuizClassroomTest, HidingTheToolDuringAClassroomQuizSendsThePupilsToTheirWaitScreen)
{
    openGroup();
    const auto ann = join("Ann");
    closeGroupWindow();
    const auto quiz = placeQuiz();
    ASSERT_TRUE(playOnTheDevices(quiz, ann));
    EXPECT_TRUE(heard(ann, "quizStop").empty());
    quiz->closeTool();
    ASSERT_TRUE(waitFor([&] { return !heard(ann, "quizStop").empty(); }));
    EXPECT_EQ(heard(ann, "quizStop").front().value("waitScreen"), true);
    // A second hide has no quiz left to stop.
    quiz->closeTool();
    advance(1s);
    // What the board sent before reaches Ann before this.
    logic->sendControllerMessage({{"action", "pause"}}, {logic->controller()->users()->getUserByName("Ann")});
    // The total covers every controller event Ann has had since she joined, the pause included. If
    // the board sends her more or fewer of them earlier on, this number has to change with it.
    ASSERT_TRUE(waitFor([&] { return ann->events("controller").size() == 3; }));
    EXPECT_EQ(heard(ann, "quizStop").size(), 1U);
}

TEST_F(QuizClassroomTest, AQuizSentToAGroupThatWasClosedWaitsUnderAPanelThatCanGiveItUp)
{
    openGroup();
    const auto ann = join("Ann");
    closeGroupWindow();
    const auto quiz = placeQuiz();
    const auto dialogs = quiz->moduleManager()->dialog();
    click(dialogs->panelButton("quizModeGroupTaviro"));
    advance(1s);
    ASSERT_EQ(dialogs->panel()->name(), "quizDialog_TaviroConnect");
    // The group is closed meanwhile: the quiz waits under its panel until a group has a pupil again.
    logic->controller()->disconnect();
    click(dialogs->panelButton("send"));
    advance(1s);
    ASSERT_TRUE(dialogs->panel());
    EXPECT_EQ(dialogs->panel()->name(), "quizDialog_sendingQuiz");
    saveScreenshot("quiz-583-classroom-waiting");

    // Closing the panel, once the group's window is closed too, gives the classroom quiz up: a group that gets ready
    // later starts nothing.
    closeGroupWindow();
    // Other windows may have a button called "close" too, so only the one inside the quiz's own
    // panel is taken.
    for (const auto& found : findAll<ZdButton>()) {
        if (found->name() == "close" && dialogs->panel()->contains(found)) {
            click(found);
            // The click closes the panel, so another round would ask a panel that is gone whether
            // it contains a button.
            break;
        }
    }
    advance(1s);
    EXPECT_FALSE(dialogs->panel());
    const auto player = quiz->moduleManager()->player();
    // Plays the part of a group becoming ready by setting the flag and calling the handler
    // directly. A quiz still waiting would start now; one that was given up must not.
    player->taviroToolModel()->taviroActive = true;
    player->onTaviroChanged();
    EXPECT_FALSE(player->playing());
}

} // namespace
} // namespace vistrel::test
