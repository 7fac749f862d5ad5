/*
 * Builds the board of an equation balance and handles its drags: boxes go from the supply to the
 * pans, from a pan to the row of removed boxes below it, and from that row back. _counts holds how
 * many boxes of each kind a pan has; pickBoxes draws the pans from it and reCalculate turns it
 * into two weights. moveWeight shows those weights, mostly when the tween of a moved box ends, and
 * in balance lets writeToMemo note the step. So a change goes to _counts first, then to
 * reCalculate, and only then to moveWeight.
 */
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "tools/wiskundeWeegschaal/WiskundeWeegschaalDocClass_572.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <chrono>

namespace vistrel {

using namespace std::chrono_literals;

namespace {

constexpr double MIDDLE_WIDTH = 550;
constexpr double RIGHT_X = 570, RIGHT_WIDTH = 230;
constexpr double PIVOT_X = 275, PIVOT_Y = 125;
constexpr double PAN_Y = 265;
constexpr double LEFT_PAN_X = 93, RIGHT_PAN_X = 353;
constexpr double REMOVED_Y = 290;
// Heights within a row of removed boxes. countBox relies on their order: the current tier has to
// stay the smallest.
constexpr double TIER_CURRENT = 45, TIER_BEFORE = 110, TIER_OLDER = 140;
// Limits how far a pan shifts; the arm turns by half of that, so 10 degrees at most.
constexpr int MAX_TILT = 20;
constexpr Rgb X_COLOR = 0xF04633, UNIT_COLOR = 0x457ABD;
constexpr Rgb FRAME = 0xC8D9EB;

QString boxType(BalanceTask::Box box)
{
    return box == BalanceTask::Box::X ? "X" : "1";
}
QString sideName(BalanceTask::Side side)
{
    return side == BalanceTask::Side::Left ? "L" : "R";
}
BalanceTask::Box typeOf(const DragItem& item)
{
    // Anything but "X" reads as a unit, also a type that is absent. In the same way sideOf takes
    // anything but "L" as right.
    return item.objectSettings["type"].toString() == "X" ? BalanceTask::Box::X : BalanceTask::Box::Unit;
}
BalanceTask::Side sideOf(const DragItem& item)
{
    return item.objectSettings["pos"].toString() == "L" ? BalanceTask::Side::Left : BalanceTask::Side::Right;
}

/// Where box i of its kind stands on a pan: x boxes in two columns, units in three.
QPointF standardPlace(BalanceTask::Box type, int index)
{
    // Dividing as a double gives the second column a half step: index 0 stands at (15, 18), index
    // 1 at (-10, 15), and index 2 at (15, -2), which is 20 above the first.
    if (type == BalanceTask::Box::X)
        return {index % 2 == 0 ? 15.0 : -10.0, double(int((index % 2 == 0 ? 18 : 25) - 20.0 * index / 2))};
    // Index 0 stands at (45, 10), index 1 at (70, 13) after 13.33 is cut, and index 3 opens the
    // next layer at (45, -10).
    constexpr std::array columnX{45.0, 70.0, 95.0};
    constexpr std::array columnY{10.0, 20.0, 27.0};
    return {columnX.at(index % 3), double(int(columnY.at(index % 3) - 20.0 * index / 3))};
}

/// The height of the tier that a removed box belongs to, also while it is still moving there.
double tierOf(const DragItem& box)
{
    // A box without a stored tier counts as current.
    return box.objectSettings["tier"].toDouble(TIER_CURRENT);
}

// Counts the boxes whose stored tier is at most y; for the current tier those are the boxes
// removed since the last shift. The row may hold only DragItems, since each child is cast and used
// without a check.
int countBox(const Sprite& row, double y)
{
    int found = 0;
    for (int index = 0; index < row.numChildren(); ++index)
        found += tierOf(*row.getChildAt(index).as<DragItem>()) <= y ? 1 : 0;
    return found;
}

} // namespace

// Without fillOn both line and fill are drawn fully transparent: the shape is there but cannot be
// seen.
Ref<Sprite> WiskundeWeegschaalDocClass_572::createPanel(double x, double y, double w, double h, bool fillOn,
                                                        Rgb lineColor)
{
    const auto panel = make<Sprite>();
    Graphics& graphics = panel->graphics();
    graphics.lineStyle(2, lineColor, fillOn ? 1 : 0);
    graphics.beginFill(0xFFFFFF, fillOn ? 1 : 0);
    graphics.drawRoundRect(0, 0, w, h, 14, 14);
    graphics.endFill();
    panel->setPosition(x, y);
    return panel;
}

// Later children lie over earlier ones, so the order here sets the first drawing order: pans over
// the arm, supply boxes over their tray, lamps over the rest of the board. The other methods use
// these sprites without checking them, so this has to run before them.
void WiskundeWeegschaalDocClass_572::setupPage()
{
    _middlePanel = _app->addChild(createPanel(0, 0, MIDDLE_WIDTH, 500, true, FRAME));
    _middlePanel->setName("middlePanel");
    const auto title = _middlePanel->addChild(make<ZdLabelSizeColor>(lang->get("los_op"), 20, 0x004067));
    title->setPosition(16, 10);
    _textBoxFunctie = _middlePanel->addChild(make<TextField>(TextField::Options{
        .text = " ", .format = {.size = 24, .color = 0x004067, .bold = true}, .width = 380, .height = 34}));
    _textBoxFunctie->setPosition(title->x() + title->width() + 12, 6);
    _textBoxFunctie->setName("textBoxFunctie");

    _balansPanel = _middlePanel->addChild(make<Sprite>());
    _balansPanel->setName("balansPanel");
    const auto body = _balansPanel->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_weegbody"));
    body->setPosition(PIVOT_X, PIVOT_Y);
    _weeghand = _balansPanel->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_weeghand"));
    _weeghand->setPosition(PIVOT_X, PIVOT_Y);
    _weeghand->setName("weeghand");
    // The rest heights. moveWeight shifts from these without changing them, so one shift does not
    // add to the next.
    _leftY = _rightY = PAN_Y;
    for (const Side side : {Side::Left, Side::Right}) {
        const auto pan = _balansPanel->addChild(make<Sprite>());
        pan->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_weegplaat"))->setName("plate");
        // The boxes get a layer of their own above the plate, which lets pickBoxes empty it
        // without touching the plate.
        const auto boxes = pan->addChild(make<Sprite>());
        pan->setPosition(side == Side::Left ? LEFT_PAN_X : RIGHT_PAN_X, PAN_Y);
        (side == Side::Left ? _leftWeeg : _rightWeeg) = pan;
        (side == Side::Left ? _leftBoxes : _rightBoxes) = boxes;
        pan->setName(side == Side::Left ? "leftWeeg" : "rightWeeg");
    }
    const auto tray = _balansPanel->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_box"));
    tray->setPosition(10, 56);
    // A supply box is not used up: dropSupply sends it home and has a new box put on the pan
    // instead.
    const auto supply = [this](Box type, double x) {
        const auto box = _balansPanel->addChild(make<SimpleDraggableSprite>(
            DragOptions{.objectSettings = {{"type", boxType(type)}},
                        .pickupFunction = {this, &WiskundeWeegschaalDocClass_572::pickupLoose},
                        .dropFunction = {this, &WiskundeWeegschaalDocClass_572::dropSupply},
                        .buttonMode = true}));
        box->addChild(assetLibrary->instanceClip(type == Box::X ? "wiskundeWeegschaal_Symbol_boxX"
                                                                : "wiskundeWeegschaal_Symbol_box1"));
        box->setPosition(x, type == Box::X ? 64 : 55);
        box->setName(type == Box::X ? "objBoxX" : "objBox1");
        return box;
    };
    _objBoxX = supply(Box::X, 20);
    _objBox1 = supply(Box::Unit, 54);
    for (const Side side : {Side::Left, Side::Right}) {
        const auto row = _balansPanel->addChild(make<Sprite>());
        row->setPosition(side == Side::Left ? 30 : 300, REMOVED_Y);
        row->setName(side == Side::Left ? "leftRemove1" : "rightRemove1");
        (side == Side::Left ? _leftRemove1 : _rightRemove1) = row;
        const auto counter = make<ZdLabelSizeColor>(QString(), 20, X_COLOR);
        (side == Side::Left ? _textRemoveL1 : _textRemoveR1) = counter;
    }
    _textBoxWeeg = _balansPanel->addChild(make<TextField>(
        TextField::Options{.text = " = ",
                           .format = {.size = 20, .color = 0x004067, .bold = true, .align = TextAlign::Center},
                           .width = 400,
                           .height = 32}));
    _textBoxWeeg->setPosition(PIVOT_X - 200, 466);
    _textBoxWeeg->setName("textBoxWeeg");
    _weegled = _balansPanel->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_weegled"));
    _weegledRed = _balansPanel->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_weegled_red"));
    for (const auto& lamp : {_weegled, _weegledRed})
        lamp->setPosition(PIVOT_X, PIVOT_Y - 40);
    _weegled->setName("weegled");
    _weegledRed->setName("weegledRed");

    _rightPanel = _app->addChild(createPanel(RIGHT_X, 0, RIGHT_WIDTH, 500, true, FRAME));
    _rightPanel->setName("rightPanel");
    _rightPanel->addChild(make<ZdLabelSizeColor>(lang->get("zo_schrijf_je_het_op"), 16, 0x004067))->setPosition(12, 10);
    _memoTextfield = _rightPanel->addChild(
        make<TextField>(TextField::Options{.text = " ",
                                           .format = {.size = 20, .color = 0x004067, .bold = true},
                                           .width = 170,
                                           .height = 440,
                                           .multiline = true}));
    _memoTextfield->setPosition(12, 44);
    _memoTextfield->setName("memoTextfield");
    for (std::size_t index = 0; index < _labelArrow.size(); ++index) {
        MemoArrow& arrow = _labelArrow.at(index);
        arrow.row = _rightPanel->addChild(make<Sprite>());
        arrow.row->addChild(assetLibrary->instanceClip("wiskundeWeegschaal_Symbol_arrow_red"));
        arrow.label = arrow.row->addChild(make<ZdLabelSizeColor>(QString(), 16, X_COLOR));
        arrow.label->setPosition(28, 6);
        // The rows stand 24 apart, at 54, 78, 102 and so on. They start hidden; writeToMemo shows
        // the one that its step names.
        arrow.row->setPosition(160, 54 + 24.0 * double(index));
        arrow.row->setVisible(false);
    }
    // A press on one of these texts clears the stage's focus. The stage can be absent, hence the
    // check.
    for (const auto& field : {_textBoxFunctie, _textBoxWeeg, _memoTextfield})
        field->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent&) {
                                                             if (const auto root = stage())
                                                                 root->setFocus(nullptr);
                                                         }});
    // Focus that arrives in either panel closes the settings flyout.
    for (const auto& panel : {_middlePanel, _rightPanel})
        panel->addEventListener(FocusEvent::FOCUS_IN, {this, [this](FocusEvent&) { turnOffPanel(); }});
}

