/*
 * Drives the ratio table, tool 594, on a running board through clicks and keys, then checks its
 * size, column and row edges, focus, cell text and saved state. Each test places a new table or
 * reads one from a JSON state, reaches its parts through the helpers of the first fixture, and
 * destroys the table at the end. Buttons are looked up by name without saying which table they
 * belong to, so one table is destroyed before the next is made. The second fixture reuses those
 * helpers on a tablet board, where text is entered in a separate panel.
 */
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "tools/ratioTable/RatioTableDocClass_594.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class RatioTable : public ToolTest {
protected:
    static Ref<RatioTableDocClass_594> table(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<RatioTableDocClass_594>();
    }
    Ref<ZdButton> button(const char* name) const { return findByName(name).as<ZdButton>(); }
    Ref<TextField> field(const Ref<StageObjectTool>& host, int column, int row) const
    {
        return table(host)->cell(column, row)->textField();
    }
    // Gives the room inside each column, without SPACING. Edges that lie 80 + SPACING apart give a
    // width of 80.
    std::vector<double> widths(const Ref<StageObjectTool>& host) const
    {
        const auto& edges = table(host)->columnEdges();
        std::vector<double> result;
        // Starts at 1 because each width needs the edge before it: four edges give three widths,
        // and an empty list or a single edge gives none.
        for (std::size_t index = 1; index < edges.size(); ++index)
            result.push_back(edges.at(index) - edges.at(index - 1) - RatioTableDocClass_594::SPACING);
        return result;
    }
};

TEST_F(RatioTable, GrowsAndShrinksByWholeColumnsAndRows)
{
    auto host = placeTool(594);
    const auto tool = table(host);
    EXPECT_EQ(std::pair(tool->columns(), tool->rows()), std::pair(3, 2));
    // An untouched cell shows two dots in its field, though they are not saved as text.
    EXPECT_EQ(field(host, 1, 1)->text(), "..");
    EXPECT_EQ(button("removeColumn")->position(), QPointF(0, 0));
    EXPECT_EQ(button("addRow")->position(), QPointF(32, 32));
    EXPECT_EQ(widths(host), (std::vector<double>{80, 60, 60}));
    saveScreenshot("ratio-table-new");

    // Two clicks bring three columns down to one, the smallest size; the third click, on the
    // disabled button, must leave it at one.
    click(button("removeColumn"));
    click(button("removeColumn"));
    EXPECT_EQ(tool->columns(), 1);
    EXPECT_FALSE(button("removeColumn")->buttonEnabled());
    click(button("removeColumn"));
    EXPECT_EQ(tool->columns(), 1);
    click(button("addColumn"));
    EXPECT_TRUE(button("removeColumn")->buttonEnabled());
    // Two rows become one, which disables the button, and the two clicks on addRow then make
    // three. With the column added above, the size is 2 by 3.
    click(button("removeRow"));
    EXPECT_FALSE(button("removeRow")->buttonEnabled());
    click(button("addRow"));
    click(button("addRow"));
    EXPECT_EQ(std::pair(tool->columns(), tool->rows()), std::pair(2, 3));
    EXPECT_TRUE(button("removeRow")->buttonEnabled());
    host->destroy();

    // It grows only as far as it is read back, so a reopened table holds every column typed into.
    host = onceReady(readTool(
        594, QJsonObject{{"version", 2}, {"nrOfColumns", RatioTableDocClass_594::MAX_COLUMNS - 1}, {"nrOfRows", 1}}));
    // The wide table stands at the page's top left: it is moved clear of the notices there.
    host->setY(host->y() + 200);
    // Starting one below the limit, a single click reaches MAX_COLUMNS and disables the button.
    // The next click must add nothing, and removing a column enables it again.
    EXPECT_TRUE(button("addColumn")->buttonEnabled());
    click(button("addColumn"));
    EXPECT_FALSE(button("addColumn")->buttonEnabled());
    click(button("addColumn"));
    EXPECT_EQ(table(host)->columns(), RatioTableDocClass_594::MAX_COLUMNS);
    click(button("removeColumn"));
    EXPECT_TRUE(button("addColumn")->buttonEnabled());
    host->destroy();
    // The stored row count is cut to the limit on reading, so no further row can be added from the
    // start.
    host = onceReady(readTool(594, QJsonObject{{"version", 2}, {"nrOfColumns", 1}, {"nrOfRows", 1e6}}));
    EXPECT_FALSE(button("addRow")->buttonEnabled());
    host->destroy();
}

