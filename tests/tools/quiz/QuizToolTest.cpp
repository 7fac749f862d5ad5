/*
 * Drives the quiz tool on a board as a teacher does, by clicks and keys, and checks what is shown
 * against what is saved. A quiz enters as JSON state, through the file browser or by typing; the
 * module manager then shows the choice, maker, player, results or question preview over shared
 * questions, players and config. Many tests save the state, decode it, and reopen or compare it,
 * so the saved form is as much under test as the screen. Steps that animate are followed by an
 * advance of the clock before the next look, while browser and network steps are waited for in
 * real time.
 */
#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/models/FileDataModel.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "platform/data/Json.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "plugins/vistrelLoadSave/logic/DataController.h"
#include "support/TestServer.h"
#include "tools/quiz/QuizDocClass_583.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "tools/quiz/_logic/LoadSaveQuiz.h"
#include "tools/quiz/_logic/_managers/PlayerManager.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_views/QuestionCard.h"
#include "tools/quiz/_views/QuestionViewer.h"
#include "tools/quiz/_views/QuizDialogs.h"
#include "tools/quiz/_views/QuizMakerModule.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "tools/quiz/_views/QuizModuleSelection.h"
#include "tools/quiz/_views/QuizPlayerModule.h"
#include "tools/quiz/_views/QuizResultsModule.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel::test {
namespace {

using namespace quiz;

/// A quiz of three questions, as files and states hold it.
QJsonObject birdsQuiz()
{
    // Right are option 1 of the first question and options 0 and 2 of the third. Later tests rely
    // on these positions, on the three questions and on the open one in the middle.
    const auto option = [](const char* text, bool correct) {
        return QJsonObject{{"text", text}, {"correct", correct}};
    };
    return {{"questionAmount", 3},
            {"questions",
             QJsonArray{QJsonObject{{"category", "multipleChoice"},
                                    {"question", "Which bird cannot fly?"},
                                    {"answers", QJsonArray{option("Robin", false), option("Penguin", true),
                                                           option("Swallow", false), option("Owl", false)}}},
                        QJsonObject{{"category", "open"}, {"question", "Why do birds sing?"}},
                        QJsonObject{
                            {"category", "multipleChoice"},
                            {"question", "Which of these lay eggs?"},
                            {"answers", QJsonArray{option("Hen", true), option("Cat", false), option("Duck", true)}}}}},
            {"quiz", QJsonObject{{"image", ""},
                                 {"title", "Birds"},
                                 {"description", "What do you know about birds?"},
                                 {"time", 0},
                                 {"remark", "Year 3"}}}};
}

// Places, reopens and questions quiz tools. The helpers look tools and buttons up among all that
// is on the stage, so a test that places several quizzes has to say which one it means.
class QuizToolTest : public ToolTest {
protected:
    void SetUp() override
    {
        // Both are set before the base fixture starts, so that whatever it brings up already finds
        // the language and the login key. The key is there to prove that it doesn't reach a saved
        // state.
        UserConfig::locale = "en_GB";
        UserConfig::userKey = "login-key-of-the-teacher";
        ToolTest::SetUp();
    }

    // Without a state the tool is placed as new; with one it is read back, as from a stored
    // lesson, and waited for. The second that follows lets the opening movements end, so positions
    // can be measured.
    Ref<QuizDocClass_583> place(const QJsonObject& state = {})
    {
        const auto host =
            state.isEmpty() ? placeTool(QuizDocClass_583::ID) : onceReady(readTool(QuizDocClass_583::ID, state));
        advance(1s);
        return host->tool().as<QuizDocClass_583>();
    }

    // Gives nothing when the quiz has no button of that name, which tests also use to check that a
    // command is absent.
    Ref<ZdButton> menuButton(const Ref<QuizDocClass_583>& quiz, const QString& name)
    {
        for (const auto& found : findAll<ZdButton>()) {
            // The name alone isn't enough: an earlier quiz placed by the same test may still have
            // a button with the same name.
            if (found->name() == name && quiz->contains(found))
                return found;
        }
        return {};
    }

    /// Presses the button of the open alert.
    void answerAlert(const QString& text)
    {
        // A failed assertion leaves only this helper, not the test that called it; the message
        // lists the texts on screen to show what was open instead.
        const auto button = findByText(text);
        ASSERT_TRUE(button) << text.toStdString() << " among " << shownTexts().join(" | ").toStdString();
        click(button);
        advance(1s);
    }

    /// Closes the file browser without a file, as the teacher does.
    void closeBrowser()
    {
        // The browser comes once the services have answered, which takes real time.
        ASSERT_TRUE(waitFor([&] { return find<VistrelLoadSaveDocClass>() != nullptr; })) << "the quiz browser opens";
        // Lets the browser's outstanding requests finish before it is closed.
        awaitReplies();
        find<VistrelLoadSaveDocClass>()->closePluginFlyout();
        advance(1s);
        EXPECT_FALSE(find<VistrelLoadSaveDocClass>());
    }

