#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class HandleDrag;
class MouseEvent;
class TextField;
class ZdProgressBar;

/// Shows elapsed and total time, in milliseconds, and lets the user pick a position on the bar or with its marker.
class ZdSeekBar final : public Sprite {
public:
    explicit ZdSeekBar(double barWidth = 200, double barHeight = 27);
    ~ZdSeekBar() override;

    void initialize(double totalTime) { update(0, totalTime); }
    void update(double currentTime, double totalTime);
    void setDimensions(double barWidth, double barHeight);

    double currentTime() const { return _totalTime * progress(); }
    void setCurrentTime(double time) { update(qBound(0.0, time, _totalTime), _totalTime); }
    double totalTime() const { return _totalTime; }
    void setTotalTime(double time) { update(currentTime(), time); }
    /// From 0 to 1.
    double progress() const;
    void setProgress(double progress) { setCurrentTime(_totalTime * progress); }

    void destroy() override;

    /// On a release on the bar, and at the end of a drag of the marker.
    Callback<void(double share)> onClickCallback;
    /// In every frame of such a drag.
    Callback<void()> onDragCallback;

private:
    void placeMarker();
    void choose(double x);
    void barReleased(MouseEvent& event);

    Ref<ZdProgressBar> _bar;
    Ref<TextField> _time;
    /// Its origin is at its middle.
    Ref<Sprite> _marker;
    Ref<HandleDrag> _drag;
    double _barWidth = 0;
    double _totalTime = 0;
};

} // namespace vistrel
