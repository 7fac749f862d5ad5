/*
 * Checks the outline tables, the rotation and the palette by comparing whole coordinate lists, in
 * which x and y alternate and y grows downward.
 */
#include "toolFramework/objectTypes/shapes/FlatShapes.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace FlatShapes;

TEST(FlatShapes, ShapesTurnClockwiseAboutTheirCentreOntoWholePixels)
{
    // The corner at -20, -20 turns to 0, -28.28 and is kept as 0, -28.
    EXPECT_EQ(rotateF(outline(Table::Figures, 1), 45), (std::vector<double>{0, -28, 28, 0, 0, 28, -28, 0}));
    EXPECT_EQ(rotateF(outline(Table::Figures, 4), 90), (std::vector<double>{10, -20, 10, 20, -10, 20, -10, -20}))
        << "an upright rectangle 20 wide and 40 high";
    EXPECT_EQ(rotateF(outline(Table::Figures, 0), 180), (std::vector<double>{0, 20, -20, -20, 20, -20}));
    // The circle's list has three numbers instead of point pairs, and a turn leaves it as it is.
    EXPECT_EQ(rotateF(outline(Table::Figures, CIRCLE), 37), (std::vector<double>{0, 0, 20}));
    // The centre comes first: the point 20, 10 lies 10 to the right of 10, 10 and ends 10 below
    // it.
    const QPointF turned = rotateAroundPoint(10, 10, 90, 20, 10);
    EXPECT_NEAR(turned.x(), 10, 1e-9);
    EXPECT_NEAR(turned.y(), 20, 1e-9);
}

TEST(FlatShapes, TheSeriesTableHasADiamondInPlaceOfTheRightTriangle)
{
    for (int index = 0; index < COUNT; ++index)
        if (index != 3)
            EXPECT_EQ(outline(Table::Series, index), outline(Table::Figures, index)) << index;
    EXPECT_EQ(outline(Table::Figures, 3), (std::vector<double>{-20, -20, 20, 20, -20, 20}));
    EXPECT_EQ(outline(Table::Series, 3), (std::vector<double>{-20, 0, 0, 20, 20, 0, 0, -20}));
    // An index outside the table gives an empty outline, not an error.
    EXPECT_TRUE(outline(Table::Figures, 7).empty());
    EXPECT_TRUE(outline(Table::Series, -1).empty());
    EXPECT_EQ(paletteColor(23), 0x64A1ECU);
    EXPECT_EQ(paletteColor(60), 0xFFFFFFU);
}

} // namespace
} // namespace vistrel
