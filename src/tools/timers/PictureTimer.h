#pragma once

#include "tools/timers/TimerTool.h"

namespace vistrel {

class TimerSetup;

/// How a picture shows the passing of time.
struct TimerPicture {
    const char* symbol;
    /// How often it is redrawn in a whole count.
    int steps;
    /// The share runs from 0 to 1.
    void (*draw)(Sprite& picture, double share, bool running);
};

extern const TimerPicture HOURGLASS, ROUND_DIAL;

/// A timer that is set in digits and then shows a picture. It counts on in the trash can, where its gong waits for
/// its return. Only the set time is saved.
class PictureTimer : public TimerTool {
public:
    explicit PictureTimer(const TimerPicture& look);

    QString saveState() override;
    void activateListeners(bool state) override;
    void closeTool() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    void start();
    void reset();
    void showSetup(bool shown);
    void setRunning(bool running);
    void progressed(int milliseconds, int percentage);

    const TimerPicture& _look;
    Ref<TimerSetup> _setup;
    Ref<Sprite> _picture;
    Ref<ZdButton> _start, _resume, _pause, _reset, _settings;
    int _percentage = 0;
    bool _sleeping = false;
    bool _gongOwed = false;
};

struct TimerRoundDocClass_420 final : PictureTimer {
    TimerRoundDocClass_420() : PictureTimer(ROUND_DIAL) {}
};

struct HourglassTimerDocClass_421 final : PictureTimer {
    HourglassTimerDocClass_421() : PictureTimer(HOURGLASS) {}
};

} // namespace vistrel
