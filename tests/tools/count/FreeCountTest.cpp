/*
 * Drives the two counting tools 428 and 429 with pointer actions and steps of time, and reads back
 * the pictures in their drop area and the text on the till. The fixture keeps the open tool in
 * host and tool, which open fills, so a test calls open before it pulls, presses the switch or
 * reads the till. A picture that leaves the area goes on counting until its fade is over, so the
 * tests look shortly after the release and again later. The last two tests check the layout
 * itself: the title's contrast and the room around the till's switch.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "tools/count/freeCount/FreeCountTools.h"

namespace vistrel {
namespace {

class FreeCount : public ToolTest {
protected:
    void open(int id)
    {
        host = placeTool(id);
        tool = host->tool().as<FreeCountBaseClass>();
        advance(1s);
    }
    // Takes fractions of the counter's bounds on the stage, so one test position suits both tools
    // whatever their area measures; (0.5, 0.5) is its middle.
    QPointF areaPoint(double across, double down) const
    {
        const QRectF area = tool->find("counter")->getBounds(stage);
        return {area.left() + area.width() * across, area.top() + area.height() * down};
    }
    /// Drags a new picture from a source and lets it go there.
    void pull(std::size_t source, QPointF to)
    {
        drag(centerOf(tool->sources().at(source)), to, 4);
        advance(0.1s);
    }
    void pressSwitch()
    {
        click(centerOf(tool->find("onOff")));
        advance(0.1s);
    }
    QString till() const { return tool->tillLabel()->text(); }

    Ref<StageObjectTool> host;
    Ref<FreeCountBaseClass> tool;
};

TEST_F(FreeCount, PicturesCountInTheAreaAndShrinkAwayElsewhere)
{
    open(428);
    ASSERT_EQ(tool->sources().size(), 9u);
    EXPECT_NEAR(tool->sources().at(1)->x() - tool->sources().at(0)->x(), 87, 0.01);
    pull(0, areaPoint(0.2, 0.5));
    pull(8, areaPoint(0.6, 0.6));
    EXPECT_EQ(tool->total(), 2);
    EXPECT_DOUBLE_EQ(tool->dropzone()->getChildAt(0)->scaleX(), 0.55);
    // While the switch is off the till shows nine dots in place of the number, though total
    // already stands at 2.
    EXPECT_EQ(till(), ".........");

    // Let go over the till, it still counts while it shrinks.
    pull(3, centerOf(tool->find("kassa")));
    EXPECT_EQ(tool->total(), 3);
    // With the 0.1s in pull this makes 0.7s since the release, long enough for the fade to end and
    // the total to fall from 3 back to 2.
    advance(0.6s);
    EXPECT_EQ(tool->total(), 2);

    pressSwitch();
    EXPECT_EQ(till(), "2");
    // A picture taken out of the area and let go outside leaves once it has faded.
    drag(areaPoint(0.2, 0.5), centerOf(tool->find("kassa")), 4);
    advance(0.1s);
    EXPECT_EQ(till(), "2");
    advance(0.6s);
    EXPECT_EQ(till(), "1");
    pressSwitch();
    EXPECT_EQ(till(), ".........");
}

TEST_F(FreeCount, AgainClearsAfterTheFadeAndAReopenedToolIsEmpty)
{
    UserConfig::locale = "de_DE";
    open(429);
    ASSERT_EQ(tool->sources().size(), 6u);
    // The five pictures land at 0.15, 0.30, 0.45, 0.60 and 0.75 of the width, so a later press at
    // 0.15 meets the first one.
    for (std::size_t index = 0; index < 5; ++index)
        pull(index, areaPoint(0.15 + 0.15 * double(index), 0.5));
    EXPECT_DOUBLE_EQ(tool->dropzone()->getChildAt(0)->scaleX(), 0.7);
    pressSwitch();
    EXPECT_EQ(till(), "5");
    saveScreenshot("freeCount-429-de");

    // A picture picked up again grows to the drag size.
    press(areaPoint(0.15, 0.5));
    moveTo(areaPoint(0.2, 0.4));
    // The first picture is now child 4, the last of five: picking it up has moved it to the top of
    // the stack.
    EXPECT_DOUBLE_EQ(tool->dropzone()->getChildAt(4)->scaleX(), 1.2);
    release(areaPoint(0.2, 0.4));

    click(centerOf(tool->find("opnieuw")));
    advance(0.1s);
    EXPECT_EQ(till(), "5");
    advance(0.6s);
    EXPECT_EQ(till(), "0");
    EXPECT_EQ(tool->dropzone()->numChildren(), 0);

    pull(0, areaPoint(0.5, 0.5));
    host = reopen(host);
    // The tool belongs to the host, so after a reopen it must be fetched again from the new host;
    // the old reference would still show the former tool.
    tool = host->tool().as<FreeCountBaseClass>();
    EXPECT_EQ(tool->dropzone()->numChildren(), 0);
    EXPECT_EQ(till(), ".........");
}

TEST_F(FreeCount, OnlyTheSeaAnimalsTillIsDeafWhileTheToolRests)
{
    for (const int id : {428, 429}) {
        open(id);
        tool->activateListeners(false);
        pressSwitch();
        // With its listeners off, 428 still takes the press on the switch and 429 ignores it.
        EXPECT_EQ(tool->tillOn(), id == 428) << id;
        tool->activateListeners(true);
        pull(1, areaPoint(0.5, 0.5));
        saveScreenshot(QString("freeCount-%1").arg(id));
        host->destroy();
        advance(1s);
    }
}

/// The contrast of two colours as the accessibility guidelines measure it: 1 for equal ones, 21 for black on white.
double contrast(Rgb a, Rgb b)
{
    const auto luminance = [](Rgb colour) {
        double sum = 0;
        for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
            const double channel = ((colour >> shift) & 0xFF) / 255.0;
            // Undoes the gamma curve of a channel before weighting it, with a straight line for
            // the darkest values. The weights add up to 1, so white gives 1 and black 0: (1 +
            // 0.05) / (0 + 0.05) = 21.
            sum += weight * (channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST_F(FreeCount, TheTitleReadsOnItsPicture)
{
    // Large bold text wants a contrast of at least 3 to the picture it stands on, also on the sea's light water.
    for (const int id : {428, 429}) {
        open(id);
        const auto title = tool->find<TextField>("title");
        ASSERT_TRUE(title);
        const QRectF bounds = title->getBounds(stage);
        // Samples the picture 6 to the left of the title at half its height, where no letter can
        // colour the pixel.
        const Rgb behind = pixel({bounds.left() - 6, bounds.center().y()});
        EXPECT_GE(contrast(title->textColor() & 0xFFFFFF, behind), 3.0) << id << std::hex << " on " << behind;
        host->destroy();
        advance(1s);
    }
}

TEST_F(FreeCount, TheTillsSwitchStandsClearOfItsKeys)
{
    for (const int id : {428, 429}) {
        open(id);
        const auto keys = tool->find("keys");
        const auto onOff = tool->find("onOff");
        ASSERT_TRUE(keys && onOff) << id;
        EXPECT_FALSE(keys->getBounds(stage).intersects(onOff->getBounds(stage))) << id;
        host->destroy();
        advance(1s);
    }
}

} // namespace
} // namespace vistrel
