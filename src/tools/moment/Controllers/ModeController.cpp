/*
 * Runs a practice series from the drawing of its exercises to the review of the answers. Exercises
 * wait in _exerciseTodo, whose front is the one on the arm; check() takes it off and adds the
 * judged answer to _exerciseResults. Once the to-do list is empty, next() and previous() step
 * through the results instead. The index of the question under review is -1 until the results are
 * first shown. The subclasses supply the judging and the correct answer, and the arm controller
 * supplies the moments, which must be computed before check() reads them.
 */
#include "tools/moment/Controllers/ModeController.h"

#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/PracticeModeSettingsController.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/FinishView.h"
#include "tools/moment/Views/PracticeModeSettingsView.h"
#include "tools/moment/Views/ScaleViews.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "tools/moment/Views/WeightView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/practice/ZdCounterView.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

#include <QJsonArray>

namespace vistrel::moment {

ModeController::ModeController(const Ref<MomentDocClass_476>& tool) : _tool(tool) {}

void ModeController::start()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    _exerciseTodo.clear();
    _exerciseResults.clear();
    // With -1 next() opens the results after the last exercise; an old index would send it
    // straight into the review.
    _currentExaminatedQuestion = -1;
    const auto view = scene.practiceModeSelectionView;
    const int count = view->numberOfExercises();
    const ExerciseChoice choice = view->exerciseChoice();
    // The whole run is drawn at once, so the total is known for the score view and saveState() can
    // store what is still to come.
    for (int exercise = 0; exercise < count; ++exercise)
        _exerciseTodo.push_back({.knobs = drawExercise(choice)});
    scene.scoreView->reset();
    scene.scoreView->setTodoCount(QString::number(count));
    // next() finds the filled list and shows its first exercise. With a count of 0 it finds both
    // lists empty and returns.
    next();
}

void ModeController::stop()
{
    hideTableWeights(true);
}

// The flag is passed on as it is: true makes the table's weights clickable, false blocks them.
// Their visibility is not touched.
void ModeController::hideTableWeights(bool clickable)
{
    const Ref<MomentDocClass_476> tool = _tool;
    for (const auto& weight : tool->toolBuilder()->scene().weightViewsInventory)
        weight->canBeClicked = clickable;
}

// The balance is cleared before the lists are loaded, so that one answer is not laid over another.
// The callers then set the arm's angle and call reapplyDisplay().
void ModeController::hang(const KnobLists& lists, bool canBeMoved)
{
    const Ref<MomentDocClass_476> tool = _tool;
    tool->settingsController()->clearBalance();
    tool->toolBuilder()->scene().armView->loadState(lists, false, canBeMoved);
}

// Runs the label and formula handlers again for the load now on the arm. An option that is off is
// skipped.
void ModeController::reapplyDisplay()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto settings = tool->settingsController();
    if (settings->weightLabelsShown())
        settings->weightCheckboxChanged();
    if (settings->formulasShown())
        settings->formulaCheckboxChanged();
}

void ModeController::next()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    // As long as exercises are left, next() shows the front one, whatever the review index says.
    if (!_exerciseTodo.empty())
        return showExercise();
    if (_exerciseResults.empty())
        return;
    if (_currentExaminatedQuestion == -1) {
        showResults();
        scene.prevButton->setButtonEnabled(true);
        scene.prevButton->setVisible(true);
        return;
    }
    const int last = int(_exerciseResults.size()) - 1;
    // Past the last question the results come back. With 3 results, index 1 goes to 2 and shows
    // that question; from 2 the index stays 2 and the results open.
    if (_currentExaminatedQuestion + 1 > last) {
        scene.nextButton->setButtonEnabled(false);
        _currentExaminatedQuestion = last;
        showResults();
    } else {
        ++_currentExaminatedQuestion;
        showReview(_currentExaminatedQuestion);
    }
    setArrows();
}

void ModeController::setArrows()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    const int last = int(_exerciseResults.size()) - 1;
    // The index counts from 0 and the display from 1. With 5 results, index 0 shows "1" and allows
    // only next, and index 4 shows "5" and allows only previous.
    scene.scoreView->setCurrentCount(QString::number(_currentExaminatedQuestion + 1));
    scene.nextButton->setButtonEnabled(_currentExaminatedQuestion < last);
    scene.prevButton->setButtonEnabled(_currentExaminatedQuestion > 0);
}

