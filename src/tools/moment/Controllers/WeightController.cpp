/*
 * Decides what becomes of a dragged weight when it is let go, and shows a knob's force, arm and
 * moment as a label. A release looks for a knob first and for the last weight of a stack second; a
 * weight that finds neither is removed with all it carries. Accepted drops go through rebalance(),
 * which asks the arm controller for its animation unless a practice run exists. Labels read the
 * arm's moment model, and the stored postfix picks the kilogram or the pound columns. A knob's
 * staticInfoLabel stays set until its fade-out has ended.
 */
#include "tools/moment/Controllers/WeightController.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "core/util/text/TextUtils.h"
#include "platform/data/Values.h"
#include "platform/tween/Tween.h"
#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Interfaces/PracticeModeInterface.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "tools/moment/Views/WeightView.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::moment {

namespace {

// Rounds to two decimals before the locale's notation is applied, so 2.4567 is formatted as 2.46.
QString value(double number)
{
    return LocaleNumbers::format(UtilsController::trimNumber(number, 2));
}

} // namespace

WeightController::WeightController(const Ref<MomentDocClass_476>& tool) : _tool(tool) {}

Ref<ToolPlayFieldView> WeightController::playField() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    return tool->toolBuilder()->scene().toolPlayfield;
}

// Tells whether a run exists at all, which is a wider question than isExercising() on that run.
bool WeightController::practice() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    return bool(tool->practiceModeController());
}

// Weights in play and those on the table are relabelled together, and showInfo() later compares
// the stored postfix with "lb" to choose its columns.
void WeightController::setWeightPostfix(const QString& postfix)
{
    const Ref<MomentDocClass_476> tool = _tool;
    _weightPostfix = postfix;
    for (const auto& weight : tool->toolBuilder()->movingWeights())
        weight->setWeightpostfix(postfix);
    for (const auto& weight : tool->toolBuilder()->scene().weightViewsInventory)
        weight->setWeightpostfix(postfix);
}

void WeightController::rebalance()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (!practice())
        tool->armController()->requestAnimation();
}

void WeightController::weightReleased(const Ref<WeightView>& weight)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto knob = isOnKnob(weight);
    // The stacks are searched only when no knob was hit, so a free knob wins over a weight hanging
    // close by.
    const auto under = knob ? Ref<WeightView>() : isOnWeight(weight);
    if (!knob && !under)
        return removeWeight(weight);
    const auto run = tool->practiceModeController();
    // The left half holds the exercise.
    if (run && ((knob && knob->index() < KNOBS / 2) || (under && under->knob < KNOBS / 2)))
        return removeWeight(weight);
    if (run && run->isExercising())
        weight->canShowInfo = false;
    if (knob) {
        // A weight let go on its own knob is still that knob's childWeight, so only the offset
        // left by the drag has to be reset.
        if (knob->childWeight != weight)
            knob->addWeight(weight);
        else
            weight->setPosition(0, 0);
        rebalance();
        return;
    }
    // The number already hanging is indexOnKnob + 1, and the dropped weight brings its own
    // children along. With indexOnKnob 0 and one child the sum is 1 + 0 + 1 = 2, which fills the
    // stack to three; with indexOnKnob 1 it is 3 and the drop is refused.
    if (under->indexOnKnob < WEIGHTS_PER_KNOB - 1 && childWeights(weight) + under->indexOnKnob + 1 < WEIGHTS_PER_KNOB) {
        under->addWeight(weight);
        rebalance();
        return;
    }
    removeWeight(weight);
}

Ref<BalanceKnobView> WeightController::isOnKnob(const Ref<WeightView>& weight) const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const QPointF origin = tool->globalToLocal(weight->localToGlobal({}));
    for (const auto& knob : tool->armController()->getKnobs()) {
        // A knob that holds another weight is passed over, which leaves the drop to isOnWeight().
        if (knob->childWeight && knob->childWeight != weight)
            continue;
        // The reach is measured in the knob's own coordinates and then carried to the tool's, so
        // it follows the knob as the arm tilts.
        const auto carried = [&](double x, double y) { return tool->globalToLocal(knob->localToGlobal({x, y})); };
        const double left = carried(-SNAP_ACCURACY, 0).x(), right = carried(SNAP_ACCURACY, 0).x();
        const double top = carried(0, -SNAP_ACCURACY).y(), bottom = carried(0, SNAP_ACCURACY).y();
        // Taking the smaller and larger of the two carried points keeps the test valid whichever
        // way round they come out.
        if (origin.x() >= std::min(left, right) && origin.x() <= std::max(left, right) &&
            origin.y() >= std::min(top, bottom) && origin.y() <= std::max(top, bottom))
            return knob;
    }
    return {};
}

Ref<WeightView> WeightController::isOnWeight(const Ref<WeightView>& weight) const
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto field = playField();
    const QRectF dropped = weight->pictureBounds(field);
    Ref<WeightView> best;
    double bestArea = 0;
    for (const auto& candidate : tool->toolBuilder()->movingWeights()) {
        if (candidate == weight || !candidate->canBeMoved || candidate->knob < 0)
            continue;
        // Only the last weight of a stack can take another. One whose child is the dropped weight
        // still counts, so that weight can return to where it hung.
        if (candidate->childWeight && candidate->childWeight != weight)
            continue;
        const QRectF bounds = candidate->pictureBounds(field);
        const QRectF overlap = dropped.intersected(bounds);
        // The dropped picture must start level with or below the candidate's top, since weights
        // are hung underneath.
        if (dropped.top() < bounds.top() || overlap.isEmpty())
            continue;
        const double area = overlap.width() * overlap.height();
        // The strict comparison lets the earlier weight in the list win when two overlaps are
        // equal.
        if (area > bestArea) {
            bestArea = area;
            best = candidate;
        }
    }
    return best;
}

