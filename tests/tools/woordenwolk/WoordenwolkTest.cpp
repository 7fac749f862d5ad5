/*
 * Checks the word cloud of tool 534 from its question page through the text view to the turning
 * ball, both with stored states and with pupils who answer live. A start sends the pupils a
 * newQuestion with a state id, their words come back as tags and are counted, and again or a
 * deletion sends noQuestion. Messages travel through a broker, so the tests wait for a count, a
 * message or an acknowledgement before they read the result; where they call onTaviroMessage
 * directly, they read it at once.
 */
#include "WordPrinter.h"
#include "board/selection/SelectionActions.h"
#include "board/taviro/_logic/TaviroController.h"
#include "boardSupport/ClassroomToolTest.h"
#include "platform/text/TextField.h"
#include "toolFramework/taviro/ITaviroUserController.h"
#include "toolFramework/taviro/PupilWordQuota.h"
#include "toolFramework/taviro/TaviroMessageModel.h"
#include "tools/woordenwolk/WoordenwolkDocClass_534.h"
#include "widgets/anim/Sphere.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {
namespace {

using Word = WordTally::Word;

// Serves both as the state to open and as the state expected after saving. The array keeps its
// order, so an expected cloud must list its words in the order in which the tool saves them.
QJsonObject savedCloud(const QJsonArray& words, int page)
{
    return {{"wordData", words}, {"tagQuestion", "Wat eet een kat?"}, {"page", page}};
}

/// The word cloud on a board with no pupils.
class WordCloud : public ToolTest {
protected:
    Ref<WoordenwolkDocClass_534> cloud(const Ref<StageObjectTool>& host) const
    {
        return host->tool().as<WoordenwolkDocClass_534>();
    }
};

TEST_F(WordCloud, ReopensOnTheBallWithItsWordsAndWithoutAStart)
{
    // The rarer word is stored first, so that the order seen after opening comes from sorting and
    // not from the file.
    const auto host = onceReady(readTool(
        534,
        savedCloud({QJsonObject{{"text", "vis"}, {"count", 3}}, QJsonObject{{"text", "muis"}, {"count", 12}}}, 2)));
    const auto tool = cloud(host);
    EXPECT_EQ(tool->shownPage(), 2);
    ASSERT_TRUE(tool->sphere());
    EXPECT_EQ(tool->sphere()->items().size(), 2U);
    EXPECT_TRUE(tool->sphere()->turning());
    const auto mouse = tool->sphereLabel("muis");
    ASSERT_TRUE(mouse);
    // The size is 30 plus 4.5 for each time the word came, with the growth ending at ten: 12
    // counts as 10 and gives 30 + 45 = 75.
    EXPECT_EQ(mouse->getTextFormat().size, 75);
    EXPECT_EQ(mouse->getTextFormat().color, 0xFFD411U);
    EXPECT_TRUE(findByText("Wat eet een kat?"));
    EXPECT_TRUE(tool->textCloudButton()->visible());
    EXPECT_FALSE(tool->sphereCloudButton()->visible());
    EXPECT_FALSE(tool->collecting());
    EXPECT_TRUE(tool->toolStateId().isEmpty());
    advance(1s);
    saveScreenshot("woordenwolk-534-sphere");

    click(tool->textCloudButton());
    EXPECT_EQ(tool->shownPage(), 1);
    // The ball object outlives the switch to the text view; it has to stop turning and leave the
    // display, or it would go on working unseen.
    EXPECT_FALSE(tool->sphere()->turning());
    EXPECT_FALSE(tool->sphere()->parent());
    // Most frequent first, each word set apart and followed by two spaces.
    EXPECT_EQ(tool->cloudField()->text(), QString::fromUtf8("\u2068muis\u2069  \u2068vis\u2069  "));
    // Positions count the invisible marks: mark 0, muis 1 to 4, mark 5, spaces 6 and 7, mark 8,
    // vis 9 to 11. The end, 12, is exclusive. Three times gives 30 + 13.5 = 43.5.
    EXPECT_EQ(tool->cloudField()->getTextFormat(9, 12).size, 43.5);
    EXPECT_EQ(tool->cloudField()->getTextFormat(9, 12).color, 0x00B04CU);
    // Saving writes the sorted order and the page now shown, so this differs from the state that
    // was opened in both.
    EXPECT_EQ(
        ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())),
        savedCloud({QJsonObject{{"count", 12}, {"text", "muis"}}, QJsonObject{{"count", 3}, {"text", "vis"}}}, 1));
    saveScreenshot("woordenwolk-534-text");

    // Again empties the cloud and its question; a new start shows the view used last.
    click(tool->sphereCloudButton());
    click(tool->againButton());
    EXPECT_EQ(tool->shownPage(), 0);
    EXPECT_TRUE(tool->words().words().empty());
    EXPECT_EQ(tool->questionField()->text(), "");
    for (const auto& button : {tool->againButton(), tool->textCloudButton(), tool->sphereCloudButton()})
        EXPECT_FALSE(button->visible());
    saveScreenshot("woordenwolk-534-question");
    // The ball was the last view before again, so the start goes to page 2 and not to the text
    // view on page 1.
    click(tool->startButton());
    EXPECT_EQ(tool->shownPage(), 2);
    EXPECT_TRUE(tool->sphere()->items().empty());
}

