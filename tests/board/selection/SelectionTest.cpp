/*
 * Drives the board through simulated mouse, key and touch input and checks where objects end up,
 * what is selected and what undo gives back. The fixture supplies the running app and the stage. A
 * test adds boxes, picks a mode by its letter (V for the arrow, S for the transform mode with its
 * frame of handles and buttons), drags or clicks at stage coordinates, and reads the result with
 * boxOf. Clicks on bare page clear the selection between steps. Tests that change the shared
 * Config::appScale set it back at their end.
 */
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/PageManager.h"
#include "core/config/Config.h"
#include "platform/system/Files.h"
#include "support/TestDesktop.h"

#include "board/controller/UIController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/selection/AlignStageObjects.h"
#include "board/selection/CopyPaste.h"
#include "board/selection/ImageCrop.h"
#include "board/selection/Replicator.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "board/transformTool/TransformToolControl.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "boardSupport/SelectionFixture.h"
#include "platform/data/Xml.h"
#include "platform/input/Multitouch.h"
#include "platform/input/StageInput.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include <QDir>

namespace vistrel {
namespace {

// The id ties the two halves of addButtonTool together: the tool class is registered under it, and
// the command then asks for a tool by it.
constexpr int BUTTON_TOOL = 9101;

/// The handles that scale the selection, among what shows.
std::vector<Ref<TransformToolControl>> scaleHandlesAmong(const std::vector<Ref<DisplayObject>>& shown)
{
    std::vector<Ref<TransformToolControl>> handles;
    for (const auto& each : shown) {
        // The cast gives null for whatever is no transform control, and the cursor check then
        // leaves out controls that do something other than scale.
        if (const auto handle = each.as<TransformToolControl>(); handle && handle->cursor == TransformCursor::Scale)
            handles.push_back(handle);
    }
    return handles;
}

/// A tool with a button that acts on release and one that acts on press.
class ButtonTool final : public ToolAppBase {
public:
    ButtonTool() { _loadLanguage = _loadConfig = false; }

