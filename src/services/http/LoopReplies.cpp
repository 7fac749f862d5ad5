#include "services/http/ServerImplementation.h"

namespace vistrel::services {
namespace {

/// What the client still sends after the loop refused its upload is read for this long, so that it sees the answer.
constexpr auto drainAfterRefusal = std::chrono::seconds(1);
/// Once the services stop, a refused client that sends nothing for this long has nothing left to lose to a reset.
constexpr auto drainSilenceAtStop = std::chrono::milliseconds(250);
/// What a client still sends after its answer, on a connection that closes, is read for this long.
constexpr auto lingerAfterAnswer = std::chrono::milliseconds(500);
constexpr auto idleTimeout = std::chrono::seconds(30);
/// How often the loop looks at what a slow client took of its reply.
constexpr auto readerLookAfter = std::chrono::milliseconds(250);

/// The reason phrase of a status that the loop answers itself.
std::string_view reasonOf(int status)
{
    switch (status) {
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 413:
        return "Payload Too Large";
    case 503:
        return "Service Unavailable";
    case 507:
        return "Insufficient Storage";
    default:
        return "Error";
    }
}

} // namespace

/// Answers at once and closes, without a thread.
void Shared::refuse(asio::ip::tcp::socket&& socket, std::string_view status)
{
    auto reply = std::make_shared<std::string>("HTTP/1.1 " + std::string(status) +
                                               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    auto held = std::make_shared<boost::beast::tcp_stream>(std::move(socket));
    ++underWay;
    // A client that reads nothing, its system's buffer full of what it was sent before, holds its connection no longer
    // than any reply that stalls.
    held->expires_after(bodyStallTimeout);
    asio::async_write(*held, asio::buffer(*reply), [this, held, reply](boost::system::error_code, std::size_t) {
        boost::system::error_code ignored;
        (void)held->socket().shutdown(asio::socket_base::shutdown_both, ignored);
        (void)held->socket().close(ignored);
        --open;
        --underWay;
        noteClosed();
    });
}

/// Answers from the loop and closes; what the client still sends is read and dropped for a moment first, so that
/// it reads the answer rather than a reset. The spooled file goes at once.
void LoopConnection::refuseGently(const Reply& reply)
{
    const auto waiting = shared_from_this();
    waiting->endWait();
    waiting->endSpooling();
    waiting->spooled.reset();
    auto text = std::make_shared<std::string>("HTTP/1.1 " + std::to_string(reply.status) + " " +
                                              std::string(reasonOf(reply.status)) + "\r\nContent-Type: " + reply.type +
                                              "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                              "\r\nConnection: close\r\n\r\n" + reply.body);
    waiting->giveUpAfter(bodyStallTimeout);
    asio::async_write(
        waiting->stream, asio::buffer(*text),
        asio::bind_executor(waiting->strand, [waiting, text](boost::system::error_code failed, std::size_t) {
            waiting->guarded([&] {
                waiting->endWait();
                if (failed)
                    return waiting->close();
                boost::system::error_code ignored;
                (void)waiting->stream.socket().shutdown(asio::socket_base::shutdown_send, ignored);
                waiting->drain(std::chrono::steady_clock::now() + drainAfterRefusal);
            });
        }));
}

void LoopConnection::askForBody(std::function<void()> then)
{
    const auto waiting = shared_from_this();
    static constexpr std::string_view asked = "HTTP/1.1 100 Continue\r\n\r\n";
    waiting->giveUpAfter(bodyStallTimeout);
    asio::async_write(waiting->stream, asio::buffer(asked),
                      asio::bind_executor(waiting->strand, [waiting, then = std::move(then)](
                                                               boost::system::error_code failed, std::size_t) {
                          waiting->guarded([&] {
                              waiting->endWait();
                              if (failed)
                                  return waiting->close();
                              then();
                          });
                      }));
}

void LoopConnection::drain(std::chrono::steady_clock::time_point until)
{
    const auto waiting = shared_from_this();
    const auto now = std::chrono::steady_clock::now();
    if (now >= until)
        return waiting->close();
    // The stop waits for no client that has gone quiet.
    waiting->giveUpAfter(
        shared.stopping ? std::min<std::chrono::steady_clock::duration>(until - now, drainSilenceAtStop) : until - now);
    waiting->stream.async_read_some(
        asio::buffer(waiting->bodyBuffer()),
        asio::bind_executor(waiting->strand, [waiting, until](boost::system::error_code failed, std::size_t) {
            waiting->guarded([&] {
                waiting->endWait();
                if (failed)
                    return waiting->close();
                waiting->drain(until);
            });
        }));
}

void LoopConnection::linger()
{
    const auto waiting = shared_from_this();
    boost::system::error_code ignored;
    (void)waiting->stream.socket().shutdown(asio::socket_base::shutdown_send, ignored);
    waiting->drain(std::chrono::steady_clock::now() + lingerAfterAnswer);
}

/// A reply that a route gave on the loop goes out from there as its client takes it, counted among the replies
/// that the loop holds; it took no thread and takes no turn of its source.
void LoopConnection::sendAtOnce(Exchange::AtOnce atOnce, const std::string& source)
{
    const auto waiting = shared_from_this();
    const auto held = atOnce.reply.size();
    // Past the memory for replies held, by clients that do not read them, the next is told to come back later.
    if (!takeFrom(shared.repliesHeld, held, maxRepliesHeld)) {
        ++shared.open;
        shared.refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
        return waiting->close();
    }
    waiting->startRequest();
    waiting->progress = std::chrono::steady_clock::now().time_since_epoch().count();
    waiting->steady = waiting->progress.load();
    waiting->sendRest(std::make_shared<std::string>(std::move(atOnce.reply)), nullptr, held, atOnce.keep, source);
}

/// On the loop: sends the reply's head and what goes with it, then its tail a chunk at a time as the client takes
/// it, then waits for the next request or closes. The source's turn lasts until then, so a source that does
/// not read holds no more than its turns. A client that takes nothing for a while is given up, and the tail's file
/// is closed with the last handler that holds it.
void LoopConnection::sendRest(const std::shared_ptr<std::string>& unsent, const std::shared_ptr<ReplyTail>& tail,
                              std::size_t held, bool keep, const std::string& source)
{
    const auto waiting = shared_from_this();
    if (unsent->empty() && tail && tail->left() > 0 && !tail->next(*unsent)) {
        shared.replySent(held, source, waiting.get());
        return waiting->close();
    }
    if (unsent->empty()) {
        shared.replySent(held, source, waiting.get());
        // A reply that said the connection stays open keeps it so, also once the services stop: the next request on
        // it, right behind this one or sent once the client has its answer, is told that they stop, however late the
        // loop saw its reply out. Waiting for a head holds up no stop.
        if (keep)
            return waiting->awaitHead(idleTimeout);
        return waiting->linger();
    }
    waiting->watchReader();
    waiting->stream.async_write_some(
        asio::buffer(*unsent),
        asio::bind_executor(waiting->strand, [this, waiting, unsent, tail, held, keep,
                                              source](boost::system::error_code failed, std::size_t count) {
            waiting->guarded([&] {
                waiting->endWait();
                // Told to stop, the services still send what a download has left, for a few seconds.
                if (failed || waiting->cutOff || shared.writesRanOut()) {
                    shared.replySent(held, source, waiting.get());
                    return waiting->close();
                }
                waiting->written += static_cast<std::int64_t>(count);
                waiting->noteTaken();
                unsent->erase(0, count);
                waiting->sendRest(unsent, tail, held, keep, source);
            });
        }));
}

/// While a write of the reply waits, looks now and then at what the client took of what the system holds for it:
/// a write waits until much of the system's buffer is free, seconds for a slow line, though its client reads all
/// along. A client that takes nothing for a while is given up.
void LoopConnection::watchReader()
{
    const auto waiting = shared_from_this();
    const auto wait = ++waiting->wait;
    waiting->timer.expires_after(readerLookAfter);
    waiting->timer.async_wait(asio::bind_executor(waiting->strand, [waiting, wait](boost::system::error_code failed) {
        if (failed || wait != waiting->wait || !waiting->owned)
            return;
        waiting->noteTaken();
        const auto quiet = std::chrono::steady_clock::now().time_since_epoch().count() - waiting->progress;
        if (std::chrono::steady_clock::duration(quiet) >= bodyStallTimeout) {
            boost::system::error_code ignored;
            (void)waiting->stream.socket().cancel(ignored);
            return;
        }
        waiting->watchReader();
    }));
}

/// The reply is sent, or its connection ended: its source's turn is given back, unless the loop was sending it
/// and it gave its turn to another request of its source meanwhile.
void Shared::replySent(std::size_t held, const std::string& source, LoopConnection* sender)
{
    repliesHeld -= held;
    if (isLoopback(source))
        return;
    if (!sender)
        return turns.give(source);
    turns.replySent(source, sender);
}

} // namespace vistrel::services
