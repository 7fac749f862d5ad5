#pragma once

#include "services/http/Exchange.h"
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
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

struct Shared;

/// A client's connection, which lives on the event loop from its first byte to its close: waiting for the head of its
/// next request, its body being read, the request being answered by a thread, or its reply being sent. Its stream gives
/// up the read or write under way at the deadline of the step, and its own steps run one at a time on its strand. Its
/// steps are in three parts: its heads and the threads' answers, its bodies, and what it sends.
struct LoopConnection : std::enable_shared_from_this<LoopConnection> {
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;

    /// The socket's executor is the strand, so that the stream's deadlines run beside the connection's steps, never at
    /// once with them.
    LoopConnection(Shared& shared, Strand strand, boost::asio::ip::tcp::socket&& socket);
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

    /// Runs one step of the connection's, on its strand. Whatever goes wrong in it ends this connection alone.
    template <typename Step>
    void guarded(Step&& step)
    {
        try {
            step();
            return;
        } catch (const std::exception& failure) {
            std::cerr << "vistrel-services: a connection from " + peer + " ended: " + failure.what() + "\n";
        } catch (...) {
            std::cerr << "vistrel-services: a connection from " + peer + " ended\n";
        }
        close();
    }

    /// Once only, however often a step ends in it.
    /// An upload on its way to disk is done with: whole, refused or cut off.
    void endSpooling();

    void startRequest();

    void endRequest();

    void close();

    void awaitHead(std::chrono::seconds patience);

    void readHead();

    void headCame();

    /// Reads the body on the loop, to memory up to a plain call's bound and an upload that the gate let in past it to a
    /// file; then a thread of the pool answers the request.
    void readBodyAhead(const std::string& source);
    /// Where what came of the body goes: to memory, or to the upload's file; false once it is refused, and then it
    /// is answered.
    bool takeBody(std::string_view bytes);

    /// A body that the loop reads holds no thread and no turn of its source: only requests that a thread answers or
    /// that wait for one count, so a source's clients that send slowly never shut out its others.
    void toPool(const std::string& source);

    /// Looks again, now and then, whether the request's turn has come: a turn given back, or a reply whose client has
    /// stalled. The connection is read no further meanwhile; what the loop read of its body stays counted.
    void awaitTurn(const std::string& source, std::chrono::steady_clock::time_point until);

    void enterPool(const std::string& source);

    /// Asks the gate, on a thread of the pool, whether the upload is a teacher's, by the fields before its files; the
    /// loop reads nothing of it meanwhile. A teacher's goes to disk as it comes, any other's is read as before.
    void judgeUpload(const std::string& source, const std::map<std::string, std::string, std::less<>>& fields);

    /// Moves what came of a teacher's upload to a file, gives back the memory that it held, and reads the rest to that
    /// file as it comes.
    void spoolBody(const std::string& source, const std::string& owner);

    /// Reads what comes next on the connection into its buffer, on its strand, giving up after that long without a
    /// byte. A failure ends the connection; once the stop has begun, a read that the time for bodies outlasts, or that
    /// comes after it, is answered that the services stop. Otherwise `then` takes the count.
    void readSome(std::chrono::steady_clock::duration patience, std::function<void(std::size_t count)> then);
    /// Once the stop began: the read of a body that waits is cut, and told, when the time for bodies runs out. False
    /// when it ran out already, and the client was told.
    bool cutAtStop();
    /// Writes what came of a spooled body to its file; false when it is refused, and then it is answered.
    bool store(std::string_view piece);

    /// Answers from the loop and closes; what the client still sends is read and dropped for a moment first, so that
    /// it reads the answer rather than a reset. The spooled file goes at once.
    void refuseGently(const Reply& reply);

    void drain(std::chrono::steady_clock::time_point until);

    /// Closes a connection whose request was answered: what the client still sends is read and dropped for a moment
    /// first, so that it reads the answer rather than a reset.
    void linger();

    /// Tells a client that waits for it to send its body, then goes on.
    void askForBody(std::function<void()> then);

    /// The body on its way no longer counts for its source: it goes to a thread, or its connection ends.
    void giveAhead();

    /// A reply that a route gave on the loop goes out from there as its client takes it, counted among the replies
    /// that the loop holds; it took no thread and takes no turn of its source.
    void sendAtOnce(Exchange::AtOnce atOnce, const std::string& source);

    /// On a thread of the pool: answers the request whose head and body have come, and hands the reply to the loop to
    /// send.
    void answer(Exchange::Arrived arrived, std::size_t heldAhead, const std::string& source);

    /// On the loop: sends the reply's head and what goes with it, then its tail a chunk at a time as the client takes
    /// it, then waits for the next request or closes. The source's turn lasts until then, so a source that does
    /// not read holds no more than its turns. A client that takes nothing for a while is given up, and the tail's file
    /// is closed with the last handler that holds it.
    void sendRest(const std::shared_ptr<std::string>& unsent, const std::shared_ptr<ReplyTail>& tail, std::size_t held,
                  bool keep, const std::string& source);

    /// While a write of the reply waits, looks now and then at what the client took of what the system holds for it:
    /// a write waits until much of the system's buffer is free, seconds for a slow line, though its client reads all
    /// along. A client that takes nothing for a while is given up.
    void watchReader();

    /// What the connections of the server share.
    Shared& shared;

    /// The loop runs on more than one thread; the connection's own steps run one at a time.
    Strand strand;
    boost::beast::tcp_stream stream;
    std::string input;
    /// For the looks at a slow reader's progress and at a turn on its way, which are no deadlines of the stream's.
    boost::asio::steady_timer timer;
    std::string peer;
    /// What a read takes: a small buffer while the connection waits for a head, which is all that a connection that
    /// only waits holds, and a larger one, made once a body or what a client sends after its answer is read.
    std::array<char, 1024> headBuffer{};
    using ReadBuffer = std::array<char, std::size_t{16} * 1024>;
    std::unique_ptr<ReadBuffer> readBuffer;
    ReadBuffer& bodyBuffer();
    /// Of the budget for bodies in flight, for what was read of the body on the loop, and the source it counts for.
    std::size_t heldAhead = 0;
    std::string aheadFor;
    /// When what the loop reads of the body must have come.
    std::chrono::steady_clock::time_point aheadBy;
    /// Counts the waits of the timer, so that one that ran out as its step ended does nothing.
    std::uint64_t wait = 0;
    /// Whether the connection waits for a request's head, its first or the next on a connection kept open, none of
    /// which has come whole yet (or it closed), or was chosen to make room for a newcomer meanwhile: then it closes,
    /// whatever comes. Part of a head makes no connection more than one that waits, since a stranger can send a few
    /// bytes as cheaply as none, nor does a request answered before, since a stranger can ask one as cheaply.
    enum class HeadWait : std::uint8_t { Awaited, Came, Dropped };
    std::atomic<HeadWait> headWait = HeadWait::Awaited;
    /// Counts the waits for a head, so that an entry among the silent connections stands for the wait it was made for.
    std::atomic<std::uint64_t> headWaits = 0;
    /// The head came whole: false when the connection was chosen to make room meanwhile.
    bool tookHead();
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
