#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;

/// Drags the handle of a media bar along its track, and keeps that press and its release from everything else.
class HandleDrag final : public EventDispatcher {
public:
    struct Options {
        Ref<Sprite> handle;
        /// Where the handle's position may be, asked at every press.
        Callback<QRectF()> track;
        Callback<void()> onFrame;
        Callback<void()> onRelease;
    };

    /// Stops an event and cancels its default.
    static void swallow(Event& event);
    /// Lets no press on that object reach what lies around it.
    static void keepPresses(EventDispatcher& object);

    explicit HandleDrag(const Options& options);

    bool dragging() const { return bool(_stage); }
    void destroy() override;

private:
    void pressed(Event& event);
    void released(Event& event);
    void end();

    Options _options;
    Weak<Stage> _stage;
};

} // namespace vistrel
