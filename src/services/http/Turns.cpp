#include "services/http/Turns.h"

#include "services/http/Held.h"
#include "services/http/Source.h"

#include <boost/asio/post.hpp>

namespace vistrel::services {
namespace {

/// Of a source's bodies that the loop is still reading, what it may hold: a source whose clients send slowly fills no
/// more than this of the budget for bodies in flight, and so never refuses the bodies of the others.
constexpr std::size_t maxAheadPerSource = std::size_t{256} * 1024 * 1024;
/// A reply that the loop sends gives its turn to a newcomer of its source only once its client has taken less than 64
/// KiB of it for this long (32 KB a second): a client that reads steadily at any honest line's pace keeps its download,
/// and one that takes a trickle (a few KB a second through a tiny window, so that its system takes a little every
/// second) holds its turn no longer than one that takes nothing.
constexpr auto stalledReply = std::chrono::seconds(2);

} // namespace

bool Turns::takeAhead(const std::string& source, std::size_t count)
{
    if (isLoopback(source))
        return true;
    const std::lock_guard lock(_mutex);
    auto& ahead = _ahead[source];
    if (ahead + count > maxAheadPerSource) {
        if (ahead == 0)
            _ahead.erase(source);
        return false;
    }
    ahead += count;
    return true;
}

void Turns::giveAhead(const std::string& source, std::size_t count)
{
    const std::lock_guard lock(_mutex);
    giveBack(_ahead, source, count);
}

Turns::Turn Turns::take(const std::string& source, const std::shared_ptr<LoopConnection>& waiting)
{
    const std::lock_guard lock(_mutex);
    auto queue = firstQueued(source);
    if (queue == _queued.end() && takeFreeLocked(source))
        return Turn::Taken;
    if (queue == _queued.end())
        queue = _queued.try_emplace(source).first;
    if (queue->second.size() >= _perSource)
        return Turn::Refused;
    queue->second.push_back(waiting);
    return Turn::Queued;
}

bool Turns::takeQueued(const std::string& source, LoopConnection* waiting)
{
    const std::lock_guard lock(_mutex);
    const auto queue = firstQueued(source);
    if (queue == _queued.end() || queue->second.front().lock().get() != waiting || !takeFreeLocked(source))
        return false;
    queue->second.pop_front();
    if (queue->second.empty())
        _queued.erase(queue);
    return true;
}

void Turns::leaveQueue(const std::string& source, LoopConnection* waiting)
{
    const std::lock_guard lock(_mutex);
    const auto queue = _queued.find(source);
    if (queue == _queued.end())
        return;
    std::erase_if(queue->second, [waiting](const std::weak_ptr<LoopConnection>& queued) {
        const auto alive = queued.lock();
        return !alive || alive.get() == waiting;
    });
    if (queue->second.empty())
        _queued.erase(queue);
}

void Turns::give(const std::string& source)
{
    const std::lock_guard lock(_mutex);
    giveLocked(source);
}

void Turns::noteSender(const std::shared_ptr<LoopConnection>& waiting, const std::string& source)
{
    if (isLoopback(source))
        return;
    waiting->progress = std::chrono::steady_clock::now().time_since_epoch().count();
    waiting->steady = waiting->progress.load();
    const std::lock_guard lock(_mutex);
    waiting->holdsTurn = true;
    _senders[source].push_back(waiting);
}

bool Turns::takeFreeLocked(const std::string& source)
{
    if (const auto turns = _turns.find(source); turns == _turns.end() || turns->second < _perSource) {
        ++_turns[source];
        return true;
    }
    return takeFromStalledReader(source);
}

Turns::Queues::iterator Turns::firstQueued(const std::string& source)
{
    const auto queue = _queued.find(source);
    if (queue == _queued.end())
        return queue;
    while (!queue->second.empty() && queue->second.front().expired())
        queue->second.pop_front();
    if (!queue->second.empty())
        return queue;
    _queued.erase(queue);
    return _queued.end();
}

void Turns::giveLocked(const std::string& source)
{
    if (const auto found = _turns.find(source); found != _turns.end() && --found->second == 0)
        _turns.erase(found);
}

bool Turns::takeFromStalledReader(const std::string& source)
{
    const auto found = _senders.find(source);
    if (found == _senders.end())
        return false;
    std::shared_ptr<LoopConnection> slowest;
    std::shared_ptr<LoopConnection> slowestWithout;
    std::size_t without = 0;
    for (const auto& noted : found->second) {
        const auto sender = noted.lock();
        if (!sender || sender->cutOff)
            continue;
        auto& slower = sender->holdsTurn ? slowest : slowestWithout;
        without += sender->holdsTurn ? 0 : 1;
        if (!slower || sender->steady < slower->steady)
            slower = sender;
    }
    const auto stalledSince = (std::chrono::steady_clock::now() - stalledReply).time_since_epoch().count();
    if (!slowest || slowest->steady > stalledSince)
        return false;
    slowest->holdsTurn = false;
    if (without >= _perSource) {
        slowestWithout->cutOff = true;
        boost::asio::post(slowestWithout->strand, [ending = slowestWithout] {
            boost::system::error_code ignored;
            if (ending->owned)
                (void)ending->stream.socket().cancel(ignored);
        });
    }
    return true;
}
void Turns::replySent(const std::string& source, LoopConnection* sender)
{
    const std::lock_guard lock(_mutex);
    if (std::exchange(sender->holdsTurn, false))
        giveLocked(source);
    if (const auto found = _senders.find(source); found != _senders.end()) {
        std::erase_if(found->second, [sender](const std::weak_ptr<LoopConnection>& noted) {
            const auto alive = noted.lock();
            return !alive || alive.get() == sender;
        });
        if (found->second.empty())
            _senders.erase(found);
    }
}

} // namespace vistrel::services
