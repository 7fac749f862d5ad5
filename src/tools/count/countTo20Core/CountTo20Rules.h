#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel::countTo20 {

constexpr int SLOT_COUNT = 20;
constexpr int STATE_VERSION = 2;

/// Where a set's items stand, in the order in which a set takes them.
using Positions = std::array<QPointF, SLOT_COUNT>;

/// Scattered from the middle out over a grid of seven columns and three rows.
extern const Positions CANDY_POSITIONS;
/// On the branches of the tree.
extern const Positions TREE_POSITIONS;

/// The slot of the item counted as number `count` (1 to 20): two rows of ten, each in two groups of five.
QPointF slotFor(int count);
/// How far below its slot a counted item comes to rest.
constexpr double SLOT_DROP = 30;

/// The range of set sizes behind range button `index` (0 to 3).
struct Range {
    int min = 5;
    int max = 10;
};
Range rangeFor(int index);

/// One picture of a saved set.
struct SavedItem {
    QString spriteName;
    bool clicked = false;
    double x = 0;
    double y = 0;
    double rotation = 0;
    /// False for an item stored off the tool: it takes the place that a new item, or a newly counted one, takes.
    bool placed = true;
};

struct SavedSet {
    std::vector<SavedItem> items;
    std::optional<bool> counterAnswerVisible;
};

/// The set of a stored state, or nothing when the state is of a newer version or lacks what it needs. Entries of other
/// pictures or with fields missing are left out, as are those past the twentieth.
std::optional<SavedSet> readState(const QJsonObject& state, const std::vector<QString>& itemTypes);
QJsonObject writeState(const SavedSet& set);

} // namespace vistrel::countTo20
