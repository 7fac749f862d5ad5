#pragma once

#include "tools/moment/Interfaces/PracticeModeInterface.h"
#include "tools/moment/Models/ExerciseDataModel.h"

#include <vector>

namespace vistrel {

class MomentDocClass_476;

namespace moment {

/// A practice run: draws the exercises, shows and checks them, counts the score, and steps through the results.
class ModeController : public PracticeModeInterface {
public:
    explicit ModeController(const Ref<MomentDocClass_476>& tool);

    void start() override;
    void stop() override;
    void check() override;
    void next() override;
    void previous() override;
    void showResults() override;
    void setCurrentExaminatedQuestion(int index) override;
    int currentExaminatedQuestion() const { return _currentExaminatedQuestion; }
    void viewCorrectAnswer() override;
    void viewUserAnswer() override;
    bool isExercising() const override { return !_exerciseTodo.empty(); }
    const std::vector<ExerciseDataModel>& exerciseResults() const { return _exerciseResults; }
    const std::vector<ExerciseDataModel>& exerciseTodo() const { return _exerciseTodo; }
    bool currentExerciseChecked() const { return _currentExerciseChecked; }

    QJsonObject saveState() const override;
    void loadState(const QJsonObject& state) override;
    void destroy() override;

protected:
    /// Adds what the mode needs to judge the checked exercise.
    virtual void judge(ExerciseDataModel& result) const = 0;
    /// The arm that the mode shows as a correct answer to the reviewed exercise.
    virtual KnobLists correctAnswer(const ExerciseDataModel& result) const = 0;

private:
    void showExercise();
    void showReview(int index);
    void hang(const KnobLists& lists, bool canBeMoved);
    void reapplyDisplay();
    void setArrows();
    void hideTableWeights(bool clickable);

    Weak<MomentDocClass_476> _tool;
    std::vector<ExerciseDataModel> _exerciseTodo;
    std::vector<ExerciseDataModel> _exerciseResults;
    bool _currentExerciseChecked = false;
    bool _showForceArrows = false;
    int _currentExaminatedQuestion = -1;
};

/// The right half must balance with the least number of weights.
class LeastModeController final : public ModeController {
public:
    using ModeController::ModeController;
    Mode mode() const override { return Mode::Least; }

protected:
    void judge(ExerciseDataModel& result) const override;
    KnobLists correctAnswer(const ExerciseDataModel& result) const override;
};

/// The right half must balance, with any weights.
class UnlimitedModeController final : public ModeController {
public:
    using ModeController::ModeController;
    Mode mode() const override { return Mode::Unlimited; }

protected:
    void judge(ExerciseDataModel& result) const override {}
    KnobLists correctAnswer(const ExerciseDataModel& result) const override { return mirrored(result.knobs); }
};

} // namespace moment
} // namespace vistrel