Ref<Sprite> WiskundeWeegschaalDocClass_572::boxesOf(Side side) const
{
    return side == Side::Left ? _leftBoxes : _rightBoxes;
}

Ref<Sprite> WiskundeWeegschaalDocClass_572::removedOf(Side side) const
{
    return side == Side::Left ? _leftRemove1 : _rightRemove1;
}

// Type and side go into objectSettings as text, because the drag callbacks receive only the item
// and read both back through typeOf and sideOf.
Ref<SimpleDraggableSprite> WiskundeWeegschaalDocClass_572::createMoveBox(int index, Side side, Box type, double x,
                                                                         double y)
{
    const auto box = make<SimpleDraggableSprite>(DragOptions{
        .objectSettings = {{"type", boxType(type)}, {"id", index}, {"pos", sideName(side)}, {"x", x}, {"y", y}},
        .pickupFunction = {this, &WiskundeWeegschaalDocClass_572::pickupObj},
        .dropFunction = {this, &WiskundeWeegschaalDocClass_572::dropObj},
        .buttonMode = true});
    box->addChild(assetLibrary->instanceClip(type == Box::X ? "wiskundeWeegschaal_Symbol_boxX"
                                                            : "wiskundeWeegschaal_Symbol_box1"));
    box->setPosition(x, y);
    return box;
}

