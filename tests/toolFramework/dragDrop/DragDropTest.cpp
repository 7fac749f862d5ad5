/*
 * Plays simulated mouse and touch input against draggable pieces, sources, drop places and a
 * button group on a test stage, then compares positions, callback counts and pixels. The fixture
 * holds one drop counter whose callback the tests hand to their pieces, so the count adds up over
 * all pieces of a test. Pieces that get pressed show a 40 by 40 square from their origin, and the
 * expected positions follow from where in that square the press lands.
 */
#include "platform/events/InputEvents.h"
#include "platform/input/Multitouch.h"
#include "platform/library/Library.h"
#include "support/StageTest.h"
#include "toolFramework/objectTypes/buttons/ButtonGroup.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"

namespace vistrel {

namespace {

// Returns the same reference with its own type, so the call can stand inside show() or addChild()
// and the result still offers the members of T.
template <class T>
Ref<T> square(const Ref<T>& sprite)
{
    sprite->graphics().fillRect({0, 0, 40, 40}, 0x336699);
    return sprite;
}

QPointF placeOf(const Ref<DisplayObject>& object)
{
    return {object->x(), object->y()};
}

struct Cube final : ICloneAble {
    Ref<ICloneAble> clone() const override { return square(make<Cube>()); }
    void destroy() override { ++destroyed; }
    // Static, because the source makes the clones itself and a test has no reference to them.
    static inline int destroyed = 0;
};

} // namespace

class DragDrop : public StageTest {
protected:
    int drops = 0;
    DragItem::Report countDrop{unowned, [this] { ++drops; }};
};

TEST_F(DragDrop, APieceKeepsItsGripStaysInBoundsAndDropsOnce)
{
    const auto tool = show(make<Sprite>());
    // Fails the test when a press on a child bubbles up to the tool. It stays in place for the
    // card further down.
    tool->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, [] { FAIL() << "The tool would be dragged"; }});
    const auto piece = tool->addChild(square(make<SimpleDraggable>({.dropFunction = countDrop})));
    // The press lands 10, 30 inside the piece and that grip is kept: 110 - 10 and 130 - 30 give
    // 100, 100.
    drag({10, 30}, {110, 130});
    EXPECT_EQ(placeOf(piece), QPointF(100, 100));
    piece->constrainTo({0, 0, 200, 200});
    // The grip is now 10, 10. The pointer asks for x 590, but a piece 40 wide in bounds 200 wide
    // stops at 160, while y becomes 20 - 10.
    drag({110, 110}, {600, 20});
    EXPECT_EQ(placeOf(piece), QPointF(160, 10));
    // A press and release away from the piece must not add to the two drops.
    click({700, 700});
    EXPECT_EQ(drops, 2);

    int clicks = 0;
    // With doMouseChildren the button inside the card gets the mouse too, so one press can end as
    // a drag of the card or as a click on the button.
    const auto card = tool->addChild(make<SimpleDraggable>({.dropFunction = countDrop, .doMouseChildren = true}));
    const auto button = card->addChild(square(make<Sprite>()));
    button->addEventListener(MouseEvent::CLICK, {unowned, [&] { ++clicks; }});
    card->setPosition(500, 500);
    drag({510, 510}, {610, 510});
    EXPECT_EQ(clicks, 0) << "a release after a drag is no click";
    click({610, 510});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragDrop, TwoFingersDragTwoPieces)
{
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    std::vector<Ref<SimpleMultiTouchDraggableSprite>> pieces;
    for (const double x : {0, 100}) {
        pieces.push_back(show(square(make<SimpleMultiTouchDraggableSprite>({.dropFunction = countDrop})), {x, 0}));
        pieces.back()->activateListeners(true);
    }
    // Both fingers are down together and lift in the opposite order, so each move has to find its
    // piece by touch id.
    touchBegin(1, {10, 10});
    touchBegin(2, {110, 10});
    touchMove(1, {10, 210});
    touchMove(2, {310, 10});
    touchEnd(2, {310, 10});
    touchEnd(1, {10, 210});
    EXPECT_EQ(placeOf(pieces[0]), QPointF(0, 200));
    EXPECT_EQ(placeOf(pieces[1]), QPointF(300, 0));
    EXPECT_EQ(drops, 2);
}

