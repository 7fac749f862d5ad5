/*
 * Shows one weight that can hang on a knob, carry another below it and be dragged by mouse or
 * finger. Weights form a chain through childWeight, each the display child of the one above, and
 * total mass, saved list and place are worked out by walking down it. A press goes to
 * _onTablePress where there is one and otherwise starts a drag. Moving past CLICK_MARGIN lifts the
 * weight off its place with all that hangs from it, and on release the weight controller takes
 * over. A knob of -1 means that the weight hangs nowhere.
 */
#include "tools/moment/Views/WeightView.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QLineF>

namespace vistrel::moment {

namespace {

struct Kind {
    int mass;
    double labelSize;
    double labelTop;
};
constexpr std::array<Kind, 3> KINDS{{{1000, 6, 15}, {2000, 8, 18}, {5000, 11, 24}}};

// A mass that is not in the table gets the first kind. The constructor takes _mass from the
// result, so 1500 becomes 1000 and _mass is one of the three listed.
const Kind& kindOf(int mass)
{
    for (const Kind& kind : KINDS) {
        if (kind.mass == mass)
            return kind;
    }
    return KINDS.front();
}

} // namespace

WeightView::WeightView(int mass, const Ref<MomentDocClass_476>& tool, const QString& postfix, bool canBeMoved,
                       Callback<void(int, int, QPointF)> onTablePress)
    : canBeMoved(canBeMoved),
      _mass(kindOf(mass).mass),
      _tool(tool),
      _postfix(postfix),
      _onTablePress(std::move(onTablePress))
{
    _picture = addChild(tool->assetLibrary->instanceSprite(QString("weight%1").arg(_mass / 1000)));
    _picture->setName("picture");
    _picture->setButtonMode(true);
    // Measured in the picture's own space; addWeight() uses it to hang the next weight at the
    // lower edge.
    _pictureHeight = _picture->getBounds(_picture).bottom();
    _mouseDrag = make<PointerDrag>();
    setName(QString("weight%1").arg(_mass / 1000));
    activateListeners(true);
}

// A 5000 that carries a 2000 that carries a 1000 gives 8000.
int WeightView::totalMass() const
{
    return _mass + (childWeight ? childWeight->totalMass() : 0);
}

// Gives the end of the chain, the one weight in it where addWeight() still finds room.
Ref<WeightView> WeightView::findLowestWeight()
{
    return childWeight ? childWeight->findLowestWeight() : Ref<WeightView>(this);
}

// Measures the picture alone, without the label and the weights that hang below.
QRectF WeightView::pictureBounds(const Ref<const DisplayObject>& space) const
{
    return _picture->getBounds(space);
}

// Does nothing when a weight already hangs here, so the caller has to pick the lowest one first.
void WeightView::addWeight(const Ref<WeightView>& weight)
{
    if (childWeight || !weight)
        return;
    childWeight = weight;
    addChild(weight);
    weight->setRotation(0);
    weight->setPosition(0, _pictureHeight - OVERLAP);
    // Numbers the whole added chain: below index 1 the added weight gets 2 and the one it carries
    // gets 3.
    weight->setPlace(knob, indexOnKnob + 1);
}

void WeightView::setPlace(int onKnob, int index)
{
    knob = onKnob;
    indexOnKnob = index;
    if (childWeight)
        childWeight->setPlace(onKnob, index + 1);
}

// From the top down, so the order of the list is the order of hanging.
void WeightView::saveState(std::vector<int>& list) const
{
    list.push_back(_mass);
    if (childWeight)
        childWeight->saveState(list);
}

void WeightView::showWeightLabel()
{
    // Removes the old label first, so a repeated call leaves one label, with the current postfix.
    hideWeightLabel();
    const Kind& kind = kindOf(_mass);
    _label =
        addChild(make<ZdLabelSizeColor>(QString("%1 %2").arg(_mass / 1000).arg(_postfix), kind.labelSize, 0xFFFFFF));
    _label->setName("weightLabel");
    _label->setX(-_label->width() / 2);
    // Puts the label's middle at labelTop plus half the text size: 18 + 4 = 22 for a 2000.
    _label->setY(kind.labelTop - _label->height() / 2 + kind.labelSize / 2);
    // Below the weights that hang from this one.
    if (childWeight)
        setChildIndex(_label, 1);
}

void WeightView::hideWeightLabel()
{
    if (_label) {
        _label->removeFromParent();
        _label->destroy();
        _label = nullptr;
    }
}

void WeightView::setWeightpostfix(const QString& postfix)
{
    _postfix = postfix;
    const Ref<MomentDocClass_476> tool = _tool;
    // Redraws a label that is showing, and also makes one when the setting asks for labels or when
    // the tool has no settings controller.
    if (_label || (tool && tool->settingsController() && tool->settingsController()->weightLabelsShown()) ||
        (tool && !tool->settingsController()))
        showWeightLabel();
}

void WeightView::activateListeners(bool state)
{
    // A repeated call with the same state would otherwise add the listeners twice.
    if (state == _listening || !_picture)
        return;
    _listening = state;
    if (state) {
        _picture->addEventListener(MouseEvent::MOUSE_DOWN, {this, &WeightView::mouseDown});
        _picture->addEventListener(TouchEvent::TOUCH_BEGIN, {this, &WeightView::touchBegin});
    } else {
        _picture->removeEventListeners(this);
        stopFollowing();
    }
}

void WeightView::mouseDown(MouseEvent& event)
{
    press(MOUSE, event.stagePoint(), globalToLocal(event.stagePoint()));
}

void WeightView::touchBegin(TouchEvent& event)
{
    // The first finger comes as the mouse as well.
    if (!event.isPrimaryTouchPoint)
        press(event.touchPointID, event.stagePoint(), globalToLocal(event.stagePoint()));
}

void WeightView::press(int pointer, QPointF stagePoint, QPointF grip)
{
    // A weight with this callback does not move itself. It only reports the press, or ignores it
    // when canBeClicked is off.
    if (_onTablePress) {
        if (canBeClicked)
            _onTablePress(_mass, pointer, stagePoint);
        return;
    }
    dragFrom(pointer, stagePoint, grip);
}

void WeightView::dragFrom(int pointer, QPointF stagePoint, QPointF grip)
{
    // One pointer at a time: a second finger is ignored until the first drag has ended.
    if (_dragId || !stage())
        return;
    _dragId = pointer;
    _onDownPosition = stagePoint;
    _offset = grip;
    _isDragging = false;
    if (pointer == MOUSE) {
        _mouseDrag->begin(stage(), {this, &WeightView::mouseMoved}, {this, &WeightView::onUp});
    } else {
        // On the stage and not the picture, so the finger is still followed when it leaves the
        // weight.
        stage()->addEventListener(TouchEvent::TOUCH_MOVE, {this, &WeightView::touchMoved});
        stage()->addEventListener(TouchEvent::TOUCH_END, {this, &WeightView::touchEnded});
    }
}

void WeightView::mouseMoved()
{
    if (const auto onStage = stage())
        onMove(onStage->mousePosition());
}

void WeightView::touchMoved(TouchEvent& event)
{
    if (_dragId == event.touchPointID) {
        onMove(event.stagePoint());
        event.updateAfterEvent();
    }
}

void WeightView::touchEnded(TouchEvent& event)
{
    if (_dragId == event.touchPointID)
        onUp();
}

void WeightView::onMove(QPointF stagePoint)
{
    if (!canBeMoved || !_dragId)
        return;
    // Up to the margin the weight stays where it is, so a slightly unsteady press still counts as
    // a click.
    if (!_isDragging && QLineF(stagePoint, _onDownPosition).length() > CLICK_MARGIN) {
        _isDragging = true;
        liftOff();
    }
    // Asks for the parent again, because liftOff() may just have moved the weight to the field.
    if (_isDragging && parent())
        setPosition(parent()->globalToLocal(stagePoint) - _offset);
}

void WeightView::liftOff()
{
    const Ref<MomentDocClass_476> tool = _tool;
    if (!tool)
        return;
    tool->weightController()->removeAllStaticInfoLabels();
    const auto field = tool->weightController()->playField();
    // A weight that hangs nowhere has no chain to leave; only the info labels are cleared.
    if (knob < 0 || !field)
        return;
    // The holder must let go before addChild() below replaces the parent, or it would go on
    // counting this weight.
    const auto above = parent();
    if (const auto holder = as<WeightView>(above.object()))
        holder->childWeight = nullptr;
    else if (const auto onKnob = as<BalanceKnobView>(above.object()))
        onKnob->childWeight = nullptr;
    // Worked out while the old parent still holds the weight, so that it does not jump when it
    // changes parent.
    const QPointF at = field->globalToLocal(localToGlobal({}));
    field->addChild(this);
    setRotation(0);
    setPosition(at);
    setPlace(-1, 0);
    // Comes after the links and the place are cleared, so the arm is balanced without these
    // weights.
    tool->weightController()->rebalance();
}

void WeightView::onUp()
{
    const bool dragged = _isDragging;
    stopFollowing();
    const Ref<MomentDocClass_476> tool = _tool;
    if (!tool || _onTablePress)
        return;
    const auto controller = tool->weightController();
    // Also runs after a mere click, if the weight can be moved. Info is offered only without a
    // drag, and only for a weight on a knob.
    if (canBeMoved)
        controller->weightReleased(this);
    if (!dragged && knob >= 0 && canShowInfo)
        controller->showInfoIfOffered(knob);
    _isDragging = false;
}

void WeightView::stopFollowing()
{
    _dragId.reset();
    _mouseDrag->cancel();
    if (const auto onStage = stage())
        onStage->removeEventListeners(this);
}

void WeightView::destroy()
{
    // Comes before the weight leaves its parent: off the stage, stage() is null and the listeners
    // there could no longer be removed.
    stopFollowing();
    activateListeners(false);
    _onTablePress = nullptr;
    hideWeightLabel();
    if (childWeight)
        childWeight->destroy();
    childWeight = nullptr;
    removeChildren();
    removeFromParent();
    Sprite::destroy();
}

} // namespace vistrel::moment