bool WiskundeWeegschaalDocClass_572::onPan(const DisplayObject& item, Side side) const
{
    // The plate and the room above it where the boxes stand, not the hanger.
    static const QRectF standing(-24, -110, 152, 166);
    const auto pan = side == Side::Left ? _leftWeeg : _rightWeeg;
    const QRectF bounds = item.getBounds();
    // The way through global coordinates is needed because item and pan have different parents.
    // Any overlap is enough: in the pan's coordinates the area runs from -24 to 128 across and
    // from -110 to 56 down.
    const QRectF inPan(pan->globalToLocal(item.localToGlobal(bounds.topLeft())),
                       pan->globalToLocal(item.localToGlobal(bounds.bottomRight())));
    return inPan.intersects(standing);
}

// Rebuilds the boxes of both pans from _counts. The counts lead and the sprites follow, so the
// counts must be changed before this is called.
void WiskundeWeegschaalDocClass_572::pickBoxes()
{
    for (const Side side : {Side::Left, Side::Right}) {
        const auto boxes = boxesOf(side);
        while (boxes->numChildren() > 0) {
            const auto child = boxes->getChildAt(0);
            Tween::killTweensOf(child);
            child->destroy();
            // destroy may already have taken the child out of the layer. Removing it only while it
            // is still first keeps the next box from being dropped unseen, and a child that stayed
            // would keep the loop from ending.
            if (boxes->numChildren() > 0 && boxes->getChildAt(0) == child)
                boxes->removeChildAt(0);
        }
        // X boxes go in before units; addToPan works out the index of a new box from this order.
        for (const Box type : {Box::X, Box::Unit})
            for (int index = 0; index < count(side, type); ++index) {
                const QPointF place = standardPlace(type, index);
                boxes->addChild(createMoveBox(index, side, type, place.x(), place.y()));
            }
    }
}

