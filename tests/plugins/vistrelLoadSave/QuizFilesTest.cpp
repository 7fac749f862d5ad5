#include "FileBrowserFixture.h"
#include "tools/quiz/QuizDocClass_583.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_logic/_managers/QuestionManager.h"
#include "tools/quiz/_views/QuizDialogs.h"
#include "tools/quiz/_views/QuizMakerModule.h"
#include "tools/quiz/_views/QuizModuleManager.h"
#include "tools/quiz/_views/QuizModuleSelection.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <algorithm>

namespace vistrel {
namespace {

using namespace quiz;

class QuizFiles : public FileBrowserFixture {
protected:
    /// A quiz tool in its maker, with a title and one open question.
    Ref<QuizDocClass_583> makeBirds()
    {
        files()->loadTool(QuizDocClass_583::ID);
        rest();
        const auto quiz = find<QuizDocClass_583>();
        EXPECT_TRUE(quiz && quiz->ready());
        click(quiz->moduleSelection()->tile(0).tile);
        rest();
        const auto maker = quiz->moduleManager()->maker();
        maker->titleInput()->setText("Birds");
        maker->addQuestion();
        maker->questionInput()->setText("Why do birds sing?");
        click(maker->categoryButton(QuestionCategory::Open));
        return quiz;
    }
    Ref<ZdButton> menuButton(const Ref<QuizDocClass_583>& quiz, const QString& name)
    {
        for (const auto& found : findAll<ZdButton>()) {
            if (found->name() == name && quiz->contains(found))
                return found;
        }
        throw std::runtime_error(("No menu button " + name).toStdString());
    }
};

TEST_F(QuizFiles, AQuizIsMadeSavedToTheStoreAndOpenedFromTheBoardInThePlayer)
{
    files()->loadTool(QuizDocClass_583::ID);
    rest();

    const auto quiz = find<QuizDocClass_583>();
    ASSERT_TRUE(quiz && quiz->ready());
    click(quiz->moduleSelection()->tile(0).tile);
    rest();
    ASSERT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    const auto maker = quiz->moduleManager()->maker();
    maker->titleInput()->setText("Birds");
    maker->addQuestion();
    maker->questionInput()->setText("Which bird cannot fly?");
    maker->optionInput(0)->setText("Robin");
    maker->optionInput(1)->setText("Penguin");
    click(maker->correctBox(1));
    maker->saveQuiz();
    rest();
    saveHere("Birds");
    if (browserShows())
        goOn();
    const auto dialogs = quiz->moduleManager()->dialog();
    ASSERT_TRUE(dialogs->panel());
    EXPECT_EQ(dialogs->panel()->name(), "quizDialog_saved");
    saveScreenshot("quiz-583-saved");
    const QString id = quiz->quizConfig()->quizModel->fileDataModel->dbID;
    ASSERT_FALSE(id.isEmpty());
    choose(quiz->quizConfig()->text("openInQuizPlayer"));
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizPlayer");

    // Opened from the document's file browser, the file places a quiz of its own, in the player.
    files()->loadSharedFile(id, false);
    rest();
    std::vector<Ref<QuizDocClass_583>> quizzes = findAll<QuizDocClass_583>();
    ASSERT_EQ(quizzes.size(), 2u);
    const auto opened = quizzes.back() == quiz ? quizzes.front() : quizzes.back();
    EXPECT_EQ(opened->moduleManager()->currentModule(), "quizPlayer");
    ASSERT_EQ(opened->moduleManager()->questionManager()->questionCount(), 1);
    EXPECT_EQ(opened->moduleManager()->questionManager()->getQuestion(0).options.at(1).text, "Penguin");
    EXPECT_EQ(opened->quizConfig()->quizTitle, "Birds");
    // It waits on the quiz's title until the teacher presses Start, which asks how the class plays.
    EXPECT_FALSE(opened->moduleManager()->dialog()->panel());
    const auto buttons = findAll<ZdButton>();
    const auto start = std::find_if(buttons.begin(), buttons.end(), [&](const auto& button) {
        return button->name() == "startQuiz" && opened->contains(button);
    });
    ASSERT_NE(start, buttons.end());
    click(*start);
    rest();
    ASSERT_TRUE(opened->moduleManager()->dialog()->panel());
    EXPECT_EQ(opened->moduleManager()->dialog()->panel()->name(), "quizDialog_playmode");
}

TEST_F(QuizFiles, AFailedSaveIsToldAndTheQuizStaysToBeSavedAgain)
{
    const auto quiz = makeBirds();
    const auto maker = quiz->moduleManager()->maker();
    maker->saveQuiz();
    rest();
    failToSaveHere("Birds");
    // The browser has said that it failed; the quiz's own saving panel goes, and nothing of the quiz is lost.
    EXPECT_FALSE(quiz->moduleManager()->dialog()->panel());
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    EXPECT_EQ(quiz->moduleManager()->questionManager()->questionCount(), 1);
    EXPECT_EQ(quiz->quizConfig()->quizTitle, "Birds");
    EXPECT_FALSE(quiz->quizConfig()->quizModel) << "no file was made";

    ASSERT_TRUE(services.start());
    maker->saveQuiz();
    rest();
    saveHere("Birds");
    if (browserShows())
        goOn();
    ASSERT_TRUE(quiz->moduleManager()->dialog()->panel());
    EXPECT_EQ(quiz->moduleManager()->dialog()->panel()->name(), "quizDialog_saved");
}

TEST_F(QuizFiles, TheMakerOpensASavedQuizAfterAskingAboutTheOneBeingMade)
{
    const auto quiz = makeBirds();
    click(menuButton(quiz, "saveQuiz"));
    rest();
    saveHere("Birds");
    if (browserShows())
        goOn();
    choose(quiz->quizConfig()->text("homeScreen"));
    ASSERT_TRUE(quiz->moduleSelection()->large());

    click(quiz->moduleSelection()->tile(0).tile);
    rest();
    const auto questions = quiz->moduleManager()->questionManager();
    click(menuButton(quiz, "addQuestion"));
    ASSERT_EQ(questions->questionCount(), 2);
    click(menuButton(quiz, "openQuiz"));
    rest();
    ASSERT_TRUE(browserShows());
    choose("Birds");
    choose(quiz->quizConfig()->text("openWhileQuizing"));
    EXPECT_EQ(quiz->moduleManager()->currentModule(), "quizMaker");
    EXPECT_EQ(questions->questionCount(), 1) << "the saved quiz in place of the one being made";
    EXPECT_EQ(quiz->moduleManager()->maker()->titleInput()->text(), "Birds");
    EXPECT_FALSE(quiz->moduleManager()->dialog()->panel());
    EXPECT_TRUE(quiz->moduleSelection()->iconOn(0));
}

} // namespace
} // namespace vistrel
