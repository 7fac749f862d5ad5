#include "services/http/BodyScan.h"
#include "services/http/ServerImplementation.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

namespace vistrel::services {
namespace beast = boost::beast;
namespace {

/// What the loop reads of a body comes within this time of its head, else the connection is given up: a client that
/// sends a byte now and then holds its connection no longer than this (a plain call's bound then takes 35 KB/s).
constexpr auto bodyAheadTimeout = std::chrono::seconds(120);
/// A teacher's upload, which the loop writes to disk as it comes and which holds no thread, is given up after this long
/// without a byte: far longer than an honest line pauses, on a flaky wireless network say, however slow it is.
constexpr auto uploadIdleTimeout = std::chrono::seconds(120);
/// A request that finds all of its source's turns taken waits this long for one, in its turn among the others waiting:
/// a moment longer than a reply takes to count as stalled. Then it is answered 503.
constexpr auto turnPatience = std::chrono::seconds(3);
constexpr auto turnLookAfter = std::chrono::milliseconds(50);

} // namespace

/// Once only, however often a step ends in it.
/// An upload on its way to disk is done with: whole, refused or cut off.
void LoopConnection::endSpooling()
{
    if (spoolFile >= 0)
        ::close(std::exchange(spoolFile, -1));
    if (upload == Upload::Spooled)
        upload = Upload::None;
}

/// Reads the body on the loop, to memory up to a plain call's bound and an upload that the gate let in past it to a
/// file; then a thread of the pool answers the request.
void LoopConnection::readBodyAhead(const std::string& source)
{
    const auto waiting = shared_from_this();
    switch (waiting->feed([&](std::string_view bytes) { return waiting->takeBody(bytes); })) {
    case LoopConnection::Fed::Refused:
        return;
    case LoopConnection::Fed::Malformed:
        return waiting->refuseGently(Reply::error(400, "The request is incomplete or malformed."));
    case LoopConnection::Fed::TooLarge:
        return waiting->refuseGently(Reply::error(413, "The request is too large."));
    case LoopConnection::Fed::Whole:
        return waiting->toPool(source);
    case LoopConnection::Fed::More:
        break;
    }
    const bool spooled = waiting->upload == LoopConnection::Upload::Spooled;
    const auto& body = waiting->body;
    // A multipart body is judged by the fields before its files, once they have come; or, with the memory for the
    // body spent, by what came of them by then.
    if (waiting->upload == LoopConnection::Upload::Unjudged) {
        const bool spent = body.size() > maxPlainBody;
        if (body.size() <= fieldsToJudge || spent)
            if (auto fields = fieldsBeforeFiles(headerOf(waiting->head, "Content-Type"), body))
                return waiting->judgeUpload(source, *fields);
        if (spent)
            waiting->upload = LoopConnection::Upload::None;
    }
    // Only an upload that the gate let in goes past a plain call's bound.
    if (!spooled && body.size() > maxPlainBody)
        return waiting->refuseGently(Reply::error(403, "You are not signed in."));
    const auto now = std::chrono::steady_clock::now();
    if (!spooled && waiting->aheadFor.empty()) {
        waiting->aheadFor = source;
        waiting->aheadBy = now + bodyAheadTimeout;
    }
    if (!spooled && now >= waiting->aheadBy)
        return waiting->close();
    const auto patience = spooled
                              ? std::chrono::steady_clock::duration(uploadIdleTimeout)
                              : std::min<std::chrono::steady_clock::duration>(bodyStallTimeout, waiting->aheadBy - now);
    waiting->readSome(patience, [this, waiting, source](std::size_t count) {
        const auto refuseBusy = [&] {
            ++shared.open;
            shared.refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
            waiting->close();
        };
        // What the loop holds in memory counts for the source and against the memory for bodies; an upload on its
        // way to disk holds no more than a piece.
        if (waiting->upload != LoopConnection::Upload::Spooled) {
            if (!shared.turns.takeAhead(source, count))
                return refuseBusy();
            if (!takeFrom(shared.bodiesInFlight, count)) {
                shared.turns.giveAhead(source, count);
                return refuseBusy();
            }
            waiting->heldAhead += count;
        }
        waiting->input.append(waiting->bodyBuffer().data(), count);
        waiting->readBodyAhead(source);
    });
}

bool LoopConnection::takeBody(std::string_view bytes)
{
    const auto waiting = shared_from_this();
    if (waiting->upload == LoopConnection::Upload::Spooled)
        return waiting->store(bytes);
    waiting->body.append(bytes);
    return true;
}

void LoopConnection::readSome(std::chrono::steady_clock::duration patience, std::function<void(std::size_t count)> then)
{
    const auto waiting = shared_from_this();
    waiting->giveUpAfter(patience);
    // Counted among the reads before the stop is looked at: a stop that begins meanwhile either finds this read to cut
    // or was seen here, so that no read begun as the stop looks at them outlasts the time for bodies untold.
    {
        const std::lock_guard lock(shared.bodyReadsMutex);
        shared.bodyReads.insert_or_assign(waiting.get(), waiting);
    }
    if (shared.stopping && !waiting->cutAtStop()) {
        const std::lock_guard lock(shared.bodyReadsMutex);
        shared.bodyReads.erase(waiting.get());
        return;
    }
    waiting->stream.async_read_some(
        asio::buffer(waiting->bodyBuffer()),
        asio::bind_executor(waiting->strand, [this, waiting, then = std::move(then)](boost::system::error_code failed,
                                                                                     std::size_t count) {
            waiting->guarded([&] {
                {
                    const std::lock_guard lock(shared.bodyReadsMutex);
                    shared.bodyReads.erase(waiting.get());
                }
                waiting->endWait();
                // Cut by the stop, which the client is told.
                if (failed == asio::error::operation_aborted && shared.stopping && waiting->owned)
                    return waiting->refuseGently(stoppingReply());
                if (failed)
                    return waiting->close();
                if (shared.readsRanOut())
                    return waiting->refuseGently(stoppingReply());
                then(count);
            });
        }));
}

bool LoopConnection::cutAtStop()
{
    const auto waiting = shared_from_this();
    const auto left = std::chrono::steady_clock::duration(shared.deadlines.reads -
                                                          Deadlines::Clock::now().time_since_epoch().count());
    if (left <= std::chrono::steady_clock::duration::zero()) {
        waiting->refuseGently(stoppingReply());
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

void Shared::cutBodyReads()
{
    std::vector<std::weak_ptr<LoopConnection>> reading;
    {
        const std::lock_guard lock(bodyReadsMutex);
        for (const auto& [connection, held] : bodyReads)
            reading.push_back(held);
    }
    for (const auto& held : reading)
        if (auto waiting = held.lock())
            asio::post(waiting->strand, [this, waiting] {
                waiting->guarded([&] {
                    std::unique_lock lock(bodyReadsMutex);
                    const bool reading = bodyReads.contains(waiting.get());
                    lock.unlock();
                    if (reading)
                        (void)waiting->cutAtStop();
                });
            });
}

/// A body that the loop reads holds no thread and no turn of its source: only requests that a thread answers or
/// that wait for one count, so a source's clients that send slowly never shut out its others.
void LoopConnection::toPool(const std::string& source)
{
    const auto waiting = shared_from_this();
    // One source's requests may not fill the pool: behind the proxy that is one pupil's device.
    if (!isLoopback(source)) {
        switch (shared.turns.take(source, waiting)) {
        case Turns::Turn::Taken:
            break;
        case Turns::Turn::Queued:
            return waiting->awaitTurn(source, std::chrono::steady_clock::now() + turnPatience);
        case Turns::Turn::Refused:
            ++shared.open;
            shared.refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
            return waiting->close();
        }
    }
    waiting->enterPool(source);
}

/// Looks again, now and then, whether the request's turn has come: a turn given back, or a reply whose client has
/// stalled. The connection is read no further meanwhile; what the loop read of its body stays counted.
void LoopConnection::awaitTurn(const std::string& source, std::chrono::steady_clock::time_point until)
{
    const auto waiting = shared_from_this();
    const auto wait = ++waiting->wait;
    waiting->timer.expires_after(turnLookAfter);
    waiting->timer.async_wait(
        asio::bind_executor(waiting->strand, [this, waiting, source, until, wait](boost::system::error_code failed) {
            waiting->guarded([&] {
                if (failed || wait != waiting->wait || !waiting->owned)
                    return shared.turns.leaveQueue(source, waiting.get());
                // No turn is handed on once the services stop: the caller is told why, and tries again later.
                if (shared.stopping) {
                    shared.turns.leaveQueue(source, waiting.get());
                    return waiting->refuseGently(stoppingReply());
                }
                if (shared.turns.takeQueued(source, waiting.get()))
                    return waiting->enterPool(source);
                if (std::chrono::steady_clock::now() >= until) {
                    shared.turns.leaveQueue(source, waiting.get());
                    ++shared.open;
                    shared.refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
                    return waiting->close();
                }
                waiting->awaitTurn(source, until);
            });
        }));
}

void LoopConnection::enterPool(const std::string& source)
{
    const auto waiting = shared_from_this();
    waiting->giveAhead();
    waiting->endSpooling();
    // Past the memory for replies held, by clients that do not read them, the next is told to come back later.
    if (shared.repliesHeld >= maxRepliesHeld) {
        if (!isLoopback(source))
            shared.turns.give(source);
        ++shared.open;
        shared.refuse(std::move(waiting->stream.socket()), "503 Service Unavailable");
        return waiting->close();
    }
    auto& parser = *waiting->parser;
    Exchange::Arrived arrived{.head = beast::http::request<beast::http::empty_body>(parser.get().base()),
                              .hasBody = parser.chunked() || parser.content_length().has_value(),
                              .body = std::move(waiting->body),
                              .spooled = std::move(waiting->spooled)};
    shared.pool.post(
        source, [waiting, arrived = std::move(arrived), source, held = std::exchange(waiting->heldAhead, 0)]() mutable {
            waiting->answer(std::move(arrived), held, source);
        });
}

/// Asks the gate, on a thread of the pool, whether the upload is a teacher's, by the fields before its files; the
/// loop reads nothing of it meanwhile. A teacher's goes to disk as it comes, any other's is read as before.
void LoopConnection::judgeUpload(const std::string& source,
                                 const std::map<std::string, std::string, std::less<>>& fields)
{
    const auto waiting = shared_from_this();
    waiting->upload = LoopConnection::Upload::Judging;
    // The sign-in may come in the address too, as with a document to import.
    const auto target = waiting->parser->get().target();
    auto request = Request::parse("POST", std::string_view(target.data(), target.size()));
    for (auto& [name, value] : fields)
        request.fields[name] = toUtf8(value);
    request.source = source;
    shared.pool.post([this, waiting, source, request = std::move(request)] {
        bool admitted = false;
        try {
            admitted = shared.bodyGate(request);
        } catch (const std::exception& failure) {
            std::cerr << std::string("vistrel-services: an upload could not be judged: ") + failure.what() + "\n";
        } catch (...) {
            std::cerr << "vistrel-services: an upload could not be judged\n";
        }
        asio::dispatch(waiting->strand, [waiting, source, admitted, owner = "user " + request.field("user_id")] {
            waiting->guarded([&] {
                if (!admitted) {
                    waiting->upload = LoopConnection::Upload::None;
                    return waiting->readBodyAhead(source);
                }
                waiting->spoolBody(source, owner);
            });
        });
    });
}

/// Moves what came of a teacher's upload to a file, gives back the memory that it held, and reads the rest to that
/// file as it comes.
void LoopConnection::spoolBody(const std::string& source, const std::string& owner)
{
    const auto waiting = shared_from_this();
    auto [spooled, file] = spoolIn(shared.spool, shared.spooling);
    if (file < 0)
        return waiting->refuseGently(Reply::error(507, "There is no room left on the services' disk."));
    waiting->upload = LoopConnection::Upload::Spooled;
    waiting->spooled = std::move(spooled);
    waiting->spoolFile = file;
    waiting->owner = owner;
    const auto body = std::exchange(waiting->body, {});
    waiting->giveAhead();
    shared.bodiesInFlight -= std::exchange(waiting->heldAhead, 0);
    if (waiting->store(body))
        waiting->readBodyAhead(source);
}

/// Writes what came of a spooled body to its file; false when it is refused, and then it is answered.
bool LoopConnection::store(std::string_view piece)
{
    const auto waiting = shared_from_this();
    if (!waiting->spooled->grow(waiting->owner, piece.size())) {
        waiting->refuseGently(Reply::error(503, "Too many uploads are waiting to be stored. Try again in a moment."));
        return false;
    }
    if (!writeAll(waiting->spoolFile, piece.data(), piece.size())) {
        waiting->refuseGently(Reply::error(507, "There is no room left on the services' disk."));
        return false;
    }
    return true;
}

/// The body on its way no longer counts for its source: it goes to a thread, or its connection ends.
void LoopConnection::giveAhead()
{
    if (!aheadFor.empty() && heldAhead > 0 && !isLoopback(aheadFor))
        shared.turns.giveAhead(aheadFor, heldAhead);
    aheadFor.clear();
}

} // namespace vistrel::services
