/*
 * Works out where beads belong and translates between the stored JSON and Saved. Reading uses the
 * same origin() as the tool's dragging, so loaded beads are held to the same ranges. readState()
 * repairs what it reads, row by row, while writeState() writes the values as given.
 */
#include "tools/kralenketting/KralenkettingState.h"

#include "platform/data/Values.h"
#include "toolFramework/objectTypes/beads/BeadRow.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel::kralenketting {

namespace {

constexpr double LEFT = 60;
constexpr double TOP = 91;
constexpr double ROW_STEP = 80;

} // namespace

// Bead 23 is place 3 of row 1: x = 60 + 3 * 32 = 156 and y = 91 + 80 = 171; homeX() rests it at
// 156 + 45 = 201.
QPointF origin(int index)
{
    const int row = index / PER_ROW;
    const int place = index % PER_ROW;
    return {LEFT + place * BEAD_WIDTH, TOP + row * ROW_STEP};
}

double homeX(int index)
{
    return origin(index).x() + SHIFT_RANGE / 2;
}

bool markedInFives(int index)
{
    const int place = index % PER_ROW + 1;
    return place >= 6 && place <= 15;
}

std::optional<Saved> readState(const QJsonObject& state)
{
    const auto keys = {"beads", "labelsVisible", "fiveStructureSelected", "beadsCount"};
    if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return state.contains(key); }))
        return {};
    // A key the state lost is as at the start, so that the beads and the other choices are not lost with it.
    Saved saved{.labelsVisible = toBool(state["labelsVisible"]),
                .fiveStructureSelected = toBool(state["fiveStructureSelected"])};
    if (state.contains("beadsCount")) {
        const double rows = toNumber(state["beadsCount"]);
        // Anything not at least 1, NaN included, becomes one row; 2.6 rounds to 3, and 9 is cut to
        // 5.
        saved.beadsCount = rows >= 1 ? std::min(ROWS, int(std::lround(rows))) : 1;
    }
    const QJsonArray beads = state["beads"].toArray();
    for (int row = 0; row < ROWS; ++row) {
        std::vector<double> xs;
        for (int place = 0; place < PER_ROW; ++place) {
            const int index = row * PER_ROW + place;
            // An index past the end of a short array yields an empty object, so that bead falls
            // back to homeX().
            const QJsonObject bead = beads.at(index).toObject();
            xs.push_back(bead["x"].isDouble() || bead["x"].isString() ? toNumber(bead["x"]) : homeX(index));
            saved.beads.at(std::size_t(index)).label = toBool(bead["label"]);
        }
        // Needs the x values of the whole row at once, since a bead's room depends on its
        // neighbours.
        beadRow::settle(xs, origin(row * PER_ROW).x(), SHIFT_RANGE, BEAD_WIDTH);
        for (int place = 0; place < PER_ROW; ++place) {
            const int index = row * PER_ROW + place;
            Bead& bead = saved.beads.at(std::size_t(index));
            bead.x = xs.at(std::size_t(place));
            // A bead moves along its row only.
            bead.y = origin(row * PER_ROW).y();
        }
    }
    return saved;
}

// `state` is taken by value, so the caller's object stays unchanged.
QJsonObject writeState(QJsonObject state, const Saved& saved)
{
    QJsonArray beads;
    for (const Bead& bead : saved.beads)
        beads.append(QJsonObject{{"x", bead.x}, {"y", bead.y}, {"label", bead.label}});
    state["beads"] = beads;
    state["labelsVisible"] = saved.labelsVisible;
    state["fiveStructureSelected"] = saved.fiveStructureSelected;
    state["beadsCount"] = saved.beadsCount;
    return state;
}

} // namespace vistrel::kralenketting
