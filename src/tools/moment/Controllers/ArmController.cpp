/*
 * Weighs the stacks on the arm's knobs and shows the result as two readouts, a tilt of the arm and
 * arrows below the stacks. calculateMoments() stores a model from which the tilt and the arrow
 * lengths are read later, so it has to run before either can follow a changed load.
 * requestAnimation() does both steps, while rotateToCalculatedPosition() takes the stored angle as
 * it stands. Changes of the angle end in plumb(), which keeps the hung weights upright and redraws
 * the arrows. The tool is held weakly, so methods first take a strong reference to it.
 */
#include "tools/moment/Controllers/ArmController.h"

#include "core/style/BaseStyles.h"
#include "platform/tween/Tween.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "tools/moment/Views/WeightView.h"
#include "widgets/ui/practice/ZdCounterView.h"

#include <cmath>

namespace vistrel::moment {

namespace {

constexpr double SHAFT = 5, HEAD_WIDTH = 10, HEAD_LENGTH = 5;
constexpr Rgb ARROW = 0xD9480F;

} // namespace

ArmController::ArmController(const Ref<MomentDocClass_476>& tool, bool showForceArrows)
    : _tool(tool), _showForceArrows(showForceArrows)
{
    // One empty layer per knob is made up front, and its index is the knob's number.
    // showForceArrow() later moves the layer from the playfield to the lowest weight of that
    // knob's stack.
    const auto field = tool->toolBuilder()->scene().toolPlayfield;
    for (int knob = 0; knob < KNOBS; ++knob) {
        const auto layer = field->addChild(make<Sprite>());
        layer->setName(QString("forceArrow%1").arg(knob));
        _forceArrows.push_back(layer);
    }
}

std::vector<Ref<BalanceKnobView>> ArmController::getKnobs() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    // Without a tool or a builder the list is empty, so the loops of the callers do nothing.
    if (!tool || !tool->toolBuilder())
        return {};
    const auto arm = tool->toolBuilder()->scene().armView;
    return arm ? arm->knobs() : std::vector<Ref<BalanceKnobView>>{};
}

Reading ArmController::reading() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    // The virtual reading wins over the unit: with label index 2 the result is Virtual even when
    // the postfix is "lb".
    if (MomentDocClass_476::primary() || tool->settingsController()->labelIndex() == 2)
        return Reading::Virtual;
    return tool->weightController()->weightPostfix() == "lb" ? Reading::Pounds : Reading::Kilograms;
}

void ArmController::calculateMoments()
{
    const Ref<MomentDocClass_476> tool = _tool;
    std::array<int, KNOBS> grams{};
    const auto knobs = getKnobs();
    // The loop stops at the shorter of the two lists. A knob without a view keeps its 0 grams.
    for (std::size_t knob = 0; knob < knobs.size() && knob < grams.size(); ++knob)
        grams.at(knob) = knobs.at(knob)->getTotalWeight();
    _momentModel = MomentModel::calculate(grams);
    const auto& scene = tool->toolBuilder()->scene();
    const QString unit = tool->toolBuilder()->momentUnitText() + " = ";
    scene.formulaViewLeft->setAnswer(unit + sideReading(_momentModel, EnumModel::LEFT, reading()));
    scene.formulaViewRight->setAnswer(unit + sideReading(_momentModel, EnumModel::RIGHT, reading()));
}

void ArmController::requestAnimation()
{
    const Ref<MomentDocClass_476> tool = _tool;
    // This return comes before the calculation, so under the lock the model and the readouts keep
    // their values too.
    if (tool->animateBalanceLock())
        return;
    const auto arm = tool->toolBuilder()->scene().armView;
    // A tween still running from an earlier load would go on setting the same rotation as the new
    // one.
    Tween::killTweensOf(arm);
    calculateMoments();
    Tween::to(arm, std::chrono::duration<double>(ROTATION_SECONDS),
              {.rotation = _momentModel.angle, .ease = Ease::quadOut, .onUpdate = {this, &ArmController::plumb}});
    // Redraws the arrows for the new load at once instead of at the tween's first update.
    plumb();
}

void ArmController::rotateToCalculatedPosition()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto arm = tool->toolBuilder()->scene().armView;
    Tween::killTweensOf(arm);
    arm->setRotation(_momentModel.angle);
    plumb();
}

