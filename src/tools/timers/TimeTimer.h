#pragma once

#include "tools/timers/TimerTool.h"

namespace vistrel {

class MouseEvent;
class TimerSetup;

/// A one-hour dial: the user drags the hand to the time, and a wedge shrinks towards twelve as that runs out.
class TimeTimerDocClass_507 final : public TimerTool {
public:
    TimeTimerDocClass_507();

    /// The time that a pointer there sets, seen from the dial's centre: whole half minutes, and never 0.
    static int secondsAt(QPointF point);

    QString saveState() override;
    void activateListeners(bool state) override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    Ref<ZdButton> addCenterButton(const char* icon, const Callback<void()>& onClick);
    void handPressed(MouseEvent& event);
    void setRunning(bool running);
    void setTimeLeft(int seconds);
    void ticked(int milliseconds, int percentage);
    void finished();

    Ref<Sprite> _dial, _hand;
    Ref<TimerSetup> _display;
    Ref<ZdButton> _start, _pause;
    /// What was left at the last drag or pause.
    int _timeSet = 0;
    int _timeLeft = 0;
};

} // namespace vistrel
