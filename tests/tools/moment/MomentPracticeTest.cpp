/*
 * Plays practice runs on the balance tool with simulated clicks, drags and time, then compares the
 * scene, the score and the saved state with what a run must give. Tests place the tool with start
 * or startFrom, and the helpers lead from the practice menu through hanging and checking to the
 * results. The helpers advance the clock after their clicks, so a change has settled before a test
 * reads it. Knobs 0 to 7 form the left half, which belongs to the exercise, and 8 to 15 the right
 * half, where the pupil hangs weights.
 */
#include "MomentTestSupport.h"
#include "platform/data/Values.h"
#include "tools/moment/Controllers/ModeController.h"
#include "tools/moment/Controllers/PracticeModeSettingsController.h"
#include "tools/moment/Views/FinishView.h"
#include "tools/moment/Views/PracticeModeSettingsView.h"
#include "tools/moment/Views/ScaleViews.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckboxBlock.h"
#include "widgets/ui/practice/ZdCounterView.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace moment;

class MomentPractice : public MomentTest {
protected:
    // A click flips a checkbox, so a caller that needs a certain state has to look at it first, as
    // startRun does.
    void choose(const QString& name)
    {
        click(findByName(name));
        advance(0.1s);
    }
    /// A run of five exercises of one 5 each.
    void startRun(const QString& mode)
    {
        click(scene().practiceModeButton);
        advance(0.1s);
        // The wanted box stands first in each group. The screen keeps one kind and one count on,
        // so clearing the others first could leave a different box on.
        for (const auto& [name, on] : std::vector<std::pair<QString, bool>>{{"weightType5", true},
                                                                            {"weightType1", false},
                                                                            {"weightType2", false},
                                                                            {"counterWeights1", true},
                                                                            {"counterWeights2", false},
                                                                            {"counterWeights3", false},
                                                                            {"counterWeights4", false},
                                                                            {"counterWeights5", false}}) {
            if (findByName(name).as<ZdCheckboxBlock>()->selected() != on)
                choose(name);
        }
        choose(mode);
        click(scene().startPracticeModeButton);
        advance(0.1s);
    }
    // Null when no run is going on, which the tests use to see that a run has ended or was
    // refused.
    Ref<ModeController> run() const { return tool()->practiceModeController().as<ModeController>(); }
    // Scans the left half from its far end inwards and gives the first knob with a weight, or -1
    // when the half is empty. After startRun that one knob is the whole exercise.
    int exerciseKnob() const
    {
        for (int index = 0; index < HALF; ++index) {
            if (!lists().at(std::size_t(index)).empty())
                return index;
        }
        return -1;
    }
    void balanceAndCheck()
    {
        // Knobs mirror around the middle of the arm: the partner of knob 2 is 16 - 1 - 2 = 13, and
        // both stand at place 6. A 5 there balances because startRun asks for one 5.
        hang(5000, KNOBS - 1 - exerciseKnob());
        check();
    }
    // A check lowers the pillar, and the arm then takes three seconds to come to rest. The 3.1
    // seconds make the angle final for whatever is read next.
    void check()
    {
        click(scene().checkPractiseExerciseButton);
        advance(3.1s);
    }
    void next()
    {
        click(scene().nextButton);
        advance(0.1s);
    }
};

