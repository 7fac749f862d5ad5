/*
 * Gives out wall time, elapsed milliseconds and random numbers from state that the whole program
 * shares. Once manual time is on, only advance() moves it.
 */
#include "platform/time/Clock.h"

#include <random>

namespace vistrel {

namespace {

const auto programStart = std::chrono::steady_clock::now();
std::optional<std::int64_t> manualMillis;
QDateTime manualEpoch;

std::mt19937_64& generator()
{
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

} // namespace

std::int64_t Clock::millis()
{
    return manualMillis ? *manualMillis : (std::chrono::steady_clock::now() - programStart) / 1ms;
}

QDateTime Clock::now()
{
    return manualMillis ? manualEpoch.addMSecs(*manualMillis) : QDateTime::currentDateTime();
}

void Clock::useManualTime(const QDateTime& now)
{
    manualMillis = manualMillis.value_or(0);
    // Shifted back by what has already been advanced, so that now() gives exactly the time set:
    // with 500 ms advanced and 12:00:00.000 asked for, the epoch is 11:59:59.500.
    manualEpoch = now.addMSecs(-*manualMillis);
}

bool Clock::isManual()
{
    return manualMillis.has_value();
}

void Clock::advance(std::int64_t milliseconds)
{
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): advancing a clock that is not set by hand throws
    manualMillis.value() += milliseconds;
}

double Random::next()
{
    // 53 bits are what a double holds exactly, so the largest result stays just below 1.
    return double(generator()() >> 11) * 0x1p-53;
}

int Random::between(int low, int high)
{
    return high <= low ? low : int(low + std::floor(next() * (double(high) - low + 1)));
}

void Random::seed(std::uint64_t seed)
{
    generator().seed(seed);
}

} // namespace vistrel
