/*
 * Translates orders to and from their saved names and works out a whole run in advance, without a
 * view. The plan lists the steps in turn, including the one that hits an obstacle, where it ends.
 * It also holds the result, so whoever plays it need not judge the run again.
 */
#include "tools/moviq/logic/MoviqOrders.h"

#include "tools/moviq/models/MoviqGridModel.h"

#include <array>
#include <set>

namespace vistrel {

namespace {

// The place in the list is the enum value. The names are written into saved states, and an order
// whose name is no longer found is dropped on loading.
constexpr std::array<const char*, 6> NAMES{"up", "down", "left", "right", "repeat2", "repeat3"};

std::optional<QPoint> direction(MoviqOrder order)
{
    switch (order) {
    case MoviqOrder::Up:
        return QPoint(0, -1);
    case MoviqOrder::Down:
        return QPoint(0, 1);
    case MoviqOrder::Left:
        return QPoint(-1, 0);
    case MoviqOrder::Right:
        return QPoint(1, 0);
    default:
        return std::nullopt;
    }
}

int repeats(MoviqOrder order)
{
    // Counts the steps added to the one already made: right followed by repeat3 makes three steps
    // to the right.
    return order == MoviqOrder::Repeat3 ? 2 : order == MoviqOrder::Repeat2 ? 1 : 0;
}

} // namespace

QString moviqOrderName(MoviqOrder order)
{
    return NAMES.at(std::size_t(order));
}

std::optional<MoviqOrder> moviqOrder(const QString& name)
{
    for (std::size_t index = 0; index < NAMES.size(); ++index)
        if (name == NAMES.at(index))
            return MoviqOrder(index);
    return std::nullopt;
}

MoviqRunPlan moviqPlan(const MoviqGridModel& level, QPoint start, const std::vector<MoviqOrder>& orders)
{
    MoviqRunPlan plan{.starsTotal = level.stars()};
    std::set<std::pair<int, int>> taken;
    QPoint at = start;
    std::optional<QPoint> last;
    // A blocked move is recorded but leaves the position alone; the false returned also ends a
    // repeat halfway.
    const auto step = [&](int order, QPoint by) {
        MoviqStep move{.order = order, .from = at, .to = at + by};
        if (!level.contains(move.to) || !moviqWalkable(level.kind(move.to))) {
            move.result = MoviqStep::Result::Blocked;
            plan.blocked = true;
        } else {
            at = move.to;
            // The set takes a star tile once, so a second visit neither marks nor counts a star.
            move.star = level.kind(at) == MoviqTileKind::Star && taken.insert({at.x(), at.y()}).second;
        }
        plan.steps.push_back(move);
        return !plan.blocked;
    };
    for (int index = 0; index < int(orders.size()) && !plan.blocked; ++index) {
        const MoviqOrder order = orders.at(std::size_t(index));
        if (const std::optional<QPoint> by = direction(order)) {
            // Repeat cards leave this as it is, so they add up: right, repeat2, repeat3 makes 1 +
            // 1 + 2 = 4 steps.
            last = by;
            step(index, *by);
            continue;
        }
        // "Again" repeats the step before it; at the start of a program it has nothing to repeat.
        for (int again = 0; again < repeats(order) && last && step(index, *last); ++again) {
        }
    }
    plan.stars = int(taken.size());
    // The run must end on the goal; crossing it is not enough. A level without stars needs none.
    plan.success =
        !plan.blocked && level.contains(at) && level.kind(at) == MoviqTileKind::Goal && plan.stars == plan.starsTotal;
    return plan;
}

} // namespace vistrel