    // Both buttons add to this one count, so a total of 2 after a click on each shows that both
    // reacted.
    int clicks = 0;
    Ref<ZdButton> onRelease, onPress;

private:
    void appInit() override
    {
        const Callback<void()> count{this, [this] { ++clicks; }};
        onRelease = addChild(make<ZdButton>({.width = 100, .height = 40, .onClick = count}));
        onPress = addChild(make<ZdButton>({.width = 100, .height = 40, .onClick = count, .callbackOnMouseUp = false}));
        // The first button is 100 wide, so this leaves 200 clear between the two and a press on
        // one can't touch the other.
        onPress->setX(300);
    }
};

/// Places the button tool as the tools window does. It has yet to load.
Ref<StageObjectTool> addButtonTool(Vistrel& app)
{
    // The class has to be known under its id before the command below asks for a tool with that
    // id.
    TabletToolLoader::add<ButtonTool>(BUTTON_TOOL);
    const auto command = make<CommandToolAdd>(app, app.currentPage(), BUTTON_TOOL, true, false);
    // The command goes through the undo queue, as a user's action would, and its reference is read
    // only afterwards, once the queue has taken the command.
    app.currentDocument()->undoQueue()->addCommand(command);
    return command->reference().as<StageObjectTool>();
}

// A linked object has to tell a drag from a click. The drag of 50 right and 20 down takes the box
// from 300,200 to 350,220, selects nothing and leaves the sector at 4, so the link was not
// followed.
TEST_F(SelectionTest, TheArrowDragsWithoutAFrameAndAClickFollowsTheLink)
{
    const auto box = addBox({300, 200, 100, 100});
    box.as<ILinkable>()->setLinkTo("goto:1,1");
    drag({350, 250}, {400, 270});
    EXPECT_EQ(boxOf(box), QRect(350, 220, 100, 100));
    EXPECT_FALSE(selected());
    EXPECT_EQ(app->myZoomPan->currentSector(), 4);
    control('Z');
    EXPECT_EQ(boxOf(box), QRect(300, 200, 100, 100));
    // The undo has put the box back under this point, so the press and release without a move hit
    // it and follow the link: goto:1,1 leads to sector 0.
    click({350, 250});
    EXPECT_EQ(app->myZoomPan->currentSector(), 0);
}

// Four gestures in a row, each starting from the box the one before left behind, so the
// coordinates depend on their order. The undo loop at the end walks the same boxes backwards.
TEST_F(SelectionTest, MovesScalingsAndTurnsAreEachOneUndoStep)
{
    const auto box = addBox({300, 200, 200, 100});
    key('S');
    drag({350, 250}, {450, 350});
    EXPECT_EQ(selected(), box);
    // The lower right corner lies at 600,400 and is grabbed 3 and 2 pixels off. Moving 20 right
    // makes 200 wide into 220, and the height grows by the same tenth, 100 to 110, though the
    // pointer went 30 down. The grab offset is not added to the size.
    drag({603, 402}, {623, 432});
    EXPECT_EQ(boxOf(box), QRect(400, 300, 220, 110));
    // This is the middle of the left side. Pulling it 110 right takes the left edge from 400 to
    // 510 while the right edge stays at 620, so the width falls from 220 to 110. The 25 pixels
    // downwards change nothing.
    drag({400, 355}, {510, 380});
    EXPECT_EQ(boxOf(box), QRect(510, 300, 110, 110));

    // The box 510,300 of 110 by 110 has its middle at 565,355. The arm runs from there to the
    // rotate button, so turning the arm by 30 degrees gives a pointer position that asks for
    // exactly 30, wherever the button stands.
    const QPointF middle(565, 355), arm = centerOf(findByName("mcIconRotate")) - middle;
    press(middle + arm);
    moveTo(middle + QTransform().rotate(30).map(arm));
    saveScreenshot("selection-frame");
    EXPECT_NEAR(box->rotation(), 30, 1e-6);
    // The release lands on the trash can although the press began on the rotate button. If it
    // counted as a click, the object would be deleted.
    stage->input().mouseUp({.position = centerOf(findByName("mcIconTrashCan"))});
    EXPECT_EQ(objects().size(), 1u) << "a drag that ends on a button is no click";

    // Each undo takes back one whole gesture, the latest first: the turn, the side pull, the
    // corner pull, then the move.
    for (const QRect expected :
         {QRect(510, 300, 110, 110), QRect(400, 300, 220, 110), QRect(400, 300, 200, 100), QRect(300, 200, 200, 100)}) {
        control('Z');
        EXPECT_EQ(boxOf(box), expected);
    }
}

TEST_F(SelectionTest, AnObjectDraggedUpToTheDocumentTabsStaysWithinReach)
{
    // The drag ends at y 5, which has to lie well within the tabs for the test to mean anything.
    ASSERT_GT(Config::topBarMenuSize, 20);
    for (const bool transformMode : {false, true}) {
        const auto box = addBox({300, 200, 100, 100});
        if (transformMode)
            key('S');
        // Held by its lower edge and carried over the tabs.
        drag({350, 295}, {350, 5});
        // Followed to the letter, the drag of 290 upwards would put the box at -90 to 10, wholly
        // behind the tabs. The move has to stop early enough to leave more than 10 pixels showing,
        // without shifting the box sideways.
        const QRect shown = boxOf(box);
        EXPECT_GT(shown.bottom(), Config::topBarMenuSize + 10) << transformMode;
        EXPECT_EQ(shown.left(), 300) << transformMode;
        click({20, 700});
        // What still shows below the tabs takes it back down.
        drag({350, double(shown.bottom() - 2)}, {350, 400});
        // The box was grabbed 2 above its bottom(), so after a drag to 400 that same spot must lie
        // at 400. A jump at the start of the drag, or a limit still at work, would show here.
        EXPECT_EQ(boxOf(box).bottom() - 2, 400) << transformMode;
        // The next mode starts with a box at the same place, so this one must not lie under it.
        box->destroy();
    }
}

TEST_F(SelectionTest, AnObjectDraggedDownOverTheBarAtTheFootStaysWithinReach)
{
    // The bar covers the foot of the stage, so the reachable part of the page ends here and not at
    // the stage's lower edge.
    const double barTop = stage->stageHeight() - app->getMenuBarHeight();
    ASSERT_GT(app->getMenuBarHeight(), 20);
    for (const bool transformMode : {false, true}) {
        const auto box = addBox({300, 200, 100, 100});
        if (transformMode)
            key('S');
        // Held by its upper edge and let go low over the bar.
        drag({350, 205}, {350, stage->stageHeight() - 2.0});
        // Unlimited, the top edge would land 7 above the stage's lower edge, deep under the bar.
        // At least 10 pixels have to stay above the bar to be grabbed again.
        const QRect shown = boxOf(box);
        EXPECT_LT(shown.top(), barTop - 10) << transformMode;
        EXPECT_EQ(shown.left(), 300) << transformMode;
        click({20, 100});
        // What still shows above the bar takes it back up.
        drag({350, double(shown.top() + 2)}, {350, 300});
        EXPECT_EQ(boxOf(box).top() + 2, 300) << transformMode;
        box->destroy();
    }
}

// As small as a label's button: 36 by 36.
TEST_F(SelectionTest, ASmallObjectMovesByAPressAnywhereOnItAndItsButtonRowLeavesItFree)
{
    const auto box = addBox({300, 300, 36, 36});
    key('S');
    click({318, 318});
    ASSERT_EQ(selected(), box);
    // Its corners and the middles of its sides, just inside.
    QPoint at(300, 300);
    // These are the spots where the handles of a larger object would sit. On a box of 36 they have
    // to move it and not scale it.
    for (const QPointF inside : {QPointF(2, 2), QPointF(34, 2), QPointF(34, 34), QPointF(2, 34), QPointF(18, 2),
                                 QPointF(34, 18), QPointF(18, 34), QPointF(2, 18)}) {
        drag(QPointF(at) + inside, QPointF(at) + inside + QPointF(40, 20));
        // The box has moved along with the drag, so the next press is reckoned from its new
        // corner. After all eight rounds it stands at 620,460.
        at += QPoint(40, 20);
        EXPECT_EQ(boxOf(box), QRect(at, QSize(36, 36))) << inside.x() << "," << inside.y();
    }
    // The handles stand round it and still scale it.
    drag(QPointF(at) + QPointF(36 + 8, 36 + 8), QPointF(at) + QPointF(36 + 8 + 36, 36 + 8 + 36));
    // The drag began 8 outside the lower right corner and went 36 further both ways, so 36 doubles
    // to 72 while the upper left corner stays.
    EXPECT_EQ(boxOf(box), QRect(at, QSize(72, 72)));

    // At the top of the page the buttons find no room above it, and stand under it.
    const auto top = addBox({600, Config::topBarMenuSize + 4.0, 36, 36});
    click(centerOf(top));
    ASSERT_EQ(selected(), top);
    saveScreenshot("selection-small-at-top");
    for (const char* button : {"mcIconAdjust", "mcIconRotate", "mcIconTrashCan"}) {
        const auto own = frameButton(button);
        ASSERT_TRUE(own) << button;
        const QRectF shown = own->getBounds(stage);
        EXPECT_FALSE(shown.intersects(top->getBounds(stage))) << button;
        // Not overlapping is not enough, as a row beside or above the box would pass that too.
        // This makes sure it stands below.
        EXPECT_GT(shown.top(), top->getBounds(stage).bottom()) << button;
    }
    const QPoint start = boxOf(top).topLeft();
    // With the row out of the way, a press on the middle of the box reaches the box and moves it.
    drag(centerOf(top), centerOf(top) + QPointF(0, 50));
    EXPECT_EQ(boxOf(top).topLeft(), start + QPoint(0, 50));
}

TEST_F(SelectionTest, ASmallObjectAtTheTopOfThePageScalesByItsTopCornersJustBelowTheTabs)
{
    const double tabs = Config::topBarMenuSize;
    ASSERT_GT(tabs, 0);
    key('S');
    // The top corner handle pressed, which stands just below the tabs and beside the box, and where the box then lies.
    struct Case {
        QPointF corner, way;
        QRectF after;
    };
    // Each corner is pushed 18 inwards, and the opposite corner stays put. For the upper left one
    // that is 636, tabs + 40, so the box shrinks from 36 to 18 and its corner moves to 618, tabs +
    // 22. For the upper right one the left edge stays at 600.
    for (const auto& [corner, way, after] : {
             Case{{-0.5, -0.5}, {18, 18}, {618, tabs + 22, 18, 18}},
             Case{{0.5, -0.5}, {-18, 18}, {600, tabs + 22, 18, 18}},
         }) {
        const auto box = addBox({600, tabs + 4, 36, 36});
        click(centerOf(box));
        ASSERT_EQ(selected(), box);
        if (way.x() > 0)
            saveScreenshot("selection-small-under-tabs");
        // If no handle matches, this stays at 0,0 and the check against the tabs' height below
        // fails.
        QPointF handle;
        for (const auto& shown : shownObjects()) {
            // The direction holds half a unit per axis, its sign telling the side: -0.5,-0.5 is
            // the upper left corner and 0.5,-0.5 the upper right.
            if (const auto control = shown.as<TransformToolControl>();
                control && control->cursor == TransformCursor::Scale && control->cursorDirection == corner)
                handle = control->localToGlobal({});
        }
        EXPECT_GT(handle.y(), tabs) << corner.x();
        EXPECT_FALSE(box->getBounds(stage).contains(handle)) << corner.x();
        drag(handle, handle + way);
        EXPECT_EQ(boxOf(box), after.toRect()) << corner.x();
        // A press on the middle of its top still moves it.
        drag({after.center().x(), after.top() + 2}, {after.center().x(), after.top() + 52});
        EXPECT_EQ(boxOf(box), after.translated(0, 50).toRect()) << corner.x();
        click({20, 700});
        box->destroy();
    }
}

TEST_F(SelectionTest, ASmallObjectAtTheTopOfThePageKeepsBothTopCornerHandlesWhereverItLies)
{
    key('S');
    // Handles and places that do not fall on whole pixels, as on a scaled screen: a corner handle that only touches
    // the object is kept.
    const double scale = Config::appScale;
    // The first place uses the scale as it stands, the others a scale of 4/3, where both the box
    // and the handles fall between pixels.
    for (const double left : {600.0, 600.3, 600.7, 601.1, 601.45}) {
        Config::appScale = left == 600 ? scale : 4.0 / 3;
        const auto box = addBox({left, Config::topBarMenuSize + 4.0, 36, 36});
        click(centerOf(box));
        ASSERT_EQ(selected(), box);
        int handles = 0;
        for (const auto& shown : shownObjects()) {
            if (const auto handle = shown.as<TransformToolControl>();
                handle && handle->cursor == TransformCursor::Scale)
                ++handles;
        }
        // A large object shows eight handles. One of them gives way in this narrow place, and
        // rounding must not cost a second one.
        EXPECT_EQ(handles, 7) << left;
        click({20, 700});
        box->destroy();
    }
    // The scale is shared by the whole program, so it goes back to what it was before other tests
    // run.
    Config::appScale = scale;
}

TEST_F(SelectionTest, EveryHandleOfASmallObjectCanBeSeenAndPressed)
{
    key('S');
    const double tabs = Config::topBarMenuSize, scale = Config::appScale;
    const double barTop = stage->stageHeight() - app->getMenuBarHeight();
    struct Case {
        QRectF box;
        double appScale;
    };
    for (const auto& [box, appScale] : {
             Case{{600, tabs + 2, 8, 8}, scale},
             Case{{600, tabs + 2, 200, 8}, scale},
             Case{{600, tabs + 2, 8, 8}, 4.0 / 3},
             Case{{600, tabs + 40, 8, 8}, 4.0 / 3},
             Case{{600, tabs + 60, 8, 8}, 4.0 / 3},
             Case{{600, 300, 8, 8}, scale},
             Case{{600, 300, 2, 2}, 4.0 / 3},
             // Near the top corner of the screen, where stepping outwards would take a handle off it.
             Case{{double(stage->stageWidth()) - 48, tabs + 2, 8, 8}, scale},
             Case{{double(stage->stageWidth()) - 48, tabs + 2, 8, 8}, 4.0 / 3},
             // In the corner itself, where a handle below it lies past the screen's edge too.
             Case{{double(stage->stageWidth()) - 16, tabs + 2, 8, 8}, scale},
             Case{{double(stage->stageWidth()) - 16, tabs + 2, 8, 8}, 4.0 / 3},
             // Just above the bar at the foot of the screen, which takes the presses there.
             Case{{600, barTop - 10, 8, 8}, scale},
             Case{{600, barTop - 10, 200, 8}, 4.0 / 3},
         }) {
        // Set before the box is added and selected, so that the frame is laid out at this scale.
        Config::appScale = appScale;
        const std::string where = std::to_string(box.x()) + " " + std::to_string(box.y()) + " " +
                                  std::to_string(box.width()) + " at scale " + std::to_string(appScale);
        const auto handlesOf = [&] {
            std::vector<Ref<TransformToolControl>> handles;
            for (const auto& shown : shownObjects()) {
                if (const auto handle = shown.as<TransformToolControl>();
                    handle && handle->cursor == TransformCursor::Scale)
                    handles.push_back(handle);
            }
            return handles;
        };
        // Corner handles are reckoned with a radius of 10 and side handles with 6, both times the
        // scale. At 4/3 that makes about 13.3 and 8.
        const auto radius = [&](const Ref<TransformToolControl>& handle) {
            const QPointF way = handle->cursorDirection;
            return (way.x() != 0 && way.y() != 0 ? 10 : 6) * appScale;
        };
        // Each handle in its turn, on a fresh object: a side one pulls one side out, a corner one both.
        for (std::size_t index = 0;; ++index) {
            // A drag changes the object's size, so each handle gets a new one, and the handles are
            // looked up again because they belong to the new frame.
            const auto object = addBox(box);
            click(centerOf(object));
            ASSERT_EQ(selected(), object) << where;
            const auto handles = handlesOf();
            ASSERT_GE(handles.size(), 7U) << where;
            // How many handles there are is known only once an object is selected, so the loop
            // ends from within: with seven handles the eighth pass just clears up and leaves.
            if (index == handles.size()) {
                click({20, 700});
                object->destroy();
                break;
            }
            const Ref<TransformToolControl>& handle = handles[index];
            const QPointF centre = handle->localToGlobal({});
            // The layout is the same for each fresh object of a case, so it is checked in the
            // first pass only.
            if (index == 0) {
                for (const auto& other : handles) {
                    const QPointF at = other->localToGlobal({});
                    EXPECT_GE(at.y() - radius(other), tabs) << where << ": under the tabs";
                    EXPECT_LE(at.y() + radius(other), barTop) << where << ": under the bar at the foot";
                    EXPECT_GE(at.x() - radius(other), 0) << where << ": off the left of the screen";
                    EXPECT_LE(at.x() + radius(other), stage->stageWidth()) << where << ": off the right of the screen";
                }
                // Two circles are apart when their centres lie at least the sum of their radii
                // from each other: 20 for two corners at scale 1, 16 for a corner and a side.
                for (std::size_t a = 0; a < handles.size(); ++a)
                    for (std::size_t b = a + 1; b < handles.size(); ++b)
                        EXPECT_GE(QLineF(handles[a]->localToGlobal({}), handles[b]->localToGlobal({})).length(),
                                  radius(handles[a]) + radius(handles[b]))
                            << where << ": handles " << a << " and " << b << " overlap";
                // Starts as a null rectangle, which takes on the first button's bounds when united
                // with them, and then grows to span the whole row.
                QRectF row;
                for (const char* button : {"mcIconAdjust", "mcIconRotate", "mcIconTrashCan"}) {
                    const auto own = frameButton(button);
                    ASSERT_TRUE(own) << button;
                    row |= own->getBounds(stage);
                    for (const auto& other : handles) {
                        const QPointF at = other->localToGlobal({});
                        const double r = radius(other);
                        EXPECT_FALSE(own->getBounds(stage).intersects(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r))))
                            << where << ": " << button << " over a handle";
                    }
                }
                // Just clear of the handles above or below, however far others step out sideways.
                const QRectF shown = object->getBounds(stage);
                // The row may stand on either side, and the difference for the wrong side is
                // negative, so the larger one is the real gap. For an object from 300 to 308 and a
                // row from 340 to 370 these are 32 and -70.
                EXPECT_LE(std::max(row.top() - shown.bottom(), shown.top() - row.bottom()), 60 * appScale)
                    << where << ": the button row far from the object";
                if (box.width() == 8 && box.y() < tabs + 10 && box.x() == 600)
                    saveScreenshot(appScale == scale ? "selection-tiny-at-top" : "selection-tiny-at-top-scaled");
                else if (box.width() == 8 && box.y() < tabs + 10 && appScale != scale)
                    saveScreenshot("selection-tiny-in-top-corner-scaled");
                else if (box.width() == 8 && box.y() > barTop - 20)
                    saveScreenshot("selection-tiny-above-bar");
            }
            const QSize before = boxOf(object).size();
            // Half a unit times 2 times 30 gives 30 pixels outwards on each axis the handle works
            // on, and 0 on the other.
            const QPointF way = handle->cursorDirection * 2 * 30;
            drag(centre, centre + way);
            const QSize after = boxOf(object).size();
            // The comparison runs both ways: the width must grow for a handle that points sideways
            // and must not grow for one that doesn't. The height follows the same rule below.
            EXPECT_EQ(after.width() > before.width(), way.x() != 0) << where << ": handle " << index;
            EXPECT_EQ(after.height() > before.height(), way.y() != 0) << where << ": handle " << index;
            click({20, 700});
            object->destroy();
        }
    }
    Config::appScale = scale;
}

