#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class MoviqGridModel;

/// An order of a program, and the card type that gives it: a step up, down, left or right, or "again" twice or three
/// times for the order before it.
enum class MoviqOrder { Up, Down, Left, Right, Repeat2, Repeat3 };

/// The most orders a program holds.
inline constexpr int MOVIQ_MOST_ORDERS = 40;

QString moviqOrderName(MoviqOrder order);
std::optional<MoviqOrder> moviqOrder(const QString& name);

/// One step of a run.
struct MoviqStep {
    enum class Result { Moved, Blocked };
    /// The program's order that makes it.
    int order = 0;
    QPoint from;
    QPoint to;
    Result result = Result::Moved;
    bool star = false;
};

/// What a program does on a level, worked out before it is shown.
struct MoviqRunPlan {
    std::vector<MoviqStep> steps;
    /// Ends on the flag with every star taken.
    bool success = false;
    bool blocked = false;
    int stars = 0;
    int starsTotal = 0;
};

/// Walks the program from the start: a step into a tree, water or off the grid ends the run there.
MoviqRunPlan moviqPlan(const MoviqGridModel& level, QPoint start, const std::vector<MoviqOrder>& orders);

} // namespace vistrel
