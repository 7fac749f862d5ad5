/*
 * Puts blocks on the page and judges them by what shows and sounds: screenshots, pixels, bounds
 * and the list of active sound channels. Blocks come about in two ways: attached to a drawn box
 * through addBox, or placed as a tool of their own through placeTool. Saving to XML and reading
 * back stands for closing and reopening. After a click the tests advance the clock before they
 * compare, so that a change in progress has time to finish.
 */
#include "board/buildingBlocks/BuildingBlockController.h"
#include "board/commands/CommandTransform.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/StrokePlacement.h"
#include "board/stageObjects/StageObjectExtended.h"
#include "board/styles/IStageStyle.h"
#include "boardSupport/ToolTest.h"
#include "platform/media/Sound.h"
#include "widgets/ui/media/ZdSoundControlBar.h"

namespace vistrel {
namespace {

using namespace BuildingBlockIds;

constexpr Rgb YELLOW = 0xFFE680, BLUE = 0x2266AF;

class BuildingBlocksTest : public ToolTest {
protected:
    // The corners are relative to the box and the position goes in as canvas offset, so each box
    // is the same 140 by 90 shape. With brush size 0 only the fill shows. Three lines are enough,
    // as the fill closes the fourth side.
    Ref<StageObjectExtended> addBox(QPointF position, int block, const QString& sound = {})
    {
        const auto model = make<DrawingModel>();
        model->toolMode = DrawPathSubTypes::SHAPE;
        model->brushProperties = {.brushSize = 0, .fillColor = YELLOW, .fillOn = true};
        model->setCanvasOffset(position);
        model->moveTo({});
        for (const QPointF corner : {QPointF(140, 0), QPointF(140, 90), QPointF(0, 90)})
            model->lineTo(corner);
        const auto box = StrokePlacement::addToPage(*app, model).as<StageObjectExtended>();
        app->myBuildingBlockControler->addBuildingBlock(block, box, {sound});
        return box;
    }

