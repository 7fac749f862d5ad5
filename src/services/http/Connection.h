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

/// A client's socket while one request of it is answered, which it closes unless told to keep it open. It reads the
/// head that came already and then what the client sends.
class Connection final {
public:
    /// Of a reply that the client does not take at once, what may be held for the loop to send; a larger reply built
    /// in memory is handed to the loop whole, as a tail.
    static constexpr std::size_t maxUnsent = std::size_t{1} << 20;

    /// The input starts with the whole head of the request.
    Connection(int socket, std::string input);
    ~Connection();
    Connection(const Connection&) = delete;

    /// What has come and not been read: after a request, the start of the next one.
    std::string unread() const { return _input.substr(_consumed) + _afterBody; }
    /// The socket goes on to serve the next request, or to send what is left of the reply.
    void keepOpen() { _keep = true; }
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

    /// The body came whole already and waits in the file, which it takes: the request reads it after the head, then
    /// what came after it, then the socket. Told of each piece read from the file.
    void readBodyFrom(int file, std::size_t size, std::string after, std::function<void(std::size_t)> taken);

    /// Reads and writes end at the deadlines, also while they wait.
    void giveUpBy(const Deadlines& deadlines) { _deadlines = &deadlines; }

    /// Up to that much of what the client sent; -1 once nothing more comes, or comes in time.
    ssize_t read(char* data, std::size_t size);
    /// Sends all of it, or holds what the client does not take at once; false once the client is gone.
    bool write(std::string_view data);

private:
    bool waitForInput(int milliseconds) const;
    /// The next of what the request reads: from the body's file, what came after it, or the socket.
    bool refill();
    bool receive();

    /// Until the socket is ready for that, or for a while nothing came or went, or a deadline passed.
    bool await(short events) const;
    bool waitUntilWritable() const;
    /// What a blocking send would have sent, without blocking past the deadline.
    ssize_t sendWaiting(const char* data, std::size_t size);
    bool sendUnsent();

    /// Part of it, as a blocking send would.
    ssize_t writeSome(const char* data, std::size_t size);

    int _socket;
    int _bodyFile = -1;
    std::size_t _bodyLeft = 0;
    std::string _afterBody;
    std::function<void(std::size_t)> _taken;
    const Deadlines* _deadlines = nullptr;
    std::string _input;
    std::size_t _consumed = 0;
    bool _keep = false;
    std::string _unsent;
    Holder _hold;
    std::size_t _held = 0;
    std::shared_ptr<ReplyTail> _tail;
};

} // namespace vistrel::services
