/*
 * Drives the traffic light tool with simulated clicks and with saved XML, and checks that a
 * light's state word, the frames of its lamps and the saved state agree. Both tests open a tool
 * through the fixture, which remembers its host so that the tool can be reopened or destroyed
 * later. The first test goes from a new tool through presses to a reopened one. The second starts
 * from hand-written states, odd ones included.
 */
#include "boardSupport/ToolTest.h"
#include "tools/verkeerslicht/Stoplicht.h"
#include "tools/verkeerslicht/VerkeerslichtenDocClass_295.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

using Lights = VerkeerslichtenDocClass_295;

class Verkeerslicht : public ToolTest {
protected:
    Ref<Lights> open(const Ref<StageObjectTool>& placed)
    {
        // Replaces the remembered host, so a later reopen or destroy acts on the tool opened last.
        host = onceReady(placed);
        return host->tool().as<Lights>();
    }
    /// The frame that each lamp of a light shows, red first.
    static std::vector<int> lamps(const Ref<Stoplicht>& light)
    {
        // Frame 2 is a lit lamp and frame 1 an unlit one: green reads {1, 1, 2}, orange {1, 2, 1}.
        std::vector<int> frames;
        for (const char* name : Stoplicht::LAMPS)
            frames.push_back(light->clip()->find<MovieClip>(name)->currentFrame());
        return frames;
    }
    Ref<StageObjectTool> host;
};

TEST_F(Verkeerslicht, PressingALampLightsItAndTheButtonsChooseOneOrTwoLights)
{
    const auto tool = open(addTool(295));
    EXPECT_EQ(tool->getFixedBounds(), QRectF(0, 0, 435, 535));
    ASSERT_TRUE(tool->light(0) && tool->light(1));
    for (const int index : {0, 1})
        EXPECT_EQ(lamps(tool->light(index)), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(tool->saveState(),
              "<xml><nrOfLightsVisible>2</nrOfLightsVisible><lamp1>green</lamp1><lamp2>green</lamp2></xml>");
    saveScreenshot("verkeerslicht-new");

    const auto second = tool->light(1);
    click(second->clip()->find<DisplayObject>("orange"));
    EXPECT_EQ(second->state(), "orange");
    EXPECT_EQ(lamps(second), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(tool->light(0)->state(), "green") << "the other light is its own";
    click(second->clip()->find<DisplayObject>("orange"));
    EXPECT_EQ(lamps(second), (std::vector<int>{1, 2, 1})) << "the lit lamp stays lit";

    // Red differs from the green that a light starts with, so the saved XML and the reopened tool
    // can prove that this light kept its state.
    click(tool->light(0)->clip()->find<DisplayObject>("red"));
    click(tool->oneButton());
    ASSERT_EQ(tool->lightCount(), 1);
    EXPECT_FALSE(tool->light(1));
    saveScreenshot("verkeerslicht-one");
    EXPECT_EQ(tool->saveState(), "<xml><nrOfLightsVisible>1</nrOfLightsVisible><lamp1>red</lamp1></xml>");
    click(tool->twoButton());
    EXPECT_EQ(tool->lightCount(), 2);
    // Asks the tool again, because `second` was taken before the light was removed and had been
    // set to orange.
    EXPECT_EQ(tool->light(1)->state(), "green") << "a light made anew starts green";

    // The old host is reopened first; only then does open() overwrite it with the new one.
    const auto reopened = open(reopen(host));
    EXPECT_EQ(reopened->lightCount(), 2);
    EXPECT_EQ(reopened->light(0)->state(), "red");
    EXPECT_EQ(reopened->light(1)->state(), "green");
}

TEST_F(Verkeerslicht, RestoresTheLightsAndBoundsWhatTheStateBrings)
{
    // A lamp word missing from the state falls back to green, as the last row shows for the first
    // light.
    const struct {
        const char* state;
        int count;
        QString first, second;
        std::vector<int> firstLamps;
    } cases[] = {
        {"<xml><nrOfLightsVisible>1</nrOfLightsVisible><lamp1>red</lamp1></xml>", 1, "red", "", {2, 1, 1}},
        {"<xml><nrOfLightsVisible>2</nrOfLightsVisible><lamp1>orange</lamp1><lamp2>red</lamp2></xml>",
         2,
         "orange",
         "red",
         {1, 2, 1}},
        // Any number but 1 gives two lights; a word that names no lamp puts every lamp out and is kept.
        {"<xml><nrOfLightsVisible>7</nrOfLightsVisible><lamp1>blue &lt;b&gt;</lamp1></xml>",
         2,
         "blue <b>",
         "green",
         {1, 1, 1}},
        {"<xml><lamp2>red</lamp2></xml>", 2, "green", "red", {1, 1, 2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.state);
        const auto tool = open(readTool(295, QString(test.state)));
        // Stops here on a wrong count, because the lines below rely on it before they use
        // light(1).
        ASSERT_EQ(tool->lightCount(), test.count);
        EXPECT_EQ(tool->light(0)->state(), test.first);
        EXPECT_EQ(lamps(tool->light(0)), test.firstLamps);
        if (test.count == 2)
            EXPECT_EQ(tool->light(1)->state(), test.second);
        // Compares the parsed text, because in raw XML the "<" of "blue <b>" has to be escaped.
        EXPECT_EQ(Xml::parse(tool->saveState()).child("lamp1").text(), test.first) << "saved back unchanged";
        if (test.count == 1)
            saveScreenshot("verkeerslicht-restored-red");
        // Removes this row's tool before the next open() replaces the host.
        host->destroy();
    }
    // A tool placed under its second id is the same tool, reading its own folder.
    const auto alias = open(readTool(375, QString("<xml><nrOfLightsVisible>1</nrOfLightsVisible></xml>")));
    EXPECT_EQ(alias->lightCount(), 1);
}

} // namespace
} // namespace vistrel