    // The current document both writes and reads the object, so the copy holds just what the saved
    // text carries.
    Ref<StageObject> copyOf(const Ref<StageObject>& object)
    {
        return app->currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(Xml::parse(object->saveXML()));
    }
};

TEST_F(BuildingBlocksTest, EveryBlockTogglesAtAClickAndStartsAfreshWhenReopened)
{
    QPointF position(100, 60);
    for (const int id : {QUESTION_COVER, COVER, RIGHT_WITH_SOUND, RIGHT, CHECK_MARK, WRONG_WITH_SOUND, WRONG, CROSS}) {
        const auto box = addBox(position, id);
        // Three pixels more on each side, so that a change at the very edge counts too.
        const QRect area = box->getBounds(stage).toRect().adjusted(-3, -3, 3, 3);
        const QImage first = screenshot().copy(area);
        // Sounds of earlier blocks may still be active, so only an increase tells that this click
        // started one.
        const std::size_t sounding = SoundChannel::active().size();
        click(area.center());
        // Comparing the two conditions checks both ways: the blocks with sound must start one, the
        // others must not.
        EXPECT_EQ(SoundChannel::active().size() > sounding, id == RIGHT_WITH_SOUND || id == WRONG_WITH_SOUND) << id;
        advance(0.6s);
        EXPECT_NE(screenshot().copy(area), first) << id;

        // The copy is made after the click and must look as the box did before it. The box itself
        // gets another y, so that the copy is what the area shows.
        const auto copy = copyOf(box);
        box->setY(130);
        EXPECT_EQ(screenshot().copy(area), first) << id;
        // Four blocks make a row: x runs 100, 300, 500, 700, and since 700 is above 600 the next
        // one starts a second row at y 310.
        position = position.x() > 600 ? QPointF(100, 310) : position + QPointF(200, 0);
    }
    saveScreenshot("blocks");
}

TEST_F(BuildingBlocksTest, ASoundOutlivesItsBlockAndKeepsItsButtonsUpright)
{
    // The sound's name holds a character that XML must escape, so the copy below also proves that
    // it comes back unchanged.
    const auto box = addBox({200, 100}, COVER, "a<b");
    box->removeBuildingBlock();
    EXPECT_EQ(box->buildingBlockID(), AUDIO);
    const auto copy = copyOf(box).as<StageObjectExtended>();
    EXPECT_EQ(copy->audioID(), "a<b");
    copy->removeAudio();
    EXPECT_EQ(copy->buildingBlockID(), NONE);
    copy->destroy();

    box->setRotation(20);
    app->myZoomPan->zoomIn();
    const QRectF button = findByName("mcIconSlider")->getBounds(stage);
    // A 24 by 24 square that turned 20 degrees with the box would have bounds about 31 wide,
    // outside the margin of 4 at a menu scale of 1.
    EXPECT_NEAR(button.width(), 24 * app->getMenuScalingFactor(), 4);
    EXPECT_NEAR(button.top(), box->getBounds(stage).bottom() + 10, 3);
    click(button.center());
    advance(1.1s);
    EXPECT_TRUE(find<ZdSoundControlBar>());
    addBox({600, 200}, LINK, "b");
    saveScreenshot("block-sounds");
    box->respondToTransformChanges();
    EXPECT_FALSE(find<ZdSoundControlBar>());
}

TEST_F(BuildingBlocksTest, TheSoundBarStaysOnTheStage)
{
    // One box starts left of zero, the other reaches to 920 + 140 = 1060, so that the bar is
    // pushed towards either edge.
    for (const double x : {-40.0, 920.0}) {
        const auto box = addBox({x, 20}, AUDIO, "a");
        SCOPED_TRACE(x);
        click(findByName("mcIconSlider"));
        advance(1.1s);
        ASSERT_TRUE(find<ZdSoundControlBar>());
        const QRectF bar = find<ZdSoundControlBar>()->getBounds(stage);
        EXPECT_GE(bar.left(), -0.5);
        EXPECT_LE(bar.right(), stage->stageWidth() + 0.5);
        // Without this the search by name in the second round could still meet the first box's
        // button.
        box->destroy();
    }
}

TEST_F(BuildingBlocksTest, UndoOfAScalingRefitsFrameAndButtons)
{
    const auto box = addBox({200, 200}, AUDIO, "a");
    box->addStyle(createFrameStyle("FramePictureCut"));
    const QRectF framed = box->getBounds(stage), button = findByName("mcIconSlider")->getBounds(stage);
    const QTransform start = box->matrix();
    box->setScale(3);
    box->respondToTransformChanges();
    // The box has already been scaled by hand, so the command only gets the matrices before and
    // after, and is undone without having been carried out.
    make<CommandTransform>(*app, box, start, box->matrix())->undo();
    EXPECT_NEAR(box->getBounds(stage).width(), framed.width(), 0.01);
    EXPECT_NEAR(findByName("mcIconSlider")->getBounds(stage).width(), button.width(), 0.01);
}

TEST_F(BuildingBlocksTest, TheCoverToolsKeepTheirState)
{
    for (const int id : {QUESTION_COVER, COVER}) {
        auto host = placeTool(id);
        const QPointF spot = centerOf(host) + QPointF(70, 0);
        EXPECT_EQ(pixel(spot), BLUE);
        click(spot);
        advance(1.1s);
        // Unlike a block on a box, which starts afresh, the tool must come back uncovered; the
        // next click then covers the spot again.
        host = reopen(host);
        EXPECT_NE(pixel(spot), BLUE);
        click(spot);
        advance(1.1s);
        EXPECT_EQ(pixel(spot), BLUE);
        host->destroy();
    }
}

TEST_F(BuildingBlocksTest, TheMarkToolSoundsAsItShows)
{
    const auto host = placeTool(RIGHT_WITH_SOUND);
    EXPECT_FALSE(findByName("myCheck"));
    click(host);
    EXPECT_EQ(SoundChannel::active().size(), 1u);
    reopen(host);
    // The mark is saved as shown, but reading it back must not play the sound again.
    EXPECT_TRUE(SoundChannel::active().empty());
    EXPECT_TRUE(findByName("myCheck"));
    for (const int id : {CHECK_MARK, CROSS, WRONG, QUESTION_COVER}) {
        const auto other = placeTool(id);
        // The remainder spreads the tools over columns 130 apart, from 100 to at most 880.
        other->setPosition(100 + id % 7 * 130, id == QUESTION_COVER || id == WRONG ? 20 : 400);
        if (id != QUESTION_COVER)
            click(other);
    }
    saveScreenshot("block-tools");
}

} // namespace
} // namespace vistrel