TEST_F(WordCloud, ReopensAQuestionPageWithOnlyTheQuestion)
{
    // The stored word is dropped on purpose of the page: on page 0 the question is still being
    // written and there is no cloud for a word to belong to.
    const auto tool = cloud(onceReady(readTool(534, savedCloud({QJsonObject{{"text", "vis"}, {"count", 3}}}, 0))));
    EXPECT_EQ(tool->shownPage(), 0);
    EXPECT_EQ(tool->questionField()->text(), "Wat eet een kat?");
    EXPECT_TRUE(tool->words().words().empty());
    EXPECT_FALSE(tool->againButton()->visible());

    // Data that does not parse as JSON must not stop the tool from opening; it falls back to the
    // empty question page.
    const auto damaged = cloud(onceReady(readTool(534, R"(<saveState><savedData data="%7Bnope" /></saveState>)")));
    EXPECT_EQ(damaged->shownPage(), 0);
}

/// The word cloud with pupils who speak to the services' broker as the pupils' page does.
class WordCloudPupils : public ClassroomToolTest {
protected:
    void placeCloud()
    {
        host = placeTool(534);
        tool = host->tool().as<WoordenwolkDocClass_534>();
    }
    // Keeps the order of arrival, so at(0) is the first question a pupil received and at(1) the
    // one after the next start.
    static std::vector<QJsonObject> toolMessages(const test::Pupil& pupil, const QString& type)
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& message : pupil.events("tool"))
            if (message.value("type") == type)
                found.push_back(message);
        return found;
    }
    void start(const QString& question)
    {
        click(tool->questionField());
        type(question);
        click(tool->startButton());
    }
    // The tool id and the tag are put in last and replace any in the extra fields. Those fields
    // can add a sender's name, a state id to answer to, or a publish id to wait on.
    static void say(test::Pupil& pupil, const QString& word, QJsonObject more = {})
    {
        more.insert("toolID", "genericInput");
        more.insert("tag", word);
        pupil.publish(more);
    }
    /// Whether the board has acknowledged the pupil's message of that publish id, so that it has been handled.
    static bool acknowledged(const test::Pupil& pupil, int publishId)
    {
        const auto acks = pupil.events("ack");
        return std::ranges::any_of(
            acks, [publishId](const QJsonObject& ack) { return ack.value("publish_id").toInt() == publishId; });
    }
    // A word that is not in the cloud gives 0, so a wait can poll for a word before it has
    // arrived.
    int countOf(const QString& text) const
    {
        const auto& words = tool->words().words();
        const auto found = std::ranges::find(words, text, &Word::text);
        return found == words.end() ? 0 : found->count;
    }

    Ref<StageObjectTool> host;
    Ref<WoordenwolkDocClass_534> tool;
};

/// The same, with a group and one pupil in it before the cloud is placed.
class WordCloudClassroom : public WordCloudPupils {
protected:
    void SetUp() override
    {
        // The base has to be set up before a group can open. A fatal failure in a helper ends just
        // that helper, so the macro is what stops the setup here and keeps the cloud from being
        // placed without its pupil.
        WordCloudPupils::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGroupWith("Ann", ann));
        placeCloud();
    }

    Ref<test::Pupil> ann;
};

