/*
 * Switches the tool between instruction, practice settings, exercises, results and review, and
 * hands the practice buttons on to the current run. showControls() sets the visibility of most
 * controls for a state, and its callers adjust the rest afterwards. The run is stored in the tool,
 * and endRun() has to release an old one before another takes its place. The options exist twice,
 * in the instruction menu and on the practice screen, and are copied one way when the screen opens
 * and back when a run starts or the screen closes.
 */
#include "tools/moment/Controllers/PracticeModeSettingsController.h"

#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/ModeController.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/FinishView.h"
#include "tools/moment/Views/PracticeModeSettingsView.h"
#include "tools/moment/Views/ScaleViews.h"
#include "tools/moment/Views/SettingsMenuView.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/alerts/ZdAlertOptionsModel.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdCheckboxBlock.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"
#include "widgets/ui/windows/ZdSlideout.h"

namespace vistrel::moment {

PracticeModeSettingsController::PracticeModeSettingsController(const Ref<MomentDocClass_476>& tool) : _tool(tool) {}

// Shows the controls of one state and hides those of the others. The previous button is not among
// them, so the methods that need it set it themselves.
void PracticeModeSettingsController::showControls(State state)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    const bool instruction = state == State::Instruction, settings = state == State::Settings;
    const bool exercise = state == State::Exercise, results = state == State::Results, review = state == State::Review;
    s.newButton->setVisible(instruction);
    s.setupButton->setVisible(instruction);
    s.practiceModeButton->setVisible(instruction);
    s.practiceModeSelectionView->setVisible(settings);
    s.backToInstructionModeButton->setVisible(settings);
    s.startPracticeModeButton->setVisible(settings);
    s.stopPracticeModeButton->setVisible(exercise);
    s.checkPractiseExerciseButton->setVisible(exercise);
    s.topBar->setVisible(exercise || review);
    // The settings leave the score view as it was, which is why stop() hides it itself.
    if (!settings)
        s.scoreView->setVisible(!instruction);
    s.finishView->setVisible(results);
    s.instructionModePracticeModeFinishButton->setVisible(results);
    s.practiceModeFinishButton->setVisible(results);
    s.backButtonPracticeMode->setVisible(review);
    // In a review the toggle depends on whether the answer was wrong, so it is only hidden here
    // and the code that opens the question decides whether it shows.
    if (!review)
        s.showRightAnswerToggleButton->setVisible(false);
    // The slide-out belongs to the instruction menu and must not stay open over another state.
    if (!instruction && s.settingsMenuView->settingsSlideOut()->isOpen())
        s.settingsMenuView->settingsSlideOut()->closeSlide();
}

void PracticeModeSettingsController::showExerciseControls()
{
    showControls(State::Exercise);
}

void PracticeModeSettingsController::showReviewControls()
{
    showControls(State::Review);
}

void PracticeModeSettingsController::copyMenuIntoScreen()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    const auto screen = s.practiceModeSelectionView;
    const auto menu = s.settingsMenuView;
    screen->setUnit(tool->weightController()->weightPostfix(), false);
    // The unit and force options are optional on either side, so they are copied only where both
    // views have them.
    if (menu->settingsMenuWeightUnitRadioGroup() && screen->weightUnitRadioGroup())
        screen->weightUnitRadioGroup()->selectItem(menu->settingsMenuWeightUnitRadioGroup()->selectedId());
    screen->weightCheckboxBlock()->setSelected(menu->weightCheckbox()->selected());
    if (menu->forceCheckbox() && screen->forceCheckboxBlock())
        screen->forceCheckboxBlock()->setSelected(menu->forceCheckbox()->selected());
    screen->formulaCheckboxBlock()->setSelected(menu->formulaCheckbox()->selected());
    // An id of -1 means that nothing is selected; the screen then keeps its own choice.
    if (menu->settingsMenuLabelRadioGroup()->selectedId() != -1)
        screen->labelsRadioGroup()->selectItem(menu->settingsMenuLabelRadioGroup()->selectedId());
    screen->markChoices();
}

