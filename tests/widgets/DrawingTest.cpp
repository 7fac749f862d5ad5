/*
 * Runs the drawing helpers on a stage and reads single pixels back, so that a rule such as which
 * part is filled or where a gap starts comes down to one colour at one point. A callback draws on
 * a fresh sprite, show places it, and pixel reads in stage coordinates, so a drawing shown at x
 * 200 is sampled from 200 on. Drawings that share a stage within a test stand side by side or use
 * separate sample points. The gallery test at the end saves pictures for a person to compare.
 */
#include "Gallery.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawCharts.h"
#include "widgets/draw/DrawFractions.h"
#include "widgets/draw/DrawLine.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/draw/DrawWedge.h"

#include <ranges>
#include <tuple>

namespace vistrel {

namespace {

constexpr Rgb WHITE = 0xFFFFFF;

Ref<Sprite> drawn(const std::function<void(Graphics&)>& draw)
{
    auto sprite = make<Sprite>();
    draw(sprite->graphics());
    return sprite;
}

/// A plain colour stands in for the picture.
Ref<Sprite> pizza(FractionParts fraction)
{
    auto back = make<Sprite>();
    // The picture is added first, so it lies above the drawing of back itself and below the lines.
    const auto picture = back->addChild(drawn([](Graphics& g) { g.fillRect({0, 0, 100, 100}, 0xE08030); }));
    const auto front = back->addChild(make<Sprite>());
    const auto lines = back->addChild(make<Sprite>());
    DrawPizzaFracture::doDraw(back->graphics(), front->graphics(), lines->graphics(), {50, 50}, 50, fraction);
    // The full parts drawn on front become the mask, so the picture shows only there and the grey
    // of back appears elsewhere. With no parts the mask is empty and hides the whole picture.
    picture->setMask(front);
    return back;
}

using Drawing = StageTest;

TEST_F(Drawing, DashedLineSkipsItsFirstPieceAndDrawsItsLast)
{
    show(drawn([](Graphics& g) {
        g.lineStyle(2, 0);
        DrawDashedLine::doDraw(g, {{10, 10}, {30, 10}});
    }));
    // Of the 20 pixels from 10 to 30, the samples at 17 and 27 are dark while 10, 12 and 22 are
    // bare: the line starts with a gap and ends with a stroke.
    for (const auto& [x, color] : {std::pair(10, WHITE), {12, WHITE}, {17, 0}, {22, WHITE}, {27, 0}})
        EXPECT_EQ(pixel({double(x), 10}), color) << x;
}

TEST_F(Drawing, TheGridsUprightAxisStandsOnItsLeftEdge)
{
    show(drawn([](Graphics& g) {
             DrawGrid::doDraw(g, {.columns = 4, .rows = 4, .size = {100, 100}, .axisMarks = true});
         }),
         {20, 20});
    // The grid stands at x 20 with cells of 100 / 4 = 25. At 20 lies the axis, at 45 the next
    // upright line, which must not have the axis colour.
    EXPECT_EQ(pixel({20, 45}), 0x225677u);
    EXPECT_NE(pixel({45, 45}), 0x225677u);
}

TEST_F(Drawing, ChartsTakeTheirColoursInTurn)
{
    show(drawn([](Graphics& g) { DrawPieChart::doDraw(g, {1, 1, 2}, {50, 50}, 50); }));
    // The values 1, 1 and 2 make two quarters and a half, laid clockwise from twelve: upper right,
    // lower right, then the whole left side.
    EXPECT_EQ(pixel({70, 30}), 0xFF5B00u);
    EXPECT_EQ(pixel({70, 70}), 0xFFC300u);
    EXPECT_EQ(pixel({30, 50}), 0x9AE900u);

    const auto bars = show(drawn([](Graphics& g) { DrawBars::doDraw(g, {5, 20}, 10, {100, 100}); }), {200, 0});
    // The scale ends at 10, so the value 20 is cut to the full height of 100 and does not stick
    // out of the box.
    EXPECT_EQ(bars->getBounds(), QRectF(0, 0, 100, 100));
    // The value 5 of 10 fills half the height, so the first bar's top is at 50: still bare at 48,
    // coloured at 52.
    EXPECT_EQ(pixel({225, 48}), WHITE);
    EXPECT_EQ(pixel({225, 52}), 0xFF5B00u);
    EXPECT_EQ(pixel({275, 2}), 0xFFC300u);
}

TEST_F(Drawing, WedgeRunsClockwiseAndBoxHasItsBandInside)
{
    show(drawn([](Graphics& g) { DrawWedge::doDraw(g, {{50, 50}, 50, 0, -90, 0x00FF00}); }));
    // With the angles 0 and -90 the upper left quarter is filled and the upper right one stays
    // bare.
    EXPECT_EQ(pixel({70, 30}), WHITE);
    EXPECT_EQ(pixel({30, 30}), 0x00FF00u);

    show(drawn([](Graphics& g) { DrawRoundedBox::drawContentBox(g, {200, 0, 100, 40}, {.color = 0xFF0000}); }));
    // The band is one pixel wide and lies within the box: x 200 has the band's colour and x 201
    // already the fill.
    EXPECT_EQ(pixel({200, 20}), BaseStyles::colorBlue);
    EXPECT_EQ(pixel({201, 20}), 0xFF0000u);
}

TEST_F(Drawing, FractionsShowTheirFullPartsFirst)
{
    show(pizza({4, 1}));
    // Of four parts one is full, the quarter from twelve to three o'clock; the next one clockwise
    // is empty.
    EXPECT_EQ(pixel({70, 30}), 0xE08030u);
    EXPECT_EQ(pixel({70, 70}), 0xEEEEEEu);
    show(pizza({0, 0}), {100, 0});
    EXPECT_EQ(pixel({170, 30}), WHITE);

    // A whole, full or empty, shows no cut from its centre up to twelve; halves are cut there.
    for (const auto& [fraction, inside, x] :
         {std::tuple(FractionParts{1, 1}, 0x93C01Fu, 500), std::tuple(FractionParts{1, 0}, 0xEEEEEEu, 620)}) {
        show(drawn([&](Graphics& g) {
                 BaseStyles::setThickLineStyle(g);
                 DrawFractureWedge::doDraw(g, {50, 50}, 50, fraction, 0x93C01F, 0xEEEEEE);
             }),
             {double(x), 0});
        // The sample lies halfway between the centre at (50, 50) and twelve o'clock at (50, 0),
        // just where a cut would run.
        EXPECT_EQ(pixel({x + 50.0, 25}), inside) << x;
    }
    show(drawn([&](Graphics& g) {
             BaseStyles::setThickLineStyle(g);
             DrawFractureWedge::doDraw(g, {50, 50}, 50, {2, 1}, 0x93C01F, 0xEEEEEE);
         }),
         {740, 0});
    EXPECT_NE(pixel({790, 25}), 0x93C01Fu);

    const auto stack =
        show(drawn([](Graphics& g) { DrawFractureBar::doDraw(g, {0, 0, 50, 200}, 10, {4, 1}, {1, 2, 3}, {4, 5, 6}); }),
             {300, 0});
    EXPECT_EQ(stack->getRect(), QRectF(0, 0, 50, 200));
    // Four parts of 200 / 4 = 50 fill from the bottom, so the full one starts at y 150. The
    // colours 1 to 6 are all different, so each sample tells which entry of which set was used: a
    // full one at 156, empty ones at 149 and 5.
    EXPECT_EQ(pixel({320, 156}), 1u);
    EXPECT_EQ(pixel({320, 149}), 4u);
    EXPECT_EQ(pixel({320, 5}), 5u);
}

TEST_F(Drawing, TheThickLineKeepsItsWidthWhenScaled)
{
    const auto line = show(drawn([](Graphics& g) {
        BaseStyles::setThickLineStyle(g);
        DrawLine::doDraw(g, {0, 10}, {20, 10});
    }));
    line->setScale(2);
    // Scaling by 2 moves the line from y 10 to 20. It covers row 19 but not 18 or 21, as it would
    // if its thickness had doubled too.
    EXPECT_NE(pixel({30, 19}), WHITE);
    EXPECT_EQ(pixel({30, 18}), WHITE);
    EXPECT_EQ(pixel({30, 21}), WHITE);
}

TEST_F(Drawing, AHouseLinkChangesColourUnderThePointer)
{
    const auto field = show(BaseStyles::getKelvarnHtmlContainer(200, 100));
    field->setHtmlText("<p><a href='event:more'>IIII</a></p>");
    field->setScale(8);
    const auto shows = [&](Rgb color) {
        // At scale 8 the letter stems are wide enough to hold pixels of the pure text colour, so
        // one exact match along the row is enough.
        return std::ranges::any_of(std::views::iota(16, 64), [&](int x) { return pixel({double(x), 70}) == color; });
    };
    EXPECT_TRUE(shows(0x359EEF));
    moveTo({50, 70});
    EXPECT_TRUE(shows(0xFCBD2D));
    moveTo({700, 500});
    EXPECT_TRUE(shows(0x359EEF));
}

TEST_F(Gallery, Drawings)
{
    addRow("Charts", {drawn([](Graphics& g) {
                          DrawGrid::doDraw(
                              g, {.columns = 5, .rows = 5, .size = {150, 100}, .axisMarks = true, .background = true});
                          // Five bars over 150 pixels are as wide as the five grid columns, and
                          // being drawn later on the same graphics they lie over the grid.
                          DrawBars::doDraw(g, {2, 5, 9, 4, 7}, 10, {150, 100});
                      }),
                      drawn([](Graphics& g) { DrawPieChart::doDraw(g, {1, 1, 2, 3}, {50, 50}, 50); }),
                      drawn([](Graphics& g) { DrawRoundedBox::doDraw(g, {0, 0, 100, 60}); })});
    addRow("Fractions", {pizza({4, 1}), drawn([](Graphics& g) {
                             BaseStyles::setThickLineStyle(g);
                             DrawFractureWedge::doDraw(g, {50, 50}, 50, {3, 2}, 0x93C01F, 0xEEEEEE);
                         }),
                         drawn([](Graphics& g) {
                             DrawFractureBar::doDraw(g, {0, 0, 50, 100}, 10, {4, 1}, {0x93C01F, 0x39A935, 0x39A935},
                                                     {0xEEEEEE, 0xFAFAFA, 0xEEEEEE});
                         }),
                         drawn([](Graphics& g) { DrawStaafBreukBrood::doDraw(g, g, {0, 0, 150, 60}, {5, 3}); })});
    // The pictures are compared with nothing; the only check made here is that no missing text key
    // shows.
    save("drawings");
}

} // namespace

} // namespace vistrel