TEST_F(MomentPractice, ARunSetsExercisesOnTheLeftAndCountsTheChecks)
{
    start();
    // This 1 tilts the arm, so the angle of 0 expected below shows that entering practice undoes
    // what instruction left behind.
    hang(1000, 12);
    click(scene().practiceModeButton);
    advance(0.1s);
    EXPECT_TRUE(scene().practiceModeSelectionView->visible());
    EXPECT_FALSE(scene().setupButton->visible());
    EXPECT_TRUE(scene().startPracticeModeButton->visible());
    EXPECT_EQ(angle(), 0);
    saveScreenshot("moment-476-practice-screen");
    // The last count and the last kind stay on.
    choose("counterWeights1");
    choose("counterWeights2");
    choose("counterWeights3");
    choose("counterWeights4");
    EXPECT_EQ(scene().practiceModeSelectionView->exerciseChoice().counts, std::vector<int>{1});
    choose("weightType1");
    choose("weightType2");
    EXPECT_EQ(scene().practiceModeSelectionView->exerciseChoice().masses, std::vector<int>{1000});
    click(scene().backToInstructionModeButton);
    advance(0.1s);

    startRun("practiceMode1");
    ASSERT_TRUE(run());
    EXPECT_EQ(run()->mode(), PracticeModeInterface::Mode::Unlimited);
    // The field is shorter at its top by 57 than in instruction: 450 - 57 = 393 high and 40 + 57 =
    // 97 down, so its lower edge stays at 490.
    EXPECT_EQ(scene().toolPlayfield->fieldHeight(), 393);
    EXPECT_EQ(scene().toolPlayfield->y(), 97);
    EXPECT_TRUE(scene().topBar->visible());
    EXPECT_TRUE(scene().scoreView->visible());
    // The score card is centred on the menu bar and stands on its bottom edge.
    const QRectF card = scene().scoreView->getBounds(tool());
    EXPECT_NEAR(card.center().x(), ToolPlayFieldView::WIDTH / 2, 1);
    EXPECT_NEAR(card.bottom(), tool()->getFixedBounds().bottom(), 1);
    EXPECT_TRUE(scene().stopPracticeModeButton->visible());
    EXPECT_FALSE(scene().nextButton->buttonEnabled());
    // The raised pillar holds the arm level, so the 5 on one side leaves the angle at 0 until the
    // check.
    EXPECT_TRUE(scene().leftPillar->raised());
    const int left = exerciseKnob();
    ASSERT_GE(left, 0);
    EXPECT_EQ(lists().at(std::size_t(left)), std::vector<int>{5000});
    EXPECT_FALSE(knob(left)->childWeight->canBeMoved);
    EXPECT_EQ(scene().formulaViewLeft->answer(), "M (Nm) = ...");
    EXPECT_EQ(angle(), 0);
    // The left half is the exercise's.
    hang(1000, left == 0 ? 1 : 0);
    // The drop aimed at an empty knob, 1 if the exercise hangs on 0 and else 0, so a full stack
    // cannot be why the count stays at 1.
    EXPECT_EQ(weightCount(lists(), 0, HALF), 1);
    saveScreenshot("moment-476-exercise");

    balanceAndCheck();
    EXPECT_EQ(scene().scoreView->goodCount(), 1);
    EXPECT_FALSE(scene().leftPillar->raised());
    // With the pillar down, 0 now means real balance: a 5 on each side at the same place.
    EXPECT_EQ(angle(), 0);
    EXPECT_FALSE(scene().checkPractiseExerciseButton->buttonEnabled());
    EXPECT_TRUE(scene().nextButton->buttonEnabled());
    EXPECT_EQ(scene().formulaViewLeft->answer(), scene().formulaViewRight->answer());
    // Nothing is hung in the other four, so the lone 5 on the left tips the arm and they count as
    // wrong: 1 good and 4 wrong make five.
    for (int exercise = 2; exercise <= 5; ++exercise) {
        next();
        EXPECT_TRUE(tableWeight(1000)->canBeClicked);
        check();
        EXPECT_NE(angle(), 0);
    }
    EXPECT_EQ(scene().scoreView->wrongCount(), 4);
    saveScreenshot("moment-476-checked");
    next();
    EXPECT_TRUE(scene().finishView->visible());
    EXPECT_EQ(scene().finishView->rowCount(), 5);
    EXPECT_EQ(scene().toolPlayfield->fieldHeight(), 450);
    EXPECT_TRUE(scene().instructionModePracticeModeFinishButton->visible());
    saveScreenshot("moment-476-results");
    // Each row's moments stand either side of the sign, under the unit that they count in.
    EXPECT_TRUE(findByName("resultsHeading0"));
    for (int index = 0; index < scene().finishView->rowCount(); ++index) {
        const auto row = scene().finishView->row(index);
        const QRectF sign = row->find<Sprite>("sign")->getBounds(row);
        EXPECT_NEAR(row->find<Sprite>("leftMoment")->getBounds(row).right(), sign.left(), 12);
        EXPECT_NEAR(row->find<Sprite>("rightMoment")->getBounds(row).left(), sign.right(), 12);
    }

    // A wrong exercise opens with its correct answer on offer.
    click(scene().finishView->row(1));
    advance(0.1s);
    // Row 1 is the second exercise, counted from 0. It was checked without an answer, hence the
    // wrong colour and the button for the right answer.
    EXPECT_FALSE(scene().finishView->visible());
    EXPECT_TRUE(scene().toolPlayfield->wrongColor());
    EXPECT_TRUE(scene().showRightAnswerToggleButton->visible());
    EXPECT_TRUE(scene().backButtonPracticeMode->visible());
    EXPECT_NE(angle(), 0);
    EXPECT_EQ(run()->currentExaminatedQuestion(), 1);
    saveScreenshot("moment-476-review");
    click(scene().showRightAnswerToggleButton);
    advance(0.1s);
    // In this mode the right answer is the exercise mirrored: a 5 on knob 2 gets a 5 on knob 13,
    // and the arm stands level.
    EXPECT_EQ(lists(), mirrored(run()->exerciseResults().at(1).knobs));
    EXPECT_EQ(angle(), 0);
    EXPECT_EQ(scene().showRightAnswerToggleButton->text(), "Show your answer");
    for (const auto& weight : tool()->toolBuilder()->movingWeights())
        EXPECT_FALSE(weight->canBeMoved);
    // The arrows step through the run.
    click(scene().prevButton);
    advance(0.1s);
    EXPECT_EQ(run()->currentExaminatedQuestion(), 0);
    EXPECT_FALSE(scene().prevButton->buttonEnabled());
    EXPECT_FALSE(scene().toolPlayfield->wrongColor());
    EXPECT_FALSE(scene().showRightAnswerToggleButton->visible());
    // The button that led through the exercises now steps through the review: four steps take the
    // index from 0 to 4, the last of five.
    for (int step = 0; step < 4; ++step)
        next();
    EXPECT_EQ(run()->currentExaminatedQuestion(), 4);
    EXPECT_FALSE(scene().nextButton->buttonEnabled());
    click(scene().backButtonPracticeMode);
    advance(0.1s);
    EXPECT_TRUE(scene().finishView->visible());

    click(scene().instructionModePracticeModeFinishButton);
    advance(0.1s);
    EXPECT_FALSE(tool()->practiceModeController());
    EXPECT_EQ(scene().toolPlayfield->fieldHeight(), 450);
    EXPECT_TRUE(tool()->toolBuilder()->movingWeights().empty());
    EXPECT_TRUE(tableWeight(1000)->canBeClicked);
    EXPECT_TRUE(scene().setupButton->visible());
    // The screen's scale, "none" from the start, is now the menu's recorded choice.
    EXPECT_EQ(savedState()["settingscontroller"].toObject()["settings"].toObject()["labelindex"], 0);
    // The left half was closed to drops during the run. A 1 on knob 0, with nothing opposite, now
    // gives the full tilt of 10 to the left.
    hang(1000, 0);
    EXPECT_NEAR(angle(), -10, 1e-9);
}