void PracticeModeSettingsController::copyScreenIntoMenu()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    const auto screen = s.practiceModeSelectionView;
    const auto menu = s.settingsMenuView;
    if (screen->labelsRadioGroup()->selectedId() != -1)
        menu->settingsMenuLabelRadioGroup()->selectItem(screen->labelsRadioGroup()->selectedId());
    menu->weightCheckbox()->setSelected(screen->weightCheckboxBlock()->selected());
    // If the screen has no force option, the menu's checkbox is switched off, not left as it was.
    if (menu->forceCheckbox())
        menu->forceCheckbox()->setSelected(screen->forceCheckboxBlock() && screen->forceCheckboxBlock()->selected());
    menu->formulaCheckbox()->setSelected(screen->formulaCheckboxBlock()->selected());
    const auto settings = tool->settingsController();
    // The handlers run after all three checkboxes are set, so they work with the complete new
    // choice.
    settings->weightCheckboxChanged();
    settings->formulaCheckboxChanged();
    settings->forceCheckboxChanged();
    if (screen->weightUnitRadioGroup() && screen->weightUnitRadioGroup()->selectedId() != -1 &&
        menu->settingsMenuWeightUnitRadioGroup())
        menu->settingsMenuWeightUnitRadioGroup()->selectItem(screen->weightUnitRadioGroup()->selectedId());
    menu->markChoices();
}

void PracticeModeSettingsController::endRun()
{
    const Ref<MomentDocClass_476> tool = _tool;
    // Without a run this does nothing, so callers need no check of their own. stop() comes first
    // because it makes the table's weights clickable again, and the tool lets go of the run last.
    if (const auto run = tool->practiceModeController()) {
        run->stop();
        run->destroy();
        tool->setPracticeModeController(nullptr);
    }
}

Ref<PracticeModeInterface> PracticeModeSettingsController::makeRun() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto screen = tool->toolBuilder()->scene().practiceModeSelectionView;
    // Id 1 picks the unlimited mode. Any other id, also that of an empty selection, gives the
    // least-weights mode.
    if (screen->modeRadioGroup()->selectedId() == 1)
        return make<UnlimitedModeController>(tool);
    return make<LeastModeController>(tool);
}

void PracticeModeSettingsController::openPracticeModeSettings()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    showControls(State::Settings);
    // showControls() does not cover this button, which could still be visible from a review.
    s.prevButton->setVisible(false);
    tool->armController()->stopAnimationAndBalanceBar();
    s.toolPlayfield->setNormalColor();
    // The menu's options overwrite those on the screen each time it opens, so values to be
    // restored have to be loaded after this call.
    copyMenuIntoScreen();
}

void PracticeModeSettingsController::closePracticeModeSettingsOrFinishView()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    showControls(State::Instruction);
    s.toolPlayfield->setNormalColor();
    s.toolPlayfield->toInstructionMode();
    s.leftPillar->hide(false);
    s.rightPillar->hide(false);
    // The run ends before the balance is cleared and the options go back to the menu, so none of
    // this happens with a run in place.
    endRun();
    tool->settingsController()->clearBalance();
    copyScreenIntoMenu();
}

void PracticeModeSettingsController::start()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    s.toolPlayfield->toPracticeMode();
    s.toolPlayfield->setNormalColor();
    showControls(State::Exercise);
    // A run left over from before is stopped while it is still the tool's current one; after the
    // next lines it could no longer be reached here.
    endRun();
    const auto run = makeRun();
    tool->setPracticeModeController(run);
    // The chosen options are applied before the run starts, because its first exercise asks the
    // settings whether labels and formulas are on.
    copyScreenIntoMenu();
    run->start();
}

