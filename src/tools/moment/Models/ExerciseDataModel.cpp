/*
 * Judges one exercise by its knob lists and carries it to and from JSON. The verdict rests on
 * whole-number position moments, and in the fewest-weights mode also on the two weight counts.
 * Results that do not exist yet are saved as null, and reading turns them back into empty
 * optionals.
 */
#include "tools/moment/Models/ExerciseDataModel.h"

#include "platform/data/Values.h"

namespace vistrel::moment {

namespace {

template <class T>
QJsonValue optionalValue(const std::optional<T>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

// Both sides are integers, so equality is exact; an arm without weights counts as balanced.
bool ExerciseDataModel::balanced() const
{
    return virtualMoment(knobs, EnumModel::LEFT) == virtualMoment(knobs, EnumModel::RIGHT);
}

bool ExerciseDataModel::good(bool least) const
{
    if (!balanced())
        return false;
    // The two different fallbacks keep a missing count from ever matching, even when both are
    // missing.
    return !least || userAmountOfWeights.value_or(-1) == correctAmountOfWeights.value_or(-2);
}

QJsonObject ExerciseDataModel::saveState() const
{
    return {{"knobs", writeKnobLists(knobs)},
            {"correctMomentAmount", optionalValue(correctMomentAmount)},
            {"userMomentAmount", optionalValue(userMomentAmount)},
            {"correctAmountOfWeights", optionalValue(correctAmountOfWeights)},
            {"userAmountOfWeights", optionalValue(userAmountOfWeights)},
            {"correctExampleKnobs",
             correctExampleKnobs ? QJsonValue(writeKnobLists(*correctExampleKnobs)) : QJsonValue(QJsonValue::Null)}};
}

ExerciseDataModel ExerciseDataModel::fromState(const QJsonValue& state)
{
    const QJsonObject object = state.toObject();
    ExerciseDataModel model;
    model.knobs = readKnobLists(object["knobs"]);
    // A null and an absent key both mean no result, which stays distinct from a stored 0.
    const auto number = [&](const char* key) -> std::optional<double> {
        return object[key].isNull() || object[key].isUndefined() ? std::nullopt : std::optional(toNumber(object[key]));
    };
    model.correctMomentAmount = number("correctMomentAmount");
    model.userMomentAmount = number("userMomentAmount");
    // Clamped before the cast to what the arm can hold, 16 * 3 = 48.
    if (const auto count = number("correctAmountOfWeights"))
        model.correctAmountOfWeights = int(std::clamp(*count, 0.0, double(KNOBS * WEIGHTS_PER_KNOB)));
    if (const auto count = number("userAmountOfWeights"))
        model.userAmountOfWeights = int(std::clamp(*count, 0.0, double(KNOBS * WEIGHTS_PER_KNOB)));
    if (object["correctExampleKnobs"].isArray())
        model.correctExampleKnobs = readKnobLists(object["correctExampleKnobs"]);
    return model;
}

} // namespace vistrel::moment
