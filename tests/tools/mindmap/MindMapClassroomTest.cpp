/*
 * Runs the mind map's class round from both ends: the teacher clicks in the tool on the board,
 * while the pupils' words come in through the broker. A started round sends the subject to the
 * pupils as a question, and their words gather as cards in the manager's slide-out, from where a
 * drag puts them on the map. What the pupils receive is read from their recorded tool messages.
 * Since these messages travel, the tests wait for a count or a message before they look further.
 */
#include "board/logic/DocumentManager.h"
#include "board/taviro/_logic/TaviroController.h"
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "board/tools/StageObjectTool.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/objectFlyouts/FlyoutLinkTo.h"
#include "boardSupport/ClassroomToolTest.h"
#include "core/config/UserConfig.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "toolFramework/taviro/ITaviroUserController.h"
#include "toolFramework/taviro/PupilWordQuota.h"
#include "toolFramework/taviro/TaviroMessageModel.h"
#include "tools/mindmap/MindMapToolDocClass_483.h"
#include "tools/mindmap/managers/MindMapTaviroManager.h"
#include "tools/mindmap/views/MindMapCardsHolder.h"
#include "tools/mindmap/views/MindMapCore.h"
#include "tools/mindmap/views/MindMapNodeSettingsView.h"
#include "tools/mindmap/views/MindMapSlideOutView.h"
#include "tools/mindmap/views/MindMapStartView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {
namespace {

using mindmap::MindMapTaviroManager;

/// The mind map's words from pupils who speak to the services' broker as the pupils' page does.
class MindMapClassroom : public ClassroomToolTest {
protected:
    // Ann joins before the tool is placed, so that she is in the group when a test starts the
    // round. If she cannot join, the set-up ends here and the tool stays null.
    void SetUp() override
    {
        ClassroomToolTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGroupWith("Ann", ann));
        tool = placeTool(483)->tool().as<MindMapToolDocClass_483>();
    }
    // The result is a copy of what has come in so far, in the order of the pupil's events. A wait
    // has to call this anew in its condition, or it would look at the same old list.
    std::vector<QJsonObject> toolMessages(const test::Pupil& pupil, const QString& type) const
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& message : pupil.events("tool"))
            if (message.value("type") == type)
                found.push_back(message);
        return found;
    }
    // Publishing returns before the board has the word, so a test waits for the card count to
    // rise.
    void say(test::Pupil& pupil, const QString& word) { pupil.publish({{"toolID", "genericInput"}, {"tag", word}}); }

    Ref<test::Pupil> ann;
    Ref<MindMapToolDocClass_483> tool;
};

