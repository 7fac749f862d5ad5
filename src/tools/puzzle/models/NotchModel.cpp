/*
 * Works out the outlines of piece sides and joins four of them into one closed path. NotchModel
 * fills its table once for one piece size, while PieceNotchModel holds only the choice for each
 * side and looks the records up when outline is called. The records run clockwise from the top
 * left corner and only the top one begins with a move, so they must be appended in side order.
 */
#include "tools/puzzle/models/NotchModel.h"

#include "platform/data/Values.h"
#include "tools/puzzle/models/PuzzleEnum.h"

namespace vistrel {

namespace {

using namespace PuzzleEnum;

struct ProfilePoint {
    double a;
    double d;
};

/// A classic side in notch units: a along the side from its middle, d away from it.
constexpr ProfilePoint PROFILE_START{-0.50, 0.00};
// Each row is the control and end point of a quadratic curve that starts where the row before
// ended. The shape is symmetric about a = 0, so a tab and the blank facing it follow the same line
// although they are drawn in opposite directions.
constexpr std::array<std::array<ProfilePoint, 2>, 5> PROFILE{{
    {{{-0.15, 0.10}, {-0.35, 0.30}}},
    {{{-0.55, 0.45}, {-0.40, 0.65}}},
    {{{0.00, 1.00}, {0.40, 0.65}}},
    {{{0.55, 0.45}, {0.35, 0.30}}},
    {{{0.15, 0.10}, {0.50, 0.00}}},
}};
/// Halfway up the head's curve.
constexpr double REACH = 0.825;

// Indexed by side, so the order must match TOP to LEFT; the names also begin the saved keys.
const std::array<const char*, 4> SIDE_NAMES{"top", "right", "bottom", "left"};

// Each side starts where the one before ended, so a line to its far corner is enough; the default
// case is the left side, back to (0, 0).
NotchRecord straight(unsigned side, double width, double height)
{
    switch (side) {
    case TOP:
        return {.commands = {NotchRecord::MOVE_TO, NotchRecord::LINE_TO}, .coords = {0, 0, width, 0}};
    case RIGHT:
        return {.commands = {NotchRecord::LINE_TO}, .coords = {width, height}};
    case BOTTOM:
        return {.commands = {NotchRecord::LINE_TO}, .coords = {0, height}};
    default:
        return {.commands = {NotchRecord::LINE_TO}, .coords = {0, 0}};
    }
}

NotchRecord classic(unsigned side, bool male, double width, double height)
{
    const double nx = NotchModel::NOTCH_SCALE * width;
    const double ny = NotchModel::NOTCH_SCALE * height;
    // d leads into the cell for a blank and out of it for a tab. With width 100, nx is 30 and the
    // tip of a right tab lies at x = 100 + 0.825 · 30 = 124.75.
    const double s = male ? -1 : 1;
    const auto place = [&](ProfilePoint point) -> std::array<double, 2> {
        switch (side) {
        case TOP:
            return {width / 2 + point.a * nx, s * point.d * ny};
        case RIGHT:
            return {width - s * point.d * nx, height / 2 + point.a * ny};
        case BOTTOM:
            return {width / 2 - point.a * nx, height - s * point.d * ny};
        default:
            return {s * point.d * nx, height / 2 - point.a * ny};
        }
    };
    NotchRecord record;
    if (side == TOP) {
        record.commands.push_back(NotchRecord::MOVE_TO);
        record.coords.insert(record.coords.end(), {0, 0});
    }
    record.commands.push_back(NotchRecord::LINE_TO);
    const auto start = place(PROFILE_START);
    record.coords.insert(record.coords.end(), start.begin(), start.end());
    for (const auto& [control, end] : PROFILE) {
        record.commands.push_back(NotchRecord::CURVE_TO);
        for (const auto& point : {place(control), place(end)})
            record.coords.insert(record.coords.end(), point.begin(), point.end());
    }
    record.commands.push_back(NotchRecord::LINE_TO);
    const NotchRecord corner = straight(side, width, height);
    // Only the last point is taken, since the top's straight record also holds its starting point.
    record.coords.insert(record.coords.end(), corner.coords.end() - 2, corner.coords.end());
    const bool across = side == TOP || side == BOTTOM;
    // REACH is the d of the third curve at its middle: 0.25 · 0.65 + 0.5 · 1 + 0.25 · 0.65 =
    // 0.825. It applies to the axis along which the tab sticks out.
    record.notchWidth = across ? nx : REACH * nx;
    record.notchHeight = across ? REACH * ny : ny;
    return record;
}

} // namespace

void NotchRecord::appendTo(QPainterPath& path) const
{
    std::size_t at = 0;
    for (const int command : commands) {
        const std::size_t need = command == CURVE_TO ? 4 : 2;
        // Coordinates that run short end the side early instead of being read past their end.
        if (at + need > coords.size())
            return;
        if (command == MOVE_TO)
            path.moveTo(coords[at], coords[at + 1]);
        else if (command == LINE_TO)
            path.lineTo(coords[at], coords[at + 1]);
        else
            path.quadTo(coords[at], coords[at + 1], coords[at + 2], coords[at + 3]);
        at += need;
    }
}

NotchModel::NotchModel(unsigned width, unsigned height) : _width(width), _height(height)
{
    for (unsigned side = 0; side < 4; ++side)
        for (const bool male : {false, true}) {
            _table.at(NONE).at(male).at(side) = straight(side, width, height);
            _table.at(CLASSIC).at(male).at(side) = classic(side, male, width, height);
        }
}

const NotchRecord& NotchModel::notch(unsigned shape, unsigned variation, bool male, unsigned side) const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const NotchRecord none;
    if (shape >= SHAPE_COUNT || variation >= shapeVariationsAmount(shape) || side >= 4)
        return none;
    return _table.at(shape).at(male).at(side);
}