    // The state holds its JSON escaped; unescaped, it can be searched for plain words.
    static QString stateText(const Ref<QuizDocClass_583>& quiz) { return unescape(quiz->saveState()); }
};

TEST_F(QuizToolTest, PlacedItOffersTheThreeModulesInTheMiddle)
{
    const auto quiz = place();
    const auto selection = quiz->moduleSelection();
    EXPECT_TRUE(quiz->borderShown());
    EXPECT_FALSE(quiz->moduleManager()->visible());
    EXPECT_EQ(quiz->titleLabel()->text(), "Quiz");
    // The tool is 850 wide, so 425 is its middle.
    EXPECT_NEAR(quiz->titleLabel()->getBounds(quiz).center().x(), 425, 1);
    // Each tile starts 194 after the one before: 172 of width and 22 between. Together they run
    // from 145 to 705, whose middle is again 425.
    const std::array<double, 3> lefts{145, 339, 533};
    for (int index = 0; index < 3; ++index) {
        const auto tile = selection->tile(index).tile;
        const QRectF bounds = tile->getBounds(quiz);
        EXPECT_NEAR(bounds.left(), lefts.at(std::size_t(index)), 1) << index;
        EXPECT_NEAR(bounds.width(), 172, 1);
        EXPECT_NEAR(bounds.top(), 117, 1);
        EXPECT_TRUE(QRectF(0, 0, 850, 535).contains(bounds));
    }
    EXPECT_EQ(selection->tile(0).label->text(), "Maker") << "a heading on its tile";

    // Pointing at a tile lights its icon, and moving to another has to put the first one out.
    moveTo(centerOf(selection->tile(2).tile));
    EXPECT_TRUE(selection->iconOn(2));
    saveScreenshot("quiz-583-choice");
    moveTo(centerOf(selection->tile(0).tile));
    EXPECT_FALSE(selection->iconOn(2)) << "off again, as no tile is chosen";
    EXPECT_TRUE(selection->iconOn(0));

    EXPECT_NO_THROW(quiz->destroy()) << "every part lets go without a fault, as when the teacher logs out";
}

TEST_F(QuizToolTest, BackOnTheChoiceOfModulesItReopensAsItWasSaved)
{
    auto quiz = place();
    // Switching through the manager goes past the tiles, so no leave warning has to be answered on
    // the way.
    quiz->moduleManager()->switchModule("quizMaker", true, false);
    quiz->moduleManager()->switchModule("quizModuleChoice", true, false);
    advance(1s);
    const QString saved = quiz->saveState();
    const QString title = quiz->titleLabel()->text();
    // The quiz is found through its host on the stage. The old pointer is replaced, since the
    // reopened tool is a different object.
    quiz = reopen(find<StageObjectTool>())->tool().as<QuizDocClass_583>();
    advance(1s);
    // The whole text is compared, so a key added, lost or reordered by reopening would show.
    EXPECT_EQ(quiz->saveState(), saved);
    EXPECT_EQ(quiz->titleLabel()->text(), title);
}

TEST_F(QuizToolTest, WhatWasTypedInTheMakerSurvivesASaveOnTheChoiceOfModules)
{
    auto quiz = place();
    const auto selection = quiz->moduleSelection();
    click(selection->tile(0).tile);
    advance(1s);
    auto maker = quiz->moduleManager()->maker();
    click(maker->titleInput());
    type("Birds");
    advance(1s);
    click(maker->remarkInput());
    type("Year 3");
    // The tile of the module on show leads back to the choice, after a warning. No time passes
    // between the last key and this click, so a remark kept only after a pause would be lost.
    click(selection->tile(0).tile);
    advance(1s);
    answerAlert("Continue");
    ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizModuleChoice");

    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()));
    // The outer "quiz" is the stored quiz and the inner one its header with title, remark and
    // time.
    EXPECT_EQ(saved["quiz"]["quiz"]["title"], "Birds");
    EXPECT_EQ(saved["quiz"]["quiz"]["remark"], "Year 3") << "typed last, with no key after it";

    // Reopened on the choice, it shows the choice; the maker then holds the quiz, and so does the next save.
    quiz = reopen(find<StageObjectTool>())->tool().as<QuizDocClass_583>();
    advance(1s);
    EXPECT_TRUE(quiz->moduleSelection()->large());
    EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz");
    // Only the "quiz" part is compared: it must be written again unchanged although the maker
    // hasn't been opened since.
    EXPECT_EQ(ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()))["quiz"], saved["quiz"]);
    click(quiz->moduleSelection()->tile(0).tile);
    advance(1s);
    maker = quiz->moduleManager()->maker();
    EXPECT_EQ(maker->titleInput()->text(), "Birds");
    EXPECT_EQ(maker->remarkInput()->text(), "Year 3");
    EXPECT_EQ(quiz->titleLabel()->text(), "Birds");

    // A saved quiz with questions comes back with them too.
    quiz = place({{"quiz", birdsQuiz()}, {"module", "quizModuleChoice"}});
    EXPECT_TRUE(quiz->moduleSelection()->large());
    EXPECT_EQ(quiz->moduleManager()->questionManager()->questionCount(), 3);
    // Exactly once: the stored quiz must not be written a second time beside the one that was read
    // from it.
    EXPECT_EQ(unescape(quiz->saveState()).count("Penguin"), 1);
}

TEST_F(QuizToolTest, AReopenedQuizKeepsItsHeadingAndItsModuleNamesItself)
{
    auto quiz = place();
    click(quiz->moduleSelection()->tile(0).tile);
    advance(1s);
    auto maker = quiz->moduleManager()->maker();
    click(maker->titleInput());
    type("Birds");
    advance(1s);
    click(maker->remarkInput());
    type("Year 3");
    // The state is taken straight after typing, with the remark field still in use, and has to
    // hold the remark all the same.
    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()));
    ASSERT_EQ(saved["module"], "quizMaker");
    // A count of none would have it not read at all.
    ASSERT_FALSE(saved["quiz"].toObject().contains("questionAmount"));
    // The array is present but empty, which is what a quiz with only a heading looks like when it
    // is saved.
    ASSERT_EQ(saved["quiz"]["questions"], QJsonArray());

    quiz = reopen(find<StageObjectTool>())->tool().as<QuizDocClass_583>();
    advance(1s);
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    maker = quiz->moduleManager()->maker();
    EXPECT_EQ(maker->titleInput()->text(), "Birds");
    EXPECT_EQ(maker->remarkInput()->text(), "Year 3");
    EXPECT_EQ(quiz->titleLabel()->text(), "Birds");
    EXPECT_FALSE(find<ZdInfoDialog>()) << "no loading dialog is left behind";
    // A save after reopening gives the same quiz, so opening and saving over and over doesn't wear
    // the heading away.
    EXPECT_EQ(ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()))["quiz"], saved["quiz"]);

    // In the player it shows its title, and offers nothing to start.
    QJsonObject heading = saved["quiz"].toObject();
    // Without the player list this is a quiz as a file would hold it, with a heading and no
    // questions.
    heading.remove("player");
    quiz = place({{"quiz", heading}, {"module", "quizPlayer"}});
    ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizPlayer");
    EXPECT_TRUE(findByText("Birds"));
    EXPECT_FALSE(quiz->moduleManager()->dialog()->panel()) << "no choice of how to play";
    // Start needs a question. The same button is on for the three-question quiz placed next, which
    // shows that the questions make the difference.
    EXPECT_FALSE(menuButton(quiz, "startQuiz")->buttonEnabled());
    quiz = place({{"quiz", birdsQuiz()}, {"module", "quizPlayer"}});
    EXPECT_TRUE(menuButton(quiz, "startQuiz")->buttonEnabled());

    // Reopened on its results, the title line names them.
    for (const QJsonObject& saved : {heading, birdsQuiz()}) {
        // Runs with a mere heading and with a full quiz; neither may let the quiz's own title take
        // the place of the results' name.
        quiz = place({{"quiz", saved}, {"module", "quizResults"}});
        ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizResults");
        EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz results");
    }

    // An empty quiz still opens its module at once, with nothing read.
    quiz = place(
        {{"quiz", QJsonObject{{"questionAmount", 0}, {"quiz", QJsonObject{{"title", ""}}}}}, {"module", "quizMaker"}});
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    EXPECT_FALSE(quiz->moduleManager()->quizLoadSave()->quizLoaded());
}

TEST_F(QuizToolTest, AStoredQuizThatCountsNoQuestionsIsNotRead)
{
    // Here the count is given as 0, which blocks the reading of the title and description as well.
    // A quiz that lacks the count, as in the test before, is read.
    const QJsonObject empty{{"questionAmount", 0},
                            {"questions", QJsonArray()},
                            {"quiz", QJsonObject{{"title", "Oud"}, {"description", "Vragen van vorig jaar"}}}};
    auto quiz = place({{"quiz", empty}, {"module", "quizMaker"}});
    ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    // With nothing read, the line falls back to the module's name.
    EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz maker");
    const auto maker = quiz->moduleManager()->maker();
    EXPECT_EQ(maker->titleInput()->text(), "");
    EXPECT_EQ(maker->descriptionInput()->text(), "");
    EXPECT_FALSE(stateText(quiz).contains("Oud"));

    // The player has no quiz to show and opens the file browser by itself, which is why it is
    // closed below.
    quiz = place({{"quiz", empty}, {"module", "quizPlayer"}});
    EXPECT_FALSE(quiz->moduleManager()->quizLoadSave()->quizLoaded());
    EXPECT_FALSE(findByText("Oud"));
    closeBrowser();
    EXPECT_FALSE(find<ZdInfoDialog>()) << "no loading dialog is left behind";
}

