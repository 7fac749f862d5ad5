#pragma once

#include "services/http/Router.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace vistrel::services {

/// Where a request comes from, as far as limits go: one computer, or one school's proxy.
std::string sourceOf(const Request& request);

/// Counts events for each key over a sliding window, such as wrong codes from one source in a minute. Any thread may
/// call it; keys whose events have all passed are forgotten.
class RateCounter {
public:
    explicit RateCounter(std::chrono::steady_clock::duration window) : _window(window) {}

    /// How many events the key had within the window.
    std::size_t count(const std::string& key);
    void add(const std::string& key, std::size_t events = 1);
    /// Adds the events unless that would take the key past the limit; true when they were added.
    bool take(const std::string& key, std::size_t limit, std::size_t events = 1);

private:
    using Clock = std::chrono::steady_clock;
    std::deque<Clock::time_point>& eventsOf(const std::string& key, Clock::time_point now);

    const Clock::duration _window;
    std::mutex _mutex;
    std::map<std::string, std::deque<Clock::time_point>, std::less<>> _events;
    Clock::time_point _lastSweep;
};

/// Bounds how many requests of one key are under way at once. A pass holds a place until it ends.
class InFlight {
public:
    class Pass {
    public:
        Pass(InFlight& owner, std::string key) : _owner(&owner), _key(std::move(key)) {}
        Pass(Pass&& other) noexcept : _owner(std::exchange(other._owner, nullptr)), _key(std::move(other._key)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;
        ~Pass();

    private:
        InFlight* _owner;
        std::string _key;
    };

    /// Throws a Refusal with 429 when the key has as many under way as the limit.
    Pass enter(const std::string& key, std::size_t limit);

private:
    std::mutex _mutex;
    std::map<std::string, std::size_t, std::less<>> _counts;
};

} // namespace vistrel::services
