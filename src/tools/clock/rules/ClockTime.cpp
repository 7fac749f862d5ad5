/*
 * Does the arithmetic of times as minutes since midnight, with random draws and the dragging of
 * hands. Results pass through the wrapping constructor, so hours may run past either end of the
 * day.
 */
#include "tools/clock/rules/ClockTime.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

namespace vistrel {

int randomUpTo(int highest)
{
    return int(roundHalfUp(Random::next() * highest));
}

// In C++ the remainder of a negative number is negative, hence the second round: -30 becomes 1410,
// which is 23:30.
ClockTime::ClockTime(int minutesOfDay) : _minutes((minutesOfDay % MINUTES_PER_DAY + MINUTES_PER_DAY) % MINUTES_PER_DAY)
{}

ClockTime ClockTime::onDial(int hours, int minutes, bool afternoon)
{
    return {std::clamp(hours, 0, 11) + (afternoon ? 12 : 0), std::clamp(minutes, 0, 59)};
}

ClockTime ClockTime::random(int step)
{
    const int hours = randomUpTo(23);
    // With step 15 the draw is 0 to 3, giving 0, 15, 30 or 45.
    return {hours, step * randomUpTo(60 / step - 1)};
}

ClockTime ClockTime::randomTrainTime()
{
    const int minutes = randomUpTo(59);
    return {6 + randomUpTo(17), minutes};
}

ClockTime ClockTime::randomDepartureNear(ClockTime now)
{
    const int minutes = randomUpTo(59);
    return {std::min(now.hours() + randomUpTo(1), 23), minutes};
}

QString ClockTime::digits(bool twelveHours) const
{
    return QString::asprintf("%02d:%02d", twelveHours ? dialHours() : hours(), minutes());
}

ClockTime ClockTime::withMinuteHandAt(int angle) const
{
    // More than half a turn means the hand passed twelve: from 10:58 (348 degrees) to 6 degrees is
    // -342, giving 11:01.
    const double turn = angle - minuteHandAngle();
    return {hours() + (turn < -180 ? 1 : turn > 180 ? -1 : 0), angle / 6};
}

ClockTime ClockTime::withHourHandAt(int angle) const
{
    // The shorter way round, so that passing twelve changes the half of the day.
    const int sectorsAhead = (angle / 30 - dialHours() + 12) % 12;
    // A degree is two minutes: 11:40 with the hand at 5 degrees gives 12:10.
    return {hours() + (sectorsAhead == 0 ? 0 : sectorsAhead <= 6 ? 1 : -1), angle % 30 * 2};
}

} // namespace vistrel