void ModeController::showExercise()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    scene.toolPlayfield->setNormalColor();
    _currentExerciseChecked = false;
    scene.nextButton->setButtonEnabled(false);
    scene.checkPractiseExerciseButton->setButtonEnabled(true);
    tool->settingsController()->clearBalance();
    // The pillars stay up while the exercise is open; check() hides them just before the arm
    // turns.
    scene.leftPillar->show(false);
    scene.rightPillar->show(false);
    const auto arm = tool->armController();
    // The arrow lengths would show the forces before the answer is checked. The arrows are
    // therefore switched off, and the choice is kept for check() to restore.
    _showForceArrows = arm->showForceArrows();
    arm->setShowForceArrows(false);
    // The exercise stays at the front of the list until check() removes it, so a saved run still
    // contains the open one.
    scene.armView->loadState(_exerciseTodo.front().knobs, false, false);
    // The readouts stay open until check() has the moments computed and written.
    const QString open = tool->toolBuilder()->momentUnitText() + " = ...";
    scene.formulaViewLeft->setAnswer(open);
    scene.formulaViewRight->setAnswer(open);
    // The open exercise is not among the results yet: after 2 checked ones this shows "3".
    scene.scoreView->setCurrentCount(QString::number(_exerciseResults.size() + 1));
    reapplyDisplay();
    hideTableWeights(true);
    for (const auto& weight : tool->toolBuilder()->movingWeights())
        weight->canShowInfo = false;
}

void ModeController::check()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    // After a check the front of the list is already the next exercise, which has not been shown.
    // A second press must not judge and remove it.
    if (_exerciseTodo.empty() || _currentExerciseChecked)
        return;
    scene.checkPractiseExerciseButton->setButtonEnabled(false);
    scene.leftPillar->hide();
    scene.rightPillar->hide();
    const auto arm = tool->armController();
    // The exchange restores the arrows once and resets the kept choice. It comes before the
    // animation, whose plumb() then draws them.
    if (std::exchange(_showForceArrows, false))
        arm->setShowForceArrows(true);
    arm->requestAnimation();
    // The answer is read from the arm as it hangs now, since the entry in the to-do list holds the
    // exercise as it was drawn.
    ExerciseDataModel result{.knobs = scene.armView->lists()};
    _exerciseTodo.erase(_exerciseTodo.begin());
    _currentExerciseChecked = true;
    for (const auto& weight : tool->toolBuilder()->movingWeights()) {
        weight->canBeMoved = false;
        weight->canShowInfo = true;
    }
    hideTableWeights(false);
    const MomentModel& model = arm->momentModel();
    // Unlike ArmController::reading(), this ignores the label index, so outside the primary
    // variant the stored moments follow the weight unit even when the readouts show virtual ones.
    const Reading reading = MomentDocClass_476::primary()                       ? Reading::Virtual
                            : tool->weightController()->weightPostfix() == "lb" ? Reading::Pounds
                                                                                : Reading::Kilograms;
    const auto total = [&](bool left) {
        switch (reading) {
        case Reading::Virtual:
            return left ? model.leftTotalVirtualMoment : model.rightTotalVirtualMoment;
        case Reading::Pounds:
            return left ? model.leftTotalMomentFromPounds : model.rightTotalMomentFromPounds;
        // Kilograms leaves the switch and takes the return below it.
        case Reading::Kilograms:
            break;
        }
        return left ? model.leftTotalMoment : model.rightTotalMoment;
    };
    // The left half carries the given load, so its moment is the one to match; the right half is
    // the user's answer.
    result.correctMomentAmount = UtilsController::trimNumber(total(true), 2);
    result.userMomentAmount = UtilsController::trimNumber(total(false), 2);
    // The mode adds its figures first, so that they are in the result when good() rates it.
    judge(result);
    if (result.good(mode() == Mode::Least))
        scene.scoreView->increaseGoodCount(false);
    else
        scene.scoreView->increaseWrongCount(false);
    _exerciseResults.push_back(std::move(result));
    scene.nextButton->setButtonEnabled(true);
}

void ModeController::showResults()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (_exerciseResults.empty())
        return;
    // The index goes to the last result, which also ends the -1 state that next() tests.
    _currentExaminatedQuestion = int(_exerciseResults.size()) - 1;
    tool->practiceModeSettingsController()->showResults(_exerciseResults, mode());
}

