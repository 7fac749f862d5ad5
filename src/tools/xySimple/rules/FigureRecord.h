#pragma once

#include "platform/graphics/Color.h"

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace vistrel {

/// One figure of the coordinate plane, a point, a line or a polygon, by its corners in grid units; and its text in a
/// saved state, fourteen fields joined by ";".
struct FigureRecord {
    static constexpr int MIN_BRUSH = 1;
    static constexpr int MAX_BRUSH = 32;
    static constexpr double FILL_ALPHA = 0.8;

    int posX = 0;
    int posY = 0;
    double objScaleX = 1;
    double objScaleY = 1;
    double objRotation = 0;
    int toolType = 1;
    QString pathCommands = "obj";
    /// x and y of each point, all joined by blanks.
    QString pathCoords;
    int brushSize = 8;
    Rgb lineColor = 0;
    Rgb fillColor = 0;
    double fillAlpha = FILL_ALPHA;
    bool fillOn = false;
    double lineAlpha = 1;

    /// A figure of one point.
    static FigureRecord startingAt(QPoint point, int brushSize, Rgb lineColor, Rgb fillColor, bool fillOn);
    void addPoint(QPoint point);
    std::vector<QPointF> points() const;

    QString toText() const;
    /// Nothing for a text without a whole list of points; every number is kept within what the tool draws.
    static std::optional<FigureRecord> fromText(const QString& text);
};

} // namespace vistrel
