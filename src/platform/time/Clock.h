#pragma once

#include <QDateTime>

#include <chrono>
#include <cstdint>

namespace vistrel {

using namespace std::chrono_literals;

/// A length of time; `0.5s` and `30ms` both convert to it.
using Duration = std::chrono::duration<double, std::milli>;

/// The program's only source of time, so that tests can set it.
class Clock {
public:
    /// Milliseconds since the program started.
    static std::int64_t millis();
    /// The local date and time of day.
    static QDateTime now();

    /// From now on time passes only through advance(), starting at that wall time.
    static void useManualTime(const QDateTime& now);
    static bool isManual();
    /// Moves the manual clock without running anything, as if work had taken that long.
    static void advance(std::int64_t milliseconds);
};

/// The program's only source of chance, so that tests can seed it. Not for secrets.
class Random {
public:
    /// Uniform in [0, 1).
    static double next();
    /// Uniform over low to high, both included.
    static int between(int low, int high);
    static void seed(std::uint64_t seed);
};

} // namespace vistrel