void ModeController::setCurrentExaminatedQuestion(int index)
{
    if (_exerciseResults.empty())
        return;
    // With 4 results, 9 becomes 3 and -2 becomes 0. The empty case has to return first, because
    // clamp needs an upper bound that is not below the lower one.
    _currentExaminatedQuestion = std::clamp(index, 0, int(_exerciseResults.size()) - 1);
    setArrows();
}

// The index must lie within the results, as at() throws otherwise. The weights are hung fixed, so
// a review cannot change the answer.
void ModeController::showReview(int index)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    const auto& result = _exerciseResults.at(std::size_t(index));
    hang(result.knobs, false);
    tool->armController()->rotateToCalculatedPosition();
    reapplyDisplay();
    const bool good = result.good(mode() == Mode::Least);
    if (good)
        scene.toolPlayfield->setNormalColor();
    else
        scene.toolPlayfield->setWrongColor();
    // A good answer has no other answer to compare with, so the toggle appears for wrong ones
    // only.
    scene.showRightAnswerToggleButton->setVisible(!good);
}

void ModeController::previous()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    // During the exercises there is no way back; the button is hidden and next() shows it again
    // with the results.
    if (!_exerciseTodo.empty()) {
        scene.prevButton->setVisible(false);
        scene.prevButton->setButtonEnabled(false);
        return;
    }
    if (_exerciseResults.empty())
        return;
    _currentExaminatedQuestion = std::max(0, _currentExaminatedQuestion - 1);
    showReview(_currentExaminatedQuestion);
    setArrows();
    // setArrows() turns next off at the last question. With a single result the index is 0 and
    // also the last, so this line is what lets next() lead back to the results.
    scene.nextButton->setButtonEnabled(true);
}

void ModeController::viewCorrectAnswer()
{
    const Ref<MomentDocClass_476> tool = _tool;
    // The index is -1 until the results have been shown, and there is no answer to hang then.
    if (_currentExaminatedQuestion < 0 || _currentExaminatedQuestion >= int(_exerciseResults.size()))
        return;
    // The answer is worked out anew from the stored result, which stays unchanged, so
    // viewUserAnswer() can hang the user's weights again.
    hang(correctAnswer(_exerciseResults.at(std::size_t(_currentExaminatedQuestion))), false);
    tool->armController()->rotateToCalculatedPosition();
    reapplyDisplay();
}

void ModeController::viewUserAnswer()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (_currentExaminatedQuestion < 0 || _currentExaminatedQuestion >= int(_exerciseResults.size()))
        return;
    hang(_exerciseResults.at(std::size_t(_currentExaminatedQuestion)).knobs, false);
    tool->armController()->rotateToCalculatedPosition();
    reapplyDisplay();
}

QJsonObject ModeController::saveState() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    QJsonArray results, todo;
    for (const auto& result : _exerciseResults)
        results.append(result.saveState());
    for (const auto& exercise : _exerciseTodo)
        todo.append(exercise.saveState());
    const auto& scene = tool->toolBuilder()->scene();
    // Besides the run itself this keeps what the user was looking at, the results or one of the
    // two answers, and the arrow choice put aside by an open exercise.
    return {{"exerciseResults", results},
            {"exerciseTodo", todo},
            {"currentExerciseChecked", _currentExerciseChecked},
            {"currentExaminatedQuestion", _currentExaminatedQuestion},
            {"finishViewVisible", scene.finishView && scene.finishView->visible()},
            {"showRightAnswerToggleButtonAnswerVisible",
             tool->practiceModeSettingsController()->showRightAnswerToggleButtonAnswerVisible()},
            {"showForceArrows", _showForceArrows}};
}