TEST_F(QuizToolTest, PlayingTheQuizJustSavedFromTheMakerKeepsEveryQuestion)
{
    const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizMaker"}});
    const auto manager = quiz->moduleManager();
    // Puts the third question in the maker's fields. That is the risky state: on leaving, the
    // maker writes its fields back to the question it is editing.
    manager->maker()->editQuestion(2);
    // "Play the quiz" after a save reads the saved quiz again, while the maker still shows its third question.
    const auto loader = manager->quizLoadSave();
    // The quiz is loaded over itself in one call, so the questions are replaced while the maker's
    // fields still hold the old text.
    ASSERT_TRUE(loader->loadedQuizData(loader->saveQuiz(), quiz->quizConfig()->quizModel));
    manager->switchModule(quizModuleTypes::PLAYER, true, false);
    advance(1s);
    const auto questions = manager->questionManager();
    ASSERT_EQ(questions->questionCount(), 3);
    // If the fields were written to the wrong question after the load, its text would here be that
    // of the third.
    EXPECT_EQ(questions->getQuestion(0).text, "Which bird cannot fly?");
    EXPECT_EQ(questions->getQuestion(1).text, "Why do birds sing?");
    EXPECT_EQ(questions->getQuestion(2).text, "Which of these lay eggs?");
    // Back in the maker, the question on screen is still the one that is edited.
    manager->switchModule(quizModuleTypes::MAKER, true, false);
    advance(1s);
    EXPECT_EQ(manager->maker()->questionInput()->text(), "Which of these lay eggs?");
    EXPECT_EQ(questions->currentQuestion(), 2);
}

TEST_F(QuizToolTest, AskedForItsStateTheMakerTellsWhatIsTypedAndKeepsItOnlyAsItIsLeft)
{
    const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizMaker"}});
    const auto manager = quiz->moduleManager();
    const auto questions = manager->questionManager();
    // Saves and decodes anew at each call, so each check sees the state as it is at that moment.
    const auto told = [&]() -> const QJsonObject {
        return ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()))["quiz"].toObject();
    };
    click(manager->maker()->remarkInput());
    // Selects the old remark, so that the typing replaces "Year 3" instead of adding to it.
    key('A', Qt::ControlModifier);
    type("Group B");
    EXPECT_EQ(told()["quiz"]["remark"].toString(), "Group B");
    // Going from the header to a question must not lose the remark just typed; it is checked again
    // after the question's text.
    manager->maker()->editQuestion(1);
    manager->maker()->questionInput()->setText("Why do birds sing at dawn?");
    EXPECT_EQ(told()["questions"][1]["question"].toString(), "Why do birds sing at dawn?");
    EXPECT_EQ(told()["quiz"]["remark"].toString(), "Group B");
    // Asking for the state only reads the maker's fields. The question manager keeps the old text
    // until the module is left.
    EXPECT_EQ(questions->getQuestion(1).text, "Why do birds sing?") << "told, not yet kept";
    EXPECT_EQ(questions->getQuestion(0).text, "Which bird cannot fly?");

    // Leaving the maker is what moves the typed text into the question manager.
    manager->switchModule(quizModuleTypes::MODULECHOICE, true, false);
    EXPECT_EQ(questions->getQuestion(1).text, "Why do birds sing at dawn?");
    EXPECT_EQ(told()["questions"][1]["question"].toString(), "Why do birds sing at dawn?");
    EXPECT_EQ(told()["quiz"]["remark"].toString(), "Group B");
}

TEST_F(QuizToolTest, TheResultsWriteTimesInTheTeachersLanguageAndFitLongNamesInTheirColumn)
{
    // Replaces the fixture's English before the quiz is placed, so the results are built in German
    // from the start.
    UserConfig::locale = "de_DE";
    QJsonObject played = birdsQuiz();
    // Forty wide letters, more than the name column can hold in any likely font.
    const QString wide(40, 'W');
    // Bo chose Penguin, which is right, in 2500 ms; the player with the long name chose Robin.
    played["player"] = QJsonArray{
        QJsonObject{{"id", "Bo"},
                    {"name", "Bo"},
                    {"answers", QJsonArray{QJsonObject{{"question", 0}, {"answer", QJsonArray{1}}, {"time", 2500}}}}},
        QJsonObject{{"id", "w"},
                    {"name", wide},
                    {"answers", QJsonArray{QJsonObject{{"question", 0}, {"answer", QJsonArray{0}}, {"time", 1000}}}}}};
    const auto quiz = place({{"quiz", played}, {"module", "quizResults"}});
    const auto results = quiz->moduleManager()->results();
    results->showView(QuizResultsModule::View::PerPlayer);
    const QStringList rows = results->rowTexts();
    ASSERT_EQ(rows.size(), 2);
    // The 2500 ms are shown as seconds with the German decimal comma.
    EXPECT_TRUE(rows.at(0).startsWith("2,5 s | Bo |")) << rows.at(0).toStdString();
    int names = 0;
    for (const auto& label : findAll<ZdLabelSizeColor>()) {
        // Only labels inside the results count, and "WW" still matches once the name has been cut.
        if (label->text().startsWith("WW") && results->contains(label)) {
            ++names;
            EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
            // Measures the drawn text, not the label's box: a box of the right width could still
            // have letters running over its edge.
            EXPECT_LE(label->labelTextField()->textWidth(), label->width()) << "the name runs out of its column";
        }
    }
    // Makes sure the loop found the label; with no match its checks would pass without having
    // looked at anything.
    EXPECT_EQ(names, 1);
    saveScreenshot("quiz-583-results-de-players");
}

TEST_F(QuizToolTest, WhileAQuestionIsPreviewedTheMakersCommandsAreOff)
{
    const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizMaker"}});
    const auto maker = quiz->moduleManager()->maker();
    maker->editQuestion(0);
    // The same five names are checked before, during and after the preview, so a button left off
    // on the way back shows up.
    const QStringList commands{"addQuestion", "removeQuestion", "preview", "saveQuiz", "openQuiz"};
    for (const QString& name : commands)
        EXPECT_TRUE(menuButton(quiz, name)->buttonEnabled()) << name.toStdString();
    click(menuButton(quiz, "preview"));
    // The preview is a module of its own, over the maker, and its back button returns to the
    // maker.
    ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizView");
    for (const QString& name : commands)
        EXPECT_FALSE(menuButton(quiz, name)->buttonEnabled()) << name.toStdString();
    click(quiz->moduleManager()->questionView()->backButton());
    ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    for (const QString& name : commands)
        EXPECT_TRUE(menuButton(quiz, name)->buttonEnabled()) << name.toStdString();
}