TEST_F(SelectionTest, ALargeObjectCarriedOverTheBarAtTheFootKeepsItsHandlesAboveIt)
{
    key('S');
    const double barTop = stage->stageHeight() - app->getMenuBarHeight();
    ASSERT_LT(barTop, stage->stageHeight());
    // A large object, such as a tool, mostly under the bar, held by what shows of it.
    const auto object = addBox({300, barTop - 120, 400, 300});
    // Only the upper 120 of the object's 300 pixels show above the bar, and this press lands 20
    // below its top edge.
    click({500, barTop - 100});
    ASSERT_EQ(selected(), object);
    const auto handles = scaleHandlesAmong(shownObjects());
    // The handles are moved up out of the bar's way, and none is dropped for it.
    EXPECT_EQ(handles.size(), 8U);
    for (const auto& handle : handles)
        EXPECT_LE(handle->getBounds(stage).bottom(), barTop + 0.5) << "under the bar";
    saveScreenshot("selection-over-the-bar");
    // The right side's handle, which stood under the bar, still pulls that side out.
    const auto right =
        std::ranges::find_if(handles, [](const auto& handle) { return handle->cursorDirection == QPointF(0.5, 0); });
    // The middle of the right side lies at barTop + 30, under the bar, so this handle has been
    // moved from its natural place. The check also guards the dereference below.
    ASSERT_NE(right, handles.end());
    const QPointF centre = (*right)->localToGlobal({});
    // The pull counts by how far the pointer travels, not by where the handle stands, so 400
    // becomes 440.
    drag(centre, centre + QPointF(40, 0));
    EXPECT_EQ(boxOf(object).width(), 440);
}