TEST_F(MomentPractice, FewestWeightsJudgesByTheTrueLeastCount)
{
    QJsonArray left;
    // The index in the array is the knob, so empty knobs need an entry too. Knob 1 is at place 7,
    // and its 5 and 2 make 7 × 7 = 49.
    for (int knob = 0; knob < KNOBS; ++knob)
        left.append(knob == 1 ? QJsonArray{5000, 2000} : QJsonArray{});
    const QJsonObject exercise{{"knobs", left}};
    startFrom({{"version", 1},
               {"toolbuilder", QJsonObject{{"armview", QJsonObject{{"knobs", left}}}}},
               {"practiceModeControllerType", "least"},
               {"practiceModeController",
                QJsonObject{{"exerciseTodo", QJsonArray{exercise, exercise}}, {"currentExerciseChecked", false}}}});
    ASSERT_TRUE(run());
    EXPECT_EQ(run()->mode(), PracticeModeInterface::Mode::Least);
    EXPECT_TRUE(scene().leftPillar->raised());
    EXPECT_FALSE(knob(1)->childWeight->canBeMoved);
    // Moment 49: a 5 and a 2 at position 7 are the least.
    hang(5000, 14);
    hangUnder(2000, 14);
    check();
    EXPECT_EQ(scene().scoreView->goodCount(), 1);
    EXPECT_EQ(run()->exerciseResults().back().correctAmountOfWeights, 2);
    next();
    // Balanced with more weights than the least is wrong.
    hang(5000, 15);
    hang(1000, 8);
    check();
    EXPECT_EQ(scene().scoreView->wrongCount(), 1);
    next();
    click(scene().finishView->row(1));
    advance(0.1s);
    click(scene().showRightAnswerToggleButton);
    advance(0.1s);
    EXPECT_EQ(weightCount(lists(), HALF, KNOBS), 2);
    EXPECT_EQ(virtualMoment(lists(), EnumModel::RIGHT), 49);
}

