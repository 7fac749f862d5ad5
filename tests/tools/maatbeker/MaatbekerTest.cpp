/*
 * Checks the measuring cup tool at two depths: first the bare arithmetic of water level, pour
 * steps and mark texts, then the placed tool with its cups, buttons and stored state. The
 * arithmetic tests call CupWater directly and need no board. The MeasuringCups tests keep the tool
 * in host and find its cups by name, so host has to be set before a cup or the saved state is
 * read. Levels run downwards: 1 is an empty cup, -218 a full one.
 */
#include "boardSupport/ToolTest.h"
#include "tools/maatbeker/CupWater.h"
#include "tools/maatbeker/MaatbekerComponent.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonDocument>

namespace vistrel {
namespace {

TEST(CupWater, TheLevelDrawsTheWaterAndAPourStepsUp)
{
    EXPECT_EQ(CupWater::clampLevel(-500), -218);
    EXPECT_EQ(CupWater::clampLevel(40), 1);
    EXPECT_NEAR(CupWater::draw(40, 0).waterMaskHeight, 13.38, 1e-9);
    EXPECT_NEAR(CupWater::draw(1, CupWater::ROUNDED_EXTRA).waterMaskHeight, 14.28, 1e-9);
    const CupWater::Drawing full = CupWater::draw(-218, 0);
    EXPECT_EQ(full.waterMaskHeight, 223);
    EXPECT_EQ(full.streamMaskHeight, 88);
    EXPECT_NEAR(full.surfaceScaleX, 1.14, 1e-12);
    EXPECT_EQ(full.surfaceX, 122);
    // The stream's mask shortens by as much as the water rises: 307 to 88 is 219, and so is level
    // 1 to level -218.
    EXPECT_EQ(CupWater::draw(1, 0).streamMaskHeight, 307);

    struct Row {
        double target, step;
        int frames;
    };
    // Each count is target / step plus one: 70 / 2.5 = 28 gives 29 frames, 140 / 4 = 35 gives 36,
    // and a target of 0 is still one frame.
    for (const Row& row : {Row{70, 2.5, 29}, Row{140, 4, 36}, Row{0, 2.5, 1}}) {
        CupWater::Pour pour = CupWater::Pour::towards(row.target);
        EXPECT_EQ(pour.step, row.step);
        // Starts at 1 because the advance() that returns true ends the loop without being counted
        // in its body.
        int frames = 1;
        while (!pour.advance())
            ++frames;
        EXPECT_EQ(frames, row.frames) << row.target;
        EXPECT_EQ(pour.level(), -row.target);
    }
}

TEST(CupWater, MarksUnitsAndDivisions)
{
    // Marks are numbered from the top, so the text is (11 - mark) * multiplier: mark 2 at 0.1 is
    // 0.9, mark 3 at 10 is 80.
    EXPECT_EQ(CupWater::markText(1, 0.1), "1");
    EXPECT_EQ(CupWater::markText(2, 0.1), "0.9");
    EXPECT_EQ(CupWater::markText(10, 0.1), "0.1");
    // Pupils read the decimal sign of their language.
    EXPECT_EQ(CupWater::markText(2, 0.1, "de_DE"), "0,9");
    EXPECT_EQ(CupWater::markText(1, 1), "10");
    EXPECT_EQ(CupWater::markText(3, 10), "80");
    EXPECT_EQ(CupWater::markText(10, 100), "100");
    EXPECT_EQ(CupWater::unitMultiplier("buttonmlR"), 100);
    EXPECT_FALSE(CupWater::unitMultiplier("buttonxl"));
    EXPECT_EQ(CupWater::division(3), 3);
    for (const double bad : {0.0, -1.0, 4.0, 1.5, double(NAN)})
        EXPECT_FALSE(CupWater::division(bad)) << bad;
}

class MeasuringCups : public ToolTest {
protected:
    void place() { host = placeTool(418); }
    Ref<MaatbekerComponent> cup(const char* name) const { return findByName(name).as<MaatbekerComponent>(); }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    QString element(const char* json) const
    {
        return R"(<object objectType="externalApplication" saveStateEnabled="true" scaleX="1" scaleY="1" id="418">)" +
               escape(ToolAppBase::jsonObjectToXMLstring(QJsonDocument::fromJson(json).object())) + "</object>";
    }
    // The level doubles as the y in the overlay's own coordinates, so a press at inCup(name, -100)
    // asks for level -100.
    QPointF inCup(const char* name, double level) const
    {
        return cup(name)->find("overlay")->localToGlobal({60, level});
    }

