/*
 * Holds the fixed places and arithmetic of the counting tools and turns a set into JSON and back.
 * readState checks each entry by itself, so one bad entry does not cost the rest of the set. An
 * item stored outside the visible area is kept but marked as not placed, and the controller then
 * finds it a place.
 */
#include "tools/count/countTo20Core/CountTo20Rules.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel::countTo20 {

// The order matters: a set of n pictures uses the first n places, so small sets stay near the
// middle.
const Positions CANDY_POSITIONS{{{428.95, 149.7},  {428.95, 59.9},  {428.95, 237.95}, {545.6, 65},
                                 {312.3, 149.7},   {312.3, 59.95},  {545.6, 237.95},  {312.3, 237.95},
                                 {545.6, 149.7},   {195.65, 149.7}, {662.25, 149.7},  {195.65, 59.95},
                                 {662.25, 237.95}, {662.25, 59.95}, {195.65, 237.95}, {79, 149.7},
                                 {778.95, 149.7},  {79, 59.95},     {778.95, 237.95}, {778.95, 59.95}}};

const Positions TREE_POSITIONS{{{403.7, 285.95}, {545.5, 445.95},  {579.65, 363.8}, {390.85, 360.6}, {322.6, 308.35},
                                {289.5, 439.55}, {522.05, 399},    {442.05, 141.9}, {371.7, 452.35}, {436.7, 299.8},
                                {466.6, 296.6},  {499.65, 276.35}, {304.45, 393.7}, {473, 358.5},    {375.95, 397.9},
                                {414.35, 201.7}, {454.85, 196.35}, {442.05, 457.7}, {329.05, 348.9}, {448.45, 407.55}}};

namespace {

constexpr double COLUMN_STEP = 53.5;
constexpr double GROUP_GAP = 30;
constexpr double FIRST_ROW = 34;
constexpr double SECOND_ROW = 120;
// Items are stored where they stand, which is always on the tool above its menu bar; one stored anywhere else is
// brought back to a place of its own on that area, where it can be seen and counted, rather than onto an edge where
// such items would pile up.
constexpr double AREA_WIDTH = 850, AREA_HEIGHT = 500, FULL_TURN = 360;

// The finite check comes first because clamp would let NaN through.
double bounded(double value, double limit)
{
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : 0;
}

bool inArea(double value, double extent)
{
    return std::isfinite(value) && value >= 0 && value <= extent;
}

} // namespace

// Counts outside 1 to 20 take the nearest end. Count 8 is the eighth in the top row and past the
// gap: x = 53.5 * 8 + 30 = 458, y = 34. Count 13 is the third in the second row: x = 160.5, y =
// 120.
QPointF slotFor(int count)
{
    const int c = std::clamp(count, 1, SLOT_COUNT);
    const int inRow = c > 10 ? c - 10 : c;
    const double x = COLUMN_STEP * inRow + (inRow > 5 ? GROUP_GAP : 0);
    return {x, c > 10 ? SECOND_ROW : FIRST_ROW};
}

// Index 0 gives 1 to 5, 1 gives 5 to 10, 2 gives 5 to 15 and 3 gives 5 to 20. The largest max
// equals SLOT_COUNT, so a set does not outgrow its table of places.
Range rangeFor(int index)
{
    const int k = std::clamp(index, 0, 3);
    return {.min = k == 0 ? 1 : 5, .max = 5 * k + 5};
}

std::optional<SavedSet> readState(const QJsonObject& state, const std::vector<QString>& itemTypes)
{
    // A version that is missing or not a number is refused like a newer one; an older number is
    // accepted.
    const auto version = state.value("version");
    if (!version.isDouble() || version.toDouble() > STATE_VERSION || !state.value("ViewController").isObject())
        return std::nullopt;
    const QJsonObject controller = state.value("ViewController").toObject();
    SavedSet set;
    for (const auto& value : controller.value("items").toArray()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value("spriteName").toString();
        if (std::ranges::find(itemTypes, name) == itemTypes.end())
            continue;
        if (!entry.contains("clicked") || !entry.contains("xPos") || !entry.contains("yPos") ||
            !entry.contains("rotation"))
            continue;
        // Tested after the checks above, so entries that are left out do not use up one of the
        // twenty places.
        if (set.items.size() == SLOT_COUNT)
            break;
        const double x = entry.value("xPos").toDouble(), y = entry.value("yPos").toDouble();
        // One coordinate off the area is enough to drop both: an item at (900, 100) is stored as
        // not placed at (0, 0).
        const bool placed = inArea(x, AREA_WIDTH) && inArea(y, AREA_HEIGHT);
        set.items.push_back({.spriteName = name,
                             .clicked = entry.value("clicked").toBool(),
                             .x = placed ? x : 0,
                             .y = placed ? y : 0,
                             .rotation = std::fmod(bounded(entry.value("rotation").toDouble(), FULL_TURN), FULL_TURN),
                             .placed = placed});
    }
    // Stays empty when the key is missing or not a boolean, so that loading can leave the counter
    // as it is.
    if (controller.value("counterAnswerVisible").isBool())
        set.counterAnswerVisible = controller.value("counterAnswerVisible").toBool();
    return set;
}

// Writes the fields without which readState skips an entry. The placed flag is not written, since
// reading works it out again from the position.
QJsonObject writeState(const SavedSet& set)
{
    QJsonArray items;
    for (const auto& item : set.items)
        items.append(QJsonObject{{"spriteName", item.spriteName},
                                 {"clicked", item.clicked},
                                 {"xPos", item.x},
                                 {"yPos", item.y},
                                 {"rotation", item.rotation}});
    QJsonObject controller{{"items", items}};
    if (set.counterAnswerVisible)
        controller.insert("counterAnswerVisible", *set.counterAnswerVisible);
    return {{"version", STATE_VERSION}, {"ViewController", controller}};
}

} // namespace vistrel::countTo20