TEST_F(SelectionTest, ALargeObjectAgainstTheScreensSideKeepsItsHandlesWholeOnItsCorners)
{
    key('S');
    const double size = 22 * Config::appScale;
    // At 0 the left edge lies on the screen's edge, and at the stage's width less 400 the right
    // edge does.
    for (const double left : {0.0, stage->stageWidth() - 400.0}) {
        const auto object = addBox({left, 300, 400, 200});
        click(centerOf(object));
        ASSERT_EQ(selected(), object);
        const auto handles = scaleHandlesAmong(shownObjects());
        for (const auto& handle : handles) {
            const QRectF circle = handle->getBounds(stage);
            EXPECT_GE(circle.left(), 0) << "at " << left;
            EXPECT_LE(circle.right(), stage->stageWidth()) << "at " << left;
            // Still on its corner or side, which it is pressed for.
            const QPointF way = handle->cursorDirection, at = handle->localToGlobal({});
            // The spot the handle belongs to, from the box's centre and its direction. For the
            // upper left one at left 0 that is 200 - 200 and 400 - 100, so 0,300. A handle may
            // shift from it by half its size at most, enough to bring a whole circle onto the
            // screen.
            const QPointF place = QRectF(left, 300, 400, 200).center() + QPointF(way.x() * 400, way.y() * 200);
            EXPECT_LE(QLineF(at, place).length(), size / 2 + 0.5) << "at " << left;
        }
        EXPECT_EQ(handles.size(), 8U) << "at " << left;
        click({20, 700});
        object->destroy();
    }
}