TEST_F(MomentPractice, StopAsksAndStartOverDrawsAnew)
{
    start();
    startRun("practiceMode0");
    click(scene().stopPracticeModeButton);
    advance(0.1s);
    EXPECT_TRUE(ZdAlert::alertVisible());
    EXPECT_TRUE(shownTexts().contains("Do you want to stop practising?"));
    click(findByText("Start again"));
    advance(0.1s);
    ASSERT_TRUE(run());
    // Five exercises again, with the one on the arm still among them. The single weight on the
    // left shows that the choices made on the practice screen hold for the new run.
    EXPECT_EQ(run()->exerciseTodo().size(), 5U);
    EXPECT_EQ(weightCount(lists(), 0, HALF), 1);
    click(scene().stopPracticeModeButton);
    advance(0.1s);
    click(findByText("Stop"));
    advance(0.1s);
    // Stop leads to the practice screen and not to instruction, so the score has to go and the arm
    // to be emptied at this point.
    EXPECT_FALSE(run());
    EXPECT_TRUE(scene().practiceModeSelectionView->visible());
    EXPECT_FALSE(scene().scoreView->visible());
    EXPECT_TRUE(tool()->toolBuilder()->movingWeights().empty());
    click(scene().backToInstructionModeButton);
    advance(0.1s);
    EXPECT_EQ(scene().toolPlayfield->fieldHeight(), 450);
    EXPECT_EQ(scene().formulaViewLeft->y(), 10);
}

TEST_F(MomentPractice, ARunReopensAsItWasSaved)
{
    start();
    startRun("practiceMode1");
    const int left = exerciseKnob();
    hang(1000, 9, false);
    // The pieces are written in their order, and so are the keys of the run's piece.
    const QString text = unescape(Xml::parse(tool()->saveState()).child("savedData").attribute("data"));
    qsizetype at = -1;
    for (const char* key :
         {"version", "toolbuilder", "settingscontroller", "armController", "practiceModeController", "exerciseResults",
          "exerciseTodo", "currentExerciseChecked", "currentExaminatedQuestion", "finishViewVisible",
          "showRightAnswerToggleButtonAnswerVisible", "practiceModeControllerType", "practiceModeSettingsController"}) {
        // The key is looked for with its quotes and colon, so practiceModeController does not
        // match the longer practiceModeControllerType. The search starts behind the last hit, so a
        // key that is absent or too early gives -1 and fails.
        const qsizetype found = text.indexOf(QString("\"%1\":").arg(key), at + 1);
        EXPECT_GT(found, at) << key;
        // The larger value is kept because a failed search gives -1, and going back to it would
        // let later keys match from the start of the text.
        at = std::max(at, found);
    }
    host = reopen(host);
    advance(0.1s);
    ASSERT_TRUE(run());
    EXPECT_EQ(exerciseKnob(), left);
    EXPECT_FALSE(knob(left)->childWeight->canBeMoved);
    // Whether a weight can be moved depends on whose it is: the pupil's 1 stays free after
    // reopening, the exercise's 5 stays fixed.
    EXPECT_TRUE(knob(9)->childWeight->canBeMoved);
    EXPECT_TRUE(scene().checkPractiseExerciseButton->buttonEnabled());
    EXPECT_TRUE(scene().leftPillar->raised());
    EXPECT_EQ(angle(), 0);
    EXPECT_EQ(scene().formulaViewRight->answer(), "M (Nm) = ...");

    check();
    for (int exercise = 2; exercise <= 5; ++exercise) {
        next();
        check();
    }
    next();
    host = reopen(host);
    advance(0.1s);
    EXPECT_TRUE(scene().finishView->visible());
    EXPECT_EQ(scene().finishView->rowCount(), 5);

    // The practice screen opened from the results stays in front, with the run's score.
    click(scene().practiceModeFinishButton);
    advance(0.1s);
    host = reopen(host);
    advance(0.1s);
    EXPECT_TRUE(scene().practiceModeSelectionView->visible());
    EXPECT_FALSE(scene().finishView->visible());
    EXPECT_TRUE(scene().scoreView->visible());
    EXPECT_EQ(scene().scoreView->goodCount() + scene().scoreView->wrongCount(), 5);
}

