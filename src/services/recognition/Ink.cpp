/*
 * Strokes gather in an ink whose box grows with every point, and both scaling and drawing measure
 * from that box. A caller adds strokes first, may then take a scaled copy, and draws last, since
 * the picture's size comes from the box.
 */
#include "services/recognition/Ink.h"

#include <algorithm>
#include <cmath>

namespace vistrel::services {

namespace {

constexpr int margin = 20;
/// Keeps the picture of a very flat stroke from growing without bound.
constexpr double maxWidthPerHeight = 80;

} // namespace

void Ink::add(const Stroke& stroke)
{
    strokes.push_back(stroke);
    // The box starts inside out, so the first point sets all four sides.
    for (const auto& [x, y] : stroke) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
}

void Ink::add(const Ink& other)
{
    for (const auto& stroke : other.strokes)
        add(stroke);
}

double Ink::size() const
{
    return std::max(width(), height());
}

Ink Ink::placed(double x, double newHeight) const
{
    // The floor of 1 avoids dividing by zero for a dot. A stroke 400 wide and 2 high, placed at
    // height 44, counts as 5 high: the scale is 8.8 and the width 3520.
    const double scale = newHeight / std::max({height(), width() / maxWidthPerHeight, 1.0});
    Ink result;
    for (Stroke stroke : strokes) {
        for (auto& point : stroke)
            point = {x + (point.x - left) * scale, (point.y - top) * scale};
        result.add(stroke);
    }
    return result;
}

std::string Ink::draw(double penWidth) const
{
    const int columns = int(width()) + 2 * margin;
    const int rows = int(height()) + 2 * margin;
    // The margin has to hold the pen's overhang; a radius up to 18 stays inside.
    std::vector<unsigned char> pixels(size_t(columns) * rows, 255);
    const double radius = penWidth / 2;
    const auto stamp = [&](InkPoint at) {
        const double x = at.x - left + margin, y = at.y - top + margin;
        for (int row = int(y - radius - 1); row <= y + radius + 1; ++row)
            for (int column = int(x - radius - 1); column <= x + radius + 1; ++column) {
                // With radius 2, a pixel is black up to distance 1.5, half grey at 2 and white
                // from 2.5.
                const double light = std::clamp(std::hypot(column - x, row - y) - radius + 0.5, 0.0, 1.0);
                auto& pixel = pixels.at(size_t(row) * columns + column);
                // Keeping the darker value stops overlapping stamps from lightening each other's
                // edges.
                pixel = std::min(pixel, static_cast<unsigned char>(light * 255));
            }
    };
    for (const auto& stroke : strokes) {
        InkPoint from = stroke.front();
        for (const auto& to : stroke) {
            // At least one step, so a stroke of a single point still leaves a dot.
            const int steps = 1 + int(std::hypot(to.x - from.x, to.y - from.y));
            for (int step = 1; step <= steps; ++step)
                stamp({std::lerp(from.x, to.x, double(step) / steps), std::lerp(from.y, to.y, double(step) / steps)});
            from = to;
        }
    }
    return "P5 " + std::to_string(columns) + ' ' + std::to_string(rows) + " 255\n" +
           std::string(pixels.begin(), pixels.end());
}

} // namespace vistrel::services