TEST_F(MindMapClassroom, PupilsGetTheSubjectAndTheirWordsBecomeCardsOnTheMap)
{
    // The angle brackets show that the subject reaches the pupils as plain text, neither escaped
    // nor read as markup.
    tool->startView()->tfSubject()->setText("Animals <b>");
    click(tool->btStartTaviro());
    ASSERT_TRUE(tool->taviroManager());
    EXPECT_TRUE(tool->taviroManager()->model()->taviroActive);
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "newQuestion").empty(); })) << ann->received.size();
    const QJsonObject question = toolMessages(*ann, "newQuestion").at(0);
    EXPECT_EQ(question.value("question"), "Animals <b>");
    EXPECT_EQ(question.value("toolID"), "genericInput");
    EXPECT_TRUE(question.value("toolStateId").toString().startsWith("genericInput_"));
    EXPECT_FALSE(tool->btStartTaviro()->buttonEnabled());
    const auto manager = tool->taviroManager();
    ASSERT_TRUE(manager && manager->slideOut());
    EXPECT_TRUE(findByText("Received words (0)"));

    say(*ann, "lion");
    // This one is 25 characters long with its tags and gives no card, while the next, of exactly
    // 20, does. As it is sent between two accepted words, a count of 2 with the last word at index
    // 1 shows that it was passed over.
    say(*ann, "<i>twenty characters!</i>");
    say(*ann, "12345678901234567890");
    const auto cards = manager->slideOut()->cardsHolder();
    ASSERT_TRUE(waitFor([&] { return cards->count() == 2; }));
    EXPECT_EQ(cards->cards().at(0), std::pair(QString("lion"), QString("Ann")));
    EXPECT_EQ(cards->cards().at(1).first, "12345678901234567890");
    EXPECT_TRUE(findByText("Received words (2)"));
    // A session that is not one of the group's pupils is not heard.
    TaviroMessageModel stranger;
    stranger.sessionID = "not-a-pupil";
    stranger.messageObject = QJsonObject{{"toolID", "genericInput"}, {"tag", "intruder"}};
    // Handed straight to the manager rather than through the broker, so the count can be checked
    // at once, without a wait.
    manager->onTaviroMessage(stranger);
    EXPECT_EQ(cards->count(), 2);
    manager->taviroMenu()->expand(0, false);
    advance(2s);
    saveScreenshot("mindmap-483-classroom");

    click(manager->infoButton());
    EXPECT_TRUE(findByText("Drag a card here to remove it."));
    EXPECT_TRUE(findByText("Drag a word onto a card of the mind map."));
    saveScreenshot("mindmap-483-classroom-hints");
    // The hints go by themselves: no click closes them, just the 3.1 seconds that pass here.
    advance(3100ms);
    EXPECT_FALSE(manager->hintsShown());
    EXPECT_FALSE(findByText("Drag a card here to remove it."));

    const auto core = tool->mindMapCore();
    const int root = *core->rootNode();
    // A card's settings opened beside the bar stay left of it, so that its pause and clear buttons stay in reach.
    const QRectF bar = manager->taviroMenu()->menu()->getBounds(stage);
    // The root card is put 40 left of the bar first, since there a panel opening to its right
    // would cover the bar. Further away the checks below would prove nothing.
    drag(centerOf(core->view(root)->card()), {bar.left() - 40, bar.top() + 60});
    click(core->btSettings());
    ASSERT_TRUE(core->settingsFlyout()->visible());
    EXPECT_LE(core->settingsFlyout()->getBounds(stage).right(), bar.left());
    saveScreenshot("mindmap-483-classroom-card-settings");
    // So does the link chooser that its link button opens.
    constexpr int LINK_BUTTON = 3;
    click(core->settingsView()->mediaButton(LINK_BUTTON));
    const auto chooser = app->menubar->flyoutLinkTo()->flyoutWindow();
    ASSERT_TRUE(chooser->visible());
    EXPECT_LE(chooser->getBounds(stage).right(), bar.left());
    saveScreenshot("mindmap-483-classroom-link-chooser");
    chooser->close();
    core->settingsFlyout()->close();
    drag(centerOf(findByText("lion")), centerOf(core->view(root)->card()));
    // The dropped word has become a child card of the root, and its card has left the list, which
    // falls from 2 to 1.
    ASSERT_EQ(core->tree().at(root).children.size(), 1U);
    EXPECT_EQ(core->tree().at(core->tree().at(root).children[0]).text, "lion");
    EXPECT_EQ(cards->count(), 1);
    // Dropped elsewhere a card goes back to the list; dropped on the trash it goes.
    drag(centerOf(findByText("12345678901234567890")), {400, 600});
    EXPECT_EQ(cards->count(), 1);
    drag(centerOf(findByText("12345678901234567890")), centerOf(manager->btThrash()));
    EXPECT_EQ(cards->count(), 0);
    // The root and "lion": the card dropped on the trash left the list without reaching the map.
    EXPECT_EQ(core->tree().size(), 2U);
    EXPECT_TRUE(findByText("Received words (0)"));

    // The same button pauses and resumes, so two clicks give two messages, first with active true
    // and then with active false.
    click(manager->slideOut()->pauseButton());
    click(manager->slideOut()->pauseButton());
    ASSERT_TRUE(waitFor([&] { return toolMessages(*ann, "waitScreen").size() == 2; }));
    EXPECT_EQ(toolMessages(*ann, "waitScreen").at(0).value("active"), true);
    EXPECT_EQ(toolMessages(*ann, "waitScreen").at(1).value("active"), false);

    // A pupil who joins in the middle of a round still gets the question that is open.
    const auto bo = join("Bo");
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*bo, "newQuestion").empty(); }));

    // Closing the bar ends the round: the pupils are told once that there is no question, and the
    // start button can be used again.
    manager->taviroMenu()->close(false);
    ASSERT_TRUE(waitFor([&] { return toolMessages(*ann, "noQuestion").size() == 1; }));
    EXPECT_TRUE(tool->btStartTaviro()->buttonEnabled());
}

