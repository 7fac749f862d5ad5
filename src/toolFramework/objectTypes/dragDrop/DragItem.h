#pragma once

#include "platform/library/MovieClip.h"

#include <QJsonObject>

namespace vistrel {

class SingleContainer;

/// A piece that the user moves about inside a tool. The tool adds the picture as a child.
class DragItem : public MovieClip {
public:
    enum class State { None, Pickup, Moving, Dropped };
    using Report = Callback<void(const Ref<DragItem>& item)>;

    /// The tool's own. A drop place compares "value" with the value that it expects.
    QJsonObject objectSettings;
    State itemState = State::None;
    /// Where it was last picked up.
    QPointF start;
    /// The drop place that holds it, and the one that it was last taken out of.
    Weak<SingleContainer> container, leftcontainer;
};

/// The shadow of a piece at rest and in the hand; none when it is not `wanted`.
namespace DragShadows {

inline std::vector<Filter> resting(bool wanted)
{
    if (!wanted)
        return {};
    return {DropShadowFilter{.distance = 2, .color = 0x333333, .blurX = 2, .blurY = 2, .strength = 0.3}};
}

inline std::vector<Filter> dragged(bool wanted)
{
    if (!wanted)
        return {};
    return {
        DropShadowFilter{.distance = 20, .color = 0x333333, .blurX = 7, .blurY = 7, .strength = 0.25, .quality = 3}};
}

} // namespace DragShadows

} // namespace vistrel
