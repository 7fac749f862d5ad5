#pragma once

#include <QPointF>
#include <QString>

#include <array>
#include <cmath>

/// The counters and signs of the arithmetic tokens, and the grid on which they lie.
namespace vistrel::rekenFiches {

constexpr double CELL = 60;

/// The middle of the cell that holds the point.
inline QPointF snapToCell(QPointF point)
{
    return {std::floor(point.x() / CELL) * CELL + CELL / 2, std::floor(point.y() / CELL) * CELL + CELL / 2};
}

/// A source of the tray: a face, and the face a tap turns it to; signs have none.
struct Source {
    const char* front;
    const char* back;
};

inline constexpr std::array<Source, 11> SOURCES{{
    {"rekenFiches_rekenficheGeelFront", "rekenFiches_rekenficheRoodFront"},
    {"rekenFiches_rekenficheRoodFront", "rekenFiches_rekenficheGeelFront"},
    {"rekenFiches_rekenficheGroenFront", "rekenFiches_rekenficheGeelFront"},
    {"rekenFiches_rekenficheBlauwFront", "rekenFiches_rekenficheGeelFront"},
    {"rekenFiches_rekenficheMinFront", nullptr},
    {"rekenFiches_rekenfichePlusFront", nullptr},
    {"rekenFiches_rekenficheKeerFront", nullptr},
    {"rekenFiches_rekenficheDelenFront", nullptr},
    {"rekenFiches_rekenficheGelijkFront", nullptr},
    {"rekenFiches_rekenficheGroterDanFront", nullptr},
    {"rekenFiches_rekenficheKleinerDanFront", nullptr},
}};

} // namespace vistrel::rekenFiches
