/*
 * Counts down by one when a poll sees that the wall clock's second has changed, so the ticker's
 * own drift does not add up. startTimer() fixes the whole against which the passed share is
 * measured; poll() then updates the count, reports it by event and redraws the digits. The spinner
 * buttons and setNewTime() change the same _seconds.
 */
#include "toolFramework/timers/digitalTimer.h"

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

#include <QDateTime>

namespace vistrel {

namespace {

// The clock has a single digit for the hours.
constexpr int MAX_HOURS = 9;

struct Digit {
    const char* field;
    const char* spinner;
    int seconds;
};

// Largest unit first, because redraw() hands the remainder down the table: 3725 shows as 1, 0, 2,
// 0, 5.
constexpr Digit DIGITS[]{{"uren2", "d2", 3600},
                         {"minuten1", "d3", 600},
                         {"minuten2", "d4", 60},
                         {"seconden1", "d5", 10},
                         {"seconden2", "d6", 1}};

} // namespace

digitalTimer::digitalTimer(const Ref<Sprite>& clip) : _clip(addChild(clip))
{
    _ticker->addEventListener(TimerEvent::TIMER, {this, &digitalTimer::poll});
    for (const Digit& digit : DIGITS) {
        for (const auto& [suffix, step] : {std::pair{"plus", digit.seconds}, {"min", -digit.seconds}}) {
            const auto press = [this, step](MouseEvent& event) {
                event.stopPropagation();
                addToTime(step);
            };
            _spinners.push_back(clip->find(QString(digit.spinner) + suffix));
            _spinners.back()->addEventListener(MouseEvent::MOUSE_DOWN, {this, press});
        }
    }
}

void digitalTimer::startTimer()
{
    // With 0 left the passed share is 1, and the first poll ends the count.
    _startTime = _seconds;
    _wallSecond = Clock::now().time().second();
    _paused = false;
    setPolling(true);
}

void digitalTimer::togglePause()
{
    _paused = !_paused;
    setPolling(!_paused);
}

void digitalTimer::stopTimer()
{
    _paused = false;
    setPolling(false);
    setSeconds(0);
    for (const char* divider : {"divider1", "divider2"})
        _clip->find(divider)->setAlpha(1);
}

void digitalTimer::backToBegin()
{
    _ticker->stop();
    _wallSecond = Clock::now().time().second();
    setSeconds(_startTime);
}

void digitalTimer::setNewTime(int hours, int minutes, int seconds)
{
    setSeconds(std::min(hours, MAX_HOURS) * 3600 + minutes * 60 + seconds);
}

void digitalTimer::addToTime(int seconds)
{
    // QTime wraps at midnight, so one second less than 0 is 23:59:59, which setNewTime() caps to
    // 9:59:59.
    const QTime time = QTime(0, 0).addSecs(_seconds).addSecs(seconds);
    setNewTime(time.hour(), time.minute(), time.second());
}

void digitalTimer::setSeconds(int seconds)
{
    _exactTime = _seconds = seconds;
    redraw();
}

void digitalTimer::setPolling(bool on)
{
    on ? _ticker->start() : _ticker->stop();
    for (const auto& spinner : _spinners)
        spinner->setVisible(!on);
}

void digitalTimer::poll()
{
    const QTime now = Clock::now().time();
    const bool secondPassed = std::exchange(_wallSecond, now.second()) != now.second();
    // Between changes of the second only _exactTime moves: with 10 left and the clock at 400 ms it
    // is 9.6, while _seconds stays 10.
    _exactTime = secondPassed ? --_seconds : _seconds - now.msec() / 1000.0;
    if (_seconds <= 0) {
        // Comes before the event, so listeners already find the timer stopped at 0.
        stopTimer();
        dispatchEvent(digitalTimerEvent(digitalTimerEvent::Type::Stopped, 0, 1));
    } else if (secondPassed || updateOnEveryTick) {
        dispatchEvent(digitalTimerEvent(digitalTimerEvent::Type::Running, _seconds, getCurrentPassedPercentage()));
    }
    redraw();
}

void digitalTimer::redraw()
{
    int rest = _seconds;
    for (const Digit& digit : DIGITS) {
        _clip->find<TextField>(digit.field)->setText(QString::number(rest / digit.seconds));
        rest %= digit.seconds;
    }
}

} // namespace vistrel