// Hangs no weights for a run still in its exercises, but sets flags on those in movingWeights().
// The arm's own state must therefore be loaded before this.
void ModeController::loadState(const QJsonObject& state)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    _exerciseTodo.clear();
    _exerciseResults.clear();
    scene.toolPlayfield->toPracticeMode();
    tool->practiceModeSettingsController()->showExerciseControls();
    // A saved run holds at most the longest run that can be chosen.
    constexpr int MOST = 25;
    for (const auto& result : state["exerciseResults"].toArray()) {
        if (int(_exerciseResults.size()) < MOST)
            _exerciseResults.push_back(ExerciseDataModel::fromState(result));
    }
    for (const auto& exercise : state["exerciseTodo"].toArray()) {
        // The results fill the limit first: with 20 results and 10 exercises to do, 5 of the
        // exercises are kept.
        if (int(_exerciseResults.size() + _exerciseTodo.size()) < MOST)
            _exerciseTodo.push_back(ExerciseDataModel::fromState(exercise));
    }
    scene.scoreView->setTodoCount(QString::number(_exerciseResults.size() + _exerciseTodo.size()));
    _showForceArrows = state["showForceArrows"].toBool();
    // With nothing left to do there is no exercise to check, so the run counts as checked whatever
    // the state says.
    _currentExerciseChecked = state["currentExerciseChecked"].toBool() || _exerciseTodo.empty();
    if (_currentExerciseChecked) {
        scene.checkPractiseExerciseButton->setButtonEnabled(false);
        scene.nextButton->setButtonEnabled(!_exerciseResults.empty());
        tool->armController()->requestAnimation();
        for (const auto& weight : tool->toolBuilder()->movingWeights())
            weight->canBeMoved = false;
        hideTableWeights(false);
        scene.scoreView->setCurrentCount(QString::number(_exerciseResults.size()));
        scene.leftPillar->hide(false);
        scene.rightPillar->hide(false);
    } else {
        scene.checkPractiseExerciseButton->setButtonEnabled(true);
        scene.nextButton->setButtonEnabled(false);
        for (const auto& weight : tool->toolBuilder()->movingWeights()) {
            // Knobs below HALF carry the given load, which stays fixed. The weights of the user's
            // half can still be moved.
            if (weight->knob >= 0 && weight->knob < HALF) {
                weight->canBeMoved = false;
                weight->canShowInfo = false;
            }
        }
        // The calculation writes the moments into both readouts, so the open text has to be set
        // after it.
        tool->armController()->calculateMoments();
        const QString open = tool->toolBuilder()->momentUnitText() + " = ...";
        scene.formulaViewLeft->setAnswer(open);
        scene.formulaViewRight->setAnswer(open);
        scene.scoreView->setCurrentCount(QString::number(_exerciseResults.size() + 1));
        scene.leftPillar->show(false);
        scene.rightPillar->show(false);
    }
    // A missing index reads as -1, which means that the run had not reached its results.
    const int index = state["currentExaminatedQuestion"].toInt(-1);
    if (index >= 0 && !_exerciseResults.empty() && _exerciseTodo.empty()) {
        // A run that was in its results or review.
        _currentExaminatedQuestion = std::min(index, int(_exerciseResults.size()) - 1);
        setArrows();
        tool->practiceModeSettingsController()->showReviewControls();
        scene.prevButton->setVisible(true);
        showReview(_currentExaminatedQuestion);
        // The results come last, because their controls replace those of the review and the index
        // moves to the last result.
        if (state["finishViewVisible"].toBool())
            showResults();
    } else {
        reapplyDisplay();
    }
    // The toggle is restored at the end because it looks at the index and at whether the results
    // are visible, both settled above.
    if (state.contains("showRightAnswerToggleButtonAnswerVisible"))
        tool->practiceModeSettingsController()->restoreAnswerToggle(
            state["showRightAnswerToggleButtonAnswerVisible"].toBool());
}

void ModeController::destroy()
{
    _exerciseTodo.clear();
    _exerciseResults.clear();
}

// Works out the fewest weights that match the left half's virtual moment and counts those the user
// hung on the right half. Without a solution the correct count is 0 and no example is stored.
void LeastModeController::judge(ExerciseDataModel& result) const
{
    const int moment = virtualMoment(result.knobs, EnumModel::LEFT);
    const auto least = leastWeights(moment);
    result.correctAmountOfWeights = least ? least->count : 0;
    result.userAmountOfWeights = weightCount(result.knobs, HALF, KNOBS);
    if (least)
        result.correctExampleKnobs = least->solution;
}

KnobLists LeastModeController::correctAnswer(const ExerciseDataModel& result) const
{
    KnobLists answer;
    if (const auto least = leastWeights(virtualMoment(result.knobs, EnumModel::LEFT)))
        answer = least->solution;
    // The solution supplies the right half only; the left half is overwritten with the weights of
    // the exercise. Without a solution the right half stays empty.
    for (int knob = 0; knob < HALF; ++knob)
        answer.at(std::size_t(knob)) = result.knobs.at(std::size_t(knob));
    return answer;
}

} // namespace vistrel::moment