TEST_F(QuizToolTest, TheMakerKeepsTheQuizInTheDocumentWithoutTheLoginKey)
{
    auto quiz = place();
    click(quiz->moduleSelection()->tile(0).tile);
    advance(1s);
    const auto manager = quiz->moduleManager();
    EXPECT_EQ(manager->currentModule(), "quizMaker");
    EXPECT_TRUE(manager->visible());
    // Fully opaque once the second has passed: the fade must end at 1 and not stop short.
    EXPECT_EQ(manager->alpha(), 1);
    EXPECT_FALSE(quiz->borderShown());
    EXPECT_FALSE(quiz->moduleSelection()->large());
    // Opening a module shrinks the row of tiles to 0.3 and moves it to the right of the title
    // line.
    EXPECT_NEAR(quiz->moduleSelection()->row()->x(), 700, 0.5);
    EXPECT_NEAR(quiz->moduleSelection()->row()->scaleX(), 0.3, 1e-6);
    EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz maker");

    const auto maker = manager->maker();
    // Typed as the teacher types: the title line and the list of questions follow the keys.
    click(maker->titleInput());
    type("Birds");
    advance(1s);
    EXPECT_EQ(quiz->titleLabel()->text(), "Birds");
    click(menuButton(quiz, "addQuestion"));
    click(maker->questionInput());
    type("Which bird cannot fly?");
    advance(1s);
    // Asserted because the next two checks use the button. Question 0 exists only through the
    // click on "addQuestion".
    ASSERT_TRUE(maker->listButton(0));
    // As much of the question as the button holds, not a fixed dozen letters of it.
    EXPECT_EQ(maker->listButton(0)->getButtonText(), "1 Which bird cannot fly?");
    EXPECT_EQ(maker->listButton(0)->width(), 160) << "and no wider than the list";
    click(maker->optionInput(0));
    type("Robin");
    click(maker->optionInput(1));
    type("Penguin");
    // Marks Penguin, the second option, as right.
    click(maker->correctBox(1));
    saveScreenshot("quiz-583-maker");
    // The shrunk tiles above the page take no clicks meant for the page under their faded boxes.
    const auto textPage = maker->categoryButton(QuestionCategory::SubPage);
    const QRectF under = textPage->getBounds(stage);
    // Checks the ground for the click below: if the page button no longer reached under the tiles,
    // the click would prove nothing.
    ASSERT_LT(under.top(), quiz->moduleSelection()->row()->getBounds(stage).bottom())
        << "the button reaches under the row";
    // Three pixels below the button's top edge, where the tiles' boxes lie over it.
    click(QPointF(under.center().x(), under.top() + 3));
    advance(1s);
    EXPECT_FALSE(findByText("You are leaving the maker."));
    EXPECT_EQ(maker->editedQuestion().category, QuestionCategory::SubPage);
    // Returns to multiple choice. The options typed before must have outlasted the change of
    // category, as the saved question shows.
    click(maker->categoryButton(QuestionCategory::MultipleChoice));
    // Saved while the question is still on screen: what is typed is in the state.
    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()));
    EXPECT_EQ(saved["module"], "quizMaker");
    const QJsonObject question = saved["quiz"]["questions"][0].toObject();
    EXPECT_EQ(question["question"], "Which bird cannot fly?");
    // The two filled options are saved; option fields left blank don't become options.
    EXPECT_EQ(question["answers"].toArray().size(), 2);
    EXPECT_TRUE(question["answers"][1]["correct"].toBool());
    EXPECT_EQ(saved["quiz"]["quiz"]["title"], "Birds");
    // Searches the unescaped state for a piece of the key set in the fixture, so the key is found
    // wherever it might sit.
    EXPECT_FALSE(stateText(quiz).contains("login-key")) << stateText(quiz).toStdString();

    quiz = reopen(find<StageObjectTool>())->tool().as<QuizDocClass_583>();
    advance(1s);
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    // The text comes back at index 1, so the order of the options is kept as well.
    EXPECT_EQ(quiz->moduleManager()->questionManager()->getQuestion(0).options.at(1).text, "Penguin");
    EXPECT_EQ(quiz->moduleManager()->maker()->titleInput()->text(), "Birds");
}

TEST_F(QuizToolTest, SavingWithAnUnfinishedQuestionAsksAndTheTeacherCanGoBackToFinishIt)
{
    const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizMaker"}});
    // The new question is left blank and becomes the fourth.
    click(menuButton(quiz, "addQuestion"));
    click(menuButton(quiz, "saveQuiz"));
    const auto dialogs = quiz->moduleManager()->dialog();
    ASSERT_TRUE(dialogs->panel());
    EXPECT_EQ(dialogs->panel()->name(), "quizDialog_incomplete");
    // Questions are numbered from 1 for the teacher: the three full ones aren't named, and the
    // list ends with 4.
    EXPECT_TRUE(shownTexts().filter("Not finished:").join(' ').endsWith(" 4")) << shownTexts().join('|').toStdString();
    // Closing saves nothing and leaves the new question to be finished.
    Ref<ZdButton> close;
    for (const auto& found : findAll<ZdButton>()) {
        // Other buttons on the stage may be called "close" too, so it has to be one inside the
        // open panel.
        if (found->name() == "close" && dialogs->panel()->contains(found))
            close = found;
    }
    ASSERT_TRUE(close);
    click(close);
    advance(1s);
    EXPECT_FALSE(dialogs->panel());
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    EXPECT_EQ(quiz->moduleManager()->questionManager()->questionCount(), 4);
}

TEST_F(QuizToolTest, AStoredTimePerQuestionIsKeptWithinWhatTheMakerAllows)
{
    // The maker takes at most ten minutes a question; a file or a state may hold anything.
    const std::pair<QJsonValue, int> cases[] = {{90, 90}, {100000, 600}, {-5, 0}, {"many", 0}, {1e300, 600}};
    // 90 stays; 100000 is cut to 600 seconds; -5 and a text give 0. The 1e300 fits no int, and a
    // plain toInt() would make it 0, so the limit has to be applied to the number before it is
    // converted.
    for (const auto& [stored, kept] : cases) {
        QJsonObject saved = birdsQuiz();
        // Qt's JSON objects are values: the header is a copy, and has to be put back after the
        // change.
        QJsonObject header = saved["quiz"].toObject();
        header["time"] = stored;
        saved["quiz"] = header;
        const auto quiz = place({{"quiz", saved}, {"module", "quizPlayer"}});
        ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizPlayer");
        EXPECT_EQ(quiz->quizConfig()->quizTime, kept) << stored.toVariant().toString().toStdString();
        // The limited time is also what is written back, so a stored excess is gone after the
        // first save.
        const QJsonObject written = ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()));
        EXPECT_EQ(written["quiz"]["quiz"]["time"].toInt(), kept) << stored.toVariant().toString().toStdString();
    }
}

TEST_F(QuizToolTest, TheMakersTimeFieldsShowTheTimeThatIsKept)
{
    const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizMaker"}});
    const auto maker = quiz->moduleManager()->maker();
    // Typed as the teacher types; what the field shows is what is saved and played.
    const std::pair<const char*, QString> cases[] = {{"999", "600"}, {"601", "600"}, {"600", "600"}, {"75", "75"}};
    // Both time fields go through the same cases: the quiz's own in the header, then the one of
    // the first question.
    for (const bool header : {true, false}) {
        for (const auto& [typed, shown] : cases) {
            // Picked again for every case, because each field exists to be typed in only on its
            // own page.
            header ? maker->editHeader() : maker->editQuestion(0);
            const auto field = header ? maker->quizTimeInput() : maker->questionTimeInput();
            click(field);
            key('A', Qt::ControlModifier);
            type(typed);
            EXPECT_EQ(field->text(), shown) << typed << (header ? " for the quiz" : " for the question");
            // Clicking another field ends the typing, so the check that follows sees the time as
            // it was taken over.
            click(header ? maker->titleInput() : maker->questionInput());
            advance(1s);
            const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState()))["quiz"].toObject();
            // The quiz's time sits in the header and the question's in the question itself, both
            // as numbers.
            const QJsonValue kept = header ? saved["quiz"]["time"] : saved["questions"][0]["time"];
            EXPECT_EQ(QString::number(kept.toInt()), shown) << typed;
        }
    }
    // Left and come back to, the question's field still shows what it keeps.
    maker->editHeader();
    maker->editQuestion(0);
    // 75 was the last time typed, and it must not have been exchanged for the 75 or the limit of
    // another page by going to the header and back.
    EXPECT_EQ(maker->questionTimeInput()->text(), "75");
}

