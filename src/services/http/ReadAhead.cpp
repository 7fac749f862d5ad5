#include "services/http/BodyScan.h"
#include "services/http/ServerImplementation.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

namespace vistrel::services {
namespace {

/// What the loop reads of a body comes within this time of its head, else the connection is given up: a client that
/// sends a byte now and then holds its connection no longer than this (a plain call's bound then takes 35 KB/s).
constexpr auto bodyAheadTimeout = std::chrono::seconds(120);
/// A teacher's upload, which the loop writes to disk as it comes and which holds no thread, is given up after this long
/// without a byte: far longer than an honest line pauses, on a flaky wireless network say, however slow it is.
constexpr auto uploadIdleTimeout = std::chrono::seconds(120);
/// Of a body in chunks, what the loop writes to disk at most: the chunks' own lines on top of an upload's bound.
constexpr std::size_t maxChunkedUpload = 2 * maxUploadBody;
/// A request that finds all of its source's turns taken waits this long for one, in its turn among the others waiting:
/// a moment longer than a reply takes to count as stalled. Then it is answered 503.
constexpr auto turnPatience = std::chrono::seconds(3);
constexpr auto turnLookAfter = std::chrono::milliseconds(50);

} // namespace

/// Once only, however often a step ends in it.
/// An upload on its way to disk is done with: whole, refused or cut off.
void Server::Implementation::endSpooling(LoopConnection& waiting)
{
    if (waiting.spoolFile >= 0)
        ::close(std::exchange(waiting.spoolFile, -1));
    if (waiting.upload == LoopConnection::Upload::Spooled)
        waiting.upload = LoopConnection::Upload::None;
}

/// Reads the body, up to what the request takes, on the loop; then a thread of the pool answers the request.
void Server::Implementation::readBodyAhead(const std::shared_ptr<LoopConnection>& waiting, const std::string& source,
                                           std::size_t headSize, std::size_t wanted)
{
    const auto body = std::string_view(waiting->input).substr(headSize);
    auto& chunks = waiting->chunks;
    if (chunks && !waiting->chunksEnded) {
        waiting->chunksEnded = chunks->take(body.substr(waiting->scanned)).has_value();
        waiting->scanned = body.size();
    }
    const bool whole = chunks ? waiting->chunksEnded : body.size() >= waiting->length.value_or(0);
    if (waiting->upload == LoopConnection::Upload::Unjudged && !whole) {
        const auto start = chunks ? chunks->start() : body.substr(0, fieldsToJudge);
        if (auto fields = fieldsBeforeFiles(headerOf(waiting->input.substr(0, headSize), "Content-Type"), start))
            return judgeUpload(waiting, source, headSize, wanted, *fields);
        // Fields too long to judge by: the upload is read as any other.
        if (start.size() >= fieldsToJudge)
            waiting->upload = LoopConnection::Upload::None;
    }
    if (whole || body.size() >= wanted)
        return toPool(waiting, source);
    const auto now = std::chrono::steady_clock::now();
    if (waiting->aheadFor.empty()) {
        waiting->aheadFor = source;
        waiting->aheadBy = now + bodyAheadTimeout;
    }
    if (now >= waiting->aheadBy)
        return close(*waiting);
    readSome(waiting, std::min<std::chrono::steady_clock::duration>(bodyStallTimeout, waiting->aheadBy - now),
             [this, waiting, source, headSize, wanted](std::size_t count) {
                 const auto refuseBusy = [&] {
                     ++_open;
                     refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
                     close(*waiting);
                 };
                 if (!turns.takeAhead(source, count))
                     return refuseBusy();
                 if (!takeFrom(_bodiesInFlight, count)) {
                     turns.giveAhead(source, count);
                     return refuseBusy();
                 }
                 waiting->heldAhead += count;
                 waiting->input.append(waiting->buffer.data(), count);
                 readBodyAhead(waiting, source, headSize, wanted);
             });
}

void Server::Implementation::readSome(const std::shared_ptr<LoopConnection>& waiting,
                                      std::chrono::steady_clock::duration patience,
                                      std::function<void(std::size_t count)> then)
{
    waiting->giveUpAfter(patience);
    if (_stopping && !cutAtStop(waiting))
        return;
    {
        const std::lock_guard lock(_bodyReadsMutex);
        _bodyReads.insert_or_assign(waiting.get(), waiting);
    }
    waiting->stream.async_read_some(
        asio::buffer(waiting->buffer),
        asio::bind_executor(waiting->strand, [this, waiting, then = std::move(then)](boost::system::error_code failed,
                                                                                     std::size_t count) {
            guarded(waiting, [&] {
                {
                    const std::lock_guard lock(_bodyReadsMutex);
                    _bodyReads.erase(waiting.get());
                }
                waiting->endWait();
                // Cut by the stop, which the client is told.
                if (failed == asio::error::operation_aborted && _stopping && waiting->owned)
                    return refuseGently(waiting, stoppingReply());
                if (failed)
                    return close(*waiting);
                if (readsRanOut())
                    return refuseGently(waiting, stoppingReply());
                then(count);
            });
        }));
}

bool Server::Implementation::cutAtStop(const std::shared_ptr<LoopConnection>& waiting)
{
    const auto left =
        std::chrono::steady_clock::duration(_deadlines.reads - Deadlines::Clock::now().time_since_epoch().count());
    if (left <= std::chrono::steady_clock::duration::zero()) {
        refuseGently(waiting, stoppingReply());
        return false;
    }
    // The step's own deadline would close the socket unanswered; the timer cuts the read first.
    const auto wait = waiting->wait;
    waiting->timer.expires_after(left);
    waiting->timer.async_wait(asio::bind_executor(waiting->strand, [waiting, wait](boost::system::error_code failed) {
        boost::system::error_code ignored;
        if (!failed && wait == waiting->wait)
            (void)waiting->stream.socket().cancel(ignored);
    }));
    return true;
}

void Server::Implementation::cutBodyReads()
{
    std::vector<std::weak_ptr<LoopConnection>> reading;
    {
        const std::lock_guard lock(_bodyReadsMutex);
        for (const auto& [connection, held] : _bodyReads)
            reading.push_back(held);
    }
    for (const auto& held : reading)
        if (auto waiting = held.lock())
            asio::post(waiting->strand, [this, waiting] {
                guarded(waiting, [&] {
                    std::unique_lock lock(_bodyReadsMutex);
                    const bool reading = _bodyReads.contains(waiting.get());
                    lock.unlock();
                    if (reading)
                        (void)cutAtStop(waiting);
                });
            });
}

/// A body that the loop reads holds no thread and no turn of its source: only requests that a thread answers or
/// that wait for one count, so a source's clients that send slowly never shut out its others.
void Server::Implementation::toPool(const std::shared_ptr<LoopConnection>& waiting, const std::string& source)
{
    // One source's requests may not fill the pool: behind the proxy that is one pupil's device.
    if (!isLoopback(source)) {
        switch (turns.take(source, waiting)) {
        case Turns::Turn::Taken:
            break;
        case Turns::Turn::Queued:
            return awaitTurn(waiting, source, std::chrono::steady_clock::now() + turnPatience);
        case Turns::Turn::Refused:
            ++_open;
            refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
            return close(*waiting);
        }
    }
    enterPool(waiting, source);
}

/// Looks again, now and then, whether the request's turn has come: a turn given back, or a reply whose client has
/// stalled. The connection is read no further meanwhile; what the loop read of its body stays counted.
void Server::Implementation::awaitTurn(const std::shared_ptr<LoopConnection>& waiting, const std::string& source,
                                       std::chrono::steady_clock::time_point until)
{
    const auto wait = ++waiting->wait;
    waiting->timer.expires_after(turnLookAfter);
    waiting->timer.async_wait(
        asio::bind_executor(waiting->strand, [this, waiting, source, until, wait](boost::system::error_code failed) {
            guarded(waiting, [&] {
                if (failed || wait != waiting->wait || !waiting->owned)
                    return turns.leaveQueue(source, waiting.get());
                // No turn is handed on once the services stop: the caller is told why, and tries again later.
                if (_stopping) {
                    turns.leaveQueue(source, waiting.get());
                    return refuseGently(waiting, stoppingReply());
                }
                if (turns.takeQueued(source, waiting.get()))
                    return enterPool(waiting, source);
                if (std::chrono::steady_clock::now() >= until) {
                    turns.leaveQueue(source, waiting.get());
                    ++_open;
                    refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
                    return close(*waiting);
                }
                awaitTurn(waiting, source, until);
            });
        }));
}

void Server::Implementation::enterPool(const std::shared_ptr<LoopConnection>& waiting, const std::string& source)
{
    giveAhead(*waiting);
    endSpooling(*waiting);
    // The thread's answer is under way until its connection is closed or back on the loop.
    ++_underWay;
    endRequest(*waiting);
    const int socket = waiting->handOn();
    _pool.post(source, [this, socket, input = std::move(waiting->input), peer = waiting->peer, source,
                        held = std::exchange(waiting->heldAhead, 0), spooled = std::move(waiting->spooled),
                        after = std::move(waiting->after)]() mutable {
        answer(socket, std::move(input), peer, held, source, std::move(spooled), std::move(after));
    });
}

/// Asks the gate, on a thread of the pool, whether the upload is a teacher's, by the fields before its files; the
/// loop reads nothing of it meanwhile. A teacher's goes to disk as it comes, any other's is read as before.
void Server::Implementation::judgeUpload(const std::shared_ptr<LoopConnection>& waiting, const std::string& source,
                                         std::size_t headSize, std::size_t wanted,
                                         const std::map<std::string, std::string, std::less<>>& fields)
{
    waiting->upload = LoopConnection::Upload::Judging;
    // The sign-in may come in the address too, as with a document to import.
    const auto line = std::string_view(waiting->input).substr(0, waiting->input.find("\r\n"));
    const auto target = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
    auto request = Request::parse("POST", target);
    for (auto& [name, value] : fields)
        request.fields[name] = toUtf8(value);
    request.source = source;
    _pool.post([this, waiting, source, headSize, wanted, request = std::move(request)] {
        bool admitted = false;
        try {
            admitted = bodyGate(request);
        } catch (const std::exception& failure) {
            std::cerr << std::string("vistrel-services: an upload could not be judged: ") + failure.what() + "\n";
        }
        asio::dispatch(waiting->strand,
                       [this, waiting, source, headSize, wanted, admitted, owner = "user " + request.field("user_id")] {
                           guarded(waiting, [&] {
                               if (!admitted) {
                                   waiting->upload = LoopConnection::Upload::None;
                                   return readBodyAhead(waiting, source, headSize, wanted);
                               }
                               spoolBody(waiting, source, headSize, owner);
                           });
                       });
    });
}

/// Moves what came of a teacher's upload to a file, gives back the memory that it held, and reads the rest to that
/// file as it comes.
void Server::Implementation::spoolBody(const std::shared_ptr<LoopConnection>& waiting, const std::string& source,
                                       std::size_t headSize, const std::string& owner)
{
    auto [spooled, file] = spoolIn(spool, spooling);
    if (file < 0)
        return refuseGently(waiting, Reply::error(507, "There is no room left on the services' disk."));
    waiting->upload = LoopConnection::Upload::Spooled;
    waiting->spooled = std::move(spooled);
    waiting->spoolFile = file;
    waiting->owner = owner;
    const auto body = waiting->input.substr(headSize);
    waiting->input.resize(headSize);
    waiting->input.shrink_to_fit();
    giveAhead(*waiting);
    _bodiesInFlight -= std::exchange(waiting->heldAhead, 0);
    if (auto& left = waiting->length)
        *left -= body.size();
    if (store(waiting, body))
        spoolNext(waiting, source);
}

void Server::Implementation::spoolNext(const std::shared_ptr<LoopConnection>& waiting, const std::string& source)
{
    readSome(waiting, uploadIdleTimeout, [this, waiting, source](std::size_t count) {
        const std::string_view piece(waiting->buffer.data(), count);
        auto inBody = count;
        bool ended = false;
        if (auto& chunks = waiting->chunks) {
            const auto end = chunks->take(piece);
            ended = end.has_value();
            inBody = end.value_or(count);
        } else if (auto& left = waiting->length) {
            inBody = std::min(count, *left);
            *left -= inBody;
            ended = *left == 0;
        }
        if (!store(waiting, piece.substr(0, inBody)))
            return;
        if (!ended)
            return spoolNext(waiting, source);
        waiting->after.assign(piece.substr(inBody));
        toPool(waiting, source);
    });
}

/// Writes what came of a spooled body to its file; false when it is refused, and then it is answered.
bool Server::Implementation::store(const std::shared_ptr<LoopConnection>& waiting, std::string_view piece)
{
    if (waiting->spooled->size + piece.size() > maxChunkedUpload) {
        refuseGently(waiting, Reply::error(413, "The request is too large."));
        return false;
    }
    if (!waiting->spooled->grow(waiting->owner, piece.size())) {
        refuseGently(waiting, Reply::error(503, "Too many uploads are waiting to be stored. Try again in a moment."));
        return false;
    }
    if (!writeAll(waiting->spoolFile, piece.data(), piece.size())) {
        refuseGently(waiting, Reply::error(507, "There is no room left on the services' disk."));
        return false;
    }
    return true;
}

/// The body on its way no longer counts for its source: it goes to a thread, or its connection ends.
void Server::Implementation::giveAhead(LoopConnection& waiting)
{
    if (!waiting.aheadFor.empty() && waiting.heldAhead > 0 && !isLoopback(waiting.aheadFor))
        turns.giveAhead(waiting.aheadFor, waiting.heldAhead);
    waiting.aheadFor.clear();
}

} // namespace vistrel::services
