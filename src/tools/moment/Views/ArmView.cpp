/*
 * Draws the bar of the balance with its knobs, and turns hanging weights into lists of masses and
 * back. A knob holds just the first weight of its stack; the next one hangs on that weight, so a
 * stack is read and built as a chain. The knobs live in a left and a right vector, joined left
 * first whenever they are matched with the lists by index. Loading asks the tool's controllers for
 * the weights and the label setting, and then has the arm controller work out the balance, so
 * those controllers must exist by then.
 */
#include "tools/moment/Views/ArmView.h"

#include "platform/events/InputEvents.h"
#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/ToolBuilderController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/WeightView.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QJsonArray>

namespace vistrel::moment {

namespace {

constexpr Rgb BAR = 0x5B6770, BAR_LIGHT = 0x8C99A3, BAR_DARK = 0x3F4950, KNOB = 0xC9A227, KNOB_RING = 0x6E560C;

} // namespace

BalanceKnobView::BalanceKnobView(int index, Callback<void(int)> onClick) : _index(index), _onClick(std::move(onClick))
{
    setName(QString("knob%1").arg(index));
    // An invisible square of 14 by 14 gives the knob a larger area to click than its ring of 7 by
    // 7.
    graphics().beginFill(0, 0);
    graphics().drawRect(-7, -7, 14, 14);
    graphics().endFill();
    graphics().beginFill(KNOB_RING);
    graphics().drawRoundRect(-3.5, -3.5, 7, 7, 4);
    graphics().endFill();
    graphics().beginFill(KNOB);
    graphics().drawRoundRect(-2.5, -2.5, 5, 5, 3);
    graphics().endFill();
    // A click on a hanging weight bubbles up to the knob with another target, and must not count
    // as a click on the knob itself.
    addEventListener(MouseEvent::CLICK, {this, [this](MouseEvent& event) {
                                             if (event.target == this)
                                                 _onClick(_index);
                                         }});
}

// With a weight already in place, or a null one given, nothing changes; a caller that extends a
// stack calls addWeight on the lowest weight instead.
void BalanceKnobView::addWeight(const Ref<WeightView>& weight)
{
    if (childWeight || !weight)
        return;
    childWeight = weight;
    addChild(weight);
    weight->setPosition(0, 0);
    weight->setPlace(_index, 0);
    // Under the information label, which stays on top.
    if (staticInfoLabel)
        setChildIndex(weight, 0);
}

int BalanceKnobView::getTotalWeight() const
{
    return childWeight ? childWeight->totalMass() : 0;
}

std::vector<int> BalanceKnobView::saveState() const
{
    // The first weight fills in the list for its whole stack; an empty knob gives an empty list.
    std::vector<int> list;
    if (childWeight)
        childWeight->saveState(list);
    return list;
}

void BalanceKnobView::destroy()
{
    removeEventListeners(this);
    _onClick = nullptr;
    if (childWeight)
        childWeight->destroy();
    childWeight = nullptr;
    if (staticInfoLabel)
        staticInfoLabel->destroy();
    staticInfoLabel = nullptr;
    graphics().clear();
    removeChildren();
    removeFromParent();
}

ArmView::ArmView(int knobCount, double width, double height, const Ref<MomentDocClass_476>& tool)
    : _width(width), _height(height), _tool(tool)
{
    setName("armView");
    // An odd count cannot be split evenly around the pivot, so the arm then stays without bar and
    // knobs.
    if (knobCount % 2 != 0)
        return;
    Graphics& bar = graphics();
    bar.beginFill(BAR);
    bar.drawRect(-width / 2, -height / 2, width, height);
    bar.endFill();
    bar.beginFill(BAR_LIGHT);
    bar.drawRect(-width / 2, -height / 2, width, 3);
    bar.endFill();
    bar.beginFill(BAR_DARK);
    bar.drawRect(-width / 2, height / 2 - 2, width, 2);
    bar.endFill();
    for (int index = 0; index < knobCount; ++index) {
        const auto knob = addChild(make<BalanceKnobView>(index, Callback<void(int)>{this, &ArmView::knobClicked}));
        // The knobs stand 30 apart, with 75 between the two beside the pivot. For 16 knobs and a
        // width of 555, knob 0 stands at 30 - 277.5 = -247.5, knob 7 at -37.5, knob 8 at 37.5 and
        // knob 15 at 247.5, which mirrors the halves around 0.
        knob->setPosition(index < knobCount / 2 ? 30 + 30.0 * index - width / 2 : 75 + 30.0 * index - width / 2, 0);
        (index < knobCount / 2 ? _left : _right).push_back(knob);
    }
}

std::vector<Ref<BalanceKnobView>> ArmView::knobs() const
{
    std::vector<Ref<BalanceKnobView>> all = _left;
    all.insert(all.end(), _right.begin(), _right.end());
    return all;
}

KnobLists ArmView::lists() const
{
    KnobLists lists;
    const auto all = knobs();
    for (std::size_t index = 0; index < all.size() && index < lists.size(); ++index)
        lists.at(index) = all.at(index)->saveState();
    return lists;
}

QJsonObject ArmView::saveState() const
{
    return {{"knobs", writeKnobLists(lists())}};
}

void ArmView::loadState(const KnobLists& lists, bool animate, bool canBeMoved)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto all = knobs();
    for (std::size_t index = 0; index < all.size() && index < lists.size(); ++index) {
        const auto& knob = all.at(index);
        // A knob that already carries a stack keeps it, and its list is skipped.
        if (knob->childWeight)
            continue;
        Ref<WeightView> above;
        // The list runs from the knob down: for 1000, 2000 the first weight hangs on the knob and
        // the second on the first.
        for (const int mass : lists.at(index)) {
            const auto weight = tool->toolBuilder()->makeMovingWeight(mass, canBeMoved);
            // Labelled as the settings say, like a weight taken from the table; saved settings that follow
            // apply their own choice to every weight.
            if (tool->settingsController()->weightLabelsShown())
                weight->showWeightLabel();
            if (above)
                above->addWeight(weight);
            else
                knob->addWeight(weight);
            above = weight;
        }
    }
    if (animate)
        tool->armController()->requestAnimation();
    else
        tool->armController()->calculateMoments();
}

// Counts weights, not mass: stacks of 1000, 2000 and of 5000 give 3.
int ArmView::getTotalWeightsOnRightSide() const
{
    int count = 0;
    for (const auto& knob : _right)
        count += int(knob->saveState().size());
    return count;
}

void ArmView::knobClicked(int index)
{
    if (const Ref<MomentDocClass_476> tool = _tool)
        tool->weightController()->showInfoIfOffered(index);
}

void ArmView::destroy()
{
    // The loop runs over the joined copy, so knobs that take themselves off the arm do not disturb
    // it.
    for (const auto& knob : knobs())
        knob->destroy();
    _left.clear();
    _right.clear();
    graphics().clear();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel::moment
