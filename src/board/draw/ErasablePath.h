#pragma once

#include "board/draw/models/DrawingModel.h"

namespace vistrel {

/// A stroke cut into short straight segments, from which the eraser takes those that it touches.
class ErasablePath {
public:
    struct Entry {
        QPointF point;
        /// Whether ink runs here from the entry before; if not, a piece starts.
        bool joined;
    };

    explicit ErasablePath(const PathData& path);

    /// Takes out the segments within the circle, or the whole pieces that they belong to. False if there are none.
    bool erase(QPointF center, double radius, bool wholePieces);
    /// What is left, as moves and lines.
    PathData remainder() const;
    const std::vector<Entry>& entries() const { return _entries; }

private:
    void addLine(QPointF from, QPointF to);
    void addCurve(QPointF from, QPointF control, QPointF to);
    void erasePieceAt(std::size_t index);

    std::vector<Entry> _entries;
};

} // namespace vistrel
