#include "services/http/LoopConnection.h"

#include "services/http/BodyScan.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vistrel::services {
namespace {

/// A reply's client that has taken this much more since it was last counted as steady reads steadily.
constexpr std::int64_t steadyReading = std::int64_t{64} * 1024;

} // namespace

LoopConnection::LoopConnection(Strand strand, boost::asio::ip::tcp::socket&& socket, std::string input)
    : strand(std::move(strand)), stream(std::move(socket)), input(std::move(input)), timer(this->strand)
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

} // namespace vistrel::services