    Ref<StageObjectTool> host;
};

TEST_F(MeasuringCups, CupsPourDragAndMark)
{
    // Seeded before the tool is placed, because the cups begin their random opening pour as soon
    // as it stands.
    Random::seed(7);
    place();

    const auto left = cup("leftCup");
    EXPECT_TRUE(left->pouring());
    // While a pour runs, the press draws once and a drag is ignored.
    press(inCup("leftCup", -100));
    moveTo(inCup("leftCup", -150));
    EXPECT_NE(left->level(), -150);
    release(inCup("leftCup", -150));
    advanceFrames(40);
    EXPECT_FALSE(left->pouring());
    EXPECT_LT(left->level(), 0);
    EXPECT_GT(left->level(), -217);

    // No move over the cup reaches the page under the tool, whether the level is dragged or not.
    press(inCup("leftCup", -100));
    int pageMoves = 0;
    host->parent()->addEventListener(MouseEvent::MOUSE_MOVE, {unowned, [&] { ++pageMoves; }});
    moveTo(inCup("leftCup", -240));
    EXPECT_EQ(left->level(), -218);
    moveTo(inCup("leftCup", 20));
    EXPECT_EQ(left->level(), 1);
    // Out of the cup the drag ends.
    moveTo(inCup("leftCup", 200));
    // Moving back in does not resume the drag, as that takes a new press; the level keeps the 1 it
    // had.
    moveTo(inCup("leftCup", -50));
    EXPECT_EQ(left->level(), 1);
    EXPECT_EQ(pageMoves, 0);
    release(inCup("leftCup", -50));

    EXPECT_TRUE(findByText("0.9"));
    click(findByName("buttonml"));
    EXPECT_TRUE(findByText("1000"));
    EXPECT_TRUE(findByText("ml"));
    EXPECT_TRUE(findByName("buttonml").as<ZdButton>()->checked());
    EXPECT_FALSE(findByName("buttonL").as<ZdButton>()->checked());

    const auto division = findAll<ZdButton>();
    click(left->find("divisionButton"));
    // The division goes round 1, 2, 3 and back to 1, so three clicks end where they began.
    EXPECT_EQ(left->divisionFrame(), 2);
    click(left->find("divisionButton"));
    click(left->find("divisionButton"));
    EXPECT_EQ(left->divisionFrame(), 1);
    click(left->find("lookButton"));
    EXPECT_EQ(left->bekerMode(), MaatbekerComponent::Look::Rounded);
    EXPECT_EQ(left->find<ZdButton>("lookButton")->text(), "2D");
    advanceFrames(40);
    saveScreenshot("maatbeker-418-cups");

    click(findByText("1 cup"));
    EXPECT_FALSE(findByName("rightCup"));
    EXPECT_FALSE(findByName("buttondlR"));
    EXPECT_TRUE(findByText("2 cups"));
    press(inCup("leftCup", -109));
    release(inCup("leftCup", -109));
    EXPECT_EQ(state()["cupsVisible"], 1);
    EXPECT_EQ(state()["checkedButton"], "buttonml");
    // The right cup's unit is still saved while that cup and its buttons are hidden.
    EXPECT_EQ(state()["checkedButtonR"], "buttonLR");
    EXPECT_EQ(state()["leftCup"], QJsonDocument::fromJson(R"({"fillAmount": -109, "cupMode": "3d",
        "divisionFrame": 1})")
                                      .object());

    host = reopen(host);
    EXPECT_FALSE(cup("leftCup")->pouring());
    EXPECT_EQ(cup("leftCup")->level(), -109);
    EXPECT_TRUE(findByText("2 cups"));
    EXPECT_TRUE(findByText("1000"));
}

TEST_F(MeasuringCups, AStoredStateWinsOverTheOpeningPour)
{
    // Read from a document, the state reaches the tool before its cups start.
    host = onceReady(readTool(element(R"({"version": 1, "cupsVisible": 2, "checkedButton": "buttoncl",
        "leftCup": {"fillAmount": -150, "cupMode": "3d", "divisionFrame": 0},
        "rightCup": {"fillAmount": "lots", "cupMode": "2d", "divisionFrame": 3}})")));
    const auto left = cup("leftCup"), right = cup("rightCup");
    // The right cup's fillAmount is no number, yet a stored cup still gets no opening pour.
    EXPECT_FALSE(left->pouring() || right->pouring());
    EXPECT_EQ(left->level(), -150);
    EXPECT_EQ(left->bekerMode(), MaatbekerComponent::Look::Rounded);
    // A stored division of 0 lies outside 1 to 3 and falls back to 1.
    EXPECT_EQ(left->divisionFrame(), 1);
    EXPECT_EQ(right->divisionFrame(), 3);
    EXPECT_TRUE(findByText("100"));
    EXPECT_FALSE(state().contains("checkedButtonR"));
    advanceFrames(40);
    EXPECT_EQ(left->level(), -150);

    // A later state, and one of no known version, change nothing.
    host->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(
        QJsonDocument::fromJson(R"({"version": 1, "leftCup": {"fillAmount": 0}})").object())));
    EXPECT_EQ(left->level(), -150);
    host = onceReady(readTool(element(R"({"version": 2, "cupsVisible": 1})")));
    // Version 2 is not read at all: the right cup is there despite cupsVisible 1, and it pours as
    // in a new tool.
    EXPECT_TRUE(cup("rightCup")->pouring());
}

} // namespace
} // namespace vistrel