void ArmController::stopAnimationAndBalanceBar()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto arm = tool->toolBuilder()->scene().armView;
    Tween::killTweensOf(arm);
    // Only the arm goes level. The model keeps its moments and angle, so
    // rotateToCalculatedPosition() can tilt the arm again without a new calculation.
    arm->setRotation(0);
    plumb();
}

void ArmController::plumb()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (!tool || !tool->toolBuilder())
        return;
    const auto arm = tool->toolBuilder()->scene().armView;
    for (const auto& knob : getKnobs()) {
        // The opposite angle cancels the arm's turn: at an arm rotation of 12 the hung weight gets
        // -12.
        if (knob->childWeight)
            knob->childWeight->setRotation(-arm->rotation());
    }
    showForceArrowsIfNeeded();
}

void ArmController::setShowForceArrows(bool show)
{
    _showForceArrows = show;
    showForceArrowsIfNeeded();
}

void ArmController::showForceArrowsIfNeeded()
{
    const auto knobs = getKnobs();
    for (std::size_t knob = 0; knob < knobs.size(); ++knob)
        showForceArrow(int(knob), _showForceArrows && knobs.at(knob)->getTotalWeight() > 0);
}

void ArmController::showForceArrow(int knob, bool show)
{
    if (knob < 0 || knob >= int(_forceArrows.size()))
        return;
    const auto& layer = _forceArrows.at(std::size_t(knob));
    // Clearing comes before the early returns, because hiding an arrow means just leaving its
    // layer empty.
    layer->graphics().clear();
    const auto knobs = getKnobs();
    if (!show || knob >= int(knobs.size()) || !knobs.at(std::size_t(knob))->childWeight)
        return;
    const auto lowest = knobs.at(std::size_t(knob))->childWeight->findLowestWeight();
    if (layer->parent() != lowest)
        lowest->addChild(layer);
    // The virtual force with the position markers, the real one otherwise: a heavier stack has the longer arrow.
    const auto& record = _momentModel.knobData.at(std::size_t(knob));
    const bool virtualForce = reading() == Reading::Virtual;
    const double force = virtualForce
                             ? record.at(EnumModel::VIRTUALFORCE)
                             : record.at(reading() == Reading::Pounds ? EnumModel::FORCEFROMPOUNDS : EnumModel::FORCE);
    // The full scale has to be in the same reading as the force above, or the lengths could not be
    // compared. For pounds it is the force of 15 / 2.2, about 6.82 kg, in newtons.
    const double maximum = virtualForce                   ? ForceArrowModel::MAXIMUM_VIRTUAL_FORCE
                           : reading() == Reading::Pounds ? MomentModel::kiloGramToNewton(15 / 2.2)
                                                          : ForceArrowModel::MAXIMUM_FORCE;
    const double length = ForceArrowModel::forceToPixels(force, maximum);
    const double top = lowest->completeHeight();
    Graphics& arrow = layer->graphics();
    arrow.beginFill(ARROW);
    // The outline runs clockwise from the top left of the shaft, around x = 0. The shaft spans
    // -2.5 to 2.5 and the head -5 to 5. The head is added to the length, so a length of 40 puts
    // the tip 45 below the weight.
    arrow.moveTo(-SHAFT / 2, top);
    arrow.lineTo(SHAFT / 2, top);
    arrow.lineTo(SHAFT / 2, top + length);
    arrow.lineTo(HEAD_WIDTH / 2, top + length);
    arrow.lineTo(0, top + length + HEAD_LENGTH);
    arrow.lineTo(-HEAD_WIDTH / 2, top + length);
    arrow.lineTo(-SHAFT / 2, top + length);
    arrow.endFill();
}

void ArmController::loadState(const QJsonObject& state)
{
    // A state without this key leaves the flag as it is. Nothing is redrawn here; the new value
    // shows at the next plumb() or showForceArrowsIfNeeded().
    if (state.contains("showForceArrows"))
        _showForceArrows = state["showForceArrows"].toBool();
}

void ArmController::destroy()
{
    if (const Ref<MomentDocClass_476> tool = _tool; tool && tool->toolBuilder()) {
        // The tween calls plumb() on this controller, so it is stopped before the layers go.
        if (const auto arm = tool->toolBuilder()->scene().armView)
            Tween::killTweensOf(arm);
    }
    for (const auto& layer : _forceArrows) {
        layer->graphics().clear();
        // By now a layer may hang under a weight instead of the playfield, so it is taken from
        // whatever parent it has.
        layer->removeFromParent();
    }
    _forceArrows.clear();
}

} // namespace vistrel::moment
