#include "tools/SnapCubes/SnapCubesRules.h"

#include "platform/data/Values.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel::snapCubes {

namespace {

constexpr int VERSION = 1;
/// The work area, in which a restored stack keeps a cube's width.
constexpr double AREA_WIDTH = 850;
constexpr double AREA_HEIGHT = 410;

/// A saved coordinate of a stack `size` long along a work area `room` long. A stack may have been saved partly
/// outside, and is put back there as long as `reach` of it lies inside; one saved further out lies wholly inside
/// instead, as a drop would put it, or where it is longer than the area, with `reach` of it inside at the near edge.
double keptAlong(double saved, double size, double room, double reach)
{
    if (saved < reach - size)
        return size < room ? 0 : reach - size;
    if (saved > room - reach)
        return size < room ? room - size : room - reach;
    return saved;
}

} // namespace

std::optional<QPointF> keptInside(QPointF position, const QRectF& bounds, const QRectF& area)
{
    QPointF to = position;
    if (bounds.width() < area.width()) {
        if (bounds.left() < area.left())
            to.rx() += area.left() - bounds.left();
        else if (bounds.right() > area.right())
            to.rx() -= bounds.right() - area.right();
    }
    if (bounds.height() < area.height()) {
        if (bounds.top() < area.top())
            to.ry() += area.top() - bounds.top();
        else if (bounds.bottom() > area.bottom())
            to.ry() -= bounds.bottom() - area.bottom();
    }
    if (to == position)
        return {};
    return to;
}

Saved readState(const QJsonObject& state)
{
    Saved saved{.revealAnswer = toBool(state["revealAnswer"]),
                .showValues = toBool(state["showValues"]),
                .showSplit = toBool(state["showSplit"])};
    int restored = 0;
    for (const QJsonValue entry : state["containers"].toArray()) {
        const QJsonObject stack = entry.toObject();
        SavedStack kept;
        for (const QJsonValue color : stack["content"].toArray()) {
            const auto found = std::find(COLORS.begin(), COLORS.end(), toUint(color));
            if (color.isDouble() && found != COLORS.end() && restored < MAX_RESTORED_CUBES) {
                kept.cubes.push_back(int(found - COLORS.begin()));
                ++restored;
            }
        }
        if (kept.cubes.empty())
            continue;
        const double width = CUBE_STEP * double(kept.cubes.size());
        kept.x = keptAlong(toNumber(stack["x"]), width, AREA_WIDTH, CUBE_STEP);
        kept.y = keptAlong(toNumber(stack["y"]), CUBE_STEP, AREA_HEIGHT, CUBE_STEP / 2);
        saved.containers.push_back(std::move(kept));
    }
    return saved;
}

QJsonObject writeState(const Saved& saved)
{
    QJsonArray containers;
    for (const SavedStack& stack : saved.containers) {
        QJsonArray content;
        for (const int cube : stack.cubes)
            content.append(double(COLORS.at(std::size_t(cube))));
        containers.append(QJsonObject{{"x", stack.x}, {"y", stack.y}, {"content", content}});
    }
    return {{"version", VERSION},
            {"containers", containers},
            {"revealAnswer", saved.revealAnswer},
            {"showValues", saved.showValues},
            {"showSplit", saved.showSplit}};
}

} // namespace vistrel::snapCubes
