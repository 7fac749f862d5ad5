#pragma once

#include "platform/object/Object.h"

#include <QJsonObject>
#include <QPainterPath>

#include <array>
#include <vector>

namespace vistrel {

/// The outline of one side of a piece, in pixels of the picture, from the corner of the piece's cell.
struct NotchRecord {
    enum Command { MOVE_TO = 1, LINE_TO = 2, CURVE_TO = 3 };

    std::vector<int> commands;
    /// Two for a move or a line, four (control, end) for a curve.
    std::vector<double> coords;
    /// How far a tab reaches beyond the cell along x and y.
    double notchWidth = 0;
    double notchHeight = 0;

    /// Adds the side to a path that the top side began.
    void appendTo(QPainterPath& path) const;
};

/// The outlines of every kind of side, for one board's piece size. Straight sides and classic tabs and blanks have
/// outlines; square and curved pieces have none.
class NotchModel final : public virtual Object {
public:
    static constexpr double NOTCH_SCALE = 0.3;

    NotchModel(unsigned width, unsigned height);

    /// An empty record for any combination that has no outline.
    const NotchRecord& notch(unsigned shape, unsigned variation, bool male, unsigned side) const;
    static unsigned shapeVariationsAmount(unsigned shape);
    static double notchScale() { return NOTCH_SCALE; }
    unsigned pieceWidth() const { return _width; }
    unsigned pieceHeight() const { return _height; }
    void destroy() override { _table = {}; }

private:
    // By shape, gender and side; each shape has one variation.
    std::array<std::array<std::array<NotchRecord, 4>, 2>, 4> _table;
    unsigned _width;
    unsigned _height;
};

/// Which outline each side of one classic piece has: for each side a shape, a gender (true for a tab) and a
/// variation. A fresh record has four straight sides.
struct PieceNotchModel {
    struct Side {
        unsigned shape = 0;
        bool type = false;
        unsigned variation = 0;
        bool operator==(const Side&) const = default;
    };

    std::array<Side, 4> sides;

    /// The twelve side keys, "topNotchShape" to "leftNotchVariation".
    QJsonObject saveState() const;
    /// A missing key reads as a straight side; numbers are bounded to the shapes and variations there are.
    void loadState(const QJsonObject& state);
    /// The whole outline, in the order top, right, bottom, left.
    QPainterPath outline(const NotchModel& notches) const;
    bool operator==(const PieceNotchModel&) const = default;
};

} // namespace vistrel
