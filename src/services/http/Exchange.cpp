#include "services/http/Exchange.h"

#include "services/http/BodyScan.h"
#include "services/http/ReplyTail.h"
#include "services/http/Router.h"
#include "services/http/Source.h"
#include "services/http/Spool.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <array>
#include <boost/beast/http.hpp>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vistrel::services {
namespace beast = boost::beast;
namespace http = beast::http;
namespace {

constexpr std::size_t maxParts = 1000;
/// Of large replies built in memory that find the memory for replies held spent, what may wait on disk for the loop to
/// send them.
constexpr std::size_t maxRepliesOnDisk = std::size_t{4} << 30;
/// What is read of a body at a time.
constexpr std::size_t bodyPiece = std::size_t{64} * 1024;
/// Of a reply, what the loop holds in memory with its head; a larger body goes out a chunk at a time as its client
/// takes it.
constexpr std::size_t maxWithHead = std::size_t{1} << 20;
/// Of the memory for replies held, what large replies built in memory may hold, each counted whole: the chunks of files
/// and the small replies always find the rest.
constexpr std::size_t maxBuiltRepliesHeld = maxRepliesHeld / 4 * 3;

std::string_view view(beast::string_view text)
{
    return {text.data(), text.size()};
}

/// Holds a share of the budget for bodies in flight, and gives it back when the request is done.
class BodyBudget {
public:
    /// What the loop took already for the bytes that it read ahead is this request's too.
    BodyBudget(std::atomic<std::size_t>& inFlight, std::size_t takenAhead)
        : _inFlight(inFlight), _taken(takenAhead), _ahead(takenAhead)
    {}
    ~BodyBudget() { _inFlight -= _taken; }
    BodyBudget(const BodyBudget&) = delete;

    bool take(std::size_t count)
    {
        const auto fromAhead = std::min(count, _ahead);
        _ahead -= fromAhead;
        count -= fromAhead;
        if (count == 0)
            return true;
        if (!takeFrom(_inFlight, count))
            return false;
        _taken += count;
        return true;
    }

private:
    std::atomic<std::size_t>& _inFlight;
    std::size_t _taken;
    std::size_t _ahead;
};

/// Hands the body's bytes to the sink a piece at a time, from memory or from the file that it waits in, which goes as
/// soon as it has been read, while the route still answers; false when the file cannot be read, or the sink said so.
bool readPieces(Exchange::Arrived& arrived, const std::function<bool(const char*, std::size_t)>& sink, bool& unread)
{
    if (!arrived.spooled)
        return arrived.body.empty() || sink(arrived.body.data(), arrived.body.size());
    const auto spooled = std::exchange(arrived.spooled, {});
    const int file = ::open(spooled->path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        unread = true;
        return false;
    }
    thread_local std::array<char, bodyPiece> piece{};
    bool whole = true;
    for (std::size_t left = spooled->size; left > 0;) {
        ssize_t got = -1;
        do
            got = ::read(file, piece.data(), std::min(left, piece.size()));
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            unread = true;
            whole = false;
            break;
        }
        const auto count = static_cast<std::size_t>(got);
        // Read back, the file's bytes no longer count for the teacher: the parts written from them do.
        spooled->shrink(count);
        left -= count;
        if (!sink(piece.data(), count)) {
            whole = false;
            break;
        }
    }
    ::close(file);
    return whole;
}