unsigned NotchModel::shapeVariationsAmount(unsigned shape)
{
    return shape < SHAPE_COUNT ? 1 : 0;
}

QJsonObject PieceNotchModel::saveState() const
{
    QJsonObject state;
    for (unsigned side = 0; side < 4; ++side) {
        const QString name = SIDE_NAMES.at(side);
        state[name + "NotchShape"] = int(sides.at(side).shape);
        state[name + "NotchType"] = sides.at(side).type;
        state[name + "NotchVariation"] = int(sides.at(side).variation);
    }
    return state;
}

void PieceNotchModel::loadState(const QJsonObject& state)
{
    for (unsigned side = 0; side < 4; ++side) {
        const QString name = SIDE_NAMES.at(side);
        const double shape = toNumber(state.value(name + "NotchShape"));
        Side& read = sides.at(side);
        // The range is tested before the cast, as converting a negative or too large double to
        // unsigned is undefined. 2.7 reads as 2, while -1, 4 or NaN gives NONE.
        read.shape = shape >= 0 && shape < SHAPE_COUNT ? unsigned(shape) : NONE;
        read.type = toBool(state.value(name + "NotchType"));
        const double variation = toNumber(state.value(name + "NotchVariation"));
        // The limit depends on the shape, so the shape has to be read first.
        read.variation =
            variation >= 0 && variation < NotchModel::shapeVariationsAmount(read.shape) ? unsigned(variation) : MIDDLE;
    }
}

QPainterPath PieceNotchModel::outline(const NotchModel& notches) const
{
    QPainterPath path;
    for (unsigned side = 0; side < 4; ++side) {
        const Side& own = sides.at(side);
        const NotchRecord& record = notches.notch(own.shape, own.variation, own.type, side);
        // A side without an outline of its own is drawn straight.
        (record.commands.empty() ? notches.notch(NONE, MIDDLE, false, side) : record).appendTo(path);
    }
    path.closeSubpath();
    return path;
}

} // namespace vistrel