TEST_F(QuizToolTest, AStateKeepsKeysItDoesNotKnowAndOneWithoutAModuleOpensAtTheChoice)
{
    // An empty module name opens the choice and leaves the quiz unread, while the unknown key has
    // to be written again on the next save.
    auto quiz = place({{"quiz", birdsQuiz()}, {"module", ""}, {"teacherNote", "keep me"}});
    EXPECT_TRUE(quiz->moduleSelection()->large());
    EXPECT_FALSE(quiz->moduleManager()->quizLoadSave()->quizLoaded()) << "the saved quiz is not read";
    EXPECT_TRUE(stateText(quiz).contains("keep me"));

    // Results without a quiz have nothing to show, so the tool falls back to the choice.
    quiz = place({{"module", "quizResults"}});
    EXPECT_TRUE(quiz->moduleSelection()->large());
    // A preview isn't reopened as such: the quiz opens in the player, whose tile has index 1.
    quiz = place({{"quiz", birdsQuiz()}, {"module", "quizView"}});
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizPlayer");
    EXPECT_EQ(quiz->moduleSelection()->selectedIndex(), 1);
}

TEST_F(QuizToolTest, AStoredQuizThatIsNotOpenedStaysInTheLessonUntilOneIsMadeHere)
{
    const QJsonObject withoutModule{{"quiz", birdsQuiz()}};
    const QJsonObject emptyModule{{"quiz", birdsQuiz()}, {"module", ""}};
    // A module key that is absent and one that is empty have to behave alike.
    for (const QJsonObject& state : {withoutModule, emptyModule}) {
        auto quiz = place(state);
        ASSERT_TRUE(quiz->moduleSelection()->large());
        // Holds the tool by reference and saves at each call, so the checks below follow the quiz
        // as it changes.
        const auto saved = [&] { return ToolAppBase::XMLtoJsonObject(Xml::parse(quiz->saveState())).value("quiz"); };
        // The whole object is compared, since a quiz that wasn't opened has to go back exactly as
        // it came.
        EXPECT_EQ(saved(), birdsQuiz()) << "an unchanged save keeps the quiz it did not open";

        click(quiz->moduleSelection()->tile(0).tile);
        advance(1s);
        // Merely opening the maker doesn't count as making a quiz; the stored one would otherwise
        // be lost to a single click.
        EXPECT_EQ(saved(), birdsQuiz()) << "nor does an empty maker replace it";
        click(quiz->moduleManager()->maker()->titleInput());
        type("Fish");
        advance(1s);
        EXPECT_EQ(saved()["quiz"]["title"], "Fish") << "the quiz made here is the one kept";
        // From the first typed title on, the stored quiz gives way entirely, and none of its
        // questions are mixed into the new one.
        EXPECT_FALSE(unescape(quiz->saveState()).contains("Penguin"));
    }
}

TEST_F(QuizToolTest, LeavingAModuleAsksFirstAndCancelChangesNothing)
{
    const auto quiz = place();
    const auto selection = quiz->moduleSelection();
    click(selection->tile(0).tile);
    advance(1s);
    // Choosing another module only asks at first. The maker stays the current module until the
    // warning is answered.
    click(selection->tile(2).tile);
    advance(1s);
    EXPECT_TRUE(findByText("You are leaving the maker."));
    EXPECT_TRUE(findByText("Are you sure?"));
    saveScreenshot("quiz-583-leave-warning");
    answerAlert("Cancel");
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");

    // The same way again, this time confirmed, which also shows that the cancelled attempt left
    // nothing behind that blocks a second one.
    click(selection->tile(2).tile);
    advance(1s);
    answerAlert("Continue");
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizResults");
    EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz results") << "named as the maker was";
    EXPECT_TRUE(findByText("No answers yet. Play the quiz, or open saved results."));
    saveScreenshot("quiz-583-results-empty");

    // The tile of the module shown leads back to the choice.
    click(selection->tile(2).tile);
    advance(1s);
    answerAlert("Continue");
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizModuleChoice");
    // Back at the choice, the tiles are large, the border is on and the title line has the tool's
    // plain name again.
    EXPECT_TRUE(selection->large());
    EXPECT_TRUE(quiz->borderShown());
    EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz");
    // From the choice the results keep the tool's name.
    click(selection->tile(2).tile);
    advance(1s);
    // No warning stands in between here, as there is no module to leave at the choice.
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizResults");
    EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz");
}

TEST_F(QuizToolTest, AQuizBrowserClosedWithoutAFileGoesBackToTheModuleOnShow)
{
    const auto quiz = place();
    const auto selection = quiz->moduleSelection();
    // At the choice: the player's tile asks for a quiz first, and a closed browser lights nothing, also on the way out.
    click(selection->tile(1).tile);
    advance(1s);
    EXPECT_TRUE(selection->large());
    closeBrowser();
    // -1 means that no tile is chosen, which is right at the choice.
    EXPECT_EQ(selection->selectedIndex(), -1);
    moveTo(centerOf(selection->tile(1).tile));
    // A point away from the three tiles, so the pointer leaves the one it was on. A tile still
    // taken for chosen would stay lit.
    moveTo({5, 500});
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(selection->iconOn(index)) << index;

    // In the maker: after the browser closes, the maker's tile is the chosen one and its warning names it.
    click(selection->tile(0).tile);
    advance(1s);
    click(selection->tile(1).tile);
    advance(1s);
    answerAlert("Continue");
    closeBrowser();
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    // The click had already gone to the player's tile, so closing the browser has to bring the
    // selection back to the maker.
    EXPECT_EQ(selection->selectedIndex(), 0);
    EXPECT_TRUE(selection->iconOn(0));
    EXPECT_FALSE(selection->iconOn(1));
    click(selection->tile(2).tile);
    advance(1s);
    EXPECT_TRUE(findByText("You are leaving the maker."));
    answerAlert("Cancel");

    // The browser reports its closing after a chosen file too, here while the replace warning waits: the answer still
    // counts, and the quiz is fetched under its panel.
    const auto file = make<FileDataModel>(FileData{.fileTypeID = 2, .fileDataURL = "http://127.0.0.1:9/quiz.json"});
    // One request serves both callbacks, as the browser would report about the same file first
    // success and then its closing.
    const auto request = make<VistrelLoadSaveSettingsModel>(LoadSaveSettings{.fileDataModel = file});
    selection->onLoadComplete(request);
    // The closing arrives while the warning is open. Were it taken as a cancel, the confirmation
    // below would open nothing.
    selection->onLoadError(request);
    click(findByText("Open quiz"));
    const auto dialogs = quiz->moduleManager()->dialog();
    ASSERT_TRUE(dialogs->panel());
    EXPECT_EQ(dialogs->panel()->name(), "quizDialog_loading");
    // Reported once more during the fetch, the closing must neither take the loading panel away
    // nor stop the fetch.
    selection->onLoadError(request);
    EXPECT_EQ(dialogs->panel()->name(), "quizDialog_loading");
    // No server is expected to answer at this local address, so the fetch ends in the failure
    // dialog and the maker stays.
    ASSERT_TRUE(waitFor([&] { return dialogs->panel() && dialogs->panel()->name() == "quizDialog_failed"; }));
    EXPECT_EQ(selection->selectedIndex(), 0);
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
}

