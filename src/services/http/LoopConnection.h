#pragma once

#include "services/http/Head.h"
#include "services/http/Spool.h"

#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

/// A client's connection, which lives on the event loop: waiting for the head of its next request, its body being read,
/// the request being answered by a thread, or its reply being sent. Its stream gives up the read or write
/// under way at the deadline of the step, and its own steps run one at a time on its strand.
struct LoopConnection {
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;

    /// The socket's executor is the strand, so that the stream's deadlines run beside the connection's steps, never at
    /// once with them.
    LoopConnection(Strand strand, boost::asio::ip::tcp::socket&& socket, std::string input);
    LoopConnection(const LoopConnection&) = delete;
    ~LoopConnection();

    /// The reads and writes that start from now on end with an error, and the connection closes, once that long has
    /// passed; a look at the client's progress that waits is dropped.
    void giveUpAfter(boost::asio::steady_timer::duration patience);
    /// The step's deadline, and any wait of the timer, are over: what follows waits as long as it needs.
    void endWait();
    /// The socket goes to an upgrader, which closes it.
    int handOn();
    /// What the client has taken of the reply: what was written less what still waits in the system for it to take.
    void noteTaken();

    /// How what came of the request so far was taken.
    enum class Fed : std::uint8_t { More, Whole, Malformed, TooLarge, Refused };
    /// Gives the parser what came in `input`, which keeps what it left: its body's bytes go to the sink as they are
    /// decoded, which refuses them by returning false (and then answers). Whole once the body has come to its end;
    /// `input` then holds the start of the next request. A size line or trailers on their way are bounded.
    Fed feed(const std::function<bool(std::string_view bytes)>& sink);

    /// The loop runs on more than one thread; the connection's own steps run one at a time.
    Strand strand;
    boost::beast::tcp_stream stream;
    std::string input;
    /// For the looks at a slow reader's progress and at a turn on its way, which are no deadlines of the stream's.
    boost::asio::steady_timer timer;
    std::string peer;
    std::array<char, std::size_t{16} * 1024> buffer{};
    /// Of the budget for bodies in flight, for what was read of the body on the loop, and the source it counts for.
    std::size_t heldAhead = 0;
    std::string aheadFor;
    /// When what the loop reads of the body must have come.
    std::chrono::steady_clock::time_point aheadBy;
    /// Counts the waits of the timer, so that one that ran out as its step ended does nothing.
    std::uint64_t wait = 0;
    /// Whether the connection is still this one's to close, rather than handed to an upgrader.
    bool owned = true;
    /// Whether a request of it is under way on the loop: its body being read, waiting for a turn, or its reply
    /// being sent. A stop lets such a request end first.
    bool underWay = false;
    /// While the loop sends a reply: whether it still holds its source's turn (under the turns' mutex), when the
    /// client last took a byte of it, and whether it is to end, for a reply of its source that gave its turn to
    /// another request.
    bool holdsTurn = false;
    std::atomic<std::chrono::steady_clock::rep> progress = 0;
    std::atomic<bool> cutOff = false;
    /// Of the reply that the loop sends, what it wrote, and what the client took of it when last looked at.
    std::int64_t written = 0;
    std::int64_t taken = 0;
    /// When the client last took a further chunk of the reply, and what it had taken then: a reply whose client
    /// went long without one yields its turn.
    std::atomic<std::chrono::steady_clock::rep> steady = 0;
    std::optional<std::int64_t> takenWhenSteady;
    /// The request being read: its head, then its body. Made anew for each request; what it has not taken yet of
    /// `input` is a size line or trailers on their way, or the start of the next request.
    std::unique_ptr<RequestParser> parser;
    /// Refuses a chunk whose size line passes its bound, however whole it came; the parser holds it by reference.
    std::function<void(std::uint64_t, boost::beast::string_view, boost::system::error_code&)> boundChunkLine;
    /// The request's head as it came, with the empty line that ends it; while it comes, what the parser took of it.
    std::string head;
    std::size_t headTaken = 0;
    /// Of the body, what came of its bytes, decoded from any chunks, unless they go to a file.
    std::string body;
    /// A multipart body is judged by the gate once its fields have come: a teacher's upload is then written to a
    /// file as it comes, holding no thread however slowly it is sent.
    enum class Upload : std::uint8_t { None, Unjudged, Judging, Spooled } upload = Upload::None;
    std::shared_ptr<Spooled> spooled;
    int spoolFile = -1;
    std::string owner;
    /// What came after a spooled body: the start of the next request.
    std::string after;
};

} // namespace vistrel::services