TEST_F(WordCloudClassroom, CountsThePupilsWordsForTheQuestionThatWasSent)
{
    start("Wat eet een kat?");
    EXPECT_EQ(tool->shownPage(), 1);
    EXPECT_TRUE(tool->collecting());
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "newQuestion").empty(); }));
    const QJsonObject question = toolMessages(*ann, "newQuestion").at(0);
    EXPECT_EQ(question.value("question"), "Wat eet een kat?");
    EXPECT_EQ(question.value("toolID"), "genericInput");
    EXPECT_EQ(question.value("toolStateId"), tool->toolStateId());
    EXPECT_TRUE(tool->toolStateId().startsWith("genericInput_"));

    // These two join while the question is already out, and still have to receive it.
    const auto eva = join("Eva"), fay = join("Fay");
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*fay, "newQuestion").empty(); }));
    // Each of a pupil's words counts once: her repeats make no word the class's.
    for (const char* word :
         {"kat", "Kat", "kat", " kat", "<b>kat</b>", "kat", "123456789012345678901", "12345678901234567890"})
        say(*ann, word);
    // The publish id sits on the last word of each of these two pupils, so that its
    // acknowledgement stands for all that pupil sent.
    say(*eva, "kat", {{"name", "Eva"}, {"publish_id", 1}});
    say(*fay, "kat");
    say(*fay, "kat", {{"name", "Fay"}, {"publish_id", 2}});
    ASSERT_TRUE(waitFor([&] { return acknowledged(*eva, 1) && acknowledged(*fay, 2); }));
    // A late answer to an earlier question is not one to this.
    say(*ann, "oud", {{"toolStateId", "genericInput_1"}});
    // The current id is accepted, as were the words above without an id. It is sent after the late
    // answer, so once it counts, the late one has had its turn too.
    say(*ann, "vis", {{"toolStateId", tool->toolStateId()}});
    ASSERT_TRUE(waitFor([&] { return countOf("vis") == 1; }));
    // Ann, Eva and Fay each give kat one count, which makes 3. Case, a leading space and markup
    // make separate words, 20 characters still fit and 21 do not. Words with equal counts stay in
    // order of arrival.
    EXPECT_EQ(tool->words().words(), (std::vector<Word>{{.text = "kat", .count = 3},
                                                        {.text = "Kat"},
                                                        {.text = " kat"},
                                                        {.text = "<b>kat</b>"},
                                                        {.text = "12345678901234567890"},
                                                        {.text = "vis"}}));
    // Position 0 is the invisible mark before the word, so 1 to 4 covers kat.
    EXPECT_EQ(tool->cloudField()->getTextFormat(1, 4).size, 43.5);
    EXPECT_EQ(tool->cloudField()->getTextFormat(1, 4).color, 0x00B04CU);
    EXPECT_TRUE(tool->cloudField()->text().contains("<b>kat</b>"));
    // A session that is not one of the group's pupils is not heard, nor a pupil who writes another's name.
    TaviroMessageModel stranger;
    // These messages skip the broker and are handled within the call, so the count can be read
    // right after them without a wait.
    stranger.sessionID = "not-a-pupil";
    stranger.messageObject = QJsonObject{{"toolID", "genericInput"}, {"tag", "indringer"}};
    tool->onTaviroMessage(stranger);
    stranger.sessionID = logic->controller()->users()->getUserByName("Ann")->sessionID();
    stranger.messageObject = QJsonObject{{"toolID", "genericInput"}, {"tag", "indringer"}, {"name", "Bo"}};
    tool->onTaviroMessage(stranger);
    EXPECT_EQ(countOf("indringer"), 0);
    saveScreenshot("woordenwolk-534-classroom");

    click(tool->sphereCloudButton());
    // Ann's vis was counted before the change of view and adds nothing; Eva's makes it 2, for a
    // size of 30 + 9 = 39. No new word arises, so the ball still holds six.
    say(*ann, "vis");
    say(*eva, "vis");
    ASSERT_TRUE(waitFor([&] { return countOf("vis") == 2; }));
    ASSERT_TRUE(tool->sphereLabel("vis"));
    EXPECT_EQ(tool->sphereLabel("vis")->getTextFormat().size, 39);
    EXPECT_EQ(tool->sphere()->items().size(), 6U);
    moveTo(centerOf(tool->sphere()) + QPointF(120, -60));
    advance(1s);
    saveScreenshot("woordenwolk-534-classroom-sphere");

    // A pupil who already has this question gets nothing on joining; one who had another gets it.
    const auto bo = join("Bo", {{"toolStateId", tool->toolStateId()}});
    const auto cy = join("Cy", {{"toolStateId", "genericInput_1"}});
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*cy, "newQuestion").empty(); }));

    // Between again and the next start words are dropped, and a pupil who joins is told to wait.
    click(tool->againButton());
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*bo, "noQuestion").empty(); }));
    // Checked after his noQuestion has come, by which time a question sent to him on joining would
    // have arrived as well.
    EXPECT_TRUE(toolMessages(*bo, "newQuestion").empty());
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "noQuestion").empty(); }));
    say(*ann, "te laat", {{"name", "Ann"}, {"publish_id", 40}});
    // The acknowledgement shows that the late word was handled, so the empty cloud below means it
    // was dropped and not merely still on its way.
    ASSERT_TRUE(waitFor([&] { return acknowledged(*ann, 40); }));
    const auto di = join("Di");
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*di, "noQuestion").empty(); }));
    EXPECT_TRUE(toolMessages(*di, "newQuestion").empty());
    EXPECT_TRUE(tool->words().words().empty());

    start("Wat zie je?");
    EXPECT_EQ(tool->shownPage(), 2);
    ASSERT_TRUE(waitFor([&] { return toolMessages(*ann, "newQuestion").size() == 2; }));
    EXPECT_EQ(toolMessages(*ann, "newQuestion").at(1).value("toolStateId"), tool->toolStateId());
    say(*ann, "boom");
    ASSERT_TRUE(waitFor([&] { return countOf("boom") == 1; }));
    EXPECT_EQ(countOf("te laat"), 0);
}