TEST_F(MindMapClassroom, APupilIsHeardUpToTheBoundOfARound)
{
    click(tool->btStartTaviro());
    const auto manager = tool->taviroManager();
    ASSERT_TRUE(manager && manager->slideOut());
    // A script that sends words as fast as it can: the board takes the bound and no more.
    TaviroMessageModel flood;
    // The messages carry Ann's real session, so they pass the check on the group's pupils and it
    // is the bound that stops them.
    flood.sessionID = logic->controller()->users()->getUserByName("Ann")->sessionID();
    // Her repeats come once.
    flood.messageObject = QJsonObject{{"toolID", "genericInput"}, {"tag", "word0"}};
    for (int i = 0; i < 3; ++i)
        manager->onTaviroMessage(flood);
    EXPECT_EQ(manager->slideOut()->cardsHolder()->count(), 1);
    for (int i = 0; i < 200; ++i) {
        flood.messageObject = QJsonObject{{"toolID", "genericInput"}, {"tag", "word" + QString::number(i)}};
        manager->onTaviroMessage(flood);
    }
    const auto cards = manager->slideOut()->cardsHolder();
    // The loop sends word0 once more, and still the list fills up to the bound with word MAX_WORDS
    // - 1 as its last card. That works out only if the repeats use up none of the bound, as the
    // words are numbered from 0.
    EXPECT_EQ(cards->count(), PupilWordQuota::MAX_WORDS);
    EXPECT_EQ(cards->cards().back().first, "word" + QString::number(PupilWordQuota::MAX_WORDS - 1));
    // Emptying the list does not open it again within the round.
    cards->clearAllCards();
    // The message still holds the last word of the loop, word199. The bound counts the words taken
    // in the round, not the cards now on the list.
    manager->onTaviroMessage(flood);
    EXPECT_EQ(cards->count(), 0);
}