// Counts the weights below this one and not the weight itself: the top of a stack of three gives
// 2.
int WeightController::childWeights(const Ref<WeightView>& weight)
{
    return weight->childWeight ? 1 + childWeights(weight->childWeight) : 0;
}

void WeightController::removeWeight(const Ref<WeightView>& weight)
{
    const Ref<MomentDocClass_476> tool = _tool;
    // The child moves to the play field at the same spot and gets its own removal. Its place is
    // worked out before addChild(), while its coordinates still run through the old parent.
    if (const auto below = weight->childWeight) {
        weight->childWeight = nullptr;
        const auto field = playField();
        const QPointF at = field->globalToLocal(below->localToGlobal({}));
        field->addChild(below);
        below->setPosition(at);
        removeWeight(below);
    }
    tool->toolBuilder()->forgetWeight(weight);
    weight->activateListeners(false);
    // Destruction waits for the end of the tween, which animates the weight until then.
    Tween::to(weight, std::chrono::duration<double>(REMOVE_SECONDS),
              {.scale = 0, .alpha = 0, .onComplete = {weight, [weight] { weight->destroy(); }}});
}

void WeightController::showInfoIfOffered(int knob)
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (!MomentDocClass_476::primary() && tool->settingsController()->formulasShown())
        showInfo(knob);
}

void WeightController::showInfo(int knobIndex)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto knobs = tool->armController()->getKnobs();
    if (knobIndex < 0 || knobIndex >= int(knobs.size()))
        return;
    const auto& record = tool->armController()->momentModel().knobData.at(std::size_t(knobIndex));
    const QString arm = tool->text("armLengthUnit");
    QStringList lines;
    // Label index 2 shows the plain position values, without newtons or metres.
    if (tool->settingsController()->labelIndex() == 2) {
        lines = {"F = " + value(record.at(EnumModel::VIRTUALFORCE)),
                 arm + " = " + value(record.at(EnumModel::VIRTUALDISTANCE)),
                 "M = " + value(record.at(EnumModel::VIRTUALMOMENT))};
    } else {
        const bool pounds = _weightPostfix == "lb";
        lines = {"F = " + value(record.at(pounds ? EnumModel::FORCEFROMPOUNDS : EnumModel::FORCE)) + " N",
                 arm + " = " + value(record.at(EnumModel::METERS)) + " m",
                 "M = " + value(record.at(pounds ? EnumModel::MOMENTFROMPOUNDS : EnumModel::MOMENT)) + " Nm"};
    }
    for (const auto& knob : knobs) {
        // The clicked knob gets a label only if it has none; otherwise it falls to the second
        // branch with the others. A second click therefore hides the label, and a click elsewhere
        // moves it.
        if (knob->index() == knobIndex && !knob->staticInfoLabel)
            createStaticInfoLabel(knob, lines.join("\n"));
        else if (knob->staticInfoLabel)
            Tween::to(knob->staticInfoLabel, std::chrono::duration<double>(FADE_SECONDS),
                      {.alpha = 0, .onComplete = {knob, [knob] { removeStaticInfoLabel(knob); }}});
    }
}

void WeightController::createStaticInfoLabel(const Ref<BalanceKnobView>& knob, const QString& text)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto label = knob->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = text, .size = 10, .color = BaseStyles::colorBlue_75, .bold = false, .multiline = true}));
    label->setName("staticInfoLabel");
    // Stored before the fade-in starts, so a click during the fade already finds the label.
    knob->staticInfoLabel = label;
    const double width = TextUtils::getMaxTextWidth(text.split('\n'), {.size = 10, .bold = false, .wordWrap = false});
    label->setTextWidth(width + 8);
    const int labels = tool->settingsController()->labelIndex();
    const double above = labels == 1 ? 80 : labels == 2 ? 65 : 50;
    label->setPosition(-width / 2, -above);
    label->setAlpha(0);
    Tween::to(label, std::chrono::duration<double>(FADE_SECONDS), {.alpha = 1});
}

void WeightController::removeAllStaticInfoLabels()
{
    const Ref<MomentDocClass_476> tool = _tool;
    for (const auto& knob : tool->armController()->getKnobs()) {
        if (knob->staticInfoLabel)
            Tween::to(knob->staticInfoLabel, std::chrono::duration<double>(FADE_SECONDS),
                      {.alpha = 0, .onComplete = {knob, [knob] { removeStaticInfoLabel(knob); }}});
    }
}

void WeightController::removeStaticInfoLabel(const Ref<BalanceKnobView>& knob)
{
    // The exchange clears the field first, so a second fade that ends on the same knob finds null
    // and does nothing.
    if (const auto label = std::exchange(knob->staticInfoLabel, nullptr)) {
        label->removeFromParent();
        label->destroy();
    }
}

} // namespace vistrel::moment
