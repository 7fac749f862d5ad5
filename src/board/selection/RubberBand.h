#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

/// The dashed rectangle that is dragged out round objects. Controls get no pointer input meanwhile.
class RubberBand final : public Sprite {
public:
    /// From the pointer, on top of that container.
    void start(DisplayObjectContainer& container);
    /// Without a report.
    void stop();

    /// At the release: with the rectangle in the container's coordinates or, if the pointer never moved, with what
    /// it was released on.
    Callback<void(const QRectF&)> onDragged;
    Callback<void(const Ref<DisplayObject>&)> onClicked;

private:
    void moved(MouseEvent& event);
    void released(MouseEvent& event);

    QPointF _start;
    std::optional<QRectF> _rectangle;
};

} // namespace vistrel