// For 2x + 3 against x + 7 with x worth 4, both sides come to 11. This sets only the sums and the
// text; the pans stay where they are until moveWeight runs.
void WiskundeWeegschaalDocClass_572::reCalculate()
{
    _left = _counts.a * _result + _counts.b;
    _right = _counts.c * _result + _counts.d;
    _textBoxWeeg->setText(BalanceTask::balanceText(_counts));
}

void WiskundeWeegschaalDocClass_572::moveWeight()
{
    // Positive when the right side is heavier. With 11 on the left and 16 on the right the
    // difference is 5: the left pan rises from 265 to 260, the right one sinks to 270, and the arm
    // turns 2 degrees.
    const int diff = std::clamp(_right - _left, -MAX_TILT, MAX_TILT);
    const double shift = std::abs(diff);
    const double leftY = diff > 0 ? _leftY - shift : _leftY + shift;
    const double rightY = diff > 0 ? _rightY + shift : _rightY - shift;
    // Whole degrees: half the difference, cut toward zero.
    const int degrees = std::abs(diff) / 2;
    const double turn = diff > 0 ? degrees : -degrees;
    Tween::to(_leftWeeg, 0.6s, {.y = leftY});
    Tween::to(_rightWeeg, 0.6s, {.y = rightY});
    Tween::to(_weeghand, 0.6s, {.rotation = diff == 0 ? 0.0 : turn});
    _weegled->setVisible(diff == 0);
    _weegledRed->setVisible(diff != 0);
    // The memo takes only level states, so taking a box from one side is not noted until the other
    // side matches it.
    if (diff == 0)
        writeToMemo();
}

