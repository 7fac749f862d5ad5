#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

/// Turns mouse, pen and finger events into presses, moves and releases of numbered pointers, in stage coordinates.
/// An event that is used goes no further, and its effect is painted at once.
class PointerInput final : public virtual Object {
public:
    /// The mouse, the pen and the first finger. Further fingers have their touch-point id.
    static constexpr int PRIMARY = 0;

    /// A move or release answers whether that pointer was drawing.
    struct Options {
        Callback<void(int pointer, QPointF stagePoint)> onDown;
        Callback<bool(int pointer, QPointF stagePoint)> onMove;
        Callback<bool(int pointer, QPointF stagePoint)> onUp;
        /// Otherwise moves count only over the listening layer.
        bool movesAnywhere = false;
    };

    explicit PointerInput(Options options) : _options(std::move(options)) {}

    /// Hears presses on the layer, which takes the hit area meanwhile, and releases anywhere.
    void listen(const Ref<Stage>& stage, const Ref<InteractiveObject>& layer, const Ref<DisplayObject>& hitArea,
                bool furtherFingers);
    void stop();

    /// Whether this device and variant let several fingers write at once.
    static bool multiTouchWritingAvailable();

private:
    template <class E>
    void listenTo(EventType<E> press, EventType<E> move, EventType<E> release, int priority);
    void pressed(PointerEvent& event);
    void moved(PointerEvent& event);
    void released(PointerEvent& event);

    Options _options;
    Weak<Stage> _stage;
    Weak<InteractiveObject> _layer;
    Weak<Sprite> _layerWithHitArea;
};

} // namespace vistrel
