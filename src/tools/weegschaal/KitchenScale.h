#pragma once

#include <QPointF>

#include <array>
#include <vector>

namespace vistrel::KitchenScale {

/// A kind of produce on the tray: the class of its picture and its weight in grams.
struct Produce {
    const char* className;
    double grams;
};
inline constexpr std::array<Produce, 8> PRODUCE{{{"weegschaal_aardbei", 15},
                                                 {"weegschaal_pruim", 40},
                                                 {"weegschaal_lemon", 160},
                                                 {"weegschaal_appel", 120},
                                                 {"weegschaal_tomaat", 100},
                                                 {"weegschaal_banaan", 150},
                                                 {"weegschaal_courgette", 300},
                                                 {"weegschaal_brocoli", 400}}};

/// A dial: the grams of one full turn of the needle, and the frame of its art.
struct Dial {
    double maximum;
    int frame;
};
inline constexpr Dial GRAMS{200, 1}, KILOS{2000, 2};

inline constexpr double ROD = 60, EMPTY_PAN_Y = 90;

/// Where needle, rod and pan stand for a total on a dial.
struct Pose {
    double needle;
    double rod;
    double panY;
    /// The needle has gone all the way round: the sign shows.
    bool atMaximum;
};
Pose pose(double total, double maximum);

/// The left edge of each tray icon of these widths on its row line, the row lines `rowGap` apart: a row of six,
/// each icon `gap` after the last, then a second row from `secondRowX`.
std::vector<QPointF> trayPlaces(const std::vector<double>& widths, double gap = 4, double rowGap = 160,
                                double secondRowX = 75);

} // namespace vistrel::KitchenScale
