#pragma once

#include <QPointF>

#include <vector>

namespace vistrel {

/// Moves, lines and quadratic curves, as documents store them. A curve takes four numbers of `paths` (control point,
/// end point), the others two. Without a leading move the path starts at 0, 0.
struct PathData {
    static constexpr int MOVE_TO = 1, LINE_TO = 2, CURVE_TO = 3;

    /// One command with its points. Only a curve has a control point that differs from its end.
    struct Step {
        int command;
        QPointF control;
        QPointF point;
    };

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void curveTo(QPointF control, QPointF point);
    void append(const Step& step);

    /// Leaves out unknown commands, and those whose numbers are missing or not finite.
    std::vector<Step> steps() const;
    /// Every pair of `paths`, control points included.
    std::vector<QPointF> points() const;
    /// Keeps the commands that fit in that many points, a curve's control point counted, and drops the rest with
    /// any numbers that no command uses; gives the points kept.
    std::size_t keepPoints(std::size_t budget);

    std::vector<int> commands;
    std::vector<double> paths;
};

} // namespace vistrel
