#include "services/http/LoopConnection.h"

#include "services/http/BodyScan.h"
#include "services/http/ServerImplementation.h"
#include "services/util/Text.h"

#include <limits>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vistrel::services {
namespace beast = boost::beast;
namespace {

/// A reply's client that has taken this much more since it was last counted as steady reads steadily.
constexpr std::int64_t steadyReading = std::int64_t{64} * 1024;

} // namespace

LoopConnection::LoopConnection(Shared& shared, Strand strand, boost::asio::ip::tcp::socket&& socket)
    : shared(shared), strand(std::move(strand)), stream(std::move(socket)), timer(this->strand)
{
    boundChunkLine = [](std::uint64_t, boost::beast::string_view extensions, boost::system::error_code& failed) {
        if (extensions.size() > maxChunkLine)
            failed = boost::beast::http::error::bad_chunk_extension;
    };
}

LoopConnection::~LoopConnection()
{
    if (spoolFile >= 0)
        ::close(spoolFile);
}

void LoopConnection::giveUpAfter(boost::asio::steady_timer::duration patience)
{
    ++wait;
    timer.cancel();
    stream.expires_after(patience);
}

void LoopConnection::endWait()
{
    ++wait;
    timer.cancel();
    stream.expires_never();
}

int LoopConnection::handOn()
{
    endWait();
    owned = false;
    boost::system::error_code ignored;
    return stream.socket().release(ignored);
}

void LoopConnection::noteTaken()
{
    int queued = 0;
    if (::ioctl(stream.socket().native_handle(), SIOCOUTQ, &queued) != 0)
        return;
    const auto takenNow = written - queued;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    if (takenNow > taken)
        progress = now;
    if (!takenWhenSteady) {
        takenWhenSteady = takenNow;
    } else if (takenNow - *takenWhenSteady >= steadyReading) {
        steady = now;
        takenWhenSteady = takenNow;
    }
    taken = takenNow;
}

LoopConnection::Fed LoopConnection::feed(const std::function<bool(std::string_view bytes)>& sink)
{
    namespace http = boost::beast::http;
    std::array<char, std::size_t{64} * 1024> decoded{};
    std::size_t at = 0;
    auto fed = Fed::More;
    while (!parser->is_done()) {
        auto& bytes = parser->get().body();
        bytes.data = decoded.data();
        bytes.size = decoded.size();
        boost::system::error_code failed;
        const auto used = parser->put(boost::asio::buffer(input.data() + at, input.size() - at), failed);
        at += used;
        const auto count = decoded.size() - bytes.size;
        if (count > 0 && !sink({decoded.data(), count})) {
            fed = Fed::Refused;
            break;
        }
        if (failed == http::error::need_buffer)
            continue;
        if (failed == http::error::need_more || (!failed && used == 0 && count == 0))
            break;
        if (failed) {
            fed = failed == http::error::body_limit ? Fed::TooLarge : Fed::Malformed;
            break;
        }
    }
    if (fed == Fed::More && parser->is_done())
        fed = Fed::Whole;
    // Trailers that came whole are bounded as those on their way are: what the fields grew by past the head.
    if (fed == Fed::Whole && parser->chunked()) {
        std::size_t fields = 0;
        for (const auto& field : parser->get())
            fields += field.name_string().size() + field.value().size();
        if (fields > head.size() + maxChunkLine)
            fed = Fed::Malformed;
    }
    input.erase(0, at);
    // What the parser leaves is a size line or the trailers on their way: they are bounded, not held however long
    // they grow.
    if (fed == Fed::More && input.size() > maxChunkLine)
        fed = Fed::Malformed;
    return fed;
}

void LoopConnection::startRequest()
{
    if (!std::exchange(underWay, true))
        ++shared.underWay;
}

void LoopConnection::endRequest()
{
    if (std::exchange(underWay, false))
        --shared.underWay;
}

LoopConnection::ReadBuffer& LoopConnection::bodyBuffer()
{
    if (!readBuffer)
        readBuffer = std::make_unique<ReadBuffer>();
    return *readBuffer;
}

bool LoopConnection::tookHead()
{
    auto awaited = HeadWait::Awaited;
    return headWait.compare_exchange_strong(awaited, HeadWait::Came) || awaited == HeadWait::Came;
}