// Starts a new run with the mode now selected on the screen. Unlike start() it copies no options
// and does not call showControls(), so the two review buttons are hidden by hand.
void PracticeModeSettingsController::restartPracticeMode()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    tool->settingsController()->clearBalance();
    endRun();
    s.backButtonPracticeMode->setVisible(false);
    s.showRightAnswerToggleButton->setVisible(false);
    const auto run = makeRun();
    tool->setPracticeModeController(run);
    run->start();
}

void PracticeModeSettingsController::next()
{
    const Ref<MomentDocClass_476> tool = _tool;
    // The toggle goes back before the run moves on, since the question opened next starts with the
    // user's own answer.
    resetCorrectAnswerButton();
    if (const auto run = tool->practiceModeController())
        run->next();
}

void PracticeModeSettingsController::previous()
{
    const Ref<MomentDocClass_476> tool = _tool;
    resetCorrectAnswerButton();
    if (const auto run = tool->practiceModeController())
        run->previous();
}

void PracticeModeSettingsController::check()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (const auto run = tool->practiceModeController())
        run->check();
}

void PracticeModeSettingsController::stopPrompt()
{
    // Only the alert is opened here; the run goes on unchanged until stop() is called.
    const Ref<MomentDocClass_476> tool = _tool;
    ZdAlert::show(tool->toolBuilder()->scene().stopPractiseModeAlert);
}

// Gives up the run and returns to the settings, not to instruction mode. The run is ended before
// the settings open, so the screen never shows with a run still in place.
void PracticeModeSettingsController::stop()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    s.toolPlayfield->setNormalColor();
    s.toolPlayfield->toInstructionMode();
    tool->settingsController()->clearBalance();
    endRun();
    s.leftPillar->hide(false);
    s.rightPillar->hide(false);
    tool->armController()->stopAnimationAndBalanceBar();
    // Needed because the settings state leaves the score view's visibility alone.
    s.scoreView->setVisible(false);
    openPracticeModeSettings();
}

void PracticeModeSettingsController::counterWeightCheckboxClicked()
{
    const Ref<MomentDocClass_476> tool = _tool;
    tool->toolBuilder()->scene().practiceModeSelectionView->keepOneOn();
}

// Both kinds of checkbox follow the same rule on the screen, so this shares the other handler.
void PracticeModeSettingsController::weightTypeCheckboxClicked()
{
    counterWeightCheckboxClicked();
}

void PracticeModeSettingsController::weightUnitChanged()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    const auto screen = s.practiceModeSelectionView;
    if (!screen || !screen->weightUnitRadioGroup())
        return;
    screen->markChoices();
    // Id 1 is pounds; any other id, including no selection, gives kilograms.
    const QString unit = screen->weightUnitRadioGroup()->selectedId() == 1 ? "lb" : "kg";
    tool->weightController()->setWeightPostfix(unit);
    screen->setUnit(unit);
    s.settingsMenuView->setWeightText(unit);
    // The calculation comes after the new postfix is set, because the arm's reading() looks at it
    // to choose the moments for the readouts.
    tool->armController()->calculateMoments();
}

// Called by the run with its own results. The playfield returns to its instruction look, but the
// run stays in the tool, so that a question can still be opened for review.
void PracticeModeSettingsController::showResults(const std::vector<ExerciseDataModel>& finishData,
                                                 PracticeModeInterface::Mode mode)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    s.toolPlayfield->toInstructionMode();
    showControls(State::Results);
    s.toolPlayfield->setNormalColor();
    s.finishView->buildView(finishData, mode);
}

void PracticeModeSettingsController::modeControllerShowResults()
{
    const Ref<MomentDocClass_476> tool = _tool;
    tool->toolBuilder()->scene().toolPlayfield->setNormalColor();
    // Goes through the run, which holds the results: it sets its index to the last one and then
    // calls showResults() of this controller.
    if (const auto run = tool->practiceModeController())
        run->showResults();
}