TEST_F(QuizToolTest, AQuizPickedForThePlayerAtTheChoiceOpensInItHoweverTheBrowserReportsItsClosing)
{
    TestServer server;
    // Every request gets the birds quiz, whatever path it asks for.
    server.answer = [](const TestServer::Request&) {
        return TestServer::Reply{.body = QJsonDocument(birdsQuiz()).toJson()};
    };
    // The three moments at which the browser may report its closing, measured against the handing
    // over of the file.
    enum class Closing : std::uint8_t { WhileHanded, BeforeTheAnswer, AfterTheLoad };
    for (const Closing closing : {Closing::WhileHanded, Closing::BeforeTheAnswer, Closing::AfterTheLoad}) {
        SCOPED_TRACE(int(closing));
        // Each round starts with a newly placed quiz, so the selection left by the round before
        // plays no part.
        const auto quiz = place();
        const auto selection = quiz->moduleSelection();
        click(selection->tile(1).tile);
        ASSERT_TRUE(waitFor([&] { return find<VistrelLoadSaveDocClass>() != nullptr; })) << "the quiz browser opens";
        awaitReplies();
        const auto browser = find<VistrelLoadSaveDocClass>();
        // Taken before the browser is closed, because in one of the rounds the browser is already
        // gone when the callback is called.
        const auto success = browser->dataController()->settingsModel->successCallback;
        const auto chosen = make<VistrelLoadSaveSettingsModel>(LoadSaveSettings{
            .fileDataModel =
                make<FileDataModel>(FileData{.fileTypeID = 2, .fileDataURL = server.address("/birds.json")})});
        // Handed the file, the browser closes and says so at once; it may also close first, or report late.
        if (closing == Closing::BeforeTheAnswer)
            browser->closePluginFlyout();
        success(chosen);
        // Waited for in real time, as the file really comes from the test server.
        ASSERT_TRUE(waitFor([&] { return quiz->moduleManager()->currentModule() == "quizPlayer"; }))
            << selection->selectedIndex();
        if (closing == Closing::AfterTheLoad)
            selection->onLoadError(chosen);
        advance(1s);
        EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizPlayer");
        // A late or early closing must not set the selection back: the player's tile stays chosen
        // and lit.
        EXPECT_EQ(selection->selectedIndex(), 1);
        EXPECT_TRUE(selection->iconOn(1));
        EXPECT_TRUE(quiz->moduleManager()->visible());
        EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz player");
        EXPECT_FALSE(find<VistrelLoadSaveDocClass>());
    }
}

TEST_F(QuizToolTest, ItsQuizBrowserClosesWhenAnotherPageShows)
{
    const auto quiz = place();
    const auto selection = quiz->moduleSelection();
    const auto pages = app->currentDocument()->pageManager();
    const auto first = app->currentPage();
    // Adds a page without going to it, so the browser opens over the first page.
    pages->newPage({.moveToNewPage = false});
    click(selection->tile(1).tile);
    ASSERT_TRUE(waitFor([&] { return find<VistrelLoadSaveDocClass>() != nullptr; })) << "the quiz browser opens";
    awaitReplies();

    // Showing the same page again keeps it; on another page a file chosen would go to a quiz out of sight.
    pages->moveToPage(first);
    advance(1s);
    EXPECT_TRUE(find<VistrelLoadSaveDocClass>());
    // This goes to the added page, and the browser has to close with the quiz that opened it out
    // of sight.
    pages->moveToPageByPageNumber(1);
    advance(1s);
    EXPECT_FALSE(find<VistrelLoadSaveDocClass>());
    // Closed this way, it leaves no tile chosen or lit, just as when the teacher closes it.
    EXPECT_EQ(selection->selectedIndex(), -1);
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(selection->iconOn(index)) << index;
}

TEST_F(QuizToolTest, OnePlayerAtTheBoardPlaysTheQuizAndSeesTheResults)
{
    const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizPlayer"}});
    const auto manager = quiz->moduleManager();
    ASSERT_EQ(manager->currentModule(), "quizPlayer");
    // An object's own flag says nothing about a hidden parent, so the whole chain is walked
    // upwards. A null object would pass as shown, which is why both texts are asserted first.
    const auto shown = [](Ref<DisplayObject> object) {
        for (; object; object = object->parent()) {
            if (!object->visible())
                return false;
        }
        return true;
    };
    // Reopened, it waits on the quiz's title and description until the teacher presses Start.
    EXPECT_FALSE(manager->dialog()->panel());
    const auto title = findByText("Birds").as<TextField>();
    const auto description = findByText("What do you know about birds?");
    ASSERT_TRUE(title && description);
    EXPECT_TRUE(shown(description));
    // Two rounds: the first closes the dialog and expects the description back, the second leaves
    // it open for the choice of mode below.
    for (const bool close : {true, false}) {
        click(menuButton(quiz, "startQuiz"));
        const auto dialog = manager->dialog()->panel();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->name(), "quizDialog_playmode");
        // The question stands under the title, whole, and in place of the description.
        const QRectF box = manager->dialog()->panelBox(quiz);
        // Measured from the title's text height, since its box may be higher or lower than the
        // lines in it.
        EXPECT_GE(box.top(), title->getBounds(quiz).top() + title->textHeight());
        EXPECT_LE(box.bottom(), 500);
        EXPECT_FALSE(shown(description));
        if (close) {
            saveScreenshot("quiz-583-playmode");
            for (const auto& found : findAll<ZdButton>()) {
                if (found->name() == "close" && dialog->contains(found))
                    click(found);
            }
            EXPECT_FALSE(manager->dialog()->panel());
            EXPECT_TRUE(shown(description));
        }
    }
    // Pressed in the dialog that the second round left open.
    click(manager->dialog()->panelButton("quizModeIndividual"));
    advance(1s);
    const auto player = manager->player();
    ASSERT_EQ(player->mode(), PlayMode::Individual);
    EXPECT_EQ(player->questionIndex(), 0);
    // Option 1 is Penguin, the one right answer, and gives the 100 % in the results.
    click(player->card()->optionTile(1));
    saveScreenshot("quiz-583-question");
    click(menuButton(quiz, "checkAnswer"));
    saveScreenshot("quiz-583-checked");
    click(menuButton(quiz, "nextQuestion"));
    EXPECT_EQ(player->questionIndex(), 1);
    EXPECT_FALSE(menuButton(quiz, "checkAnswer")) << "an open question has nothing to check";
    click(menuButton(quiz, "nextQuestion"));
    // Hen is right and Cat is wrong, with Duck missed: one right and one wrong choice of two right
    // options, which scores a half.
    click(player->card()->optionTile(0));
    click(player->card()->optionTile(1));
    click(menuButton(quiz, "checkAnswer"));
    click(menuButton(quiz, "nextQuestion"));
    // There is no fourth question, so the last press of "nextQuestion" ends the quiz.
    advance(1s);
    EXPECT_TRUE(findByText("The quiz is over!"));
    answerAlert("Results");
    EXPECT_EQ(manager->currentModule(), "quizResults");
    const auto results = manager->results();
    // The open question has no share and shows a dash, which differs from 0 %.
    EXPECT_EQ(results->rowTexts(), (QStringList{"1. Which bird cannot fly? | 100 %", "2. Why do birds sing? | –",
                                                "3. Which of these lay eggs? | 50 %"}));
    results->selectQuestion(2);
    // With one player an option is at 100 % if it was chosen and 0 % if not. The tick marks what
    // was right, so Cat shows 100 % without one.
    EXPECT_EQ(results->optionTexts(), (QStringList{"Hen  ✓ | 100 %", "Cat | 100 %", "Duck  ✓ | 0 %"}));
    saveScreenshot("quiz-583-results");
    click(menuButton(quiz, "perPlayer"));
    EXPECT_EQ(results->rowTexts().size(), 1);
    const QString row = results->rowTexts().at(0);
    // The mean of 100 % and 50 %, as the open question isn't counted. The time depends on the run,
    // so only its unit is checked.
    EXPECT_TRUE(row.contains("One player") && row.contains("75 %") && row.contains(" s")) << row.toStdString();
    saveScreenshot("quiz-583-results-players");
}