TEST_F(MindMapClassroom, TheWordsBarGoesWithItsLessonsTabAndComesBackWithTheWords)
{
    click(tool->btStartTaviro());
    const auto manager = tool->taviroManager();
    ASSERT_TRUE(manager && manager->slideOut());
    say(*ann, "lion");
    const auto cards = manager->slideOut()->cardsHolder();
    ASSERT_TRUE(waitFor([&] { return cards->count() == 1; }));
    manager->taviroMenu()->expand(0, false);
    advance(2s);
    click(manager->infoButton());
    ASSERT_TRUE(findByText("Drag a word onto a card of the mind map."));

    DocumentManager& documents = *app->myDocumentManager;
    const auto lesson = documents.currentDocument();
    // The new lesson comes to the front and the first one goes behind it, with its round still
    // running.
    documents.newDocument();
    advance(1s);
    // Over the other lesson neither the bar nor its hints show; the pupils' words still come in.
    EXPECT_FALSE(findByText("Received words (1)"));
    EXPECT_FALSE(findByText("Drag a word onto a card of the mind map."));
    say(*ann, "tiger");
    // The holder keeps counting while its bar is off the stage; the text "tiger" is found once the
    // lesson is back.
    ASSERT_TRUE(waitFor([&] { return cards->count() == 2; }));
    EXPECT_FALSE(findByText("tiger"));

    documents.makeActiveDocument(lesson);
    advance(1s);
    EXPECT_TRUE(findByText("Received words (2)"));
    EXPECT_TRUE(findByText("tiger"));
    EXPECT_TRUE(manager->taviroMenu()->expanded());
    click(manager->slideOut()->pauseButton());
    ASSERT_TRUE(waitFor([&] { return toolMessages(*ann, "waitScreen").size() == 1; }));
    saveScreenshot("mindmap-483-classroom-back-from-other-lesson");

    // A map of the other lesson that starts its own round takes the bar: back here it stays with that lesson.
    const auto other = documents.documents().back();
    documents.makeActiveDocument(other);
    // A second round in the other lesson takes the slide-out away from the first manager, whose
    // slideOut() is null from then on. Code that keeps a manager must ask for its slide-out again
    // before using it.
    const auto second = placeTool(483)->tool().as<MindMapToolDocClass_483>();
    click(second->btStartTaviro());
    ASSERT_TRUE(second->taviroManager() && second->taviroManager()->slideOut());
    EXPECT_FALSE(manager->slideOut());
    documents.makeActiveDocument(lesson);
    advance(1s);
    EXPECT_FALSE(findByText("Received words (0)"));
    EXPECT_FALSE(findByText("Words from the class"));
    documents.makeActiveDocument(other);
    advance(1s);
    EXPECT_TRUE(findByText("Received words (0)"));
}

TEST_F(MindMapClassroom, ClosingTheLessonTakesItsCollapsedBarAndEndsTheQuestion)
{
    DocumentManager& documents = *app->myDocumentManager;
    // Both ways of closing run in one test, and each pass places its own tool in the lesson that
    // is in front at that moment.
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "closed from another lesson" : "closed while in front");
        const auto lesson = documents.currentDocument();
        tool = placeTool(483)->tool().as<MindMapToolDocClass_483>();
        click(tool->btStartTaviro());
        ASSERT_TRUE(tool->taviroManager() && tool->taviroManager()->slideOut());
        // Ann has already received a "noQuestion" by the second pass, so the check below counts
        // from here and expects exactly one more.
        const std::size_t ended = toolMessages(*ann, "noQuestion").size();
        documents.newDocument();
        // newDocument leaves the new lesson in front. For the first case the old one is brought
        // back, so that it is destroyed while it shows.
        if (!behind)
            documents.makeActiveDocument(lesson);
        documents.destroyDocument(lesson);
        advance(1s);
        EXPECT_FALSE(findByText("Words from the class"));
        ASSERT_TRUE(waitFor([&] { return toolMessages(*ann, "noQuestion").size() == ended + 1; }));
    }
}

TEST_F(MindMapClassroom, InGermanTheWordsBarFits)
{
    UserConfig::locale = "de_DE";
    // The tool from SetUp was made before the locale changed, so a second one is placed to have
    // its texts in German.
    tool = placeTool(483)->tool().as<MindMapToolDocClass_483>();
    click(tool->btStartTaviro());
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "newQuestion").empty(); }));
    say(*ann, "Löwe");
    const auto manager = tool->taviroManager();
    ASSERT_TRUE(waitFor([&] { return manager->slideOut()->cardsHolder()->count() == 1; }));
    manager->taviroMenu()->expand(0, false);
    advance(2s);
    for (const char* text : {"Wörter der Klasse", "Empfangen", "Pausieren", "Leeren", "Empfangene Wörter (1)"})
        EXPECT_TRUE(findByText(text)) << text;
    click(manager->infoButton());
    saveScreenshot("mindmap-483-classroom-de");
}

} // namespace
} // namespace vistrel
