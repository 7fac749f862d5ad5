#pragma once

#include <QJsonObject>

#include <array>
#include <optional>

/// The bead string's layout and its stored form.
namespace vistrel::kralenketting {

constexpr int ROWS = 5;
constexpr int PER_ROW = 20;
constexpr int BEADS = ROWS * PER_ROW;
constexpr double BEAD_WIDTH = 32;
constexpr double SHIFT_RANGE = 90;

/// Where bead `index` is threaded: its range runs from here to SHIFT_RANGE further right.
QPointF origin(int index);
/// The middle of its range, where it rests.
double homeX(int index);
/// Places 6 to 15 of a row, counted from 1: the second five of the red ten and the first five of the yellow ten.
bool markedInFives(int index);

struct Bead {
    double x = 0;
    double y = 0;
    bool label = false;
};

struct Saved {
    std::array<Bead, BEADS> beads{};
    bool labelsVisible = false;
    bool fiveStructureSelected = false;
    int beadsCount = ROWS;
};

/// Empty when none of the four keys is there; a missing one is as at the start. Every bead lands on its own row,
/// within its range and clear of its neighbours; beads the state leaves out rest at home; the row count is kept to
/// 1 to 5.
std::optional<Saved> readState(const QJsonObject& state);
/// Sets the four keys of `state`, keeping whatever else it holds.
QJsonObject writeState(QJsonObject state, const Saved& saved);

} // namespace vistrel::kralenketting