void WiskundeWeegschaalDocClass_572::writeToMemo()
{
    // Nothing is noted until the pans have been loaded as the task asks, which dropSupply finds
    // out.
    if (!_start)
        return;
    if (_functionType == 1)
        _isLastStep = true;
    // memoStep gets the memo as it stood before this step, so the new line may only be added
    // afterwards. Without a step, memo and arrows stay as they are.
    const auto step = BalanceTask::memoStep(_functionType, _task, _counts, _memo);
    if (!step)
        return;
    _memo += "\n" + BalanceTask::balanceText(_counts);
    _memoTextfield->setText(_memo);
    MemoArrow& arrow = _labelArrow.at(std::size_t(step->arrow));
    arrow.label->setText(step->operation);
    arrow.row->setVisible(true);
    // The shift waits for the next pickup from a pan; until then the boxes just removed stay at
    // the current tier and can still be put back.
    if (step->shiftDown)
        _readyMoveBoxDown = true;
    if (step->lastStepNext)
        _isLastStep = true;
}

// Raises the item within its parent, and then the parent and grandparent within theirs, so that a
// box from one pan is drawn over the other pan too. This also changes the child order of the box
// layer, so an index there does not outlast a pickup.
void WiskundeWeegschaalDocClass_572::orderToFront(const Ref<DisplayObject>& item)
{
    Ref<DisplayObject> current = item;
    for (int level = 0; level < 3 && current; ++level) {
        const auto parent = current->parent();
        if (!parent)
            return;
        parent->setChildIndex(current, parent->numChildren() - 1);
        current = parent;
    }
}

void WiskundeWeegschaalDocClass_572::turnOffPanel()
{
    if (_settings && _settings->visible())
        _settings->close();
}

void WiskundeWeegschaalDocClass_572::pickupObj(const Ref<DragItem>& item)
{
    turnOffPanel();
    if (_readyMoveBoxDown)
        shiftBoxDown();
    orderToFront(item);
    // The place that dropObj sends a refused box back to.
    item->start = item->position();
}

void WiskundeWeegschaalDocClass_572::dropObj(const Ref<DragItem>& item)
{
    const Box type = typeOf(*item);
    const Side side = sideOf(*item);
    if (!BalanceTask::mayRemove(_functionType, _task, _counts, type, side)) {
        Tween::to(item, 1s,
                  {.x = item->start.x(), .y = item->start.y(), .onComplete = {this, [this] { moveWeight(); }}});
        return;
    }
    // Only in the last step does it matter where a box is let go: over its own pan it stays where
    // it lies and the counts do not change.
    if (_isLastStep && onPan(*item, side)) {
        reCalculate();
        return;
    }
    const auto row = removedOf(side);
    // Read before the item is destroyed, so that its replacement in the row appears where the box
    // was let go.
    const QPointF at = row->globalToLocal(item->localToGlobal({0, 0}));
    count(side, type) -= 1;
    const auto wrapper = addRemoved(side, type, at, TIER_CURRENT);
    // The new box is already in the row, so the count includes it: the first goes to x 0, the
    // second to 10, the third to 20. The pans move when it arrives, and by then reCalculate has
    // brought the sums up to date.
    Tween::to(wrapper, 0.1s,
              {.x = -10 + 10.0 * countBox(*row, TIER_CURRENT), .y = TIER_CURRENT, .onComplete = {this, [this] {
                                                                                                     moveWeight();
                                                                                                 }}});
    updateCounter(side, type);
    Tween::killTweensOf(item);
    item->destroy();
    // Before the last step the pans are laid out afresh, which closes the gap. In the last step
    // the other boxes keep the places they were dragged to.
    if (!_isLastStep)
        pickBoxes();
    reCalculate();
}

