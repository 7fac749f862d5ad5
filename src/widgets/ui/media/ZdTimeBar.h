#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Shape;
class ZdLabelSizeColor;

/// A count-down for games: a bar that shrinks by the clock, with the remaining time behind it. Times are milliseconds.
class ZdTimeBar final : public Sprite, public virtual IActivateListeners {
public:
    struct Options {
        double width = 705;
        Callback<void()> onFinished;
        bool showTime = true;
        /// Redraws after whole seconds only.
        bool updatePerSecond = false;
    };

    explicit ZdTimeBar(const Options& options);
    ~ZdTimeBar() override;

    /// Sets the total and empties the bar; updateTimebar() shows it.
    void setTime(int total);
    void updateTimebar();

    /// With that much already elapsed. If that is the total or more, the callback runs at once.
    void startTimer(int elapsed = 0);
    void stopTimer(bool reset = false);
    void pauseTimer() { stopTimer(); }
    void continueTimer();
    bool active() const { return _active; }

    int timeElapsed() const { return int(_elapsed); }
    /// Stops counting, and redraws nothing.
    void setTimeElapsed(int elapsed);
    /// One plain label in place of the digit boxes.
    void setBoxLess(bool boxLess);

    void activateListeners(bool) override {}
    void destroy() override;

private:
    void setActive(bool active);
    void tick();
    void drawRemaining(double share);
    void writeTime(std::int64_t remaining);

    Options _options;
    Ref<Shape> _bar;
    std::vector<Ref<ZdLabelSizeColor>> _digits, _colons;
    Ref<ZdLabelSizeColor> _plainLabel;
    /// What the labels say, so that they are written only when it changes.
    QStringList _shownParts;
    std::int64_t _total = 0, _elapsed = 0, _startTime = 0, _lastWholeSecond = 0;
    bool _active = false;
    bool _boxLess = false;
};

} // namespace vistrel
