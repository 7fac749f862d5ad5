/*
 * Checks the coordinates tool, first through its snapping, label, colour and reading functions,
 * then by pressing on the placed tool's grid. The fixture keeps the host and the grid, and its
 * presses are given in grid pixels, with 40 pixels to a step and y running downwards. What was
 * marked is read back from the saved state, and labels and colours also from the board. A reopen
 * or a newly placed tool replaces those objects, so the fixture's references have to be renewed
 * before they are used again.
 */
#include "boardSupport/ToolTest.h"
#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "tools/coordinaten/CoordinateMarks.h"
#include "widgets/ui/choices/ZdCheckbox.h"

#include <QJsonDocument>

namespace vistrel {
namespace {

using CoordinateMarks::Mark;

TEST(CoordinateMarks, SnapHalvesUpAndReadOnlyPointsOnTheGrid)
{
    // Each coordinate goes to the nearest multiple of 40: 59 is 1.48 steps and goes down to 40,
    // while 81 gives 80.
    EXPECT_EQ(CoordinateMarks::snap({59, 81}), QPoint(40, 80));
    // Exact halves go up: 60 is 1.5 steps and becomes 80, 100 is 2.5 and becomes 120.
    EXPECT_EQ(CoordinateMarks::snap({60, 100}), QPoint(80, 120));
    // Slightly outside the grid still counts as its edge.
    EXPECT_EQ(CoordinateMarks::snap({-19, 419}), QPoint(0, 400));
    // Labels count upwards from the bottom edge at 400, so y 80, two steps down, reads as 10 - 2 =
    // 8.
    EXPECT_EQ(CoordinateMarks::label({40, 80}), "(1, 8)");
    EXPECT_EQ(CoordinateMarks::label({0, 400}), "(0, 0)");
    // The colours are numbered 0 to 9 and go round, so 9 is followed by 0 and -1 stands for 9. A
    // number far too large for an int gives 0.
    EXPECT_EQ(CoordinateMarks::nextColor(9), 0);
    EXPECT_EQ(CoordinateMarks::boundedColor(-1), 9);
    EXPECT_EQ(CoordinateMarks::boundedColor(1e300), 0);
    // Two entries are kept. The first is snapped from 121 to 120 and its colour 23 comes down to
    // 3; the last has its x as a string, which is read as 40, and no colour, which gives 0. Points
    // a step outside the grid, an entry without x and one that is no object are passed over.
    const auto marks = CoordinateMarks::readMarks(QJsonDocument::fromJson(R"([
        {"x": 120, "y": 121, "color": 23}, {"x": -40, "y": 0}, {"x": 0, "y": 440}, {"y": 40}, "nonsense", {"x": "40", "y": 0}])")
                                                      .array());
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_EQ(std::pair(marks[0].pixel, marks[0].color), std::pair(QPoint(120, 120), 3));
    EXPECT_EQ(std::pair(marks[1].pixel, marks[1].color), std::pair(QPoint(40, 0), 0));
}

class Coordinates : public ToolTest {
protected:
    void SetUp() override
    {
        // The board has to be there before a tool can be placed on it.
        ToolTest::SetUp();
        host = placeTool(448);
        // Belongs to this host; after a reopen it must be looked up again, or presses would go by
        // the old grid.
        grid = findByName("grid");
    }
    void pressAt(QPointF pixel) { click(grid->localToGlobal(pixel)); }
    // Goes through the tool's own save, so what is compared is what a reopen would get.
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    /// The colour of each mark, in the order of placing.
    std::vector<int> colors() const
    {
        std::vector<int> found;
        for (const QJsonValue coord : state()["coords"].toArray())
            found.push_back(coord.toObject()["color"].toInt());
        return found;
    }