TEST_F(WordCloudClassroom, APupilIsHeardUpToTheBoundAndNoWordTurnsAnotherAround)
{
    start("Wat eet een kat?");
    TaviroMessageModel message;
    message.sessionID = logic->controller()->users()->getUserByName("Ann")->sessionID();
    // Goes straight to the tool under the session id held in the message, which the test changes
    // further on to speak for another pupil.
    const auto hear = [&](const QString& word) {
        message.messageObject = QJsonObject{{"toolID", "genericInput"}, {"tag", word}};
        tool->onTaviroMessage(message);
    };
    // A right-to-left override in one word, and a pop of an isolate that is not hers to close.
    hear(QString::fromUtf8("\u2069\u202Eab"));
    hear("ok");
    const auto field = tool->cloudField();
    const int ok = int(field->text().indexOf("ok"));
    ASSERT_GE(ok, 0);
    // Compares places on the screen, because the order of the characters in the string stays the
    // same even when an override turns the display around.
    const auto o = field->getCharBoundaries(ok), k = field->getCharBoundaries(ok + 1);
    ASSERT_TRUE(o && k);
    EXPECT_LT(o->x(), k->x()) << "shown as ko";

    for (int i = 0; i < 300; ++i)
        hear("spam");
    EXPECT_EQ(countOf("spam"), 1) << "her repeats count once";
    for (int i = 0; i < 200; ++i)
        hear("w" + QString::number(i));
    // Over 200 different words were sent, yet the cloud stops at one pupil's quota.
    EXPECT_EQ(tool->words().words().size(), std::size_t(PupilWordQuota::MAX_WORDS));
    // A classmate's first word stands among the first words of the cloud, ahead of the flood that came before it.
    const auto eva = join("Eva");
    ASSERT_TRUE(waitFor([&] { return bool(logic->controller()->users()->getUserByName("Eva")); }));
    message.sessionID = logic->controller()->users()->getUserByName("Eva")->sessionID();
    hear("muis");
    const auto& words = tool->words().words();
    // The quota holds for each pupil apart: Ann has used up hers, and Eva's word is still added.
    // At index 1 it has a single word of Ann's ahead of it.
    ASSERT_EQ(words.size(), std::size_t(PupilWordQuota::MAX_WORDS) + 1);
    EXPECT_EQ(words.at(1).text, "muis");
    EXPECT_LT(tool->cloudField()->text().indexOf("muis"), tool->cloudField()->text().indexOf("spam"));
    // The next question hears her again.
    click(tool->againButton());
    start("Wat zie je?");
    hear("boom");
    EXPECT_EQ(countOf("boom"), 1);
}