void LoopConnection::close()
{
    // It waits no longer, and makes room for no one.
    auto awaited = HeadWait::Awaited;
    (void)headWait.compare_exchange_strong(awaited, HeadWait::Came);
    endRequest();
    endSpooling();
    spooled.reset();
    giveAhead();
    shared.bodiesInFlight -= std::exchange(heldAhead, 0);
    endWait();
    if (!std::exchange(owned, false))
        return;
    boost::system::error_code ignored;
    (void)stream.socket().close(ignored);
    --shared.open;
    shared.noteClosed();
}

void LoopConnection::awaitHead(std::chrono::seconds patience)
{
    const auto waiting = shared_from_this();
    waiting->endRequest();
    waiting->parser.reset();
    waiting->headTaken = 0;
    waiting->head.clear();
    waiting->body.clear();
    if (waiting->peer.empty()) {
        boost::system::error_code failed;
        const auto remote = waiting->stream.socket().remote_endpoint(failed);
        waiting->peer = failed ? std::string() : Sources().of(remote.address().to_string(), {});
    }
    // Waiting, it holds no more than a head needs.
    waiting->readBuffer.reset();
    // Kept open after a reply, it waits anew, behind those that have waited longer.
    if (waiting->headWait == HeadWait::Came) {
        ++waiting->headWaits;
        waiting->headWait = HeadWait::Awaited;
        shared.noteSilent(waiting);
    }
    waiting->giveUpAfter(patience);
    waiting->readHead();
}

void LoopConnection::readHead()
{
    const auto waiting = shared_from_this();
    auto& parser = waiting->parser;
    if (!parser) {
        parser = std::make_unique<RequestParser>();
        parser->header_limit(maxHeadSize);
        // The body's bounds are the services' own, by its kind and its caller, set once its head is judged.
        parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        parser->eager(false);
        parser->on_chunk_header(waiting->boundChunkLine);
    }
    if (!waiting->input.empty()) {
        // However much of it came in one read, a head is judged by where it ends. The parser takes the request line,
        // and then the fields once they are whole; the head is kept as it came.
        boost::system::error_code failed;
        const auto& input = waiting->input;
        waiting->headTaken +=
            parser->put(asio::buffer(input.data() + waiting->headTaken, input.size() - waiting->headTaken), failed);
        const bool whole = parser->is_header_done();
        // The bound holds for the head as a whole, however many pieces the parser took it in.
        if ((whole ? waiting->headTaken : input.size()) > maxHeadSize) {
            failed = beast::http::error::header_limit;
        } else if (whole) {
            if (!waiting->tookHead())
                return waiting->close();
            waiting->endWait();
            waiting->head = waiting->input.substr(0, waiting->headTaken);
            waiting->input.erase(0, std::exchange(waiting->headTaken, 0));
            // Told to stop, the services take no new request: one that comes on a connection kept open is told so.
            if (shared.stopping) {
                waiting->startRequest();
                return waiting->refuseGently(stoppingReply());
            }
            return waiting->headCame();
        }
        if (failed && failed != beast::http::error::need_more) {
            waiting->endWait();
            ++shared.open;
            shared.refuse(std::move(waiting->stream.socket()), failed == beast::http::error::header_limit
                                                                   ? "431 Request Header Fields Too Large"
                                                                   : "400 Bad Request");
            return waiting->close();
        }
    }
    // A head whose lines end in LF alone never shows the end that is looked for: it is refused as it comes, as it
    // would be once whole, rather than left to wait until the time for its head runs out.
    if (const auto line = waiting->input.find('\n');
        line != std::string::npos && (line == 0 || waiting->input[line - 1] != '\r')) {
        waiting->endWait();
        ++shared.open;
        shared.refuse(std::move(waiting->stream.socket()), "400 Bad Request");
        return waiting->close();
    }
    waiting->stream.async_read_some(
        asio::buffer(waiting->headBuffer),
        asio::bind_executor(waiting->strand, [waiting](boost::system::error_code failed, std::size_t count) {
            waiting->guarded([&] {
                if (failed || waiting->headWait == HeadWait::Dropped)
                    return waiting->close();
                waiting->input.append(waiting->headBuffer.data(), count);
                waiting->readHead();
            });
        }));
}

