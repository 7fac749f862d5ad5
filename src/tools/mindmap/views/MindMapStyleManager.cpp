/*
 * Turns a size, a colour and a style number into filled shapes on graphics that the caller owns.
 * Both drawing methods clear first, so a repeated call replaces the earlier drawing, and an
 * unknown style leaves nothing drawn. The selected style applies only where the caller passes -1.
 * Cards are built from filled layers, each smaller than the one beneath, so that the lower ones
 * remain as rims; the curved lines share the helpers that find midpoints and step sideways off a
 * direction.
 */
#include "tools/mindmap/views/MindMapStyleManager.h"

#include "core/util/display/ColorUtils.h"
#include "platform/graphics/Graphics.h"

#include <QLineF>
#include <cmath>
#include <numbers>

namespace vistrel::mindmap {

namespace {

QPointF middle(QPointF a, QPointF b)
{
    return (a + b) / 2;
}

void scoopedCard(Graphics& graphics, double w, double h, double b, Rgb color)
{
    // The inset b moves the edges inwards while the scoop stays 5 wide in each layer. With b = 1
    // the first corner runs from (1, 6) to (6, 1), and its control point (6, 6) lies inside the
    // card, which bends the corner inwards.
    const double c = 5 + b;
    graphics.beginFill(color);
    graphics.moveTo(b, c);
    graphics.curveTo(c, c, c, b);
    graphics.lineTo(w - c, b);
    graphics.curveTo(w - c, c, w - b, c);
    graphics.lineTo(w - b, h - c);
    graphics.curveTo(w - c, h - c, w - c, h - b);
    graphics.lineTo(c, h - b);
    graphics.curveTo(c, h - c, b, h - c);
    graphics.lineTo(b, c);
    graphics.endFill();
}

/// A point moved sideways off the line's direction by `by`: to the left for a negative amount.
QPointF aside(QPointF point, double angle, double by)
{
    // With y pointing down, an angle of 0 and an amount of -2 move the point 2 up. The sign picks
    // the side, the absolute value the distance.
    const double turn = angle + (by < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    return point + QPointF(std::cos(turn), std::sin(turn)) * std::abs(by);
}

} // namespace

void MindMapStyleManager::drawCardStyle(Graphics& graphics, double w, double h, Rgb color, int style) const
{
    graphics.clear();
    graphics.lineStyle();
    switch (style == -1 ? _selectedStyle : style) {
    case 0:
        // The inner box is inset by 1 on each side, which leaves a rim of 1 in the shaded colour.
        graphics.beginFill(ColorUtils::createShadeTint(color, 0.9));
        graphics.drawRoundRect(0, 0, w, h, 2, 2);
        graphics.endFill();
        graphics.beginFill(color);
        graphics.drawRoundRect(1, 1, w - 2, h - 2, 1, 1);
        graphics.endFill();
        break;
    case 1:
        // Insets of 0, 1 and 2 leave a shaded rim and a white one, each 1 wide, around the
        // coloured middle.
        scoopedCard(graphics, w, h, 0, ColorUtils::createShadeTint(color, 0.9));
        scoopedCard(graphics, w, h, 1, 0xFFFFFF);
        scoopedCard(graphics, w, h, 2, color);
        break;
    case 2:
        // Insets of 0, 1 and 3 leave a grey edge of 1 and a light frame of 2; a card of 86 by 47
        // keeps 80 by 41 for its colour.
        graphics.beginFill(0xCFCFCE);
        graphics.drawRoundRect(0, 0, w, h, 14, 14);
        graphics.endFill();
        graphics.beginGradientFill(
            {.stops = {{0xFFFFFF, 1, 0}, {0xD6D6D6, 1, 255}}, .box = {0, 0, w - 6, h - 6}, .rotation = 20});
        graphics.drawRoundRect(1, 1, w - 2, h - 2, 10, 10);
        graphics.endFill();
        graphics.beginGradientFill({.stops = {{ColorUtils::createLightTint(color, 0.7), 1, 0}, {color, 1, 255}},
                                    .box = {0, 0, w - 6, h - 6},
                                    .rotation = 90});
        graphics.drawRoundRect(3, 3, w - 6, h - 6, 10, 10);
        graphics.endFill();
        break;
    default:
        break;
    }
}

void MindMapStyleManager::drawConnectionLine(Graphics& graphics, QPointF parent, Rgb color, int depth, Layout layout,
                                             int style) const
{
    graphics.clear();
    switch (style == -1 ? _selectedStyle : style) {
    case 0:
        graphics.lineStyle(4, color);
        graphics.moveTo(0, 0);
        graphics.lineTo(parent);
        break;
    case 1: {
        const QPointF p1;
        const QPointF p2 = parent;
        // A parent at (80, 40) gives a control point halfway between (80, 0) and (20, 10), so (50,
        // 5): the line leaves the node nearly level and then turns towards the parent.
        const QPointF control = middle(QPointF(p2.x(), p1.y()), middle(p1, middle(p1, p2)));
        const double angle = std::atan2(p1.y() - p2.y(), p1.x() - p2.x());
        graphics.lineStyle(4, color);
        graphics.moveTo(aside(p1, angle, -1));
        graphics.curveTo(aside(control, angle, -0.75), aside(p2, angle, -0.5));
        break;
    }
    case 2: {
        graphics.lineStyle();
        // The clamp keeps the lookup within the seven entries: depth 9 uses the last, 4, and a
        // negative depth the first.
        const double w = BRANCH_WIDTHS.at(std::size_t(std::clamp(depth, 0, 6)));
        // Here the points run from the parent to the node, the reverse of style 1, as the widths
        // shrink in that direction.
        const QPointF p1 = parent;
        const QPointF p2;
        const QPointF m = middle(p1, p2);
        const double angle = std::atan2(p1.y() - p2.y(), p1.x() - p2.x());
        graphics.beginFill(color);
        if (layout == Layout::TreeLeftToRight) {
            // The middle m lies exactly between c1 and c2, so the two curves meet there without a
            // kink and form an S. For a parent at (-120, 60), m is (-60, 30), c1 (-75, 52.5) and
            // c2 (-45, 7.5).
            const QPointF c1 = middle(QPointF(m.x(), p1.y()), middle(p1, m));
            const QPointF c2 = middle(QPointF(m.x(), p2.y()), middle(p2, m));
            const std::array points{p1, c1, m, c2, p2};
            // Half widths in even steps: w = 12 gives 12, 10, 8, 6 and 4.
            const std::array widths{w, 5 * w / 6, 4 * w / 6, 3 * w / 6, 2 * w / 6};
            const auto side = [&](std::size_t i, double sign) {
                return aside(points.at(i), angle, sign * widths.at(i));
            };
            // The outline goes along one side to the node, across its end and back along the other
            // side to the start.
            graphics.moveTo(side(0, -1));
            graphics.curveTo(side(1, -1), side(2, -1));
            graphics.curveTo(side(3, -1), side(4, -1));
            graphics.lineTo(side(4, 1));
            graphics.curveTo(side(3, 1), side(2, 1));
            graphics.curveTo(side(1, 1), side(0, 1));
            graphics.lineTo(side(0, -1));
        } else {
            // A single bend is enough here; w = 12 narrows through 9 to 6 at the node.
            const QPointF control = middle(QPointF(p2.x(), p1.y()), middle(p1, m));
            graphics.moveTo(aside(p1, angle, -w));
            graphics.curveTo(aside(control, angle, -3 * w / 4), aside(p2, angle, -w / 2));
            graphics.lineTo(aside(p2, angle, w / 2));
            graphics.curveTo(aside(control, angle, 3 * w / 4), aside(p1, angle, w));
            graphics.lineTo(aside(p1, angle, -w));
        }
        graphics.endFill();
        break;
    }
    default:
        break;
    }
}

} // namespace vistrel::mindmap
