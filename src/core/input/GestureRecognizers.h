#pragma once

#include "core/input/TouchPoints.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

enum class GesturePhase { Began, Changed };

/// Reports how fingers on an event source drag sideways: the horizontal offset, in stage pixels, since the step
/// before. With `maxTouches` 1 a second finger ends the pan until all are lifted.
class ZdPanRecognizer final : public virtual IActivateListeners {
public:
    struct Options {
        Weak<EventDispatcher> source;
        Callback<void(GesturePhase phase, double offsetX, QPointF stagePoint)> onPan;
        int maxTouches = 1;
    };

    explicit ZdPanRecognizer(Options options) : _options(std::move(options)) {}

    void activateListeners(bool state) override;
    void destroy() override { activateListeners(false); }

private:
    void touchBegan(TouchEvent& event);
    void touchMoved(TouchEvent& event);
    void touchEnded(TouchEvent& event);

    Options _options;
    TouchPoints _touches;
    bool _began = false;
    bool _tooMany = false;
};

/// Reports how two fingers on an event source spread sideways: the ratio of their horizontal distance to that of the
/// step before, above 1 while they spread.
class ZdPinchRecognizer final : public virtual IActivateListeners {
public:
    struct Options {
        Weak<EventDispatcher> source;
        Callback<void(GesturePhase phase, double scaleX, QPointF stageCentre)> onPinch;
    };

    explicit ZdPinchRecognizer(Options options) : _options(std::move(options)) {}

    void activateListeners(bool state) override;
    void destroy() override { activateListeners(false); }

private:
    void touchBegan(TouchEvent& event);
    void touchMoved(TouchEvent& event);
    void touchEnded(TouchEvent& event);

    Options _options;
    TouchPoints _touches;
    bool _began = false;
};

} // namespace vistrel
