/*
 * Checks a board on which characters are dragged from a palette into a grid of cells, first
 * through the plain functions of DigitBoard and then through tool 430 itself. DigitBoard snaps
 * positions, splits the list of characters and writes and reads the board as XML; the tests of the
 * tool read its saved state back through the same functions. A position in a saved board is the
 * middle of a cell, with columns 75 apart from 37 and rows 90 apart from 38. The fixture's open
 * has to be called again after each reopening, since it fills both host and tool.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "tools/cijferPlankje/CijferPlankjeDocClass_430.h"
#include "tools/cijferPlankje/DigitBoard.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

using Tiles = std::vector<DigitBoard::Tile>;

TEST(DigitBoardRules, CellsCharactersAndTheSavedBoard)
{
    // The cell is found by rounding down, also below zero. (120, 100) lies in column 1 and row 1,
    // so it gives 37 + 75 = 112 and 38 + 90 = 128; -1 lies in column -1, which gives -38.
    for (const auto& [from, to] : {std::pair{QPointF(120, 100), QPointF(112, 128)},
                                   {QPointF(0, 0), QPointF(37, 38)},
                                   {QPointF(74.9, 89.9), QPointF(37, 38)},
                                   {QPointF(-1, 90), QPointF(-38, 128)}})
        EXPECT_EQ(DigitBoard::snap(from), to);
    EXPECT_EQ(DigitBoard::characters("a|b|c"), (QStringList{"a", "b", "c"}));
    // Without a configured list there are eighteen characters, the number the palette test
    // expects.
    EXPECT_EQ(DigitBoard::characters(std::nullopt).size(), 18);

    // The texts contain "]]>", which would end a CDATA section early. Writing has to break it up
    // so that reading gives back the same text.
    const Tiles tiles{{{112, 38}, "7"}, {{187, 128}, "]]>"}, {{37, 218}, "a]]>b]]"}};
    const QString saved = DigitBoard::write(tiles);
    EXPECT_TRUE(saved.startsWith("<xml><items><item x='112' y='38'><![CDATA[7]]></item>"));
    EXPECT_EQ(DigitBoard::read(Xml::parse(saved)), tiles);
    EXPECT_EQ(DigitBoard::write({}), "<xml><items></items></xml>");

    // What a stored board brings is snapped and bounded.
    QString crowded = "<xml><items><item x='1e9' y='-1e9'>far</item><item y='5'>no x</item>";
    for (int index = 0; index < 500; ++index)
        crowded += "<item x='0' y='0'>" + QString(60, 'w') + "</item>";
    const auto read = DigitBoard::read(Xml::parse(crowded + "</items></xml>"));
    // Both the number of tiles and the length of a text are limited, whatever the file holds. The
    // far tile lands in the last column, 37 + 9 * 75 = 712, and the top row.
    ASSERT_EQ(read.size(), DigitBoard::MAX_TILES);
    EXPECT_EQ(read.front().position, QPointF(712, 38));
    EXPECT_EQ(read.back().text.size(), DigitBoard::MAX_TEXT);

    // A cell that a drop can reach, one round the zone, stands as saved; one further off comes into the zone.
    for (const auto& [from, to] : {std::pair{QPointF(-40, -50), QPointF(-38, -52)},
                                   {QPointF(800, 300), QPointF(787, 308)},
                                   {QPointF(-5000, 1e12), QPointF(37, 218)},
                                   {QPointF(300, 400), QPointF(337, 218)},
                                   {QPointF(900, -200), QPointF(712, 38)}})
        EXPECT_EQ(DigitBoard::restored(from), to) << from.x() << ", " << from.y();
}

class CijferPlankje : public ToolTest {
protected:
    void open(const Ref<StageObjectTool>& placed)
    {
        host = onceReady(placed);
        tool = host->tool().as<CijferPlankjeDocClass_430>();
    }
    /// A point of the dotted zone, in its cells.
    QPointF cell(double column, double row) const
    {
        // Column and row may be fractions: 1.5 is the middle of the second column. Numbers past
        // the zone are allowed too, which is how the tests drop a tile off the board.
        const auto layer = tool->tileLayer();
        return layer->localToGlobal({column * DigitBoard::CELL_WIDTH, row * DigitBoard::CELL_HEIGHT});
    }
    // Reads the state the tool would save at this moment, so the checks see the stored board and
    // not only the tiles on screen.
    Tiles saved() const { return DigitBoard::read(Xml::parse(tool->saveState())); }

    Ref<StageObjectTool> host;
    Ref<CijferPlankjeDocClass_430> tool;
};

TEST_F(CijferPlankje, TilesSnapIntoCellsAndShrinkAwayElsewhere)
{
    open(addTool(430));
    const auto& palette = tool->palette();
    ASSERT_EQ(palette.size(), 18U);
    // The palette breaks after ten: items 0 to 9 share the first row, 10 to 17 the second.
    EXPECT_EQ(palette.at(9)->y(), palette.at(0)->y());
    EXPECT_GT(palette.at(10)->y(), palette.at(9)->y());
    EXPECT_EQ(palette.at(17)->y(), palette.at(10)->y());

    // Dropped off centre, the tile still has to come to the middle of column 1 and row 1. The
    // palette keeps its items, so later drags can use the same indexes.
    drag(centerOf(palette.at(3)), cell(1.6, 1.1));
    ASSERT_EQ(tool->boardTiles().size(), 1U);
    // A reference of its own, so that the tile can still be asked for its parent after it has left
    // the board.
    const auto tile = tool->boardTiles().front();
    EXPECT_EQ(tile->position(), QPointF(112, 128));
    EXPECT_EQ(tile->scaleX(), 0.75);
    drag(centerOf(palette.at(10)), cell(2.5, 1.5));
    drag(centerOf(palette.at(7)), cell(3.5, 1.5));
    drag(centerOf(palette.at(14)), cell(4.5, 1.5));
    drag(centerOf(palette.at(1)), cell(5.5, 1.5));
    drag(centerOf(palette.at(0)), cell(6.5, 1.5));
    saveScreenshot("cijferPlankje-sum");
    EXPECT_EQ(saved().size(), 6U);

    // Moved, it is saved once at its new cell; off the board it is gone.
    drag(centerOf(tile), cell(1.5, 0.5));
    EXPECT_EQ(saved().front(), (DigitBoard::Tile{{112, 38}, "3"}));
    EXPECT_EQ(saved().size(), 6U);
    // Row 5 is well below the zone. The wait gives the tile time to shrink before its parent is
    // checked.
    drag(centerOf(tile), cell(1.5, 5));
    advance(0.6s);
    EXPECT_EQ(saved().size(), 5U);
    EXPECT_FALSE(tile->parent());
    drag(centerOf(palette.at(4)), cell(5, 5));
    advance(0.6s);
    EXPECT_EQ(saved().size(), 5U);
    // The new tile dropped outside has gone from the layer as well, leaving only the five that are
    // saved.
    EXPECT_EQ(tool->tileLayer()->numChildren(), 5);

    click(centerOf(tool->resetButton()));
    // The saved board is empty at once, while the tiles are still shrinking on the layer; a save
    // in that time must not bring them back.
    EXPECT_TRUE(saved().empty());
    advance(0.6s);
    EXPECT_EQ(tool->tileLayer()->numChildren(), 0);
    EXPECT_EQ(tool->saveState(), "<xml><items></items></xml>");
}

TEST_F(CijferPlankje, ThePaletteHasTheDecimalMarkOfTheLanguage)
{
    for (const auto& [locale, mark] : {std::pair{"en_GB", "."}, {"de_DE", ","}, {"nl_NL", ","}}) {
        // Set before the tool is added, because the palette is filled for the language in force
        // then.
        UserConfig::locale = locale;
        open(addTool(430));
        QStringList shown;
        for (const auto& item : tool->palette())
            for (const auto& field : findAll<TextField>())
                if (item->contains(field))
                    shown.append(field->text());
        EXPECT_EQ(shown.size(), 18) << locale;
        EXPECT_EQ(shown.at(15), mark) << locale;
        EXPECT_FALSE(shown.contains(QString(mark) == "." ? "," : ".")) << locale;
        // Removed before the next round, so that the search for fields does not meet the palette
        // of the previous language.
        host->destroy();
    }
}

TEST_F(CijferPlankje, ABoardComesBackWithItsTextsInTheirCells)
{
    UserConfig::locale = "de_DE";
    // The comparison covers the order as well as cells and texts, and "]]>" has to pass through
    // the tool itself, not only through DigitBoard.
    const Tiles tiles{{{37, 38}, "4"}, {{112, 38}, ">"}, {{187, 38}, "]]>"}};
    open(readTool(430, DigitBoard::write(tiles)));
    EXPECT_EQ(saved(), tiles);
    EXPECT_EQ(CijferPlankjeDocClass_430::textOf(tool->boardTiles().back()), "]]>");
    saveScreenshot("cijferPlankje-restored-de");
    open(reopen(host));
    EXPECT_EQ(saved(), tiles);
}

TEST_F(CijferPlankje, TilesOfAStoredBoardFarOffItStayInView)
{
    // Each of these lay outside the tool, where no one saw it, and every save wrote it again.
    open(readTool(430, "<xml><items><item x='-5000' y='1e12'>8</item><item x='1e9' y='-1e9'>9</item>"
                       "<item x='1e9' y='1e9'>7</item><item x='-1e9' y='-1e9'>6</item><item x='10' y='1e12'>5</item>"
                       "</items></xml>"));
    // The 8 and the 5 both come to the lower left cell at (37, 218). Five tiles must remain all
    // the same: sharing a cell does not remove one.
    ASSERT_EQ(tool->boardTiles().size(), 5U);
    const QRectF area(0, 0, 850, 535);
    for (const auto& tile : tool->boardTiles()) {
        // Cut to the area of the tool, a tile must keep some surface; one that only touches the
        // edge would give 0 and fail.
        const QRectF shown = tile->getBounds(tool).intersected(area);
        EXPECT_GT(shown.width() * shown.height(), 0) << CijferPlankjeDocClass_430::textOf(tile).toStdString();
        // Nor does it lie over the palette, where it hid the signs and took their presses.
        for (const auto& item : tool->palette())
            EXPECT_FALSE(tile->getBounds(tool).intersects(item->getBounds(tool)))
                << CijferPlankjeDocClass_430::textOf(tile).toStdString();
    }
    saveScreenshot("cijferPlankje-far-tiles");
}

} // namespace
} // namespace vistrel
