#include "widgets/draw/DrawLine.h"

#include <QLineF>
#include <algorithm>

namespace vistrel {

void DrawLine::doDraw(Graphics& graphics, QPointF from, QPointF to)
{
    graphics.moveTo(from);
    graphics.lineTo(to);
}

void DrawDashedLine::doDraw(Graphics& graphics, const std::vector<QPointF>& points, double dashLength)
{
    // Points and brush sizes come from documents, which must not be able to ask for endless dashes.
    constexpr double MAX_PIECES = 10'000;
    if (points.empty())
        return;
    graphics.moveTo(points.front());
    bool drawing = true;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const QLineF stretch(points[index - 1], points[index]);
        const double fitting = dashLength > 0 ? stretch.length() / dashLength : 1;
        const int pieces = fitting > 1 ? int(std::min(fitting, MAX_PIECES)) : 1;
        for (int piece = 0; piece < pieces; ++piece) {
            const QPointF point = stretch.pointAt(double(piece) / pieces);
            // The very first step has no length, and would show as a dot.
            if (drawing && (index > 1 || piece > 0))
                graphics.lineTo(point);
            else
                graphics.moveTo(point);
            drawing = !drawing;
        }
    }
    graphics.lineTo(points.back());
}

} // namespace vistrel