TEST_F(RatioTable, TypingWidensAColumnAndEnterMakesARowTaller)
{
    auto host = placeTool(594);
    const auto tool = table(host);
    click(field(host, 1, 0));
    EXPECT_EQ(stage->focus(), field(host, 1, 0));
    type("a much longer text here");
    const std::vector<double> wide = widths(host);
    // Only the column typed into grows, from 60 to over 100; its neighbours keep the widths of a
    // new table.
    EXPECT_GT(wide.at(1), 100);
    EXPECT_DOUBLE_EQ(wide.at(0), 80);
    EXPECT_DOUBLE_EQ(wide.at(2), 60);
    // Every cell of the column is centred between its lines, and the widest keeps clear of both.
    const double left = tool->columnEdges().at(1), right = tool->columnEdges().at(2);
    EXPECT_NEAR(tool->cell(1, 1)->x() + field(host, 1, 1)->width() / 2, (left + right) / 2, 1);
    // Compares the gap left of the text with the gap right of it, to within 1.
    EXPECT_NEAR(tool->cell(1, 0)->x() - left, right - (tool->cell(1, 0)->x() + field(host, 1, 0)->width()), 1);
    EXPECT_GE(tool->cell(1, 0)->x() - left, RatioTableDocClass_594::SPACING / 2 - 1);

    // The first row starts at 0, so its lower edge is also its height.
    const double rowHeight = tool->rowEdges().at(1);
    key(Keyboard::ENTER);
    type("2");
    EXPECT_GT(tool->rowEdges().at(1), rowHeight + 10);
    EXPECT_EQ(tool->cell(2, 0)->y(), 0);
    // The edge is read again here, since the second row must have moved down with it.
    EXPECT_EQ(tool->cell(2, 1)->y(), tool->rowEdges().at(1));
    saveScreenshot("ratio-table-typed");
    host->destroy();
}

TEST_F(RatioTable, TabGoesRoundAndATapInACellTypesThere)
{
    auto host = placeTool(594);
    const auto tool = table(host);
    // Right of the text, in the empty part of the second cell of the first row.
    const QPointF inCell =
        tool->cell(0, 0)->parent()->localToGlobal({tool->columnEdges().at(2) - 4, tool->rowEdges().at(1) - 4});
    click(inCell);
    EXPECT_EQ(stage->focus(), field(host, 1, 0));
    click(inCell);
    EXPECT_EQ(stage->focus(), field(host, 1, 0));

    // From the last cell, Tab wraps to the first and then goes on to the second. Two steps back
    // with Shift pass the first cell and wrap to the last again.
    click(field(host, 2, 1));
    key(Keyboard::TAB);
    EXPECT_EQ(stage->focus(), field(host, 0, 0));
    key(Keyboard::TAB);
    EXPECT_EQ(stage->focus(), field(host, 1, 0));
    key(Keyboard::TAB, Qt::ShiftModifier);
    key(Keyboard::TAB, Qt::ShiftModifier);
    EXPECT_EQ(stage->focus(), field(host, 2, 1));
    // Beyond the table nothing changes.
    click(tool->cell(0, 0)->parent()->localToGlobal({tool->columnEdges().back() + 20, 5}));
    host->destroy();
}

