#pragma once

#include "tools/moment/Models/MomentRules.h"

#include <QJsonObject>

namespace vistrel::moment {

/// One exercise of a practice run: the weights on the arm, and once checked, how it went.
struct ExerciseDataModel {
    KnobLists knobs;
    /// After the check: the moments of both halves, in the unit shown.
    std::optional<double> correctMomentAmount, userMomentAmount;
    /// After the check, with fewest weights: the least number and the pupil's, and one least way.
    std::optional<int> correctAmountOfWeights, userAmountOfWeights;
    std::optional<KnobLists> correctExampleKnobs;

    /// The halves' position moments are equal.
    bool balanced() const;
    /// As the review shows it.
    bool good(bool least) const;

    QJsonObject saveState() const;
    /// Only masses that exist, stacks of at most three and at most sixteen knobs are taken.
    static ExerciseDataModel fromState(const QJsonValue& state);
};

} // namespace vistrel::moment