TEST_F(SelectionTest, TheButtonRowAndHandlesOfAnObjectBesideTheStandingToolbarStayClearOfIt)
{
    key('S');
    const QRectF standing = app->myDrawToolbar->mcBack()->getBounds(stage);
    // The boxes are placed to the right of the toolbar, so it has to stand at the left.
    ASSERT_LT(standing.right(), 200) << "the toolbar stands at the left";
    // Close beside it, as an object at the left edge of a page that the toolbar stands against.
    for (const QPointF at : {QPointF(30, 40), QPointF(30, standing.height() / 2), QPointF(8, standing.height() / 2)}) {
        const auto object = addBox({standing.right() + at.x(), standing.top() + at.y(), 8, 8});
        click(centerOf(object));
        ASSERT_EQ(selected(), object);
        for (const char* button : {"mcIconAdjust", "mcIconRotate", "mcIconTrashCan"}) {
            const auto own = frameButton(button);
            ASSERT_TRUE(own) << button;
            EXPECT_FALSE(own->getBounds(stage).intersects(standing))
                << button << " under the toolbar at " << at.x() << " " << at.y();
        }
        const auto handles = scaleHandlesAmong(shownObjects());
        for (const auto& handle : handles) {
            const QPointF centre = handle->localToGlobal({}), way = handle->cursorDirection;
            const double radius = (way.x() != 0 && way.y() != 0 ? 10 : 6) * Config::appScale;
            // Clamping the centre to the toolbar's rectangle gives the nearest point of it, and
            // the distance to that must be at least the radius. A centre inside the toolbar would
            // give 0.
            EXPECT_GE(QLineF(centre, {std::clamp(centre.x(), standing.left(), standing.right()),
                                      std::clamp(centre.y(), standing.top(), standing.bottom())})
                          .length(),
                      radius)
                << "a handle under the toolbar at " << at.x() << " " << at.y();
        }
        EXPECT_GE(handles.size(), 7U) << "at " << at.x() << " " << at.y();
        click({700, 700});
        object->destroy();
    }
}

TEST_F(SelectionTest, AnObjectAsHighAsThePageHasItsButtonsBesideItAndNotOverItsTop)
{
    const double barTop = stage->stageHeight() - app->getMenuBarHeight();
    // The second place leaves only 20 pixels between the object and the right side of the screen,
    // so the buttons have to find their room at its other side.
    for (const double left : {300.0, stage->stageWidth() - 420.0}) {
        // Leaves 4 pixels below the tabs and 4 above the bar, so no row of buttons fits over or
        // under the object.
        const auto tall = addBox({left, Config::topBarMenuSize + 4.0, 400, barTop - Config::topBarMenuSize - 8});
        key('S');
        click(centerOf(tall));
        ASSERT_EQ(selected(), tall);
        const QRectF box = tall->getBounds(stage);
        for (const char* button : {"mcIconRotate", "mcIconTrashCan"}) {
            const QRectF shown = findByName(button)->getBounds(stage);
            EXPECT_FALSE(shown.intersects(box)) << button << " at " << left;
            EXPECT_TRUE(
                QRectF(0, Config::topBarMenuSize, stage->stageWidth(), barTop - Config::topBarMenuSize).contains(shown))
                << button << " at " << left;
        }
        if (left == 300)
            saveScreenshot("selection-tall");
        click({20, 700});
        tall->destroy();
    }
}

