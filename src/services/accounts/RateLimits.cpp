/*
 * Keeps two kinds of limit by key: time-stamped events in a sliding window, and a count of
 * requests under way. The methods count, add and take read the clock while they hold the mutex, so
 * the times of a key stay ordered from oldest to newest, which the trimming at the front relies
 * on.
 */
#include "services/accounts/RateLimits.h"

#include <algorithm>

namespace vistrel::services {

std::string sourceOf(const Request& request)
{
    return request.source;
}

// Call it with _mutex held, and use the returned reference under that same lock only, since a
// later sweep may erase the entry.
std::deque<RateCounter::Clock::time_point>& RateCounter::eventsOf(const std::string& key, Clock::time_point now)
{
    // Forgetting the keys whose window has passed keeps a flood of sources from growing the map for good.
    if (now - _lastSweep > _window) {
        std::erase_if(_events,
                      [&](const auto& entry) { return entry.second.empty() || now - entry.second.back() > _window; });
        _lastSweep = now;
    }
    auto& events = _events[key];
    while (!events.empty() && now - events.front() > _window)
        events.pop_front();
    return events;
}

std::size_t RateCounter::count(const std::string& key)
{
    const std::lock_guard lock(_mutex);
    return eventsOf(key, Clock::now()).size();
}

void RateCounter::add(const std::string& key, std::size_t events)
{
    const std::lock_guard lock(_mutex);
    const auto now = Clock::now();
    auto& list = eventsOf(key, now);
    list.insert(list.end(), events, now);
}

bool RateCounter::take(const std::string& key, std::size_t limit, std::size_t events)
{
    const std::lock_guard lock(_mutex);
    const auto now = Clock::now();
    auto& list = eventsOf(key, now);
    // All or nothing: with 4 events in the window, a limit of 5 and 2 more asked for, 6 is past
    // the limit and neither is recorded.
    if (list.size() + events > limit)
        return false;
    list.insert(list.end(), events, now);
    return true;
}

InFlight::Pass::~Pass()
{
    // A pass that was moved from has no owner, so its place is given back once, by the pass it was
    // moved to.
    if (!_owner)
        return;
    const std::lock_guard lock(_owner->_mutex);
    if (const auto found = _owner->_counts.find(_key); found != _owner->_counts.end() && --found->second == 0)
        _owner->_counts.erase(found);
}

InFlight::Pass InFlight::enter(const std::string& key, std::size_t limit)
{
    const std::lock_guard lock(_mutex);
    auto& count = _counts[key];
    if (count >= limit) {
        // With a limit of 0 the lookup above has just created this entry, and no pass would exist
        // to remove it.
        if (count == 0)
            _counts.erase(key);
        throw Refusal(429, "Too many requests at once; try again in a moment.");
    }
    ++count;
    return {*this, key};
}

} // namespace vistrel::services
