#include "widgets/draw/DrawFractionSolids.h"

#include <algorithm>

namespace vistrel {

void DrawStaafBreukLiggend::doDraw(Graphics& graphics, const QRectF& box, double depth, FractionParts fraction,
                                   const CubeColors& full, const CubeColors& empty)
{
    // From the left, so that each block hides the side of the one before it.
    const double width = (box.width() - depth) / std::max(1, fraction.parts);
    for (int part = 0; part < fraction.parts; ++part) {
        const QRectF front(box.x() + part * width, box.y() + depth, width, box.height() - depth);
        DrawCube::doDraw(graphics, front, depth, part < fraction.fullParts ? full : empty);
    }
}

void DrawCylinderBreuk::doDraw(Graphics& graphics, const QRectF& box, FractionParts fraction, const SliceColors& full,
                               const SliceColors& empty)
{
    if (fraction.parts <= 0)
        return;
    const double oval = ovalHeight(box.width());
    const double bodyTop = box.top() + oval / 2;
    const double slice = (box.height() - oval) / fraction.parts;
    const auto ovalAt = [&](double y) { return QRectF(box.left(), y - oval / 2, box.width(), oval); };

    // From the bottom up: each slice covers the top of the one below, so only the edges' near halves show.
    for (int part = 0; part < fraction.parts; ++part) {
        const double lower = box.bottom() - oval / 2 - part * slice;
        const double upper = lower - slice;
        QPainterPath face(QPointF(box.left(), upper));
        face.lineTo(box.left(), lower);
        face.arcTo(ovalAt(lower), 180, 180);
        face.lineTo(box.right(), upper);
        face.arcTo(ovalAt(upper), 0, -180);
        graphics.beginFill(part < fraction.fullParts ? full.face : empty.face);
        graphics.drawPath(face);
        graphics.endFill();
    }
    graphics.beginFill(fraction.fullParts >= fraction.parts ? full.top : empty.top);
    graphics.drawEllipse(box.left(), bodyTop - oval / 2, box.width(), oval);
    graphics.endFill();
}

} // namespace vistrel
