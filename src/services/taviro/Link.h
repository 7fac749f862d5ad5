#pragma once

#include "services/http/Server.h"

#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace vistrel::services::taviro {

class Broker;
class Link;

/// The classroom's WebSocket links, served for the broker on the server's event loop: a link costs no thread, however
/// long the lesson. Links that stay short of a group are bounded per source and closed after a while, and past a total
/// far above a school's needs the one of them that has waited longest gives way to a newcomer.
class Links {
public:
    struct Bounds {
        /// All links at once. Past it the link that has waited longest for a group, one that has said no HELLO long
        /// after it opened first, gives way to the newcomer, which is refused only when every link is in a group or a
        /// teacher's.
        std::size_t maxLinks = 20'000;
        /// Links of one source that are not yet in a group (nor a teacher's): far above a school's pupils on the
        /// pupils' page at once behind its one address. Past it the one that has waited longest gives way to the
        /// newcomer. The services' own computer is bounded alike: behind a plain tunnel every pupil comes from it.
        std::size_t waitingPerSource = 2000;
        /// Of the links that give way past those bounds, one that has said no HELLO this long after it opened goes
        /// first: an honest client says it as its link opens, so a link that has only just opened is no stranger's.
        std::chrono::milliseconds silentAfter{2000};
        /// A link says HELLO within this, and a pupil's link joins a group within the next.
        std::chrono::seconds helloWithin{10};
        std::chrono::seconds groupWithin{60};
        /// What may wait for a client that does not read, in bytes and in messages. A pupil's device is held to a few
        /// of the board's largest screens, of which the oldest give way to later ones; a board to more of its own
        /// (its pupils' words are the broker's to bound). Past it a link whose waiting messages may not give way is
        /// closed: its client comes back for what it missed, and the services keep their memory.
        struct Queue {
            std::size_t bytes;
            std::size_t messages;
        };
        Queue pupilQueue{.bytes = std::size_t{24} * 1024 * 1024, .messages = 1000};
        Queue teacherQueue{.bytes = std::size_t{64} * 1024 * 1024, .messages = 20'000};
        /// What one pupil may have waiting toward her board: past it, or once her word finds her board's words past
        /// the broker's bound, her link reads no more of what she sends until the board has taken it. A pupil who
        /// floods her board is slowed so, and the board, which is never closed for its pupils' words, keeps its class.
        /// Twice a pupil's largest message, so that an honest pupil's answers pass at once.
        std::size_t pupilShare = std::size_t{8} * 1024 * 1024;
        /// A client that takes no byte of what is being sent to it for this long does not read at all, and is closed;
        /// one on a slow network that takes a long message a little at a time keeps its link.
        std::chrono::seconds stallAfter{60};
        /// Gives back to the system what the allocator kept of long messages.
        std::function<void()> giveBack;
    };

    explicit Links(Broker& broker, Bounds bounds);
    explicit Links(Broker& broker) : Links(broker, Bounds()) {}
    ~Links();
    Links(const Links&) = delete;

    /// The server's upgrader: answers a WebSocket upgrade of GET / and serves the link on the loop until it closes.
    /// Returns false for any other request.
    bool take(const Upgrade& request, boost::asio::io_context& loop, std::function<void()> ended);
    /// Says goodbye to every link, as the server stops; they end a moment later.
    void closeAll();
    /// Ends every link at once, once the loop has stopped, before the server goes.
    void endAll();
    std::size_t count();

private:
    friend class Link;
    void forget(Link& link);
    /// The links now open, taken under the lock so that each can be told something outside it.
    std::vector<std::shared_ptr<Link>> open();
    /// A long message was read.
    void read();
    /// Gives memory back if a flood of long messages ended within a second of the last time.
    void giveBackIfDue();
    /// Gives memory back unless it did so within the last second; true if it did.
    bool giveBackNow();

    Broker& _broker;
    const Bounds _bounds;
    std::mutex _mutex;
    std::map<Link*, std::shared_ptr<Link>> _links;
    /// The same links by their sources, so that a newcomer is judged by its own source's links alone.
    std::map<std::string, std::set<Link*>, std::less<>> _bySource;
    /// The links in the order they came, under the lock: of those that have said no HELLO yet, and of those that wait
    /// for a group. Those that came past that stage, or went, are let go of as they come to the front.
    std::deque<std::weak_ptr<Link>> _silentArrivals;
    std::deque<std::weak_ptr<Link>> _waitingArrivals;
    void noteArrival(const std::shared_ptr<Link>& link);
    /// Past all links together: the one that has waited longest for a group, one silent past its grace first, chosen
    /// to give way, or none.
    std::shared_ptr<Link> longestWaiting();
    /// Once the links were told to close, under the lock: a handshake that the server passed on as the stop began is
    /// closed as they were.
    bool _closingAll = false;
    /// Once the links are ended, a pupil who waited for her board is not woken on the loop any more.
    std::atomic<bool> _ending = false;
    /// Long messages being read, and when the allocator last gave memory back, in steady nanoseconds.
    std::atomic<std::size_t> _reading = 0;
    std::atomic<std::int64_t> _trimmed = 0;
    /// A flood ended too soon after the last time: memory goes back a second after it.
    std::atomic<bool> _trimDue = false;
    /// Where large messages are read, one at a time for each link. Last, so that it ends first.
    boost::asio::thread_pool _work{2};
};

} // namespace vistrel::services::taviro