TEST_F(QuizToolTest, AFileThatFailsOrHoldsNoQuizLeavesTheOpenQuizAlone)
{
    const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizResults"}});
    const auto manager = quiz->moduleManager();
    ASSERT_EQ(manager->questionManager()->questionCount(), 3);
    // Two ways to fail: an address where no server is expected to answer, and a file that can be
    // read but holds no quiz.
    for (const QString& address : {QString("http://127.0.0.1:9/quiz.json"),
                                   app->myToolsManager->getToolAssetsBaseLocation(583) + "config.json"}) {
        const auto file = make<FileDataModel>(FileData{.fileTypeID = 2, .fileDataURL = address});
        quiz->fileState(file);
        advance(1s);
        // Answered only if it appears; a question that isn't asked is no failure here, as the test
        // is about what follows.
        if (findByText("Open another quiz? The open quiz will be closed."))
            answerAlert("Open quiz");
        ASSERT_TRUE(waitFor([&] {
            const auto panel = manager->dialog()->panel();
            return panel && panel->name() == "quizDialog_failed";
        })) << address.toStdString();
        saveScreenshot("quiz-583-failed");
        // Checked with the failure on screen: the questions and the title must not have been
        // cleared before the new file proved usable.
        EXPECT_EQ(manager->questionManager()->questionCount(), 3);
        EXPECT_EQ(quiz->quizConfig()->quizTitle, "Birds");
        // Takes the panel away, so the next round can't mistake this failure for its own.
        manager->dialog()->hideDialog();
    }
    // A results file asks about the results, and declined it opens nothing.
    quiz->fileState(make<FileDataModel>(FileData{.fileTypeID = 3, .fileDataURL = "http://127.0.0.1:9/results.json"}));
    advance(1s);
    EXPECT_TRUE(findByText("Open other results? The open results will be closed."));
    answerAlert("Cancel");
    // No panel means no loading was begun, and the results keep their tile, index 2.
    EXPECT_FALSE(manager->dialog()->panel());
    EXPECT_EQ(manager->currentModule(), "quizResults");
    EXPECT_EQ(quiz->moduleSelection()->selectedIndex(), 2);
}

TEST_F(QuizToolTest, TheTitleLineCutsLongTitlesAndGivesThePlaceholderTheModulesName)
{
    const auto quiz = place();
    click(quiz->moduleSelection()->tile(0).tile);
    advance(1s);
    const auto config = quiz->quizConfig();
    // Sends a title the way a module does and gives back the label's text at once, so one call is
    // one check.
    const auto update = [&](const QString& title, const char* position) {
        config->event()->dispatchEvent(
            quizTitleUpdateEvent(quizEventTypes::QUIZMODULETITLEUPDATEEVENT, title, position));
        return quiz->titleLabel()->text();
    };
    EXPECT_EQ(update("Birds of the world", "left"), "Birds of the world");
    EXPECT_EQ(quiz->titleLabel()->getBounds(quiz).left(), 10);
    // A title equal to the placeholder counts as no title: the module's name takes its place, and
    // in the middle, although "left" was asked for.
    EXPECT_EQ(update(config->text("inputTitle"), "left"), "Class quiz maker") << "the maker's placeholder";
    EXPECT_NEAR(quiz->titleLabel()->getBounds(quiz).center().x(), 425, 1);
    const QString wide = update(QString(120, 'W'), "center");
    // Cut to fit a width and not a number of letters, so only its ending and the label's width are
    // fixed here.
    EXPECT_TRUE(wide.endsWith("...")) << wide.toStdString();
    EXPECT_LE(quiz->titleLabel()->width(), QuizDocClass_583::TITLE_WIDEST);
    EXPECT_EQ((QString(120, 'W').size() - wide.size()) % 2, 0) << "two characters less a pass";

    // A module's own title is cut to 35 characters.
    quiz->moduleManager()->switchModule("quizModuleChoice", true, false);
    advance(1s);
    EXPECT_EQ(quiz->titleLabel()->text(), "Class quiz");
}

TEST_F(QuizToolTest, TheMakersListShowsAsMuchOfALongGermanQuestionAsItsButtonHolds)
{
    UserConfig::locale = "de_DE";
    QJsonObject saved = birdsQuiz();
    // Array and question are copies too, so each is changed and then put back into the one that
    // holds it.
    QJsonArray questions = saved["questions"].toArray();
    QJsonObject first = questions.at(0).toObject();
    first["question"] = "Welches Tier hält im Winter einen langen Winterschlaf in seiner Höhle?";
    questions.replace(0, first);
    saved["questions"] = questions;
    const auto quiz = place({{"quiz", saved}, {"module", "quizMaker"}});
    const auto maker = quiz->moduleManager()->maker();
    ASSERT_TRUE(maker->listButton(0));
    const QString listed = maker->listButton(0)->getButtonText();
    // The comparison stops before the umlaut. The question is cut at its end with three dots,
    // behind its number counted from 1.
    EXPECT_TRUE(listed.startsWith("1 Welches Tier h") && listed.endsWith("...")) << listed.toStdString();
    // The button keeps the width it has for a short question; the text gives way, not the list.
    EXPECT_EQ(maker->listButton(0)->width(), 160);
}

TEST_F(QuizToolTest, ThePlayersOpeningPageWritesALongGermanTitleAboveItsDescription)
{
    UserConfig::locale = "de_DE";
    // As long as the maker lets a title be, and three lines of the page's width at the title's size.
    const QString title = "Rechtschreibung und Zeichensetzung: Großschreibung, Zusammenschreibung, Silbentrennung";
    // Numbers the screenshots, since the titles themselves would make poor file names.
    int shot = 0;
    // The last, from a file, is far longer than the maker allows: cut where the smallest letters are full.
    const QString fromAFile = title.repeated(20);
    // Two long titles, a short one and one of twenty times the length, so that the description is
    // seen both moved down and in its usual place.
    for (const QString& shown : {title, title + " im Überblick", QString("Vögel"), fromAFile}) {
        QJsonObject saved = birdsQuiz();
        QJsonObject header = saved["quiz"].toObject();
        header["title"] = shown;
        header["description"] = "Wiederholung für die Klassenarbeit am Freitag";
        saved["quiz"] = header;
        const auto quiz = place({{"quiz", saved}, {"module", "quizPlayer"}});
        const auto player = quiz->moduleManager()->player();
        // Title and description are both measured in the player's coordinates, which makes their
        // edges comparable.
        const QRectF heading = player->introTitle()->getBounds(player);
        // The bottom of the lines as drawn, not of the label's box: the description has to stay
        // clear of the letters.
        const double bottom = heading.top() + player->introTitle()->labelTextField()->textHeight();
        const QRectF text = player->introText()->getBounds(player);
        EXPECT_GE(text.top(), bottom) << shown.toStdString();
        EXPECT_GE(player->introTitle()->labelTextField()->height(),
                  player->introTitle()->labelTextField()->textHeight())
            << "no line of the title is cut off: " << shown.toStdString();
        // Moving the description down for a long title must not push it off the page.
        EXPECT_LE(text.top() + player->introText()->labelTextField()->textHeight(), QuizConfig::pageHeight);
        if (shown == "Vögel")
            EXPECT_EQ(player->introText()->y(), 170) << "under a short title the description keeps its place";
        // For the title from the file, the ellipsis is taken off, and what is left has to be the
        // true beginning of the title. Trimming allows for a cut just after a space.
        const QString written = player->introTitle()->text();
        if (shown == fromAFile)
            EXPECT_TRUE(written.endsWith(QChar(0x2026)) && fromAFile.startsWith(written.chopped(1).trimmed()))
                << written.toStdString();
        else
            EXPECT_EQ(written, shown) << "a title the maker allows is written whole";
        saveScreenshot(QString("quiz-583-de_DE-player-title-%1").arg(++shot));
    }
}