TEST_F(DragDrop, ARefusedPieceGoesBackToThePlaceItLeftElseToItsStart)
{
    bool full = false;
    const auto group = make<ObjectContainers>(ObjectContainers::Report{unowned, [&] { full = true; }},
                                              ObjectContainers::Report{unowned, [&] { full = false; }});
    const auto three = show(make<SingleContainer>(square(make<Sprite>()), group), {300, 0});
    const auto four = show(make<SingleContainer>(square(make<Sprite>())), {400, 0});
    group->addContainer(three);
    // The text "3" has to match the number 3 that the piece carries.
    three->goodValue = "3";
    four->goodValue = 4;
    const auto piece = show(make<DragItem>());
    piece->objectSettings["value"] = 3;
    piece->start = {5, 5};
    const auto offerTo = [&](const Ref<SingleContainer>& place) {
        // Neither the start nor a container lies here, so the place read afterwards proves that
        // the piece was moved.
        piece->setPosition(200, 200);
        place->dropItem(piece);
        advance(0.4s);
        return placeOf(piece);
    };

    EXPECT_EQ(offerTo(four), QPointF(5, 5));
    EXPECT_EQ(offerTo(three), QPointF(300, 0));
    // Lifting the piece empties the group. When four refuses it, it returns to three and the group
    // is full again.
    three->pickupItem();
    EXPECT_FALSE(full);
    EXPECT_EQ(offerTo(four), QPointF(300, 0));
    EXPECT_TRUE(full);
}

TEST_F(DragDrop, EveryPressOnASourceMakesAPieceOfItsOwn)
{
    const auto area = show(make<Sprite>());
    show(square(make<DragCreateObject>({.makeItem = {unowned, [] { return square(make<DragItem>()); }},
                                        .createInMC = area,
                                        .dropFunction = countDrop})));
    drag({10, 10}, {200, 100});
    drag({10, 10}, {300, 100});
    // New pieces hang by their origin, so the first one lies at 200, 100 and this press takes it.
    // Afterwards it is child 1, above the second piece.
    drag({210, 110}, {210, 310});
    ASSERT_EQ(area->numChildren(), 2);
    EXPECT_EQ(placeOf(area->getChildAt(1)), QPointF(200, 300));
    EXPECT_EQ(drops, 3);

    area->removeChildren();
    const auto cubes = show(make<DragCreateClone>(square(make<Cube>()), area), {500, 0});
    drag({510, 10}, {610, 110});
    // Without the offset the square is centred on the pointer: 720 - 20 and 120 - 20. The grip of
    // 5, 5 would have given 715, 115.
    cubes->useOffset = false;
    drag({505, 5}, {720, 120});
    EXPECT_EQ(placeOf(area->getChildAt(0)), QPointF(600, 100));
    EXPECT_EQ(placeOf(area->getChildAt(1)), QPointF(700, 100));
    cubes->destroy();
    EXPECT_EQ(Cube::destroyed, 2);
}

TEST_F(DragDrop, AButtonGroupLeavesNoGapAndKeepsItsChoiceLit)
{
    // The library has a symbol for "dot" and none for "missing", so one of the three items asked
    // for cannot be found.
    ClassSpace::add(Library(R"(<svg><symbol id="dot"><circle cx="25" cy="25" r="5"/></symbol></svg>)"));
    const auto group =
        make<ButtonGroup>(BaseStyles::getGridTypeMC50(), std::vector<ButtonGroup::Item>{{"dot"}, {"missing"}, {"dot"}});
    group->isRadioGroup = true;
    show(group->buttonGroupMC);
    click({3, 3});
    click({65, 3});
    // Takes the pointer off the buttons, so the pixels show the choice and not a hover.
    moveTo({400, 400});
    EXPECT_EQ(group->radioSelectedItem, 1);
    EXPECT_EQ(pixel({3, 3}), 0xFFFFFFu);
    EXPECT_EQ(pixel({65, 3}), 0xFCC300u);
}

} // namespace vistrel
