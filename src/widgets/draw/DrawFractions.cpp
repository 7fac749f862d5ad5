/*
 * Draws a fraction as a pizza, a circle of wedges, a loaf or a stack of blocks. For the first
 * three, fullParts() and emptyParts() turn the two counts into adjoining ranges of part numbers,
 * and Pie turns part numbers into angles for the round ones. The stack compares part numbers with
 * the full count directly and hands each block to DrawCube. A line style set on a surface stays in
 * force for what is drawn next, so the order of styling and drawing matters.
 */
#include "widgets/draw/DrawFractions.h"

#include "core/style/BaseStyles.h"
#include "widgets/draw/DrawLine.h"
#include "widgets/draw/DrawWedge.h"

#include <algorithm>
#include <ranges>

namespace vistrel {

namespace {

constexpr double TOP = -90;

// Clamped to between 0 and `parts`: 6 full of 4 gives parts 0 to 3, and a negative count gives an
// empty range.
auto fullParts(FractionParts fraction)
{
    return std::views::iota(0, std::max(0, std::min(fraction.fullParts, fraction.parts)));
}

auto emptyParts(FractionParts fraction)
{
    // Starts where the full range ends, so no part is in both. The max below keeps the end from
    // lying before the start, which iota_view does not allow: with `parts` at -1 both are 0.
    const int first = int(fullParts(fraction).size());
    return std::views::iota(first, std::max(first, fraction.parts));
}

/// A circle cut into equal slices.
struct Pie {
    void drawSlices(Graphics& graphics, std::ranges::iota_view<int, int> slices, std::optional<Rgb> color,
                    double turn = 0) const
    {
        for (const int slice : slices)
            DrawWedge::doDraw(graphics, {center, radius, angleOf(slice) + turn, angleOf(slice + 1) + turn, color});
    }
    // Slice 1 of 4 begins at -90 + 90 = 0 degrees, which points right. The floating-point 360.0
    // keeps the division from being cut to whole degrees.
    double angleOf(int slice) const { return TOP + 360.0 * slice / parts; }

    QPointF center;
    double radius;
    int parts;
};

} // namespace

void DrawPizzaFracture::doDraw(Graphics& back, Graphics& front, Graphics& lines, QPointF center, double radius,
                               FractionParts fraction)
{
    constexpr double EDGE_TURN = 0.6;
    const Pie pie{center, radius, fraction.parts};
    const auto full = fullParts(fraction);
    pie.drawSlices(back, emptyParts(fraction), 0xEEEEEE);
    // One wedge spans all full slices, so the mask has no seams. The check also keeps angleOf()
    // from computing 0 / 0 when there are no parts.
    if (!full.empty())
        DrawWedge::doDraw(front, {center, radius, TOP, pie.angleOf(int(full.size())), BaseStyles::defaultColorYellow});

    lines.lineStyle(2, 0x61748C, 0.4);
    pie.drawSlices(lines, emptyParts(fraction), {});
    lines.lineStyle(2, 0x56371D, 0.4);
    lines.drawCircle(center.x(), center.y(), radius);
    lines.lineStyle(2, 0xFEF19D, 0.5);
    // The full slices are outlined twice, light lines turned 0.6 degrees clockwise and dark ones
    // as far the other way, so that each cut shows as a pair.
    pie.drawSlices(lines, full, {}, EDGE_TURN);
    lines.lineStyle(2, 0xA36936, 0.4);
    pie.drawSlices(lines, full, {}, -EDGE_TURN);
}

void DrawFractureWedge::doDraw(Graphics& graphics, QPointF center, double radius, FractionParts fraction, Rgb fullColor,
                               Rgb emptyColor)
{
    if (fraction.parts == 1) {
        // A whole is not cut: one slice of all the way round would show a cut from the centre up to twelve.
        graphics.lineStyle();
        graphics.beginFill(fullParts(fraction).empty() ? emptyColor : fullColor);
        graphics.drawCircle(center.x(), center.y(), radius);
        graphics.endFill();
    } else {
        const Pie pie{center, radius, fraction.parts};
        pie.drawSlices(graphics, emptyParts(fraction), emptyColor);
        pie.drawSlices(graphics, fullParts(fraction), fullColor);
    }
    BaseStyles::setThickLineStyle(graphics);
    graphics.drawCircle(center.x(), center.y(), radius);
}

void DrawStaafBreukBrood::doDraw(Graphics& mask, Graphics& lines, const QRectF& loaf, FractionParts fraction)
{
    // The max avoids a division by zero. A loaf 120 wide in 4 parts has slices of 30, and with 3
    // of them full the mask is 90 wide.
    const double slice = loaf.width() / std::max(1, fraction.parts);
    const auto full = fullParts(fraction);
    mask.fillRect({loaf.x(), loaf.y(), slice * full.size(), loaf.height()}, BaseStyles::colorBlack);

    // Draws at the left edge of each part, so the loaf's right end gets no line.
    const auto drawCuts = [&](std::ranges::iota_view<int, int> parts, double offset) {
        for (const int part : parts) {
            const double x = loaf.x() + part * slice + offset;
            DrawLine::doDraw(lines, {x, loaf.top()}, {x, loaf.bottom()});
        }
    };
    lines.lineStyle(2.5, 0x8C411C, 0.7);
    drawCuts(full, 0);
    lines.lineStyle(2.5, 0xFFF2BE, 0.5);
    drawCuts(full, 1);
    lines.lineStyle(2, 0x757575);
    drawCuts(emptyParts(fraction), 0);
}

void DrawFractureBar::doDraw(Graphics& graphics, const QRectF& box, double depth, FractionParts fraction,
                             const CubeColors& full, const CubeColors& empty)
{
    // Goes from the bottom up, so that each block paints over the receding top of the one below
    // it.
    for (int part = 0; part < fraction.parts; ++part) {
        // The depth comes off once, as room for the topmost block's top face: a box 110 high with
        // depth 10 and 4 parts gives blocks of 25.
        const double height = (box.height() - depth) / fraction.parts;
        const QRectF front(box.x(), box.bottom() - (part + 1) * height, box.width() - depth, height);
        DrawCube::doDraw(graphics, front, depth, part < fraction.fullParts ? full : empty);
    }
}

void DrawCube::doDraw(Graphics& graphics, const QRectF& front, double depth, const CubeColors& colors)
{
    const QPointF away(depth, -depth);
    const auto drawRecedingFace = [&](QPointF from, QPointF to, Rgb color) {
        graphics.beginFill(color);
        graphics.moveTo(from);
        for (const QPointF corner : {from + away, to + away, to, from})
            graphics.lineTo(corner);
        graphics.endFill();
    };
    graphics.lineStyle(1, BaseStyles::lineThickColor);
    drawRecedingFace(front.topLeft(), front.topRight(), colors.top);
    drawRecedingFace(front.topRight(), front.bottomRight(), colors.side);
    graphics.fillRect(front, colors.front);
}

} // namespace vistrel
