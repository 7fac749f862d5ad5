/*
 * Holds the rules of the game apart from its display: which item fits a column, where items are
 * placed, how fast the bar fills, and which selections are allowed. The functions keep no state
 * between calls. Ticked choices pass through checkColors and checkShapes, saved ones through
 * State::read, and both routes end in a default list when the choice does not suffice.
 */
#include "tools/vormenKleurenSorteren/rules/SortingRules.h"

#include "platform/data/Values.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <set>

namespace vistrel::SortingRules {

namespace {

constexpr std::array<const char*, SHAPE_COUNT> SHAPES{
    "vormenkleur_driehoek",    "vormenkleur_rechthoek", "vormenkleur_vierkant", "vormenkleur_cirkel",
    "vormenkleur_ster",        "vormenkleur_hexagram",  "vormenkleur_oval",     "vormenkleur_ruit",
    "vormenkleuren_trapezoid", "vormenkleur_pentagon"};
constexpr std::array<double, 2> COLUMN_X{11, 62};
constexpr std::array<double, 7> COLUMN_Y{8, 52, 96, 140, 184, 226, 270};

/// Distinct indices below the limit, in the order given; none when anything else is there.
std::optional<std::vector<int>> indexList(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    std::vector<int> indices;
    for (const QJsonValue entry : value.toArray()) {
        // Numbers may also be stored as text. Other types become -1, which the range test below
        // rejects.
        const double index = entry.isString()   ? parseNumber(entry.toString())
                             : entry.isDouble() ? entry.toDouble()
                                                : -1;
        // An entry that names no choice, or one already taken, is left out; the others stand.
        if (std::isfinite(index) && index == std::floor(index) && index >= 0 && index < SHAPE_COUNT &&
            std::ranges::find(indices, int(index)) == indices.end())
            indices.push_back(int(index));
    }
    if (indices.empty())
        return {};
    return indices;
}

QJsonArray toArray(const std::vector<int>& indices)
{
    QJsonArray array;
    for (const int index : indices)
        array.append(index);
    return array;
}

} // namespace

QString shapeName(int shape)
{
    // A number outside the range gives the name of shape 0.
    return QString("vormenkleurensorteren_") + SHAPES.at(shape >= 0 && shape < SHAPE_COUNT ? std::size_t(shape) : 0);
}

QString shapeImageName(int shape)
{
    return shapeName(shape) + "_image";
}

bool fits(Criterion criterion, int columnShape, Rgb columnColour, int shape, Rgb colour)
{
    switch (criterion) {
    case Criterion::Free:
        return true;
    case Criterion::Shape:
        return shape == columnShape;
    case Criterion::Colour:
        return colour == columnColour;
    case Criterion::Both:
        return shape == columnShape && colour == columnColour;
    case Criterion::Mixed:
        break;
    }
    return false;
}

// Fills two places per row from the top: index 5 is row 2, column 1, so {62, 96}. Beyond the
// seventh row items stay on that row: index 14 lands on {11, 270}, as index 12 does.
QPointF columnPlace(int index)
{
    const int bounded = std::max(index, 0);
    const int row = std::min(bounded / 2, int(COLUMN_Y.size()) - 1);
    return {COLUMN_X.at(std::size_t(bounded % 2)), COLUMN_Y.at(std::size_t(row))};
}

QPointF trayPlace(int index)
{
    // Places lie 90 apart, so index 2 is at x 200; an index out of range takes the nearest end.
    return {20 + 90.0 * std::clamp(index, 0, TRAY_PLACES - 1), 13};
}

// The steps for 10 and 30 are slightly too large on purpose of reaching 1: ten times 0.1 adds up
// to just under 1 in floating point, while 0.101 gives 1.01 and thirty times 0.0334 gives 1.002.
// The lower bound of 1 prevents a division by zero.
double progressStep(int maxItems)
{
    if (maxItems == 10)
        return 0.101;
    if (maxItems == 30)
        return 0.0334;
    return 1.0 / std::max(maxItems, 1);
}

bool progressDone(double progress)
{
    return std::floor(progress) >= 1;
}

std::vector<int> checkColors(std::vector<int> ticked, bool practice)
{
    // Sorted before cutting, so practice keeps the four lowest: {9, 2, 5, 0, 7} becomes {0, 2, 5,
    // 7}.
    std::ranges::sort(ticked);
    if (practice && ticked.size() > 4)
        ticked.resize(4);
    if (ticked.size() < 4)
        return practice ? PRACTICE_COLOURS : FREE_COLOURS;
    return ticked;
}

std::vector<int> checkShapes(std::vector<int> ticked, bool practice)
{
    std::ranges::sort(ticked);
    if (practice && ticked.size() > 4)
        ticked.resize(4);
    // Free sorting accepts a single shape, whereas colours need four in both modes.
    if (ticked.empty() || (practice && ticked.size() < 4))
        return DEFAULT_SHAPES;
    return ticked;
}

std::optional<State> State::read(const QJsonObject& json)
{
    // Without both selections there is nothing to restore; other values that are missing or
    // invalid fall back one by one.
    if (!json.contains("colorSettings") || !json.contains("shapeSettings"))
        return {};
    State state;
    const double mode = toNumber(json.value("practiceMode"));
    if (mode == std::floor(mode) && mode >= 0 && mode <= 4)
        state.criterion = Criterion(int(mode));
    const bool practice = state.criterion != Criterion::Free;
    const int maxItems = toInt(json.value("maxItems"));
    state.maxItems = std::ranges::find(GAME_SIZES, maxItems) != GAME_SIZES.end() ? maxItems : 20;
    // A practice game has four columns, and so four of each.
    const auto colours = indexList(json.value("colorSettings"));
    // The count is taken after indexList has dropped doubles: a practice list {1, 1, 2, 3} has
    // three left and gives way to the default.
    state.colors = colours && (practice ? colours->size() == 4 : colours->size() >= 4)
                       ? *colours
                       : (practice ? PRACTICE_COLOURS : FREE_COLOURS);
    const auto shapes = indexList(json.value("shapeSettings"));
    state.shapes = shapes && (!practice || shapes->size() == 4) ? *shapes : DEFAULT_SHAPES;
    return state;
}

// Works on its own copy of the object and replaces four keys; the others are passed through.
QJsonObject State::write(QJsonObject json) const
{
    json.insert("colorSettings", toArray(colors));
    json.insert("shapeSettings", toArray(shapes));
    json.insert("practiceMode", int(criterion));
    json.insert("maxItems", maxItems);
    return json;
}

} // namespace vistrel::SortingRules
