#pragma once

#include <limits>
#include <string>
#include <vector>

namespace vistrel::services {

struct InkPoint {
    double x = 0;
    double y = 0;
};

using Stroke = std::vector<InkPoint>;

/// Strokes that belong together, such as one symbol or one line, with the box around them.
struct Ink {
    std::vector<Stroke> strokes;
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();

    Ink() = default;
    explicit Ink(const Stroke& stroke) { add(stroke); }

    void add(const Stroke& stroke);
    void add(const Ink& other);
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double size() const;
    InkPoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// A copy that is scaled to the given height and starts at (x, 0).
    Ink placed(double x, double height) const;
    /// Black on white with a round pen and a margin, as a PGM file.
    std::string draw(double penWidth) const;
};

} // namespace vistrel::services
