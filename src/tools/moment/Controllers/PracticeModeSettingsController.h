#pragma once

#include "tools/moment/Interfaces/PracticeModeInterface.h"

#include <QJsonObject>

namespace vistrel {

class MomentDocClass_476;

namespace moment {

struct ExerciseDataModel;

/// Moves the balance between instruction, the practice screen, a run, its results and the review of one exercise,
/// and keeps the practice screen and the settings panel in step.
class PracticeModeSettingsController final : public virtual Object {
public:
    explicit PracticeModeSettingsController(const Ref<MomentDocClass_476>& tool);

    void openPracticeModeSettings();
    void closePracticeModeSettingsOrFinishView();
    void start();
    void restartPracticeMode();
    void next();
    void previous();
    void check();
    void stopPrompt();
    void stop();
    void counterWeightCheckboxClicked();
    void weightTypeCheckboxClicked();
    void weightUnitChanged();
    void showResults(const std::vector<ExerciseDataModel>& finishData, PracticeModeInterface::Mode mode);
    void modeControllerShowResults();
    void goToExercise(const ExerciseDataModel& exercise, int index, PracticeModeInterface::Mode mode);
    void toggleCorrectAnswer();
    void resetCorrectAnswerButton();

    bool showRightAnswerToggleButtonAnswerVisible() const { return _answerVisible; }
    /// For a restored run: the toggle as it was, and the answer that goes with it.
    void restoreAnswerToggle(bool correctShown);
    /// The controls of an open or checked exercise, and of a reviewed one.
    void showExerciseControls();
    void showReviewControls();

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override {}

private:
    enum class State { Instruction, Settings, Exercise, Results, Review };
    void showControls(State state);
    void copyMenuIntoScreen();
    void copyScreenIntoMenu();
    void endRun();
    Ref<PracticeModeInterface> makeRun() const;

    Weak<MomentDocClass_476> _tool;
    bool _answerVisible = false;
};

} // namespace moment
} // namespace vistrel
