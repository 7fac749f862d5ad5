#pragma once

#include "core/input/TouchPoints.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

/// Reports how two fingers on an event source spread and move, in stage coordinates.
class ZdPinch final : public virtual IActivateListeners {
public:
    struct Options {
        Weak<EventDispatcher> source;
        /// The distance between the fingers over that of the step before.
        Callback<void(double ratio)> onPinch;
        Callback<void(QPointF pan)> onTransform;
        /// A second finger has joined one that was moving.
        Callback<void()> onDuoStart;
        /// After each lift that leaves fewer than two fingers.
        Callback<void()> onDuoEnd;
        Callback<void(bool transformed)> allTouchPointsUp;
        bool useTouchEventCapture = false;
        bool stopPropagationOfEvents = true;
        int listenerPriority = 0;
    };

    explicit ZdPinch(Options options) : _options(std::move(options)) {}

    void activateListeners(bool state) override;
    void destroy() override { activateListeners(false); }

private:
    void touchBegan(TouchEvent& event);
    void touchMoved(TouchEvent& event);
    void touchEnded(TouchEvent& event);
    void consume(TouchEvent& event) const;

    Options _options;
    TouchPoints _touches;
    bool _movedAlone = false;
    bool _transformed = false;
};

} // namespace vistrel