/// Reads the body into the request. Plain calls take a small body; only uploads (multipart bodies) go beyond it, and
/// only for a caller that the gate lets in by the fields that came first, so a stranger costs no more than the small
/// bound. The files of an upload go to the spool folder as they are split off: only plain bodies and fields are held in
/// memory, and they count against the budget.
void readBody(Exchange::Arrived& arrived, Request& request, const Server::BodyGate& admitsLarge, BodyBudget& budget,
              const std::filesystem::path& spool, SpoolBudget& spooling)
{
    const auto& head = arrived.head;
    if (!arrived.hasBody)
        return;
    const auto contentType = std::string(view(head[http::field::content_type]));
    const bool multipart = lowerCase(contentType).starts_with("multipart/form-data");
    enum class Stop : std::uint8_t {
        Malformed,
        TooLarge,
        NotSignedIn,
        Busy,
        NoRoom,
        TooMuchWaiting
    } stop = Stop::Malformed;
    std::size_t size = 0;
    bool large = false;
    /// Whom the files on disk count for, judged by the fields before the first of them.
    std::optional<std::string> owner;
    struct Part {
        Upload upload;
        std::string bytes;
        int file = -1;
        std::shared_ptr<Spooled> spooled;
    };
    std::vector<Part> parts;
    const auto closeFiles = [&] {
        for (auto& part : parts)
            if (part.file >= 0)
                ::close(std::exchange(part.file, -1));
    };
    const auto keepField = [&] {
        if (!parts.empty() && parts.back().upload.fileName.empty())
            request.fields[parts.back().upload.field] = toUtf8(std::exchange(parts.back().bytes, {}));
        closeFiles();
    };
    const auto startPart = [&](const std::string& name, const std::string& fileName) {
        keepField();
        if (parts.size() >= maxParts)
            return false;
        auto& added = parts.emplace_back(Part{.upload = {.field = name, .fileName = toUtf8(fileName)}});
        if (added.upload.fileName.empty())
            return true;
        std::tie(added.spooled, added.file) = spoolIn(spool, spooling);
        if (added.file < 0) {
            stop = Stop::NoRoom;
            return false;
        }
        added.upload.file = std::shared_ptr<const std::filesystem::path>(added.spooled, &added.spooled->path);
        return true;
    };
    const auto append = [&](const char* data, std::size_t count) {
        if (size + count > maxPlainBody && !large) {
            large = multipart && admitsLarge && admitsLarge(request);
            if (!large) {
                stop = multipart ? Stop::NotSignedIn : Stop::TooLarge;
                return false;
            }
        }
        if (size + count > maxUploadBody) {
            stop = Stop::TooLarge;
            return false;
        }
        size += count;
        if (!parts.empty() && parts.back().file >= 0) {
            // A teacher's files count for her, a stranger's small ones for the source.
            if (!owner)
                owner = admitsLarge && admitsLarge(request) ? "user " + request.field("user_id")
                                                            : "source " + request.source;
            if (!parts.back().spooled->grow(*owner, count)) {
                stop = Stop::TooMuchWaiting;
                return false;
            }
            if (!writeAll(parts.back().file, data, count)) {
                stop = Stop::NoRoom;
                return false;
            }
            parts.back().upload.size += count;
            return true;
        }
        if (!budget.take(count)) {
            stop = Stop::Busy;
            return false;
        }
        (parts.empty() ? request.body : parts.back().bytes).append(data, count);
        return true;
    };
    bool unread = false;
    bool complete = false;
    if (multipart) {
        MultipartScan scan(contentType, startPart, append);
        complete =
            readPieces(
                arrived, [&](const char* data, std::size_t count) { return scan.take({data, count}); }, unread) &&
            scan.done();
    } else {
        complete = readPieces(arrived, append, unread);
    }
    closeFiles();
    if (unread)
        throw HttpError(500, "The upload could not be read back.");
    if (!complete) {
        switch (stop) {
        case Stop::TooLarge:
            throw HttpError(413, "The request is too large.");
        case Stop::NotSignedIn:
            throw HttpError(403, "You are not signed in.");
        case Stop::Busy:
            throw HttpError(503, "The services are busy. Try again in a moment.");
        case Stop::NoRoom:
            throw HttpError(507, "There is no room left on the services' disk.");
        case Stop::TooMuchWaiting:
            throw HttpError(503, "Too many uploads are waiting to be stored. Try again in a moment.");
        case Stop::Malformed:
            break;
        }
        throw HttpError(400, "The request is incomplete or malformed.");
    }

    keepField();
    for (auto& part : parts)
        if (!part.upload.fileName.empty()) {
            part.upload.hold = [&budget](std::size_t count) { return budget.take(count); };
            request.uploads.push_back(std::move(part.upload));
        }
    if (contentType.starts_with("application/x-www-form-urlencoded"))
        request.addForm(request.body);
}

bool isHostAndPort(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char character) {
        return std::isalnum(character) ||
               std::string_view(".-:[]").find(static_cast<char>(character)) != std::string_view::npos;
    });
}

/// The request of a head, without its body.
template <typename Head>
Request requestOf(const Head& head, const std::string& peer, const Exchange& with)
{
    auto request = Request::parse(std::string(view(head.method_string())), view(head.target()),
                                  view(head[http::field::accept_language]));
    const auto host = std::string(view(head[http::field::host]));
    request.origin = isHostAndPort(host) ? "http://" + host : with.origin;
    std::string forwarded;
    for (auto [field, end] = head.equal_range("X-Forwarded-For"); field != end; ++field)
        forwarded += (forwarded.empty() ? "" : ",") + std::string(view(field->value()));
    request.source = with.sources.of(peer, forwarded);
    return request;
}

