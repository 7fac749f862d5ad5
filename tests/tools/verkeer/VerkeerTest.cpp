/*
 * Drives the traffic board through its flyouts, its items on the road and its saved XML. The tests
 * open a new or a restored board through the fixture, which waits until it is ready and keeps its
 * host for reopening or destroying. Everything on the board hangs in one map whose first child is
 * the road, so items are counted from the second child on, in the same back-to-front order in
 * which they are saved. Buttons and flyouts are one apart, because the first button resets the
 * board and has no flyout. A chosen item is held by one of two transform tools, the full one with
 * a next-frame button or the simple one without.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/SimpleButton.h"
#include "toolFramework/objectTypes/buttons/ButtonGroup.h"
#include "toolFramework/subtool/TransformTool.h"
#include "tools/verkeer/VerkeerDocClass_400.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using Board = VerkeerDocClass_400;

// Compared as a whole string, so tabs, line ends and the two blanks before the closing mark count
// as well. The road is itself saved as the first object, with order 0; its corner at -425, -250
// and size of 850 by 500 put the map's origin in the middle of the road.
constexpr auto NEW_BOARD = "<xml>\n\t<map backgroundFrame=\"8\">\n\t\t<object symbolName=\"undefined\" x=\"-425\" "
                           "y=\"-250\" width=\"850\" height=\"500\" rotation=\"0\" currentFrame=\"8\" order=\"0\"  />\n"
                           "\t</map>\n</xml>\n";

class Verkeer : public ToolTest {
protected:
    Ref<Board> open(const Ref<StageObjectTool>& placed)
    {
        // The host is kept before the tool is handed out, since tests later reopen, move or
        // destroy the board through it.
        host = onceReady(placed);
        return host->tool().as<Board>();
    }
    /// A board document with these item lines after the road's.
    static QString board(int frame, const QString& items)
    {
        // The road's object is written out first, as in a real save, so that the items passed in
        // take the places after it. The frame is filled in before the items; being a number, it
        // cannot bring in a place marker for the second call to replace.
        return QString("<xml><map backgroundFrame=\"%1\"><object symbolName=\"undefined\"/>%2</map></xml>")
            .arg(frame)
            .arg(items);
    }
    /// The classes on the road, back to front, without the road itself.
    static QStringList items(const Ref<Board>& tool)
    {
        QStringList names;
        // Starts at 1 to pass over the road. The prefix is taken off, so the expected lists can
        // use the short class names.
        for (int index = 1; index < tool->map()->numChildren(); ++index)
            names << QString(tool->map()->getChildAt(index)->name()).remove(QString(Board::PREFIX));
        return names;
    }
    static Ref<MovieClip> item(const Ref<Board>& tool, int index)
    {
        // Counts items without the road: item 0 is the map's child 1.
        return tool->map()->getChildAt(index + 1).as<MovieClip>();
    }
    /// The buttons of a transform tool: turn, delete and, on the full tool, next frame.
    std::vector<Ref<DisplayObject>> controls(const Ref<subtool::TransformTool>& transform) const
    {
        std::vector<Ref<DisplayObject>> found;
        for (const auto& object : shownObjects()) {
            // Keeps the order in which the stage lists its objects. The tests rely on it when they
            // take 0 for turn, 1 for delete and 2 for next frame.
            if (object.as<SimpleButton>() && transform->contains(object))
                found.push_back(object);
        }
        return found;
    }
    Ref<StageObjectTool> host;
};

TEST_F(Verkeer, TheClosedFlyoutsAreMadeAfterTheFirstFrameOrWhenAButtonWantsOne)
{
    auto tool = open(addTool(400));
    // Has to be looked at before any frame is advanced, because the closed flyouts are made soon
    // after the first one. Until then their places in the list exist but are empty.
    EXPECT_FALSE(tool->flyouts().at(0)) << "nothing of the closed flyouts before the board is first shown";
    EXPECT_FALSE(tool->grids().at(0));
    EXPECT_TRUE(tool->snapshot()->visible());
    advanceFrames(2);
    ASSERT_TRUE(tool->flyouts().at(3));
    EXPECT_FALSE(tool->flyouts().at(3)->visible());
    EXPECT_FALSE(tool->grids().at(4)->buttonGroupItems().empty());

    // A button pressed before then opens its flyout all the same.
    host->destroy();
    tool = open(addTool(400));
    // Calls the handler directly, with no frame advanced by the test in between, so the flyout
    // cannot have been made by the delayed path checked above. Button 3 belongs to flyout 2.
    tool->buttons().at(3)->onClick()();
    ASSERT_TRUE(tool->flyouts().at(2));
    EXPECT_TRUE(tool->flyouts().at(2)->visible());
}

TEST_F(Verkeer, ANewBoardShowsItsRoadAndTheGridsChooseRoadsAndSituations)
{
    const auto tool = open(addTool(400));
    EXPECT_EQ(tool->saveState(), NEW_BOARD);
    EXPECT_FALSE(tool->background()->visible()) << "the road is shown as a picture";
    // The picture must cover exactly the area of the road it stands in for, or presses and items
    // would no longer match what is seen.
    EXPECT_EQ(tool->snapshot()->getBounds(tool).size(), QSizeF(850, 500));
    saveScreenshot("verkeer-new");

    click(tool->buttons().at(2));
    ASSERT_TRUE(tool->flyouts().at(1)->visible());
    saveScreenshot("verkeer-roads");
    // The third of each grid: frame 9 inside a built-up area, 3 outside.
    click(tool->grids().at(1)->buttonGroupItems().at(2));
    EXPECT_EQ(tool->background()->currentFrame(), 9);
    EXPECT_FALSE(tool->flyouts().at(1)->visible());
    click(tool->buttons().at(2));
    // Grids 1 and 2 share the flyout of the roads, so the same button is opened for both choices.
    click(tool->grids().at(2)->buttonGroupItems().at(2));
    EXPECT_EQ(tool->background()->currentFrame(), 3);
    saveScreenshot("verkeer-road3");

    click(tool->buttons().at(1));
    EXPECT_TRUE(tool->flyouts().at(0)->visible());
    click(tool->buttons().at(3));
    EXPECT_FALSE(tool->flyouts().at(0)->visible()) << "one flyout at a time";
    EXPECT_TRUE(tool->flyouts().at(2)->visible());
    click(tool->buttons().at(1));
    saveScreenshot("verkeer-situations");
    click(tool->grids().at(0)->buttonGroupItems().at(1));
    // A situation brings its own road: the board stood on frame 3 and is back on 8.
    EXPECT_EQ(tool->background()->currentFrame(), 8);
    EXPECT_EQ(items(tool), (QStringList{"itemTruckGreen", "itemCarBlue", "itemHuman1", "itemGiveWay", "itemFiets2"}));
    EXPECT_EQ(item(tool, 1)->rotation(), -90);
    EXPECT_EQ(item(tool, 1)->currentFrame(), 2);
    saveScreenshot("verkeer-situation2");

    // Every situation reads back as it is saved, and reset keeps the road.
    for (int number = 1; number <= 6; ++number) {
        tool->chooseSituation(number);
        const QString saved = tool->saveState();
        // Another situation is put in between, so that the last call has to build everything
        // again. For number 1 that is 2, for the others 1; choosing the same one twice would prove
        // little.
        tool->chooseSituation(number == 1 ? 2 : 1);
        tool->chooseSituation(number);
        EXPECT_EQ(tool->saveState(), saved) << number;
        EXPECT_GE(items(tool).size(), 4) << number;
    }
    const int road = tool->background()->currentFrame();
    click(tool->buttons().at(0));
    // Only the road is left, still on the frame that the last situation gave it.
    EXPECT_EQ(tool->map()->numChildren(), 1);
    EXPECT_EQ(tool->background()->currentFrame(), road);
}

TEST_F(Verkeer, ARoadUserIsDraggedOntoTheRoadTurnedSteppedAndDeleted)
{
    const auto tool = open(addTool(400));
    click(tool->buttons().at(3));
    saveScreenshot("verkeer-road-users");
    const auto thumbnails = tool->grids().at(3)->buttonGroupItems();
    ASSERT_EQ(thumbnails.size(), 24U);
    // One gesture: pressed in the flyout, made under the pointer, dragged onto the road and let go there.
    const QPointF road = tool->map()->localToGlobal({-150, 27});
    drag(centerOf(thumbnails.at(0)), road);
    ASSERT_EQ(items(tool), QStringList{"itemCarBlue"});
    const auto car = item(tool, 0);
    EXPECT_FALSE(tool->flyouts().at(2)->visible());
    EXPECT_LT(QLineF(car->localToGlobal({}), road).length(), 1);
    // The car has several frames and goes to the full tool, while the simple one must hold
    // nothing: an item is never chosen in both.
    EXPECT_EQ(tool->fullTool()->target(), car);
    EXPECT_FALSE(tool->simpleTool()->target());
    saveScreenshot("verkeer-car-placed");

    // Let go off the page, under the bars, the car comes back whole on the road's nearest edge.
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    drag(car->localToGlobal({}), page.topLeft() - QPointF(30, 30));
    const QRectF roadArea = tool->map()->getChildAt(0)->getBounds(tool->map());
    EXPECT_TRUE(roadArea.contains(car->getBounds(tool->map()))) << car->x() << " " << car->y();
    EXPECT_TRUE(page.contains(car->localToGlobal({})));
    // Puts the car back on its first place, because the saved position checked below depends on
    // it.
    drag(car->localToGlobal({}), road);
    ASSERT_LT(QLineF(car->localToGlobal({}), road).length(), 1);

    // The item turns about its own middle in steps of 45 degrees.
    auto buttons = controls(tool->fullTool());
    ASSERT_EQ(buttons.size(), 3U) << "turn, delete and next frame";
    const QPointF middle = car->localToGlobal({});
    const QPointF grip = centerOf(buttons.at(0));
    // The pointer is let go as far to the right as the grip was from the middle, but a fifth of
    // that distance lower, about 11 degrees off the level. An exact 90 therefore shows that the
    // turn snaps to its steps.
    drag(grip, middle + QLineF(middle, grip).length() * QPointF(1, 0.2));
    EXPECT_EQ(car->rotation(), 90);
    EXPECT_LT(QLineF(car->localToGlobal({}), middle).length(), 0.01);
    const QString saved = tool->saveState();
    // The size is saved as it is before turning: at 90 degrees the car covers 54 across and 92
    // down, yet the text says 92 by 54. Order 1 follows the road's 0.
    EXPECT_TRUE(saved.contains(R"(<object symbolName="verkeerTalvenor_assets_itemCarBlue" x="-150" y="27" )"
                               R"(width="92" height="54" rotation="90" currentFrame="1" order="1"  />)"))
        << saved.toStdString();
    EXPECT_EQ(tool->fullTool()->target(), car) << "told its state, the board keeps the car chosen";

    // Next frame goes round to the first; a sign of one frame gets no next-frame button.
    click(car->localToGlobal({}));
    ASSERT_EQ(tool->fullTool()->target(), car);
    buttons = controls(tool->fullTool());
    // Three clicks go through 2 and 3 and end on frame 1 again, which the comparison with the
    // earlier save further down needs.
    for (const int frame : {2, 3, 1}) {
        click(buttons.at(2));
        EXPECT_EQ(car->currentFrame(), frame);
    }
    click(tool->buttons().at(4));
    saveScreenshot("verkeer-signs");
    drag(centerOf(tool->grids().at(4)->buttonGroupItems().at(0)), tool->map()->localToGlobal({100, -100}));
    ASSERT_EQ(items(tool), (QStringList{"itemCarBlue", "itemStop"}));
    EXPECT_EQ(tool->simpleTool()->target(), item(tool, 1));
    EXPECT_FALSE(tool->fullTool()->target());
    EXPECT_EQ(controls(tool->simpleTool()).size(), 2U);
    saveScreenshot("verkeer-sign-placed");
    // A point near the road's upper left corner, well away from the car and the sign, so the press
    // meets the road itself.
    click(tool->snapshot()->localToGlobal({20, 20}));
    EXPECT_FALSE(tool->simpleTool()->target() || tool->fullTool()->target()) << "a press on the road lets go";
    click(item(tool, 1)->localToGlobal({}));
    click(controls(tool->simpleTool()).at(1));
    EXPECT_EQ(items(tool), QStringList{"itemCarBlue"});

    // The turned car reopens as it was saved, also on a frame of another size.
    EXPECT_EQ(tool->saveState(), saved);
    click(car->localToGlobal({}));
    buttons = controls(tool->fullTool());
    click(buttons.at(2));
    click(buttons.at(2));
    ASSERT_EQ(car->currentFrame(), 3);
    // Saved on frame 3, so the reopened board has to apply size, turn and frame together without
    // one spoiling another; the turned car must still be 54 wide.
    const QString onFrameThree = tool->saveState();
    const auto reopened = open(reopen(host));
    EXPECT_EQ(reopened->saveState(), onFrameThree);
    EXPECT_EQ(item(reopened, 0)->rotation(), 90);
    EXPECT_NEAR(item(reopened, 0)->getBounds(reopened->map()).width(), 54, 0.5);
}

TEST_F(Verkeer, RestoresOnlyItsOwnItemsAndBoundsTheRest)
{
    UserConfig::locale = "de_DE";
    // Without the prefix the same items come; what the board cannot make is left out and the rest still come.
    const auto tool = open(readTool(400, board(3, R"(<object symbolName="itemCarRed" x="10" y="20" rotation="45"/>)"
                                                  R"(<object symbolName="verkeerTalvenor_assets_itemMissing"/>)"
                                                  R"(<object symbolName="verkeerTalvenor_assets_wegen"/>)"
                                                  R"(<object symbolName="verkeerTalvenor_ScaleCircle"/>)"
                                                  R"(<object symbolName="xverkeerTalvenor_assets_itemBus1"/>)"
                                                  R"(<object symbolName="verkeerTalvenor_assets_itemStop" )"
                                                  R"(x="NaN" y="1e9" width="Infinity" height="-3" rotation="x" )"
                                                  R"(currentFrame="7"/>)"
                                                  R"(<object symbolName="klaarOver" currentFrame="2"/>)"
                                                  R"(<object symbolName="itemCarBlue" x="5000" y="-300"/>)"
                                                  R"(<object symbolName="itemBus1" x="420" y="0"/>)"
                                                  R"(<object symbolName="itemCarGreen" x="470" y="-30"/>)")));
    EXPECT_EQ(tool->background()->currentFrame(), 3);
    // The positions used below count the survivors: 1 is the stop sign, 3 the blue car, 4 the bus
    // and 5 the green car.
    ASSERT_EQ(items(tool),
              (QStringList{"itemCarRed", "itemStop", "klaarOver", "itemCarBlue", "itemBus1", "itemCarGreen"}));
    EXPECT_EQ(item(tool, 0)->position(), QPointF(10, 20));
    EXPECT_EQ(item(tool, 0)->rotation(), 45);
    const auto sign = item(tool, 1);
    // What was saved far beyond the road comes back whole on its nearest edge; what stood on it or beside it, where
    // the teacher put it, stays where it was.
    const QRectF road(-425, -250, 850, 500);
    for (const int beyond : {1, 3}) {
        const QRectF box = item(tool, beyond)->getBounds(tool->map());
        EXPECT_TRUE(road.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << beyond;
        // Being inside the road is not enough, as an item put back in the middle would pass too.
        // The car must end within 5 of the right edge at 425, and the sign within 10 of the lower
        // edge at 250.
        EXPECT_GT(box.right(), beyond == 1 ? 0 : 420) << beyond;
        EXPECT_GT(box.bottom(), beyond == 1 ? 240 : -240) << beyond;
    }
    // NaN gives 0 for x alone; y is a real number, though far too large, and is brought to the
    // edge instead.
    EXPECT_EQ(sign->x(), 0);
    EXPECT_EQ(item(tool, 4)->position(), QPointF(420, 0));
    // At 470 the car's middle is already past the road's edge at 425, and it must still not be
    // moved: items just beside the road are allowed.
    EXPECT_EQ(item(tool, 5)->position(), QPointF(470, -30));
    EXPECT_EQ(QSizeF(sign->width(), sign->height()), QSizeF(50, 50)) << "the class's own size";
    EXPECT_EQ(sign->rotation(), 0);
    // The sign has one frame, so the saved 7 cannot be shown and the first one is taken.
    EXPECT_EQ(sign->currentFrame(), 1);
    EXPECT_EQ(item(tool, 2)->currentFrame(), 2);
    saveScreenshot("verkeer-restored");
    click(tool->buttons().at(2));
    saveScreenshot("verkeer-roads-de");
    host->destroy();

    for (const char* frame : {"0", "13", "x", "-4"}) {
        // The helper accepts whole numbers only, so the quoted 0 is replaced afterwards to bring
        // in text such as "x". There are no items whose own values could be changed by it.
        const auto other = open(readTool(400, board(0, "").replace("\"0\"", QString("\"%1\"").arg(frame))));
        // An unusable frame gives the same road as a new board, 8, and not the nearest valid one:
        // 13 does not become the highest.
        EXPECT_EQ(other->background()->currentFrame(), 8) << frame;
        EXPECT_EQ(other->map()->numChildren(), 1);
        host->destroy();
    }
    // Under its second id it is the same board, with the files of its own folder.
    const auto alias = open(readTool(285, board(11, R"(<object symbolName="itemFiets1"/>)")));
    EXPECT_EQ(alias->background()->currentFrame(), 11);
    EXPECT_EQ(items(alias), QStringList{"itemFiets1"});
}

TEST_F(Verkeer, AMissingThumbnailLeavesEveryOtherButtonItsOwnChoice)
{
    changeConfig(400, [](QJsonObject& config) {
        QJsonArray signs = config.value("inrichtingGridContent").toArray();
        // The entry without a picture goes in front, so the buttons shown and the entries in the
        // list no longer share their numbering. Were a button's choice looked up by its place, the
        // first sign would make a cone.
        signs.prepend(QJsonObject{{"source", "signNone"}, {"param", "itemCone"}});
        config["inrichtingGridContent"] = signs;
    });
    // Opened after the change, as the grids are filled from the configuration.
    const auto tool = open(addTool(400));
    click(tool->buttons().at(4));
    const auto& signs = tool->grids().at(4)->buttonGroupItems();
    ASSERT_FALSE(signs.empty());
    drag(centerOf(signs.at(0)), tool->map()->localToGlobal({0, 0}));
    EXPECT_EQ(items(tool), QStringList{"itemStop"}) << "the first shown sign is still the stop sign";
}

TEST_F(Verkeer, EveryFlyoutHoldsItsContentsAndArrowWithinItsBoxInEveryLanguage)
{
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        resize(size);
        advance(1s);
        for (const auto& [id, locale] : {std::pair{400, "en_GB"}, {400, "de_DE"}, {400, "nl_NL"}, {285, "de_DE"}}) {
            UserConfig::locale = locale;
            // The first round has no board yet; later ones remove the old board before the next is
            // placed.
            if (host)
                host->destroy();
            const auto tool = open(addTool(id));
            // Dragged a third of the way past the page's left edge: the roads button ends up near it.
            const auto page = ZdFlyoutArea::pageOnStage();
            ASSERT_TRUE(page);
            const QRectF now = host->getBounds(stage);
            const QPointF to(page->left() - now.width() / 3, now.top());
            // The bounds are in stage coordinates and the position in those of the parent. Both
            // points are therefore converted first, and their difference is added to the position.
            host->setPosition(host->position() + host->parent()->globalToLocal(to) -
                              host->parent()->globalToLocal(now.topLeft()));
            advance(500ms);
            // Begins at 1, as button 0 resets the board and opens nothing.
            for (std::size_t index = 1; index < tool->buttons().size(); ++index) {
                tool->buttons().at(index)->onClick()();
                advance(200ms);
                const auto flyout = tool->flyouts().at(index - 1);
                ASSERT_TRUE(flyout->visible());
                const QRectF box = flyout->back()->getBounds(stage);
                // The arrow stands below the box, so only across it.
                for (int at = 0; at < flyout->numChildren(); ++at) {
                    const auto part = flyout->getChildAt(at);
                    const QRectF bounds = part->getBounds(stage);
                    // Hidden or empty parts take no room on the screen, and their bounds would say
                    // nothing about the box.
                    if (!part->visible() || bounds.isEmpty())
                        continue;
                    // Half a pixel is allowed on both sides for rounding in the scaled layout.
                    EXPECT_TRUE(bounds.left() >= box.left() - 0.5 && bounds.right() <= box.right() + 0.5)
                        << id << " " << locale << " " << size.width() << "x" << size.height() << " flyout " << index
                        << ": a part from " << bounds.left() << " to " << bounds.right() << " in the box from "
                        << box.left() << " to " << box.right();
                }
                // Closed before the next button is pressed, so that every flyout is measured by
                // itself.
                flyout->close();
            }
        }
    }
}

// The same helpers on a board started as a tablet; the tests of the parent fixture do not run
// again under this name.
class VerkeerOnTablet : public Verkeer {
protected:
    void SetUp() override { startBoard({.variant = Variant::Tablet}); }
};

TEST_F(VerkeerOnTablet, ARoadUserIsPlacedFromItsFlyout)
{
    UserConfig::locale = "nl_NL";
    const auto tool = open(addTool(400));
    click(tool->buttons().at(3));
    drag(centerOf(tool->grids().at(3)->buttonGroupItems().at(11)), tool->map()->localToGlobal({-100, 120}));
    EXPECT_EQ(items(tool), QStringList{"itemPaard1"});
    // The simple tool takes hold of the horse, so being a road user does not by itself give an
    // item the next-frame button that the car has.
    EXPECT_EQ(tool->simpleTool()->target(), item(tool, 0));
    saveScreenshot("verkeer-tablet-nl");
}

} // namespace
} // namespace vistrel
