#include "tools/moment/Models/SavedStateText.h"

#include "platform/data/Json.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <string_view>

namespace vistrel::moment {

namespace {

/// Every key of the state, piece by piece. A key that two pieces share ("knobs", "showForceArrows") stands where it
/// fits both.
constexpr auto ORDER = std::to_array<std::string_view>(
    {// the whole state
     "version", "toolbuilder", "settingscontroller", "armController", "practiceModeController",
     "practiceModeControllerType", "practiceModeSettingsController",
     // the scene and the arm
     "armview", "knobs", "formulaViewLeftRevealedState", "formulaViewRightRevealedState",
     // the settings menu
     "settings", "labelindex", "weightcheckbox", "forcecheckbox", "formulacheckbox", "weightunitindex",
     // a run and its exercises
     "exerciseResults", "exerciseTodo", "currentExerciseChecked", "currentExaminatedQuestion", "finishViewVisible",
     "showRightAnswerToggleButtonAnswerVisible", "showForceArrows", "correctMomentAmount", "userMomentAmount",
     "correctAmountOfWeights", "userAmountOfWeights", "correctExampleKnobs",
     // the practice screen and the score
     "practiceModeSettingsView", "goodWrongCounter", "visible", "numberOfExercisesSelectedId",
     "numberOfCounterWeightsCheckboxCheckedStatus", "weightTypeOneCheckboxBlockCheckedStatus",
     "weightTypeTwoCheckboxBlockCheckedStatus", "weightTypeFiveCheckboxBlockCheckedStatus", "label", "displayWeight",
     "displayFormulas", "mode"});

std::size_t rank(const QString& key)
{
    const QByteArray name = key.toUtf8();
    return std::size_t(std::ranges::find(ORDER, std::string_view(name.data(), std::size_t(name.size()))) -
                       ORDER.begin());
}

} // namespace

QString savedStateText(const QJsonValue& value)
{
    if (value.isArray()) {
        QStringList items;
        for (const auto& item : value.toArray())
            items.append(savedStateText(item));
        return "[" + items.join(',') + "]";
    }
    if (!value.isObject())
        return jsonText(value);
    const QJsonObject object = value.toObject();
    QStringList keys = object.keys();
    std::ranges::stable_sort(keys, {}, rank);
    QStringList members;
    for (const QString& key : keys)
        members.append(jsonText(key) + ":" + savedStateText(object[key]));
    return "{" + members.join(',') + "}";
}

} // namespace vistrel::moment
