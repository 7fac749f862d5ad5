/*
 * Keeps the fingers in order of arrival, so that when one of the first two lifts, the next in line
 * takes over steering.
 */
#include "core/input/TouchPoints.h"

#include <algorithm>

namespace vistrel {

QLineF TouchPoints::span() const
{
    return {_fingers.front().point, _fingers[count() > 1 ? 1 : 0].point};
}

std::optional<TouchPoints::Step> TouchPoints::move(int id, QPointF point)
{
    const auto finger = std::ranges::find(_fingers, id, &Finger::id);
    if (finger == _fingers.end())
        return {};
    const QLineF before = span();
    finger->point = point;
    // A later finger's point is stored all the same, so its first step after moving up starts from
    // where it is.
    if (finger - _fingers.begin() > 1)
        return {};
    return Step{before, span()};
}

bool TouchPoints::remove(int id)
{
    return std::erase_if(_fingers, [id](const Finger& finger) { return finger.id == id; }) > 0;
}

} // namespace vistrel