TEST_F(QuizToolTest, ThePlayersOpeningPageShowsADescriptionWholeOrCutAtALineWithAnEllipsis)
{
    // As long as the maker lets a description be, and ten times that, as a file may hold it.
    const QString allowed =
        QString("Birds lay eggs and most of them can fly; penguins swim instead. ").repeated(8).left(500);
    // The sentence is 64 characters long, so eight of them make 512, cut to 500; the second text
    // has 5000.
    for (const QString& shown : {allowed, allowed.repeated(10)}) {
        QJsonObject saved = birdsQuiz();
        QJsonObject header = saved["quiz"].toObject();
        header["description"] = shown;
        saved["quiz"] = header;
        const auto quiz = place({{"quiz", saved}, {"module", "quizPlayer"}});
        const auto text = quiz->moduleManager()->player()->introText();
        const auto field = text->labelTextField();
        // The field must be at least as high as its lines, or the last of them would show only its
        // upper half.
        EXPECT_GE(field->height(), field->textHeight()) << "no line of the description is cut through";
        EXPECT_LE(text->y() + field->height(), QuizConfig::pageHeight);
        if (shown == allowed)
            EXPECT_EQ(text->text(), shown) << "a description the maker allows is written whole";
        else
            EXPECT_TRUE(text->text().endsWith(QChar(0x2026)) && shown.startsWith(text->text().chopped(1)));
        saveScreenshot("quiz-583-player-long-description");
        // Removed before the next round, so that lookups across the stage find one quiz only.
        find<StageObjectTool>()->destroy();
        advance(1s);
    }
}

TEST_F(QuizToolTest, EveryScreenAndDialogShowsItsTextsInEnglishAndGerman)
{
    // The whole tour runs once per language, and the quizzes are placed after the language is set.
    for (const char* locale : {"en_GB", "de_DE"}) {
        UserConfig::locale = locale;
        // Looks for the marker of a missing text before each picture, so a screen without a
        // translation fails under its own name.
        const auto shot = [&](const QString& name) {
            EXPECT_EQ(shownTexts().filter(LanguageObject::MISSING_MARKER).join(' '), "") << name.toStdString();
            saveScreenshot(QString("quiz-583-%1-%2").arg(locale, name));
        };
        const auto choice = place();
        // A heading wider than its tile of 172 would run into the next one, which a longer
        // translation can easily cause.
        for (int index = 0; index < 3; ++index)
            EXPECT_LT(choice->moduleSelection()->tile(index).label->width(), 172) << locale << " tile " << index;
        shot("choice");
        find<StageObjectTool>()->destroy();
        advance(1s);
        // The title line reads as a heading: the quiz's name and the module's.
        EXPECT_EQ(place({{"quiz", birdsQuiz()}, {"module", "quizPlayer"}})->titleLabel()->text(),
                  QString(locale) == "de_DE" ? "Klassenquiz Spiel" : "Class quiz player");
        find<StageObjectTool>()->destroy();
        advance(1s);
        const auto quiz = place({{"quiz", birdsQuiz()}, {"module", "quizMaker"}});
        const auto manager = quiz->moduleManager();
        EXPECT_EQ(quiz->titleLabel()->text(), "Birds");
        EXPECT_EQ(quiz->titleLabel()->getBounds(quiz).left(), 10) << quiz->titleLabel()->getBounds(quiz).top();
        shot("maker-header");
        manager->maker()->editQuestion(0);
        shot("maker-question");
        manager->maker()->editQuestion(1);
        shot("maker-open-question");
        // Opened directly on the dialogs, one after another, without the steps that lead to them,
        // so each can be seen in any state of the quiz.
        for (const char* kind : {"incomplete", "saving", "saved", "savedResults", "loading", "playmode",
                                 "TaviroConnect", "TaviroConnectClients", "sendingQuiz", "failed"}) {
            manager->dialog()->showDialog(kind);
            ASSERT_TRUE(manager->dialog()->panel()) << kind;
            const QRectF box = manager->dialog()->panel()->getBounds(quiz);
            // The tool's 850 by 535 with a margin of 5 on every side, which leaves room for a
            // panel's edge.
            EXPECT_TRUE(QRectF(-5, -5, 860, 545).contains(box)) << kind;
            if (QString(kind) == "saved" || QString(kind) == "playmode") {
                // These two dialogs have a fixed size, whatever the length of their texts in
                // either language.
                const QSizeF size = QString(kind) == "saved" ? QSizeF(432, 130) : QSizeF(600, 220);
                // Stays an empty rectangle if no "panelBox" is found, and the size checks then
                // fail instead of being skipped.
                QRectF drawn;
                for (const auto& part : findAll<Sprite>()) {
                    if (part->name() == "panelBox" && manager->dialog()->panel()->contains(part))
                        drawn = part->getBounds(quiz);
                }
                EXPECT_NEAR(drawn.width(), size.width(), 2) << kind;
                EXPECT_NEAR(drawn.height(), size.height(), 2) << kind;
            }
            shot(QString("dialog-%1").arg(kind));
        }
        manager->dialog()->hideDialog();
        // These open as alerts, which wait for an answer, so each is dismissed before the next one
        // is shown.
        for (const char* kind : {"makerLeaveWarning", "openNewQuiz", "exportExcel", "completedTaviro"}) {
            manager->dialog()->showDialog(kind);
            advance(1s);
            shot(QString("alert-%1").arg(kind));
            // One of the four is dismissed by its quit button, the others by cancel. The button's
            // text is looked up, as it differs by language.
            click(findByText(quiz->quizConfig()->text(QString(kind) == "completedTaviro" ? "quit" : "cancel")));
            advance(1s);
        }
        manager->switchModule("quizPlayer", true, false);
        // Puts away any dialog left on the player before the quiz is started without the choice of
        // mode.
        manager->dialog()->hideDialog();
        // Group play is pictured here, as the test with one player goes through the other mode.
        manager->player()->start(PlayMode::Group);
        shot("player-group");
        click(menuButton(quiz, "checkAnswer"));
        shot("player-group-answer");
        manager->switchModule("quizResults", true, false);
        advance(1s);
        shot("results");
        // Clears the stage for the next language, where the tool would otherwise still stand in
        // the old one.
        find<StageObjectTool>()->destroy();
        advance(1s);
    }
}

} // namespace
} // namespace vistrel::test
