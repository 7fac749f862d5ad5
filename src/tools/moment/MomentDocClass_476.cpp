#include "tools/moment/MomentDocClass_476.h"

#include "core/config/UserConfig.h"
#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/ModeController.h"
#include "tools/moment/Controllers/PracticeModeSettingsController.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/Models/SavedStateText.h"
#include "tools/moment/Views/SettingsMenuView.h"
#include "widgets/ui/choices/ZdCheckbox.h"

namespace vistrel {

using namespace moment;

void registerMoment()
{
    TabletToolLoader::add<MomentDocClass_476>(476);
}

MomentDocClass_476::MomentDocClass_476() = default;

bool MomentDocClass_476::primary()
{
    return UserConfig::targetGroup == "EDUP";
}

Ref<Sprite> MomentDocClass_476::icon(const QString& name, std::optional<Rgb> color) const
{
    return color ? toolBridge->getIcon(name, *color) : toolBridge->getIcon(name);
}

void MomentDocClass_476::appInit()
{
    if (_appInitialized)
        return;
    _animateBalanceLock = false;
    _appInitialized = true;
    _toolBuilder = make<ToolBuilderController>(this);
    _toolBuilder->createObjects();
    _armController = make<ArmController>(this, true);
    _weightController = make<WeightController>(this);
    _weightController->setWeightPostfix("kg");
    _settingsController = make<SettingsController>(this);
    _practiceModeSettingsController = make<PracticeModeSettingsController>(this);
    _toolBuilder->createSettingsObjects();
    _armController->calculateMoments();
}

void MomentDocClass_476::setLoadedData(const Xml& state)
{
    // The first state that can be read is the tool's; any later one would hang a second set of weights.
    const QJsonObject data = XMLtoJsonObject(state);
    if (std::exchange(_stateApplied, true))
        return;
    apply(data);
}

void MomentDocClass_476::apply(const QJsonObject& state)
{
    const QJsonValue version = state["version"];
    if (!version.isDouble() || version.toDouble() > VERSION)
        return;
    const bool run = state.contains("practiceModeController");
    _animateBalanceLock = run;
    if (state["toolbuilder"].isObject())
        _toolBuilder->loadState(state["toolbuilder"].toObject());
    if (state["settingscontroller"].isObject())
        _settingsController->loadState(state["settingscontroller"].toObject());
    if (state["armController"].isObject())
        _armController->loadState(state["armController"].toObject());
    // A state from a group without the force box, whose arrows show, ticks the box that now controls them.
    if (const auto force = _toolBuilder->scene().settingsMenuView->forceCheckbox())
        force->setSelected(_armController->showForceArrows());
    if (state["practiceModeSettingsController"].isObject())
        _practiceModeSettingsController->loadState(state["practiceModeSettingsController"].toObject());
    _animateBalanceLock = false;
    const QString type = state["practiceModeControllerType"].toString();
    if (!run || (type != "least" && type != "unlimited")) {
        // A run of a kind that this version does not know leaves the balance in instruction mode.
        if (run) {
            _practiceModeSettingsController->closePracticeModeSettingsOrFinishView();
            _armController->requestAnimation();
        }
        _armController->showForceArrowsIfNeeded();
        return;
    }
    const Ref<ModeController> controller =
        type == "least" ? Ref<ModeController>(make<LeastModeController>(this)) : make<UnlimitedModeController>(this);
    _practiceModeController = controller;
    controller->loadState(state["practiceModeController"].toObject());
    // The practice screen was opened from the results: it stays in front, and the run keeps its score.
    const QJsonObject screen =
        state["practiceModeSettingsController"].toObject()["practiceModeSettingsView"].toObject();
    if (screen["visible"].toBool())
        _practiceModeSettingsController->openPracticeModeSettings();
    _armController->showForceArrowsIfNeeded();
}

QString MomentDocClass_476::saveState()
{
    QJsonObject state{{"version", VERSION}};
    state["toolbuilder"] = _toolBuilder ? _toolBuilder->saveState() : QJsonObject{};
    if (_settingsController)
        state["settingscontroller"] = _settingsController->saveState();
    if (_armController)
        state["armController"] = _armController->saveState();
    if (_practiceModeController) {
        state["practiceModeController"] = _practiceModeController->saveState();
        state["practiceModeControllerType"] = modeName(_practiceModeController->mode());
    }
    if (_practiceModeSettingsController)
        state["practiceModeSettingsController"] = _practiceModeSettingsController->saveState();
    // The framework's envelope, with the pieces in the order in which they are written.
    return "<saveState><savedData data=\"" + escape(savedStateText(state)) + "\" /></saveState>";
}

void MomentDocClass_476::activateListeners(bool state)
{
    if (_toolBuilder)
        _toolBuilder->activateListeners(state);
}

void MomentDocClass_476::destroy()
{
    // The arm first lets go of its tween, while the scene still stands.
    if (_armController)
        _armController->destroy();
    destroyAndReset(_toolBuilder, _armController, _weightController, _settingsController);
    if (_practiceModeController)
        _practiceModeController->destroy();
    _practiceModeController = nullptr;
    _practiceModeSettingsController = nullptr;
    ToolAppBase::destroy();
}

} // namespace vistrel