void LoopConnection::headCame()
{
    const auto waiting = shared_from_this();
    const std::string_view head(waiting->head);
    auto& parser = *waiting->parser;
    const auto source = shared.sources.of(waiting->peer, headerOf(head, "X-Forwarded-For"));
    if (const auto refusal = refusalOf(head, parser); !refusal.empty()) {
        ++shared.open;
        shared.refuse(std::move(waiting->stream.socket()), refusal);
        return waiting->close();
    }
    if (shared.upgrader && asksToUpgrade(parser)) {
        // An upgrade judged as the stop begins is told so, as a request is: once the links were told goodbye, a link
        // taken would be closed with the loop, untold.
        std::shared_lock handingOver(shared.handingOver);
        if (shared.stopping) {
            handingOver.unlock();
            waiting->startRequest();
            return waiting->refuseGently(stoppingReply());
        }
        // Let go of by the loop's own socket first: the descriptor is registered with the loop once only.
        boost::system::error_code failed;
        const auto protocol = waiting->stream.socket().local_endpoint(failed).protocol();
        if (failed)
            return waiting->close();
        const Upgrade upgrade{
            .socket = waiting->handOn(), .head = head, .rest = waiting->input, .peer = waiting->peer, .source = source};
        if (shared.upgrader(upgrade, shared.loop, [&open = shared.open] { --open; }))
            return;
        handingOver.unlock();
        waiting->owned = true;
        (void)waiting->stream.socket().assign(protocol, upgrade.socket, failed);
        if (failed) {
            ::close(upgrade.socket);
            waiting->owned = false;
            --shared.open;
            return;
        }
    }
    if (auto atOnce = shared.exchange().answerAtOnce(parser, waiting->peer))
        return waiting->sendAtOnce(std::move(*atOnce), source);
    waiting->startRequest();
    const auto& fields = parser.get();
    const bool multipart = lowerCase(headerOf(head, "Content-Type")).starts_with("multipart/form-data");
    // Plain calls take a small body; only uploads (multipart bodies) go beyond it, and only for a caller that the gate
    // lets in by the fields that come first. A request whose length alone takes it past its bound is answered without
    // its body.
    const auto bound = multipart ? maxUploadBody : maxPlainBody;
    if (parser.content_length().value_or(0) > bound)
        return waiting->refuseGently(Reply::error(413, "The request is too large."));
    parser.body_limit(bound);
    parser.eager(true);
    if (!parser.is_done() && shared.bodyGate && multipart)
        waiting->upload = LoopConnection::Upload::Unjudged;
    // A client that waits to be asked for its body is asked, once its head is judged, before the loop waits for it.
    if (!parser.is_done() && waiting->input.empty() && fields.version() == 11 &&
        lowerCase(headerOf(head, "Expect")) == "100-continue")
        return waiting->askForBody([waiting, source] { waiting->readBodyAhead(source); });
    waiting->readBodyAhead(source);
}

/// On a thread of the pool: answers the request whose head and body have come, and hands the reply to the loop to
/// send.
void LoopConnection::answer(Exchange::Arrived arrived, std::size_t heldAhead, const std::string& source)
{
    const auto waiting = shared_from_this();
    Exchange::Answer reply;
    try {
        reply = shared.exchange().answer(std::move(arrived), waiting->peer, heldAhead, Pool::waitedPastStop());
    } catch (const std::exception& failure) {
        // A thread of the pool that threw would end the process; the connection ends instead.
        std::cerr << "vistrel-services: a request from " + waiting->peer + " failed: " + failure.what() + "\n";
    }
    asio::dispatch(waiting->strand, [this, waiting, reply = std::move(reply), source]() mutable {
        waiting->guarded([&] {
            shared.turns.noteSender(waiting, source);
            waiting->progress = std::chrono::steady_clock::now().time_since_epoch().count();
            waiting->steady = waiting->progress.load();
            waiting->sendRest(std::make_shared<std::string>(std::move(reply.text)), reply.tail, reply.held, reply.keep,
                              source);
        });
    });
}

} // namespace vistrel::services