/// A reply as it goes out: its status and fields, and how its body is written.
struct Outgoing {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t length = 0;
    /// A body in memory that goes out with the head, else the rest that the loop sends a chunk at a time, and what
    /// was taken of the memory for replies held for it already.
    std::string body;
    std::shared_ptr<ReplyTail> tail;
    std::size_t held = 0;
};

struct Span {
    std::size_t start;
    std::size_t length;
};

/// The bytes of the reply that the client asked for; sets the status and fields that go with them.
Span chooseSpan(std::string_view range, std::size_t size, Outgoing& out)
{
    const auto dash = range.find('-');
    if (out.status != 200 || !range.starts_with("bytes=") || dash == range.npos || range.find(',') != range.npos)
        return {0, size};
    const auto total = static_cast<std::int64_t>(size);
    const auto from = toInteger(range.substr(6, dash - 6));
    const auto to = toInteger(range.substr(dash + 1));
    const auto first = from.value_or(total - std::clamp<std::int64_t>(to.value_or(0), 0, total));
    const auto last = from && to ? std::min(*to, total - 1) : total - 1;
    if (first > last || first < 0) {
        out.status = 416;
        out.fields.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        return {0, 0};
    }
    out.status = 206;
    out.fields.emplace_back("Content-Range",
                            "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)};
}

/// Past the memory for replies held, a large reply built in memory waits on disk, in a file that is gone once closed,
/// and the loop sends it from there; null where it cannot.
std::shared_ptr<ReplyTail> spill(std::string_view bytes, const std::filesystem::path& spool,
                                 std::atomic<std::size_t>& onDisk)
{
    if (spool.empty() || !takeFrom(onDisk, bytes.size(), maxRepliesOnDisk))
        return nullptr;
    struct Share {
        Share(std::atomic<std::size_t>& total, std::size_t count) : total(total), count(count) {}
        Share(const Share&) = delete;
        ~Share() { total -= count; }
        std::atomic<std::size_t>& total;
        std::size_t count;
    };
    auto share = std::make_shared<const Share>(onDisk, bytes.size());
    const auto path = spool / (randomKey() + ".part");
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return nullptr;
    ::unlink(path.c_str());
    if (!writeAll(file, bytes.data(), bytes.size())) {
        ::close(file);
        return nullptr;
    }
    return std::make_shared<ReplyTail>(file, nullptr, 0, bytes.size(), std::move(share));
}

/// The status and fields of a reply of that size, and the span of it that goes out.
Span prepareHead(const Reply& reply, std::size_t size, std::string_view range, Outgoing& out)
{
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        out.fields.emplace_back(name, value);
    out.fields.emplace_back("Accept-Ranges", "bytes");
    out.fields.emplace_back("X-Content-Type-Options", "nosniff");
    const auto span = chooseSpan(range, size, out);
    out.length = span.length;
    if (!reply.type.empty())
        out.fields.emplace_back("Content-Type", reply.type);
    return span;
}

/// The reply's head as it goes out.
std::string headText(const Outgoing& out, bool close, unsigned version)
{
    auto text = "HTTP/1.1 " + std::to_string(out.status) + " " +
                std::string(http::obsolete_reason(static_cast<http::status>(out.status))) + "\r\n";
    for (const auto& [name, value] : out.fields)
        text.append(name).append(": ").append(value).append("\r\n");
    text += "Content-Length: " + std::to_string(out.length) + "\r\n";
    if (close)
        text += "Connection: close\r\n";
    else if (version < 11)
        text += "Connection: keep-alive\r\n";
    return text + "\r\n";
}

/// A file is sent from disk, and a body that stands for what the reply keeps, or one built for it alone that is
/// larger than what the loop holds with a reply's head (`owned`, counted whole against the memory for replies held),
/// is let go of once sent: the loop sends them a chunk at a time as their clients take them. Past the memory for
/// replies held, a built one is sent from disk.
Outgoing prepare(Reply reply, std::string_view range, const Exchange& with)
{
    std::error_code missing;
    const auto size = reply.path.empty() ? reply.body.size() : std::filesystem::file_size(reply.path, missing);
    if (missing)
        return prepare(Reply::error(404, "The file is gone."), range, with);
    Outgoing out;
    const auto span = prepareHead(reply, size, range, out);
    if (!reply.path.empty() && span.length > 0) {
        const int file = ::open(reply.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return prepare(Reply::error(404, "The file is gone."), range, with);
        out.tail = std::make_shared<ReplyTail>(file, nullptr, span.start, span.length, reply.keep);
        return out;
    }
    const bool owned = !reply.keep && span.length > maxWithHead;
    if ((reply.keep || owned) && span.length > 0) {
        auto body = std::make_shared<const std::string>(std::move(reply.body));
        out.tail = std::make_shared<ReplyTail>(-1, body, span.start, span.length, reply.keep, owned);
        if (owned && takeFrom(with.repliesHeld, out.tail->holds(), maxBuiltRepliesHeld))
            out.held = out.tail->holds();
        else if (owned)
            if (auto spilled =
                    spill(std::string_view(*body).substr(span.start, span.length), with.spool, with.repliesOnDisk))
                out.tail = std::move(spilled);
        return out;
    }
    out.body = span.length == size ? std::move(reply.body) : reply.body.substr(span.start, span.length);
    return out;
}

/// What the failure being handled says of itself.
std::string describeFailure()
{
    try {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "a failure of an unknown kind";
    }
}

} // namespace

Reply stoppingReply()
{
    return Reply::error(503, "The services are stopping. Try again in a moment.");
}

bool takeFrom(std::atomic<std::size_t>& total, std::size_t count, std::size_t bound)
{
    if (total.fetch_add(count) + count > bound) {
        total -= count;
        return false;
    }
    return true;
}

Exchange::Answer Exchange::answer(Arrived arrived, const std::string& peer, std::size_t heldAhead,
                                  bool waitedPastStop) const
{
    Outgoing out;
    bool close = true;
    const auto& head = arrived.head;
    {
        // What the request holds, its uploads and its share of the memory for bodies, is let go of before the reply
        // goes out: a client that has its answer finds its files gone.
        BodyBudget budget(bodiesInFlight, heldAhead);
        auto request = requestOf(head, peer, *this);
        const auto range = std::string(view(head[http::field::range]));
        try {
            if (waitedPastStop)
                throw HttpError(503, "The services are stopping.");
            readBody(arrived, request, bodyGate, budget, spool, spooling);
            close = !head.keep_alive();
            out = prepare(router.answer(request), range, *this);
        } catch (const HttpError& error) {
            repliesHeld -= std::exchange(out.held, 0);
            out = prepare(waitedPastStop ? stoppingReply() : Reply::error(error.status, error.what()), range, *this);
        } catch (...) {
            // Whatever else failed, in the body's gate say, is the services' own fault: the client is told so, and
            // the connection serves on as its request asked.
            std::cerr << "vistrel-services: a request from " + peer + " failed: " + describeFailure() + "\n";
            // Its body came whole before a thread took it, so the connection is where its next request begins.
            close = !head.keep_alive();
            repliesHeld -= std::exchange(out.held, 0);
            out = prepare(Reply::error(500, "The request could not be carried out."), range, *this);
        }
        arrived.body = {};
    }
    Answer answer{.text = headText(out, close, head.version()), .keep = !close};
    if (head.method() == http::verb::head) {
        repliesHeld -= std::exchange(out.held, 0);
    } else {
        answer.text += out.body;
        answer.tail = std::move(out.tail);
    }
    // What the loop holds to send it counts from now on until it is sent.
    const auto more = answer.text.size() + (answer.tail && out.held == 0 ? answer.tail->holds() : 0);
    repliesHeld += more;
    answer.held = out.held + more;
    return answer;
}

std::optional<Exchange::AtOnce> Exchange::answerAtOnce(const RequestParser& parser, const std::string& peer) const
{
    const auto& head = parser.get();
    if ((head.method() != http::verb::get && head.method() != http::verb::head) || parser.chunked() ||
        parser.content_length().value_or(0) > 0)
        return std::nullopt;
    auto request = requestOf(head, peer, *this);
    if (!router.answersOnLoop(request))
        return std::nullopt;
    auto reply = router.answer(request);
    if (!reply.path.empty() || reply.keep || reply.body.size() > maxWithHead)
        return std::nullopt;
    Outgoing out;
    const auto span = prepareHead(reply, reply.body.size(), std::string(view(head[http::field::range])), out);
    const bool close = !head.keep_alive();
    auto text = headText(out, close, head.version());
    if (head.method() != http::verb::head)
        text.append(reply.body, span.start, span.length);
    return AtOnce{.reply = std::move(text), .keep = !close};
}

} // namespace vistrel::services