TEST_F(MomentPractice, ADamagedRunFallsBackSafely)
{
    // A 1 on knob 2 stands at place 6, which gives the 6 saved as the correct moment.
    QJsonArray one;
    for (int knob = 0; knob < KNOBS; ++knob)
        one.append(knob == 2 ? QJsonArray{1000} : QJsonArray{});
    const QJsonObject result{{"knobs", one}, {"correctMomentAmount", 6}, {"userMomentAmount", 0}};
    startFrom({{"version", 1},
               {"practiceModeControllerType", "least"},
               {"practiceModeController", QJsonObject{{"exerciseResults", QJsonArray{result, result}},
                                                      {"currentExaminatedQuestion", 99},
                                                      {"currentExerciseChecked", true}}}});
    ASSERT_TRUE(run());
    // Two results make 0 and 1 the valid indexes, so the saved 99 comes down to the last one.
    EXPECT_EQ(run()->currentExaminatedQuestion(), 1);
    EXPECT_TRUE(scene().backButtonPracticeMode->visible());
    // Reopened in its review, the run steps back with the previous arrow.
    EXPECT_TRUE(scene().prevButton->visible());
    EXPECT_TRUE(scene().prevButton->buttonEnabled());
    EXPECT_FALSE(scene().nextButton->buttonEnabled());

    startFrom({{"version", 1},
               {"practiceModeControllerType", "balanced"},
               {"practiceModeController", QJsonObject{{"exerciseTodo", QJsonArray{result}}}}});
    // The type "balanced" gives no run, so the saved exercise is dropped and the tool opens in
    // instruction with its full field height.
    EXPECT_FALSE(run());
    EXPECT_TRUE(scene().newButton->visible());
    EXPECT_EQ(scene().toolPlayfield->fieldHeight(), 450);

    // The saved ticks choose nothing usable: the five counts are off, the sixth entry lies past
    // them, and both kinds named are off. The screen falls back to one weight of 1.
    startFrom(
        {{"version", 1},
         {"practiceModeSettingsController",
          QJsonObject{{"practiceModeSettingsView", QJsonObject{{"visible", true},
                                                               {"numberOfCounterWeightsCheckboxCheckedStatus",
                                                                QJsonArray{false, false, false, false, false, true}},
                                                               {"weightTypeOneCheckboxBlockCheckedStatus", false},
                                                               {"weightTypeTwoCheckboxBlockCheckedStatus", false}}}}}});
    EXPECT_TRUE(scene().practiceModeSelectionView->visible());
    EXPECT_EQ(scene().practiceModeSelectionView->exerciseChoice().counts, std::vector<int>{1});
    EXPECT_EQ(scene().practiceModeSelectionView->exerciseChoice().masses, std::vector<int>{1000});
}

TEST_F(MomentPractice, PrimaryPupilsPractiseInPlaces)
{
    start("EDUP");
    startRun("practiceMode1");
    EXPECT_EQ(scene().formulaViewLeft->answer(), "Weight × place = ...");
    balanceAndCheck();
    const auto& result = run()->exerciseResults().back();
    EXPECT_EQ(result.correctMomentAmount, result.userMomentAmount);
    // Primary results count in weight times place, as virtualMoment does: a 5 at place 3 is 15. An
    // amount that was not set becomes 0 here and fails, since one 5 makes at least 5.
    EXPECT_EQ(result.correctMomentAmount.value_or(0), virtualMoment(result.knobs, EnumModel::LEFT));
    saveScreenshot("moment-476-primary-checked");
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

TEST_F(MomentPractice, TheScreensReadInGermanForBothGroups)
{
    // The locale is set before start because signInAs keeps the chosen one and puts it back after
    // signing in.
    UserConfig::locale = "de_DE";
    for (const QString group : {"VO", "EDUP"}) {
        start(group);
        // 2 × 9.806 × 1.25 = 24.515, which goes up at the half to 24.52. Primary education reads
        // places instead, so the number is checked for VO alone.
        hang(2000, 3);
        // 2 kg at 1.25 m, with the German decimal comma.
        if (group == "VO")
            EXPECT_TRUE(scene().formulaViewLeft->answer().endsWith("= 24,52"))
                << scene().formulaViewLeft->answer().toStdString();
        click(scene().setupButton);
        advance(0.7s);
        EXPECT_EQ(shownTexts().filter(LanguageObject::MISSING_MARKER).join(' '), "");
        saveScreenshot("moment-476-de-settings-" + group);
        click(scene().setupButton);
        advance(0.7s);
        click(scene().practiceModeButton);
        advance(0.1s);
        saveScreenshot("moment-476-de-practice-" + group);
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
