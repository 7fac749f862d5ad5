#pragma once

#include <QString>

namespace vistrel {

/// A time of day, to the minute. Angles are degrees clockwise from twelve o'clock, from 0 up to 360.
class ClockTime {
public:
    static constexpr int MINUTES_PER_DAY = 24 * 60;

    /// Wraps round midnight either way.
    explicit ClockTime(int minutesOfDay = 0);
    ClockTime(int hours, int minutes) : ClockTime(hours * 60 + minutes) {}
    /// From the hour on the dial, 0 to 11.
    static ClockTime onDial(int hours, int minutes, bool afternoon);

    /// Any hour, with minutes in steps of 1, 5, 10, 15 or 30.
    static ClockTime random(int step);
    /// From 6:00 on.
    static ClockTime randomTrainTime();
    /// In the hour of that time or the next, and before midnight.
    static ClockTime randomDepartureNear(ClockTime now);

    int minutesOfDay() const { return _minutes; }
    int hours() const { return _minutes / 60; }
    int dialHours() const { return hours() % 12; }
    int minutes() const { return _minutes % 60; }
    bool afternoon() const { return hours() >= 12; }
    /// Such as "07:05". With 12 hours, noon and midnight are "00".
    QString digits(bool twelveHours) const;

    ClockTime plus(int minutes) const { return ClockTime(_minutes + minutes); }
    /// Forwards, through midnight if need be.
    int minutesUntil(ClockTime later) const { return later.plus(-_minutes).minutesOfDay(); }

    double minuteHandAngle() const { return minutes() * 6; }
    double hourHandAngle() const { return dialHours() * 30 + minutes() / 2.0; }
    /// The hour goes along when the hand passes twelve.
    ClockTime withMinuteHandAt(int angle) const;
    /// Gives even minutes, and moves at most one hour towards the hand.
    ClockTime withHourHandAt(int angle) const;

    bool operator==(const ClockTime&) const = default;

private:
    int _minutes;
};

/// From 0 to `highest`; the two ends come half as often as the others.
int randomUpTo(int highest);

} // namespace vistrel
