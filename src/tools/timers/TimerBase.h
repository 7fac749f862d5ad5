#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/events/EventDispatcher.h"

#include <QJsonObject>

namespace vistrel {

/// Counts a span of milliseconds down to zero, or up to its end, and reports in frames. It follows the clock whatever
/// the frame rate, and time that passes while it is stopped or switched off does not count.
class TimerBase final : public EventDispatcher, public virtual IActivateListeners {
public:
    enum class Direction { Up, Down };
    /// The percentage is the whole share of the span that is used up.
    using Tick = Callback<void(int milliseconds, int percentage)>;

    /// Each of the periods reports at most once a frame, and catches up in later ones.
    struct Options {
        Tick onTick, onSecond, onMinute, onHour;
        /// After every custom period, and at the end.
        Tick onCustomTick;
        /// Comes before the last ticks.
        Callback<void()> onFinish;
    };

    explicit TimerBase(const Options& options) : _options(options) {}

    /// Takes a new span and rewinds.
    void setSpan(int milliseconds, Direction direction = Direction::Down);
    void setCustomPeriod(int milliseconds) { _customPeriod = milliseconds; }
    void rewind();
    void startCounting();
    void stopCounting();
    bool isCounting() const { return _counting; }
    int currentTime() const { return _current; }
    int percentage() const;

    QJsonObject saveState() const;
    /// Keeps what the state does not mention. A restored count goes on once the timer is switched on.
    void loadState(const QJsonObject& state);

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void tick();
    void advance();
    void accumulate(int& gathered, int period, const Tick& callback, bool force = false);

    Options _options;
    Direction _direction = Direction::Down;
    bool _counting = false;
    int _span = 0;
    int _current = 0;
    int _customPeriod = 0;
    std::int64_t _lastReading = 0;
    int _elapsed = 0;
    int _towardsSecond = 0, _towardsMinute = 0, _towardsHour = 0, _towardsCustom = 0;
};

} // namespace vistrel