    Ref<StageObjectTool> host;
    Ref<DisplayObject> grid;
};

TEST_F(Coordinates, PressesMarkRecolourAndRemovePoints)
{
    pressAt({59, 81});
    pressAt({60, 100});
    EXPECT_TRUE(findByText("(1, 8)"));
    EXPECT_TRUE(findByText("(2, 7)"));
    EXPECT_EQ(pixel(grid->localToGlobal({80, 120})), BaseStyles::eenhedenColors[1]);
    // Beside the mark's square, and so on the grid: the same point takes the next colour.
    pressAt({80 + 15, 120});
    EXPECT_EQ(colors(), (std::vector{0, 2}));
    EXPECT_EQ(pixel(grid->localToGlobal({80, 120})), BaseStyles::eenhedenColors[2]);
    pressAt({40, 80});
    EXPECT_FALSE(findByText("(1, 8)"));
    EXPECT_EQ(colors(), std::vector{2});
    // Two marks and one change of colour have used 0, 1 and 2, so 3 is next. Removing a point
    // neither uses a colour nor gives one back.
    EXPECT_EQ(state()["color"], 3);

    // Eight points along the bottom row take the colours 3 to 9 and then 0.
    for (int point = 0; point < 8; ++point)
        pressAt({point * 40.0, 400});
    EXPECT_EQ(colors().back(), 0);
    saveScreenshot("coordinaten-448-points");

    click(find<ZdCheckbox>());
    EXPECT_FALSE(findByText("(0, 0)"));
    // A point marked while the labels are hidden must get its label once they are shown again.
    pressAt({400, 0});
    click(find<ZdCheckbox>());
    EXPECT_TRUE(findByText("(10, 10)"));
    saveScreenshot("coordinaten-448-edge");

    host = reopen(host);
    grid = findByName("grid");
    // The order of placing survives the reopen: the recoloured point first, then the bottom row,
    // then the corner with colour 1.
    EXPECT_EQ(colors(), (std::vector{2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    click(findByText("Clear"));
    EXPECT_TRUE(colors().empty());
    // Clearing takes away the points but not the count of colours, which goes on at 2.
    pressAt({120, 120});
    EXPECT_EQ(colors(), std::vector{2});
    // 15 pixels left of the grid is still x 0, and 215 is 5.4 steps, which gives y 200 and the
    // label 5.
    pressAt({-15, 215});
    EXPECT_TRUE(findByText("(0, 5)"));
}

TEST_F(Coordinates, LabelsStayApartClearOfTheAxisNamesAndInsideTheFrame)
{
    // The points are chosen for crowding: neighbours in one row, points one above the other at the
    // right edge, and the corners by the axis names. No point is pressed twice, since a second
    // press would remove or recolour it.
    for (const double x : {280, 320, 360, 400})
        pressAt({x, 200});
    for (const double x : {320, 400})
        pressAt({x, 40});
    for (const double x : {80, 120, 360})
        pressAt({x, 0});
    for (const QPointF corner : {QPointF(0, 0), QPointF(400, 0), QPointF(0, 400), QPointF(400, 400)})
        pressAt(corner);
    // The letters of a text, in the tool's coordinates, whatever the width and alignment of its field.
    const auto letters = [&](const char* shown) {
        const auto text = findByText(shown).as<TextField>();
        QRectF box;
        // Joins the boxes of the separate characters. One without a box adds an empty rectangle,
        // which leaves the union as it was.
        for (int index = 0; index < text->length(); ++index)
            box |= text->getCharBoundaries(index).value_or(QRectF());
        // Taken through the stage into the host's coordinates, so that texts with different
        // parents can be compared.
        return QRectF(host->globalToLocal(text->localToGlobal(box.topLeft())),
                      host->globalToLocal(text->localToGlobal(box.bottomRight())));
    };
    constexpr double CLEARANCE = 3;
    const auto apart = [&](const char* one, const char* other) {
        // One box is widened by the clearance on each side, so boxes that are merely close count
        // as touching.
        return !letters(one).adjusted(-CLEARANCE, -CLEARANCE, CLEARANCE, CLEARANCE).intersects(letters(other));
    };
    for (const auto& [one, other] : {std::pair("(7, 5)", "(8, 5)"),
                                     {"(8, 5)", "(9, 5)"},
                                     {"(9, 5)", "(10, 5)"},
                                     {"(8, 9)", "(10, 9)"},
                                     {"(10, 10)", "(10, 9)"},
                                     {"(10, 0)", "x"},
                                     {"(0, 10)", "y"}})
        EXPECT_TRUE(apart(one, other)) << one << " " << other;
    // The top row's labels are the widest that have a neighbour beside them: a narrower gap, but a gap.
    for (const auto& [left, right] : {std::pair("(2, 10)", "(3, 10)"), {"(9, 10)", "(10, 10)"}})
        EXPECT_GE(letters(right).left() - letters(left).right(), 2) << left << " " << right;
    // Inside the picture's frame, its bottom-most shape, with room to spare.
    const QRectF frame = grid->parent()
                             ->getChildAt(0)
                             ->getBounds(host.get())
                             .adjusted(CLEARANCE + 1, CLEARANCE + 1, -CLEARANCE - 1, -CLEARANCE - 1);
    // The frame was drawn in by 4 on each side, so a label that just touches the edge fails.
    for (const char* label : {"(9, 5)", "(10, 5)", "(0, 0)", "(10, 0)", "(0, 10)", "(10, 10)", "x", "y"})
        EXPECT_TRUE(frame.contains(letters(label)))
            << label << " in " << testing::PrintToString(frame) << ": " << testing::PrintToString(letters(label));
    saveScreenshot("coordinaten-448-corners");
}

TEST_F(Coordinates, AStateBringsBackWhatItHoldsAndAppliesOnce)
{
    const auto load = [&](const char* json) {
        host->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(QJsonDocument::fromJson(json).object())));
    };
    // The points without the colour of the next one, and that colour without points.
    load(R"({"coords": [{"x": 120, "y": 120, "color": 6}, {"x": 40, "y": 80, "color": 2}]})");
    EXPECT_EQ(colors(), (std::vector{6, 2}));
    // The next colour is not worked out from the points: without one in the state it stays at 0,
    // although the last mark has colour 2.
    EXPECT_EQ(state()["color"], 0);
    // A fresh tool for each case, because points and colour are taken from a state one time.
    host->destroy();
    host = placeTool(448);
    load(R"({"color": 4})");
    EXPECT_EQ(state(), QJsonDocument::fromJson(R"({"coords": [], "color": 4})").object());

    host->destroy();
    host = placeTool(448);
    // A state with neither points nor colour does not use up that one time, so the load after it
    // still counts.
    load(R"({"keep": 1})");
    // The same point twice gives one mark with the later colour, 5, and the colour -1 is read as
    // 9.
    load(R"({"coords": [{"x": 120, "y": 120, "color": 0}, {"x": 120, "y": 120, "color": 5}], "color": -1, "keep": 1})");
    // Comes too late to change the points or the colour. The key the tool does not know is still
    // taken from this latest state, so later is saved and keep is gone.
    load(R"({"coords": [{"x": 0, "y": 0, "color": 0}], "color": 0, "later": 2})");
    EXPECT_EQ(
        state(),
        QJsonDocument::fromJson(R"({"coords": [{"x": 120, "y": 120, "color": 5}], "color": 9, "later": 2})").object());
}

} // namespace
} // namespace vistrel