TEST_F(WordCloudClassroom, ADeletedCloudEndsTheQuestionAndHearsNoMore)
{
    start("Wat eet een kat?");
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "newQuestion").empty(); }));
    say(*ann, "kat");
    ASSERT_TRUE(waitFor([&] { return countOf("kat") == 1; }));

    // Deleting it is one step back in the undo queue.
    app->currentDocument()->undoQueue()->undo();
    // Undoing the placement has to tell the pupils to stop and free the board's active tool, since
    // the tool object itself lives on for a redo.
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "noQuestion").empty(); }));
    EXPECT_FALSE(tool->taviroToolModel()->taviroActive);
    EXPECT_FALSE(logic->controller()->tools()->activeTool());
    say(*ann, "kat", {{"name", "Ann"}, {"publish_id", 7}});
    ASSERT_TRUE(waitFor([&] { return acknowledged(*ann, 7); }));
    EXPECT_EQ(countOf("kat"), 1);

    app->currentDocument()->undoQueue()->redo();
    // Taken before the tool is destroyed, so that the same model can be looked for in the register
    // afterwards.
    const auto model = tool->taviroToolModel();
    host->destroy();
    EXPECT_FALSE(logic->controller()->tools()->activeTool());
    const auto& registered = logic->controller()->tools()->tools();
    EXPECT_EQ(std::ranges::find(registered, model), registered.end());
}

// Deleted, the cloud tells the pupils to wait; brought back by undo, it asks its question again and goes on counting
// into the words it has, with no new start.
TEST_F(WordCloudClassroom, GoesOnTakingAnswersWhenItsDeletionIsUndone)
{
    start("Wat eet een kat?");
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "newQuestion").empty(); }));
    const QString question = tool->toolStateId();
    say(*ann, "vis");
    ASSERT_TRUE(waitFor([&] { return countOf("vis") == 1; }));

    SelectionActions::deleteSelection(*app, host);
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*ann, "noQuestion").empty(); }));
    // Deletion stops the collecting but keeps the words and the question id, which the undo below
    // relies on.
    EXPECT_FALSE(tool->collecting());
    app->currentDocument()->undoQueue()->undo();
    ASSERT_TRUE(waitFor([&] { return toolMessages(*ann, "newQuestion").size() == 2; }));
    // The id must be the same one, or Ann would count as new to the question and her vis would be
    // added again.
    EXPECT_EQ(toolMessages(*ann, "newQuestion").at(1).value("toolStateId"), question);
    EXPECT_TRUE(tool->collecting());
    say(*ann, "vis");
    say(*ann, "muis");
    // Her muis follows the repeated vis, so waiting for it covers both.
    ASSERT_TRUE(waitFor([&] { return countOf("muis") == 1; }));
    EXPECT_EQ(countOf("vis"), 1) << "the same question, in which her word counted once already";
}

TEST_F(WordCloudPupils, AStartWithoutAGroupShowsTheCloudAndLaterPupilsGetTheQuestion)
{
    placeCloud();
    // No room exists before the start; the start itself brings one about, and that takes time,
    // hence the wait below before a pupil joins.
    ASSERT_FALSE(logic->controller()->hasRoom());
    start("Wat zie je?");
    EXPECT_EQ(tool->shownPage(), 1);
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    const auto bo = join("Bo");
    ASSERT_TRUE(waitFor([&] { return !toolMessages(*bo, "newQuestion").empty(); }));
    EXPECT_EQ(toolMessages(*bo, "newQuestion").at(0).value("question"), "Wat zie je?");
}

} // namespace
} // namespace vistrel
