#pragma once

#include "services/http/LoopConnection.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vistrel::services {

/// The share of the services that each source may take: its requests being answered or waiting for a thread, each
/// holding one of its turns, the requests that wait in order for one, and the bytes of its bodies that the loop holds
/// on their way. The services' own computer is not bounded.
class Turns {
public:
    /// Turns of one source; 128 unless set. Before the server runs.
    void bound(std::size_t perSource) { _perSource = perSource; }
    std::size_t perSource() const { return _perSource; }

    /// Counts that much more of the source's bodies on their way; false past its bound, and then nothing is counted.
    bool takeAhead(const std::string& source, std::size_t count);
    void giveAhead(const std::string& source, std::size_t count);

    enum class Turn : std::uint8_t { Taken, Queued, Refused };

    /// A request of a source whose turns are all taken waits behind those that came before it, as many as the source
    /// has turns; past them it is refused.
    Turn take(const std::string& source, const std::shared_ptr<LoopConnection>& waiting);
    /// The first request waiting for a turn of its source takes one once there is one.
    bool takeQueued(const std::string& source, LoopConnection* waiting);
    void leaveQueue(const std::string& source, LoopConnection* waiting);
    void give(const std::string& source);

    /// A reply that the loop sends for a source holds one of the source's turns until its client has taken it.
    void noteSender(const std::shared_ptr<LoopConnection>& waiting, const std::string& source);
    /// The reply that the loop sent is done: its turn is given back, unless it gave it to another request of its
    /// source meanwhile.
    void replySent(const std::string& source, LoopConnection* sender);

private:
    using Queues = std::map<std::string, std::deque<std::weak_ptr<LoopConnection>>>;

    /// A turn not taken, or one that a stalled reply yields. Under the mutex.
    bool takeFreeLocked(const std::string& source);
    /// The source's queue with a living request first, or none: one whose wait ended unawares is passed over. Under
    /// the mutex.
    Queues::iterator firstQueued(const std::string& source);
    void giveLocked(const std::string& source);
    /// With all of a source's turns taken, the reply that the loop sends for it whose client has gone longest without
    /// taking a chunk of it yields its turn to the new request, once that client has taken less than a chunk for a
    /// while: a client behind the school's address that reads not at all, or a trickle, never shuts out the others
    /// there. The reply goes on without a turn, since the loop sends it and it holds no thread, so a class on a poor
    /// line keeps its downloads; a source has as many such replies as it has turns, and past them the one of them
    /// whose client has gone longest without taking a chunk ends. Under the mutex.
    bool takeFromStalledReader(const std::string& source);

    std::size_t _perSource = 128;
    std::mutex _mutex;
    std::map<std::string, std::size_t> _turns;
    /// Bytes that the loop holds of each source's bodies on their way.
    std::map<std::string, std::size_t> _ahead;
    /// The replies that the loop sends for each source.
    std::map<std::string, std::vector<std::weak_ptr<LoopConnection>>> _senders;
    /// The requests of each source that wait for a turn, in the order they came.
    Queues _queued;
};

} // namespace vistrel::services
