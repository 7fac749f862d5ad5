/*
 * Turns the settings panel's choices into changes in the balance scene. Each handler reads the
 * panel through the scene that ToolBuilderController fills, then updates scales, weight labels,
 * force arrows, readouts or the unit. No choice is stored here: the panel holds them, so saving
 * and restoring go through it. Emptying the balance lives here too, and unlinks weights from their
 * knobs before the moments are worked out again.
 */
#include "tools/moment/Controllers/SettingsController.h"

#include "platform/tween/Tween.h"
#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/PracticeModeSettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/PracticeModeSettingsView.h"
#include "tools/moment/Views/ScaleViews.h"
#include "tools/moment/Views/SettingsMenuView.h"
#include "tools/moment/Views/WeightView.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/practice/ZdCounterView.h"
#include "widgets/ui/windows/ZdSlideout.h"

namespace vistrel::moment {

SettingsController::SettingsController(const Ref<MomentDocClass_476>& tool) : _tool(tool) {}

// Gives -1 also while the panel has not been built, so callers need no null check of their own.
int SettingsController::labelIndex() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto view = tool->toolBuilder()->scene().settingsMenuView;
    return view ? view->settingsMenuLabelRadioGroup()->selectedId() : -1;
}

// Without a panel the answer is true, so a weight created before the panel exists still gets its
// label.
bool SettingsController::weightLabelsShown() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto view = tool->toolBuilder()->scene().settingsMenuView;
    return !view || view->weightCheckbox()->selected();
}

bool SettingsController::formulasShown() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto view = tool->toolBuilder()->scene().settingsMenuView;
    return !view || view->formulaCheckbox()->selected();
}

void SettingsController::clearBalance()
{
    const Ref<MomentDocClass_476> tool = _tool;
    for (const auto& knob : tool->armController()->getKnobs()) {
        // The knob lets go of its stack before the weights are destroyed, so the calculation below
        // finds empty knobs and no knob keeps a destroyed weight.
        if (const auto weight = std::exchange(knob->childWeight, nullptr))
            removeWeight(weight);
    }
    tool->weightController()->removeAllStaticInfoLabels();
    tool->armController()->calculateMoments();
    tool->armController()->stopAnimationAndBalanceBar();
}

// Recurses down the childWeight chain before touching the weight itself: for A holding B holding
// C, C is destroyed first, then B, then A. The caller must hold its own Ref, because the parameter
// is a reference and forgetWeight erases the list's entry.
void SettingsController::removeWeight(const Ref<WeightView>& weight)
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (const auto below = std::exchange(weight->childWeight, nullptr))
        removeWeight(below);
    tool->toolBuilder()->forgetWeight(weight);
    weight->destroy();
}

void SettingsController::measurementChanged()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    tool->weightController()->removeAllStaticInfoLabels();
    if (scene.settingsMenuView)
        scene.settingsMenuView->markChoices();
    // With -1 or 0 neither comparison below matches, so both scales end up hidden; 1 shows just
    // the ruler and 2 just the markers.
    const int index = labelIndex();
    const auto fade = [](const Ref<Sprite>& scale, bool shown) {
        scale->setVisible(shown);
        scale->setAlpha(shown ? 1 : 0);
    };
    fade(scene.ruler, index == 1);
    fade(scene.marker, index == 2);
    // Requested only while no practice run exists; during a run, changing the scale leaves the
    // arm's animation alone.
    if (!tool->practiceModeController())
        tool->armController()->requestAnimation();
}

void SettingsController::weightCheckboxChanged()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const bool shown = weightLabelsShown();
    const auto apply = [shown](const Ref<WeightView>& weight) {
        // Follows the stack downwards, so weights hanging below the given one change as well.
        for (Ref<WeightView> each = weight; each; each = each->childWeight) {
            if (shown)
                each->showWeightLabel();
            else
                each->hideWeightLabel();
        }
    };
    for (const auto& weight : tool->toolBuilder()->scene().weightViewsInventory)
        apply(weight);
    // This list is flat: stacked weights are entries of their own, so no chain has to be followed.
    for (const auto& weight : tool->toolBuilder()->movingWeights()) {
        if (shown)
            weight->showWeightLabel();
        else
            weight->hideWeightLabel();
    }
}

void SettingsController::forceCheckboxChanged()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto view = tool->toolBuilder()->scene().settingsMenuView;
    // The force checkbox may be absent even when the panel exists; arrows are then switched off.
    tool->armController()->setShowForceArrows(view && view->forceCheckbox() && view->forceCheckbox()->selected());
}

void SettingsController::formulaCheckboxChanged()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto& scene = tool->toolBuilder()->scene();
    const bool shown = scene.settingsMenuView && scene.settingsMenuView->formulaCheckbox()->selected();
    if (!shown)
        tool->weightController()->removeAllStaticInfoLabels();
    scene.formulaViewLeft->setVisible(shown);
    scene.formulaViewRight->setVisible(shown);
    // The readouts follow the checkbox at both levels, but the formula box also needs the
    // non-primary level, matching how createObjects first sets it up.
    const bool box = shown && !MomentDocClass_476::primary();
    scene.formula->setVisible(box);
    scene.formula->setAlpha(box ? 1 : 0);
}

void SettingsController::weightUnitChanged()
{
    const Ref<MomentDocClass_476> tool = _tool;
    // Labels go first, before the early return, so they are cleared even when the panel offers no
    // unit choice.
    tool->weightController()->removeAllStaticInfoLabels();
    const auto view = tool->toolBuilder()->scene().settingsMenuView;
    if (!view || !view->settingsMenuWeightUnitRadioGroup())
        return;
    view->markChoices();
    // Id 1 selects pounds; any other id, including no selection, falls back to kilograms.
    const QString unit = view->settingsMenuWeightUnitRadioGroup()->selectedId() == 1 ? "lb" : "kg";
    tool->weightController()->setWeightPostfix(unit);
    view->setWeightText(unit);
    if (const auto practice = tool->toolBuilder()->scene().practiceModeSelectionView)
        practice->setUnit(unit);
    // Comes after the new postfix has been set, so the recalculation runs with the chosen unit in
    // place.
    tool->armController()->calculateMoments();
}

void SettingsController::openSettingsMenu()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (const auto view = tool->toolBuilder()->scene().settingsMenuView)
        view->settingsSlideOut()->toggleSlide();
}

QJsonObject SettingsController::saveState() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto view = tool->toolBuilder()->scene().settingsMenuView;
    return view ? QJsonObject{{"settings", view->saveState()}} : QJsonObject{};
}

// A state without a "settings" object leaves the panel and scene as they are, which matches the
// empty object saveState gives when there is no panel.
void SettingsController::loadState(const QJsonObject& data)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto view = tool->toolBuilder()->scene().settingsMenuView;
    if (!view || !data["settings"].isObject())
        return;
    view->loadState(data["settings"].toObject());
    view->markChoices();
    // Both handlers read the panel, so they must follow its loadState; called earlier, they would
    // apply the previous choices to the scene.
    weightCheckboxChanged();
    formulaCheckboxChanged();
}

} // namespace vistrel::moment
