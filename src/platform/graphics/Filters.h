#pragma once

#include "platform/graphics/Color.h"

#include <array>
#include <variant>

namespace vistrel {

struct DropShadowFilter {
    double distance = 4;
    /// Degrees, clockwise from pointing right.
    double angle = 45;
    Rgb color = 0;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    bool operator==(const DropShadowFilter&) const = default;
};

struct GlowFilter {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4, blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

/// Four rows (red, green, blue, alpha) of four factors and an offset.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// An effect on a display object's picture. Lengths are in the object's own units.
using Filter = std::variant<DropShadowFilter, GlowFilter, BlurFilter, ColorMatrixFilter>;

/// How far the filter reaches beyond what it is applied to.
double filterReach(const Filter& filter);
/// Filters a premultiplied picture that has room for the reach; `scale` is its pixels per unit.
void applyFilter(QImage& picture, const Filter& filter, double scale);

} // namespace vistrel
