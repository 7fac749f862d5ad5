#pragma once

#include "platform/display/Sprite.h"

namespace vistrel::timeline {

/// The grip under the timeline: its middle moves it, its two ends widen or narrow it about its centre. Its scale is
/// its width in percent of the track, from 20 to 100.
class Handle final : public Sprite {
public:
    static constexpr double MIN_SCALE = 20;
    static constexpr double END_ZONE = 50;

    Handle(double maxWidth, Callback<void()> onChange);

    double percent() const { return (_scale - MIN_SCALE) / 0.8; }
    void setPercent(double percent);
    double backWidth() const { return _scale * _maxWidth / 100; }
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void frame(Event&);
    void released(MouseEvent&);
    void draw();

    double _maxWidth;
    Callback<void()> _onChange;
    double _scale = 100;
    int _dragMode = 0;
    double _lastX = 0;
};

/// The pan and zoom control under the timeline. scalePercent is the share of the way from the narrowest view to the
/// whole timeline, scrollPercent the share of the way to the last possible start; setting either raises nothing, the
/// user's drags and processZoom() raise the change.
class TimelineScrollbar final : public Sprite {
public:
    static constexpr double HEIGHT = 27;
    static constexpr Rgb TRACK_COLOR = 0xD3E0EF;

    TimelineScrollbar(double width, Callback<void()> onChange);

    double scrollPercent() const { return _scrollPercent; }
    void setScrollPercent(double percent);
    double scalePercent() const { return _handle->percent(); }
    void setScalePercent(double percent);
    /// Multiplies the zoom, keeps the position's share and reports the change.
    void processZoom(double factor);
    Ref<Handle> handle() const { return _handle; }
    void destroy() override;

private:
    void handleChanged();
    double readBack() const;

    double _maxWidth;
    Callback<void()> _onChange;
    Ref<Handle> _handle;
    double _scrollPercent = 0;
};

} // namespace vistrel::timeline