// Opens one question from the results. The exercise supplies the weights and the index tells the
// run where it is, so both must mean the same question.
void PracticeModeSettingsController::goToExercise(const ExerciseDataModel& exercise, int index,
                                                  PracticeModeInterface::Mode mode)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    const auto run = tool->practiceModeController();
    if (!run)
        return;
    s.toolPlayfield->toPracticeMode();
    tool->settingsController()->clearBalance();
    s.armView->loadState(exercise.knobs, false, false);
    // Sets the angle without an animation, as the answer has been judged already.
    tool->armController()->rotateToCalculatedPosition();
    showControls(State::Review);
    s.prevButton->setVisible(true);
    // The run limits the index to its results and sets the arrows, so the previous button made
    // visible above may still be disabled at the first question.
    run->setCurrentExaminatedQuestion(index);
    resetCorrectAnswerButton();
    const bool good = exercise.good(mode == PracticeModeInterface::Mode::Least);
    if (good)
        s.toolPlayfield->setNormalColor();
    else
        s.toolPlayfield->setWrongColor();
    // Comes after showControls(), which leaves the toggle undecided for a review.
    s.showRightAnswerToggleButton->setVisible(!good);
    const auto settings = tool->settingsController();
    if (settings->weightLabelsShown())
        settings->weightCheckboxChanged();
    if (settings->formulasShown())
        settings->formulaCheckboxChanged();
}

void PracticeModeSettingsController::toggleCorrectAnswer()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto run = tool->practiceModeController();
    if (!run)
        return;
    const auto& button = tool->toolBuilder()->scene().showRightAnswerToggleButton;
    // _answerVisible means that the correct answer hangs on the arm. The label names the other
    // answer, the one that the next press brings.
    if (_answerVisible) {
        button->setLabelText(tool->text("viewCorrectAnswer"));
        run->viewUserAnswer();
    } else {
        button->setLabelText(tool->text("viewYourAnswer"));
        run->viewCorrectAnswer();
    }
    _answerVisible = !_answerVisible;
}

// Resets the flag and the label but hangs nothing; the callers put the user's answer on the arm
// themselves.
void PracticeModeSettingsController::resetCorrectAnswerButton()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (!tool->practiceModeController())
        return;
    _answerVisible = false;
    tool->toolBuilder()->scene().showRightAnswerToggleButton->setLabelText(tool->text("viewCorrectAnswer"));
}

void PracticeModeSettingsController::restoreAnswerToggle(bool correctShown)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto run = tool->practiceModeController();
    if (!run)
        return;
    // The saved value is set directly instead of going through toggleCorrectAnswer(), which would
    // reverse whatever the flag holds now.
    _answerVisible = correctShown;
    tool->toolBuilder()->scene().showRightAnswerToggleButton->setLabelText(
        tool->text(correctShown ? "viewYourAnswer" : "viewCorrectAnswer"));
    const auto mode = run.as<ModeController>();
    // With no question under review, or with the results on top, only the flag and the label are
    // restored and the arm is left alone.
    if (!mode || mode->currentExaminatedQuestion() < 0 || tool->toolBuilder()->scene().finishView->visible())
        return;
    if (correctShown)
        run->viewCorrectAnswer();
    else
        run->viewUserAnswer();
}

QJsonObject PracticeModeSettingsController::saveState() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    // Holds the settings screen and the score only; the exercises and answers are saved by the
    // run's own saveState().
    return {{"practiceModeSettingsView", s.practiceModeSelectionView->saveState()},
            {"goodWrongCounter", s.scoreView->saveState()}};
}

void PracticeModeSettingsController::loadState(const QJsonObject& data)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& s = tool->toolBuilder()->scene();
    if (data["practiceModeSettingsView"].isObject()) {
        const QJsonObject screen = data["practiceModeSettingsView"].toObject();
        // Opening copies the menu's options into the screen, so it has to come before the saved
        // ones are loaded or it would overwrite them.
        if (screen["visible"].toBool())
            openPracticeModeSettings();
        s.practiceModeSelectionView->loadState(screen);
    }
    if (data["goodWrongCounter"].isObject())
        s.scoreView->loadState(data["goodWrongCounter"].toObject());
}

} // namespace vistrel::moment