TEST_F(RatioTable, SavesOnlyCellsWithTextAndKeepsAStoredSizeWithinBounds)
{
    auto host = placeTool(594);
    click(field(host, 0, 1));
    type("km");
    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    // Six cells exist but one entry is stored. Column and row ids count from 0, so the first cell
    // of the second row is 0 and 1.
    EXPECT_EQ(saved, (QJsonObject{{"version", 2},
                                  {"nrOfColumns", 3},
                                  {"nrOfRows", 2},
                                  {"texts", QJsonArray{QJsonObject{{"columnId", 0}, {"rowId", 1}, {"text", "km"}}}}}));
    host = reopen(host);
    EXPECT_EQ(table(host)->cell(0, 1)->text(), "km");
    host->destroy();

    struct Case {
        QJsonObject state;
        std::pair<int, int> size;
    };
    // An entry that names no cell, by a place that is no number or none at all, leaves the cells alone.
    const QJsonArray texts{QJsonObject{{"columnId", 1}, {"rowId", 0}, {"text", "3"}},
                           QJsonObject{{"columnId", 0}, {"rowId", 0}, {"text", "4"}},
                           QJsonObject{{"columnId", 5}, {"rowId", 0}, {"text", "outside"}},
                           QJsonObject{{"columnId", -1}, {"rowId", 0}, {"text", "outside"}},
                           QJsonObject{{"columnId", "a"}, {"rowId", 0}, {"text", "5"}},
                           QJsonObject{{"rowId", 0}, {"text", "6"}},
                           QJsonObject{{"columnId", QJsonValue::Null}, {"rowId", true}, {"text", "7"}},
                           QJsonValue::Null};
    // The bad entries come after the one that puts "4" in cell 0, 0. Read with toInt(), a missing
    // or non-numeric place would become 0 and overwrite that "4" with "5", "6" or "7". The third
    // case raises 0 columns to 1 and cuts the rows to MAX_ROWS; the last two fall back to the 3 by
    // 2 of a new table.
    for (const Case& c : {
             Case{{{"version", 2}, {"nrOfColumns", 1}, {"nrOfRows", 1}}, {1, 1}},
             Case{{{"version", 2}, {"nrOfColumns", 2}, {"nrOfRows", 1}, {"texts", texts}}, {2, 1}},
             Case{{{"version", 2}, {"nrOfColumns", 0}, {"nrOfRows", 1e6}}, {1, RatioTableDocClass_594::MAX_ROWS}},
             Case{{{"version", 1}, {"nrOfColumns", 5}, {"nrOfRows", 5}}, {3, 2}},
             Case{{{"nrOfColumns", 5}, {"nrOfRows", 5}}, {3, 2}},
         }) {
        host = onceReady(readTool(594, c.state));
        const auto tool = table(host);
        EXPECT_EQ(std::pair(tool->columns(), tool->rows()), c.size);
        EXPECT_EQ(button("removeColumn")->buttonEnabled(), c.size.first > 1);
        EXPECT_EQ(button("removeRow")->buttonEnabled(), c.size.second > 1);
        if (c.state.contains("texts")) {
            EXPECT_EQ(tool->cell(1, 0)->text(), "3");
            EXPECT_EQ(tool->cell(0, 0)->text(), "4");
        }
        // A state of no version that the table reads stays in the lesson until the table is used.
        const bool ignored = c.state["version"].toInt() < 2;
        // A missing version reads as 0, so it counts as unread just like version 1.
        EXPECT_EQ(host->tool()->stateUnread(), ignored);
        if (ignored)
            EXPECT_TRUE(host->saveXML().contains(escape(ToolAppBase::jsonObjectToXMLstring(c.state))));
        host->destroy();
    }
    host = onceReady(readTool(594, QJsonObject{{"nrOfColumns", 5}, {"nrOfRows", 5}}));
    // Typing counts as use: from then on the lesson holds the table's own state, escaped because
    // it is XML stored inside XML.
    click(field(host, 0, 0));
    type("km");
    EXPECT_TRUE(host->saveXML().contains(escape(host->tool()->saveState())));
    host->destroy();
}

class RatioTableTablet : public RatioTable {
protected:
    // Replaces the set-up of the base fixture, so the board starts once, as a tablet.
    void SetUp() override { startBoard({.variant = Variant::Tablet}); }
};

TEST_F(RatioTableTablet, ATapInACellTypesInTheTextPanel)
{
    auto host = placeTool(594);
    const auto tool = table(host);
    click(tool->cell(0, 0)->parent()->localToGlobal({tool->columnEdges().at(2) - 4, tool->rowEdges().at(1) - 4}));
    // The panel may take a while to appear. ASSERT ends the test if it does not, as the lines
    // below use the panel without checking for null.
    ASSERT_TRUE(waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }));
    saveScreenshot("ratio-table-tablet");
    // Measured before the text is entered, so that the growth can be checked after OK.
    const double narrow = widths(host).at(1);
    find<TextEditorTabletView>()->field()->setText("a much longer text");
    click(findByText("OK"));
    EXPECT_EQ(tool->cell(1, 0)->text(), "a much longer text");
    EXPECT_GT(widths(host).at(1), narrow + 40);
    host->destroy();
}

} // namespace
} // namespace vistrel