Ref<SimpleDraggableSprite> WiskundeWeegschaalDocClass_572::addRemoved(Side side, Box type, QPointF at, double tier)
{
    // Only a box of the current tier can be dragged back; one made for an older tier has its
    // listeners and mouse turned off.
    const bool draggable = tier == TIER_CURRENT;
    const auto wrapper = removedOf(side)->addChild(make<SimpleDraggableSprite>(
        DragOptions{.objectSettings = {{"type", boxType(type)}, {"pos", sideName(side)}, {"tier", tier}},
                    .pickupFunction = {this, &WiskundeWeegschaalDocClass_572::pickupLoose},
                    .dropFunction = {this, &WiskundeWeegschaalDocClass_572::dropBack},
                    .buttonMode = draggable}));
    wrapper->addChild(assetLibrary->instanceClip(type == Box::X ? "wiskundeWeegschaal_Symbol_boxX"
                                                                : "wiskundeWeegschaal_Symbol_box1"));
    wrapper->setPosition(at);
    wrapper->activateListeners(draggable);
    wrapper->setMouseEnabled(draggable);
    return wrapper;
}

// Counts both kinds together but takes the colour of the kind given. The text goes in before the
// position, which depends on the label's width.
void WiskundeWeegschaalDocClass_572::updateCounter(Side side, Box type)
{
    const auto counter = side == Side::Left ? _textRemoveL1 : _textRemoveR1;
    counter->setText(QString::number(countBox(*removedOf(side), TIER_CURRENT)));
    counter->setLabelColor(type == Box::X ? X_COLOR : UNIT_COLOR);
    counter->setPosition(removedOf(side)->x() - counter->width(), removedOf(side)->y() + TIER_CURRENT);
}

// Saved values are held to bounds: at most three characters, one of two colours, and a limited
// place. A saved x of 900 becomes 550, and one that is missing or no number falls back to the
// place beside the row.
void WiskundeWeegschaalDocClass_572::restoreCounter(Side side, const QJsonObject& saved)
{
    const auto counter = side == Side::Left ? _textRemoveL1 : _textRemoveR1;
    counter->setText(toText(saved["text"]).left(3));
    counter->setLabelColor(toNumber(saved["color"]) == UNIT_COLOR ? UNIT_COLOR : X_COLOR);
    // An emptied counter stays where it last counted, and one that never counted where it was made: the saved place,
    // held to the middle panel, or else beside its row.
    const QPointF beside(removedOf(side)->x() - counter->width(), removedOf(side)->y() + TIER_CURRENT);
    const auto coordinate = [&](const char* key, double fallback, double limit) {
        return saved[key].isDouble() ? std::clamp(toNumber(saved[key]), -limit, limit) : fallback;
    };
    counter->setPosition(coordinate("x", beside.x(), MIDDLE_WIDTH), coordinate("y", beside.y(), PAN_Y + REMOVED_Y));
}

// Moves boxes from 45 to 110 and those already at 110 to 140, which frees the current tier for the
// next step. Boxes at 140 stay, so older steps share that tier.
void WiskundeWeegschaalDocClass_572::shiftBoxDown()
{
    _readyMoveBoxDown = false;
    for (const auto& counter : {_textRemoveL1, _textRemoveR1})
        counter->setText({});
    for (const auto& row : {_leftRemove1, _rightRemove1})
        for (int index = 0; index < row->numChildren(); ++index) {
            const auto box = row->getChildAt(index).as<DragItem>();
            const double tier = tierOf(*box);
            if (tier == TIER_OLDER)
                continue;
            const double next = tier == TIER_CURRENT ? TIER_BEFORE : TIER_OLDER;
            // Stored before the tween starts, so countBox leaves the box out of the current tier
            // at once, though it is still on its way.
            box->objectSettings["tier"] = next;
            if (const auto draggable = box.as<SimpleDraggableSprite>())
                draggable->activateListeners(false);
            box->setMouseEnabled(false);
            Tween::to(box, 1s, {.y = next});
        }
}

