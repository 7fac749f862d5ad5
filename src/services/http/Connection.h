#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vistrel::services {

/// The rest of a reply that lies in a file, or in a body that the reply keeps: the event loop sends it a chunk at a
/// time as the client takes it, so that no thread waits for a slow reader and no more than a chunk is in memory.
class ReplyTail final {
public:
    /// Takes the file, which it closes; or, without one, sends from the body. A body that was built for this reply
    /// alone is `owned`: it is in memory only for it, so all of it counts as held.
    ReplyTail(int file, std::shared_ptr<const std::string> body, std::size_t offset, std::size_t length,
              std::shared_ptr<const void> keep, bool owned = false);
    ~ReplyTail();
    ReplyTail(const ReplyTail&) = delete;

    std::size_t left() const { return _left; }
    /// What a connection reads and sends of it at a time.
    std::size_t chunk() const;
    /// What it holds in memory at most while it is sent: a chunk, or all of a body that it owns.
    std::size_t holds() const;
    bool ownsBody() const { return _owned && _body; }
    /// Puts the next chunk into the buffer; false when the file can no longer be read.
    bool next(std::string& into);

private:
    int _file;
    std::shared_ptr<const std::string> _body;
    std::size_t _offset;
    std::size_t _left;
    std::shared_ptr<const void> _keep;
    bool _owned;
};

/// When the connections being answered give up reading and writing, whatever their clients do. Never, until the
/// services stop: then the requests under way have a few seconds to end, so that a stop never waits for a client.
struct Deadlines {
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> reads = Clock::time_point::max().time_since_epoch().count();
    std::atomic<Clock::rep> writes = Clock::time_point::max().time_since_epoch().count();
};

/// A client's socket while the reply to one request of it is written on a thread of the pool; the loop read the request
/// whole, and takes the socket back once the reply is written or handed to it.
class Connection final {
public:
    /// Of a reply that the client does not take at once, what may be held for the loop to send; a larger reply built
    /// in memory is handed to the loop whole, as a tail.
    static constexpr std::size_t maxUnsent = std::size_t{1} << 20;

    explicit Connection(int socket);
    Connection(const Connection&) = delete;

    /// What the client has not taken yet of the reply: a reply that the client does not read at once is held here, up
    /// to a bound, rather than holding the thread, and the event loop sends the rest.
    std::string takeUnsent() { return std::exchange(_unsent, {}); }
    /// May hold that much of a reply for the event loop to send; past it a write waits for the client, as it does
    /// without. Returns false when the budget for replies held is spent. Told whether it is all of a body that a tail
    /// owns.
    using Holder = std::function<bool(std::size_t count, bool wholeBody)>;
    void holdUnsentBy(Holder hold) { _hold = std::move(hold); }
    /// The tail's bytes are not copied: the event loop sends them after what is unsent. False when the budget for
    /// replies held cannot take a chunk of it; the caller then writes it itself.
    bool sendLater(std::shared_ptr<ReplyTail> tail);
    std::shared_ptr<ReplyTail> takeTail() { return std::exchange(_tail, {}); }
    /// What the holder gave for the reply so far.
    std::size_t held() const { return _held; }

    /// Writes end at the deadline, also while they wait.
    void giveUpBy(const Deadlines& deadlines) { _deadlines = &deadlines; }

    /// Sends all of it, or holds what the client does not take at once; false once the client is gone.
    bool write(std::string_view data);

private:
    /// Until the socket is ready to write, or for a while nothing went, or the deadline passed.
    bool waitUntilWritable() const;
    /// What a blocking send would have sent, without blocking past the deadline.
    ssize_t sendWaiting(const char* data, std::size_t size);
    bool sendUnsent();

    /// Part of it, as a blocking send would.
    ssize_t writeSome(const char* data, std::size_t size);

    int _socket;
    const Deadlines* _deadlines = nullptr;
    std::string _unsent;
    Holder _hold;
    std::size_t _held = 0;
    std::shared_ptr<ReplyTail> _tail;
};

} // namespace vistrel::services
