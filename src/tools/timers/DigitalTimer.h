#pragma once

#include "tools/timers/TimerTool.h"

namespace vistrel {

class TimerSetup;

/// Counts down in large digits whose colons blink. It stands still while it is off its page, and a saved count goes on
/// when the document is opened.
class DigitalTimerDocClass_419 final : public TimerTool {
public:
    DigitalTimerDocClass_419();

    QString saveState() override;
    void activateListeners(bool state) override { _timer->activateListeners(state); }

private:
    /// Saved by number.
    enum class Phase { NotStarted, Started, Paused };

    void appInit() override;
    void setLoadedData(const Xml& state) override;

    void start();
    void reset();
    void settings();
    void ticked(int milliseconds, int percentage);
    void blink();
    void finished();
    void enter(Phase phase);
    void showSetup(bool shown);

    Ref<TimerSetup> _setup, _display;
    Ref<ZdButton> _start, _pause, _resume, _reset, _settings;
    Phase _phase = Phase::NotStarted;
};

} // namespace vistrel