TEST_F(SelectionTest, TheFrameLetsAPressThroughToWhatLiesAbove)
{
    // The small box lies wholly within the large one, and so inside the large one's frame once
    // that is selected.
    const auto below = addBox({300, 200, 300, 300}), above = addBox({400, 300, 50, 50});
    key('S');
    click({350, 250});
    EXPECT_EQ(selected(), below);
    // The point is in both boxes while the lower one is selected. A frame that caught the press
    // would keep the lower one selected.
    click({425, 325});
    EXPECT_EQ(selected(), above);
    // The list runs from the lowest object to the topmost, so being at the front of it means the
    // box was sent to the back.
    key(Keyboard::DOWN, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(objects().front(), above);
}

TEST_F(SelectionTest, InTheTransformModeAPressOnAToolDragsItAndNoneOfItsButtonsReacts)
{
    const auto host = addButtonTool(*app);
    // The tool loads on its own time, and its buttons exist only after its appInit has run.
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    const auto tool = host->tool().as<ButtonTool>();
    click(tool->onRelease);
    click(tool->onPress);
    ASSERT_EQ(tool->clicks, 2) << "the arrow leaves a tool to itself";

    key('S');
    // Leftwards: its row of controls already reaches past the page's right side, which a move does not let it pass.
    for (const auto& button : {tool->onRelease, tool->onPress}) {
        // Both points are read anew for each button, since the drag for the first one has already
        // moved the tool.
        const QPointF start = host->position(), from = centerOf(button);
        drag(from, from + QPointF(-40, -30));
        EXPECT_EQ(selected(), host);
        EXPECT_EQ(host->position(), start + QPointF(-40, -30));
        // A plain click must not reach the button either. The one that acts on press is the
        // stricter case, as it would count before a drag could even begin.
        click(centerOf(button));
        click({20, 700});
    }
    EXPECT_EQ(tool->clicks, 2);
}

TEST_F(SelectionTest, ADragLetGoOverAButtonOfTheBarsWorksNoButton)
{
    const auto host = addButtonTool(*app);
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    const QPointF text = centerOf(findByName(ToolManager::TOOLTEXT)), undo = centerOf(findByName(Icons::ICONUNDO));
    const auto active = [&] { return app->myToolManager->getActiveTool(); };
    // A tool carried in the transform mode, and then a shape in the arrow's, each let go over a button of the bar.
    key('S');
    const QPointF start = host->position();
    drag(centerOf(host->tool().as<ButtonTool>()->onRelease), text);
    // The release over the text button would have chosen the text tool, had it counted as a click.
    EXPECT_EQ(active(), ToolManager::TOOLTRANSFORM);
    // Only that the tool moved is checked, as the limits that keep objects within reach may stop
    // it short of the pointer.
    EXPECT_NE(host->position(), start);
    click(centerOf(findByName(ToolManager::TOOLARROW)));
    const auto box = addBox({300, 200, 100, 100});
    drag({350, 250}, centerOf(findByName(ToolManager::TOOLERASER)));
    EXPECT_EQ(active(), ToolManager::TOOLARROW);
    EXPECT_NE(boxOf(box).left(), 300);
    // The buttons answer a click, and a press slid from one of them to another, as before.
    drag(undo, text);
    // Here the press began on a button of the bar and not on an object, so the button under the
    // release does act.
    EXPECT_EQ(active(), ToolManager::TOOLTEXT);
    click(centerOf(findByName(ToolManager::TOOLERASER)));
    EXPECT_EQ(active(), ToolManager::TOOLERASER);
}

TEST_F(SelectionTest, ARectangleTakesTheObjectsWhoseCentreItHoldsAndTheirMoveCanBeUndone)
{
    // The rectangle drawn below spans 250 to 500 across. The centres at 325 and 425 lie in it. The
    // third box starts at 480 but has its centre at 530, so it is touched and still left out.
    const auto first = addBox({300, 200, 50, 50}), second = addBox({400, 200, 50, 50});
    const auto touched = addBox({480, 200, 100, 50});
    key('S');
    press({250, 150});
    moveTo({500, 300});
    saveScreenshot("selection-rectangle");
    release({500, 300});
    // What the rectangle caught is held in a temporary group, which then moves as one object.
    ASSERT_TRUE(app->mySat->getTempGroupFromDragSelection());
    drag({325, 225}, {325, 325});
    click({800, 500});
    // The click on bare page has dissolved the group. Its members are back on the page in their
    // old order, but above the box that was not caught.
    EXPECT_EQ(objects(), (std::vector{touched, first, second}));
    EXPECT_EQ(boxOf(second), QRect(400, 300, 50, 50));
    control('Z');
    EXPECT_EQ(boxOf(second), QRect(400, 200, 50, 50));

    drag({250, 150}, {500, 300});
    click(findByName("mcIconTrashCan"));
    EXPECT_EQ(objects().size(), 1u);
    control('Z');
    // The trash can deleted the group as a whole, so undo brings back a group and not two loose
    // boxes.
    EXPECT_EQ(objects().back()->objectType(), "group");
}

// A group taken into a new group again, by key or from the edit menu, nests no deeper than a lesson file can be read
// back; one read from a file may already stand deeper.
TEST_F(SelectionTest, GroupsNestNoDeeperThanTheLessonCanBeOpenedAgain)
{
    // Wraps a single square shape in the given number of groups from the inside out, giving the
    // text a saved lesson would hold.
    const auto nested = [](int levels) {
        QString element = R"(<object objectType="drawPath" toolType="shape" scaleX="1" scaleY="1" canvasOffsetX="300" )"
                          R"(canvasOffsetY="200" fillOn="true"><drawingData><commands>1 2 2 2</commands>)"
                          "<paths>0 0 50 0 50 50 0 50</paths></drawingData></object>";
        for (int level = 0; level < levels; ++level)
            element = R"(<object objectType="group" scaleX="1" scaleY="1">)" + element + "</object>";
        return element;
    };
    // Counts the groups in the document's saved form, so a group made too deep would show up as
    // one more.
    const auto groups = [&] {
        return app->currentDocument()->loadSaveDocumentXML()->getDocumentAsXmlString().count(R"(objectType="group")");
    };
    app->currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(Xml::parse(nested(149)), {}, {}, false);
    advance(1s);
    addBox({400, 200, 50, 50});
    key('S');
    drag({250, 150}, {500, 300});
    control('G');
    // 149 read in and one made around them.
    ASSERT_EQ(groups(), 150) << "within the bound a group is made";

    app->currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(Xml::parse(nested(190)), {}, {}, false);
    advance(1s);
    // The even rounds take the menu's way and the odd ones the key's, so both have to refuse. Each
    // round tries to group everything at this spot again.
    for (int round = 0; round < 6; ++round) {
        addBox({400, 200, 50, 50});
        click({800, 500});
        key('S');
        drag({250, 150}, {500, 300});
        round % 2 ? control('G') : app->myUIcontroller->makeGroup();
    }
    click({800, 500});
    EXPECT_TRUE(Xml::parse(app->currentDocument()->loadSaveDocumentXML()->getDocumentAsXmlString()))
        << "the lesson cannot be opened again";
    // The 150 from before and the 190 read in, with none added by the six rounds. The deeper ones
    // from the file are kept as they are.
    EXPECT_EQ(groups(), 150 + 190);
    // The two nested groups and the six boxes of the rounds, all still separate.
    EXPECT_EQ(objects().size(), 8u) << "a group past the bound is not made";
}

TEST_F(SelectionTest, ALockedObjectStaysPutAndAStampGivesFreeCopies)
{
    const auto box = addBox({300, 200, 100, 100});
    key('S');
    click({350, 250});
    click(findByName("mcIconUnlock"));
    EXPECT_TRUE(box->locked());
    saveScreenshot("selection-locked");
    // A locked object can still be selected, but the drag leaves it at 300,200, as the stamping
    // below relies on.
    drag({350, 250}, {360, 260});
    EXPECT_EQ(selected(), box);
    app->myReplicator->addReplicator();

    key('V');
    // The stamp is pressed at its centre, so each copy has its centre where the drag ends: for x
    // 500 its corner is at 450,400.
    for (const double x : {500, 650, 800}) {
        drag({350, 250}, {x, 450});
        EXPECT_EQ(boxOf(objects().back()), QRect(x - 50, 400, 100, 100));
        // The lock stays with the source and is not copied, or the copies could not be moved.
        EXPECT_FALSE(objects().back()->locked());
    }
    EXPECT_EQ(objects().size(), 4u);
    EXPECT_EQ(boxOf(box), QRect(300, 200, 100, 100));
}

TEST_F(SelectionTest, PastesLandBesideTheirSourceUnlessThatWasCut)
{
    addBox({300, 200, 100, 100});
    key('S');
    click({350, 250});
    control('C');
    control('V');
    EXPECT_EQ(boxOf(selected()).topLeft(), QPoint(310, 210));
    // Duplicating shifts by 25 both ways from the selected copy, 310,210 to 335,235, where pasting
    // shifts by 10.
    control('D');
    EXPECT_EQ(boxOf(selected()).topLeft(), QPoint(335, 235));
    app->myCopyPaste->cutClipboard();
    control('V');
    // After a cut nothing is left at the old place to hide the paste, so it lands exactly there.
    EXPECT_EQ(boxOf(selected()).topLeft(), QPoint(335, 235));
    // The first box, its paste and the duplicate that was cut and put back.
    EXPECT_EQ(objects().size(), 3u);
}

TEST_F(SelectionTest, APastedMultipleSelectionIsOneUndoStepInAnyMode)
{
    addBox({300, 200, 50, 50});
    addBox({400, 200, 50, 50});
    key('S');
    drag({250, 150}, {500, 300});
    control('C');
    for (const char mode : {'S', 'V', 'P'}) {
        key(mode);
        control('V');
        // Only the transform mode leaves the pasted objects selected. The undo steps have to be
        // the same with and without a selection.
        EXPECT_EQ(bool(selected()), mode == 'S');
        control('Z');
        EXPECT_EQ(objects().size(), 2u);
        control('Y');
        ASSERT_EQ(objects().size(), 4u);
        // The second box moved from 400,200 by 10 both ways and is still the topmost, so the order
        // is kept too.
        EXPECT_EQ(boxOf(objects().back()), QRect(410, 210, 50, 50));
        // Back to two boxes, so the next mode pastes onto the same page.
        control('Z');
    }
}

TEST_F(SelectionTest, AlignsAndDistributes)
{
    const auto wide = addBox({300, 200, 100, 50}), small = addBox({500, 300, 40, 40});
    const auto aligner = app->myAlignStageObjects;
    aligner->align("alignRight", objects());
    aligner->align("alignHorizontalCenter", objects());
    aligner->align("alignSameSize", objects());
    EXPECT_EQ(boxOf(small).size(), QSize(40, 40));
    // Aligned right, the wide box moves to 440. The centres at 225 and 320 meet at their mean,
    // 272.5, so its 50 of height start at 247.5. Taking the smaller size then keeps the upper left
    // corner. The bounds are used because boxOf has no half pixels.
    EXPECT_EQ(wide->getBounds(stage), QRectF(440, 247.5, 40, 40));

    for (int count = 0; count < 5; ++count)
        addBox({0, 0, 40, 40});
    ASSERT_TRUE(aligner->align("alignDistribute", objects()));
    std::map<int, int> rows;
    for (const auto& object : objects())
        ++rows[boxOf(object).top()];
    // Seven objects fall into rows of 3, 3 and 1. The map is sorted by the top edge, so the rows
    // come from the top down.
    EXPECT_THAT(rows, testing::ElementsAre(testing::Pair(testing::_, 3), testing::Pair(testing::_, 3),
                                           testing::Pair(testing::_, 1)));

    const QRect before = boxOf(wide);
    addBox({0, 0, 600, 40});
    // With an object 600 wide among them the grid is refused as a whole: nothing moves, and a
    // message says why.
    EXPECT_FALSE(aligner->align("alignDistribute", objects()));
    EXPECT_EQ(boxOf(wide), before);
    EXPECT_TRUE(waitFor([&] { return shownTexts().contains(Config::text("not_sub_select_selection_to_large")); }));
}

TEST_F(SelectionTest, ACropKeepsItsPartInPlaceAndDenyingGivesTheEarlierOneBack)
{
    const auto picture = addPicture();
    key('S');
    click({400, 300});
    app->myCrop->cropSelection();
    drag({300, 300}, {400, 300});
    saveScreenshot("selection-crop");
    drag({450, 250}, {850, 250});
    click(findByName("mcIconCheck"));
    drag({850, 250}, {450, 250});
    click(findByName("mcIconCheck"));
    // One unit of the crop is two pixels on the page. The left edge pulled in by 100 cuts off 50,
    // and the remaining 50 by 100 show as 100 by 200. The drags of 400 right and 400 back cancel
    // out.
    EXPECT_EQ(picture->crop(), QRectF(50, 0, 50, 100));
    EXPECT_EQ(boxOf(picture), QRect(400, 200, 100, 200));

    // The crop is left once by its close button and once by choosing the arrow.
    for (const bool deny : {true, false}) {
        click({450, 300});
        app->myCrop->cropSelection();
        // While cropping, the earlier crop is taken off the picture, so it has to be put back on
        // leaving.
        EXPECT_FALSE(picture->crop());
        deny ? click(findByName("mcIconClose")) : key('V');
        EXPECT_EQ(boxOf(picture), QRect(400, 200, 100, 200));
    }
    drag({450, 300}, {460, 300});
    // The position counts from the left edge of the part that shows, 400, and not from that of the
    // whole picture.
    EXPECT_EQ(picture->x(), 410);
}

TEST_F(SelectionTest, FingersDragScaleAndTurn)
{
    const auto box = addBox({300, 200, 200, 200});
    Multitouch::setSupportsTouchEvents(true);
    // Ends the active tool and starts it again, so that it starts with touch already switched on.
    app->myToolManager->finishTools();
    app->myToolManager->reActivateTool();
    touchBegin(1, {350, 300});
    // A finger that shakes by 4 pixels is not yet dragging, so the box must not move.
    touchMove(1, {354, 304});
    touchEnd(1, {354, 304});
    EXPECT_EQ(boxOf(box), QRect(300, 200, 200, 200));

    touchBegin(1, {350, 300});
    touchBegin(2, {450, 300});
    // The fingers go from 100 apart and level to 150 apart and upright, a turn of 90 degrees and a
    // scale of 1.5, so 200 becomes 300. Their midpoint moves from 400,300, the box's centre, to
    // 350,375, and the box follows it to 200,225.
    touchMove(2, {350, 450});
    touchEnd(1, {350, 300});
    touchEnd(2, {350, 450});
    EXPECT_NEAR(box->rotation(), 90, 1e-6);
    EXPECT_EQ(boxOf(box), QRect(200, 225, 300, 300));
    // Turning, scaling and moving in one gesture make one undo step.
    control('Z');
    EXPECT_EQ(boxOf(box), QRect(300, 200, 200, 200));
}

TEST_F(SelectionTest, KeysRestWhileAnAlertShows)
{
    key('P');
    EXPECT_EQ(app->myToolManager->getActiveTool(), "tool_potlood");
    ZdAlert::show({.stage = stage, .title = "Wait"});
    // Without the alert this letter would choose the eraser.
    key('E');
    EXPECT_EQ(app->myToolManager->getActiveTool(), "tool_potlood");
}

// A tool's letter chooses its tool also with the control key held, except V, which then pastes. Ctrl+O chooses the
// file before anything else: a choice given up leaves the tabs as they were, and asks nothing.
TEST_F(SelectionTest, ToolLettersActWithTheControlKeyAndOpeningChoosesAFileBeforeATab)
{
    key('B');
    // The order matters, as V and X leave the tool that was active before them: the pen and then
    // the transform tool for V, the text tool for X.
    const std::vector<std::pair<char, QString>> keys{
        {'V', "tool_pen"},     {'S', "tool_transform"}, {'V', "tool_transform"},
        {'P', "tool_potlood"}, {'M', "tool_marker"},    {'E', "tool_eraser"},
        {'L', "tool_lijn"},    {'T', "tool_text"},      {'X', "tool_text"}};
    for (const auto& [letter, tool] : keys) {
        control(letter);
        EXPECT_EQ(app->myToolManager->getActiveTool(), tool) << letter;
    }

    addBox({300, 200, 50, 50});
    // Held by reference, so that the sizes checked further down show documents opened later.
    const auto& documents = app->myDocumentManager->documents();
    const std::size_t dialogs = testDesktop().dialogs.size();
    testDesktop().chosenFile.clear();
    control('O');
    advance(100ms);
    // Exactly one dialog has opened, and the two checks below show that no tab and no alert came
    // with it.
    EXPECT_EQ(testDesktop().dialogs.size(), dialogs + 1);
    EXPECT_EQ(documents.size(), 1U);
    EXPECT_FALSE(ZdAlert::alertVisible());

    testDesktop().chosenFile = QDir::home().filePath("fractions.vistrel");
    // The file has to exist before the key is pressed, as opening reads it from disk.
    ASSERT_TRUE(Files::write(testDesktop().chosenFile, R"(<xml><pages><page pageIndex="0"/></pages></xml>)"));
    control('O');
    // The new document can be in the list while it is still loading, so both conditions are
    // awaited.
    ASSERT_TRUE(waitFor([&] { return documents.size() == 2 && !app->currentDocument()->isLoading(); }));
    EXPECT_EQ(app->currentDocument()->title(), "fractions");
    // The box added earlier is still on the first document's page, so the file opened beside it
    // and did not replace it.
    EXPECT_EQ(documents.front()->pageManager()->currentPage()->smartObjectsLayer()->listObjects().size(), 1U);
}

} // namespace
} // namespace vistrel
