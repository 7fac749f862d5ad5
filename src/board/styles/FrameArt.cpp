/*
 * Paints the frames from a few shared pieces: a layered shadow, a sheet of paper with a thin edge,
 * and plain discs and paths. Each painter works from the back to the front, so the order of its
 * calls is the stacking order. The distances are fixed numbers or shares of the gap between the
 * two rectangles, and the caller's margins have to leave room for them, shadow included.
 */
#include "board/styles/FrameArt.h"

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Graphics.h"

#include <QPainterPath>
#include <QTransform>

namespace vistrel {

namespace {

constexpr Rgb PAPER = 0xFFFFFF, PAPER_EDGE = 0xD5D9DE, SHADOW = 0x1B2A3A;
/// A soft shadow is this many faint layers, which is far cheaper to paint than a blur.
constexpr int SHADOW_LAYERS = 6;

void fill(Graphics& graphics, const QPainterPath& path, Rgb color, double alpha = 1)
{
    graphics.beginFill(color, alpha);
    graphics.drawPath(path);
    graphics.endFill();
}

void disc(Graphics& graphics, QPointF center, double radius, Rgb color, double alpha = 1)
{
    graphics.beginFill(color, alpha);
    graphics.drawCircle(center.x(), center.y(), radius);
    graphics.endFill();
}

// The layers lean downwards: with a reach of 10 the largest goes 10 below the sheet, 6 to each
// side and 2.5 above. Where all six overlap, their 0.04 adds up to about 0.22.
void shadow(Graphics& graphics, const QRectF& sheet, double reach)
{
    for (int layer = 1; layer <= SHADOW_LAYERS; ++layer) {
        const double spread = reach * layer / SHADOW_LAYERS;
        QPainterPath path;
        path.addRoundedRect(sheet.adjusted(-0.6 * spread, -0.25 * spread, 0.6 * spread, spread), spread, spread);
        fill(graphics, path, SHADOW, 0.04);
    }
}

void paper(Graphics& graphics, const QPainterPath& outline)
{
    // The edge is set for this one fill and taken off again, as tape and tack are painted later on
    // the same graphics.
    graphics.setLineStyle({.color = PAPER_EDGE});
    fill(graphics, outline, PAPER);
    graphics.lineStyle();
}

void sheet(Graphics& graphics, const QRectF& rect, double shadowReach)
{
    shadow(graphics, rect, shadowReach);
    QPainterPath outline;
    outline.addRect(rect);
    paper(graphics, outline);
}

/// Goes on to the point in small round bites, as from a pair of pinking shears.
void scallopTo(QPainterPath& path, QPointF to)
{
    // A side of 140 gets 10 bites. The point must differ from the current one, because the length
    // is a divisor below.
    constexpr double BITE = 14, DEPTH = 8, MOST_BITES = 400;
    const QPointF from = path.currentPosition(), side = to - from;
    const double length = std::hypot(side.x(), side.y());
    const int count = int(std::clamp(std::round(length / BITE), 1.0, MOST_BITES));
    // Points inwards only if the outline runs clockwise on the screen: along the top edge, going
    // right, it is (0, 8). A quadratic curve gets halfway to its control point, so a bite is 4
    // deep.
    const QPointF inwards = QPointF(-side.y(), side.x()) / length * DEPTH;
    for (int bite = 0; bite < count; ++bite)
        path.quadTo(from + side * (bite + 0.5) / count + inwards, from + side * (bite + 1) / count);
}

} // namespace

void FrameArt::plain(Graphics& graphics, const QRectF& outer, const QRectF& content)
{
    // Paper takes 70% of the margin and the shadow 40% of that: a margin of 45 gives 31.5 and
    // 12.6, together 44.1, which stays inside.
    const double across = (content.left() - outer.left()) * 0.7, down = (content.top() - outer.top()) * 0.7;
    sheet(graphics, content.adjusted(-across, -down, across, down), std::min(across, down) * 0.4);
}

void FrameArt::cutOut(Graphics& graphics, const QRectF&, const QRectF& content)
{
    const QRectF rect = grown(content, 24);
    QPainterPath outline(rect.topLeft());
    for (const QPointF corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()})
        scallopTo(outline, corner);
    // Starts 3 inside the paper's edge, so below the content it ends at 24 - 3 + 10 = 31.
    shadow(graphics, grown(rect, -3), 10);
    paper(graphics, outline);
}

void FrameArt::tape(Graphics& graphics, const QRectF& outer, const QRectF& content)
{
    sheet(graphics, content.adjusted(-15, -18, 15, 14), 6);
    // Half the strip's length: the tape covers half the content's width, but is at least 44 and at
    // most 112 long.
    const double half = std::clamp(content.width() / 4, 22.0, 56.0);
    constexpr int TEETH = 6;
    constexpr double HEIGHT = 22;
    QPolygonF strip;
    // The factor -1 turns the right end's points, listed downwards, into the left end's, listed
    // upwards, so the polygon goes round without crossing itself.
    for (const int end : {1, -1}) {
        for (int tooth = 0; tooth <= TEETH; ++tooth)
            strip << QPointF(half - tooth % 2 * 3, HEIGHT * tooth / TEETH - HEIGHT / 2) * end;
    }
    QPainterPath path;
    // The rotation applies first, about the strip's own middle, and the shift after it.
    path.addPolygon(QTransform::fromTranslate(content.center().x(), outer.top() + 15).rotate(-3).map(strip));
    fill(graphics, path, 0xF2D27A, 0.8);
}

void FrameArt::thumbTack(Graphics& graphics, const QRectF& outer, const QRectF& content)
{
    sheet(graphics, content.adjusted(-13, -16, 13, 47), 8);
    // With a radius of 8.5 the head stays half a unit below the top of the outer rectangle.
    const QPointF head(content.center().x(), outer.top() + 9);
    disc(graphics, head + QPointF(2, 2), 8.5, SHADOW, 0.25);
    disc(graphics, head, 8.5, 0xC62828);
    disc(graphics, head - QPointF(0.7, 0.7), 6, 0xEF4B45);
    disc(graphics, head - QPointF(2.6, 2.6), 1.9, 0xFFFFFF, 0.75);
}

void FrameArt::curledShadow(Graphics& graphics, const QRectF& outer, const QRectF&)
{
    constexpr int LAYERS = 2 * SHADOW_LAYERS;
    for (int layer = 1; layer <= LAYERS; ++layer) {
        // Each layer hangs lower and is wider than the one before, until the last has the full
        // height and no inset.
        const double drop = outer.height() * layer / LAYERS,
                     inset = outer.width() * 0.02 * (1 - double(layer) / LAYERS);
        const double left = outer.left() + inset, right = outer.right() - inset, top = outer.top();
        QPainterPath path(QPointF(left, top));
        path.quadTo(left, top + drop, left + drop / 2, top + drop);
        // The control point above the top pulls the middle up to 15% of the drop, while the shadow
        // near both corners hangs down fully.
        path.quadTo(outer.center().x(), top - drop * 0.7, right - drop / 2, top + drop);
        path.quadTo(right, top + drop, right, top);
        fill(graphics, path, SHADOW, 0.05);
    }
}

} // namespace vistrel
