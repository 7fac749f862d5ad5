#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vistrel::services {

struct Point {
    double x = 0;
    double y = 0;
};

/// An affine transformation, with the members of SVG's matrix().
struct Matrix {
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    /// Reads an SVG "transform" attribute.
    static Matrix parse(std::string_view text);

    /// Applies the right-hand matrix first.
    Matrix operator*(const Matrix& inner) const;
    Point operator*(Point point) const { return {a * point.x + c * point.y + e, b * point.x + d * point.y + f}; }
    double scaleX() const;
    /// Negative for a mirror image.
    double scaleY() const;
    double degrees() const;

    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

/// One piece of an SVG path, with its curves and arcs flattened into short lines.
struct Outline {
    std::vector<Point> points;
    bool closed = false;
};

/// Reads the "d" attribute of an SVG path, up to the first mistake in it, as SVG says. At most `maxPoints` in all.
std::vector<Outline> pathOutlines(std::string_view data, std::size_t maxPoints = 100000);

/// The numbers in a list with any separators.
std::vector<double> numbersIn(std::string_view text);
/// With at most five decimals; what is no number gives 0.
std::string numberText(double value);

} // namespace vistrel::services