// Clears the removed boxes, arrows and counters from the board; _counts and the memo text are left
// alone.
void WiskundeWeegschaalDocClass_572::emptyRemovedBox()
{
    for (const auto& row : {_leftRemove1, _rightRemove1})
        while (row->numChildren() > 0) {
            const auto child = row->getChildAt(0);
            Tween::killTweensOf(child);
            row->removeChildAt(0);
            child->destroy();
        }
    for (const MemoArrow& arrow : _labelArrow)
        arrow.row->setVisible(false);
    for (const auto& counter : {_textRemoveL1, _textRemoveR1})
        counter->setText({});
}

void WiskundeWeegschaalDocClass_572::dropBack(const Ref<DragItem>& item)
{
    const Box type = typeOf(*item);
    const Side side = sideOf(*item);
    // A removed box returns to its own side wherever it is dropped, provided it is of the current
    // tier and the pan holds fewer of its kind than keep gives. Otherwise it jumps back to where
    // the drag began.
    if (tierOf(*item) != TIER_CURRENT || count(side, type) >= keep(side, type)) {
        item->setPosition(item->start);
        return;
    }
    addToPan(side, type, item->localToGlobal({0, 0}));
    Tween::killTweensOf(item);
    item->destroy();
}

void WiskundeWeegschaalDocClass_572::addToPan(Side side, Box type, QPointF dropped)
{
    count(side, type) += 1;
    // The rebuild puts the boxes back in a known order, also after orderToFront has changed it, so
    // the index below finds the new one.
    pickBoxes();
    const auto boxes = boxesOf(side);
    // With two x boxes and three units after the drop, a new x box is child 1 and a new unit is
    // child 4.
    const int index = type == Box::X ? count(side, Box::X) - 1 : count(side, Box::X) + count(side, Box::Unit) - 1;
    const auto arrived = boxes->getChildAt(index);
    const QPointF place = arrived->position();
    // The rebuilt box already stands in its final place, so it is set back to the drop point and
    // glides from there.
    arrived->setPosition(boxes->globalToLocal(dropped));
    Tween::to(arrived, 1s, {.x = place.x(), .y = place.y(), .onComplete = {this, [this] { moveWeight(); }}});
    reCalculate();
}

// Shared by the supply and the removed boxes. Unlike pickupObj it does not shift the tiers down.
void WiskundeWeegschaalDocClass_572::pickupLoose(const Ref<DragItem>& item)
{
    turnOffPanel();
    orderToFront(item);
    item->start = item->position();
}

void WiskundeWeegschaalDocClass_572::dropSupply(const Ref<DragItem>& item)
{
    const Box type = typeOf(*item);
    const QPointF dropped = item->localToGlobal({0, 0});
    item->setPosition(item->start);
    for (const Side side : {Side::Left, Side::Right}) {
        // onPan measures the item where it stands, so the item returns to the drop point for the
        // test and then goes home again.
        item->setPosition(item->parent()->globalToLocal(dropped));
        const bool over = onPan(*item, side);
        item->setPosition(item->start);
        if (!over || count(side, type) >= keep(side, type))
            continue;
        // One drop fills one pan: a pan that is missed or full passes it on, and the first that
        // takes it ends the search.
        addToPan(side, type, dropped);
        break;
    }
    // Compared after the new box is counted but before its glide ends, so moveWeight finds the
    // flag set for the drop that completes the task.
    _start = _counts == _task;
}

} // namespace vistrel
