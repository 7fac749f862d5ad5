#include "services/http/Head.h"

#include "services/http/Exchange.h"
#include "services/http/Source.h"
#include "services/util/Text.h"

#include <algorithm>
#include <boost/beast/http.hpp>

namespace vistrel::services {
namespace http = boost::beast::http;
namespace {

/// Of a request line, the address.
constexpr std::size_t maxTarget = std::size_t{8} * 1024;
constexpr std::string_view bad = "400 Bad Request";

std::string_view view(boost::beast::string_view text)
{
    return {text.data(), text.size()};
}

/// What HTTP/1.1 lets a server refuse, beyond what the parser refuses, of a head whose framing a proxy in front could
/// read another way: the loop reads the fields to find where a request ends, the thread reads them again to answer it,
/// and a proxy has read them already, so a line that one of them could read otherwise would let a body pass for a
/// request of its own. A line folded onto the one before, a length that is not digits alone (a list of lengths among
/// them) get 400; a coding other than chunks gets 501.
std::string_view framingRefusalOf(std::string_view head, const RequestParser& parser)
{
    if (head.find('\0') != head.npos || head.find("\r\n ") < head.size() - 4 || head.find("\r\n\t") < head.size() - 4)
        return bad;
    const auto& fields = parser.get();
    for (auto [field, end] = fields.equal_range(http::field::content_length); field != end; ++field) {
        const auto value = trimmed(view(field->value()));
        if (value.empty() || value.size() > 18 ||
            !std::ranges::all_of(value, [](unsigned char digit) { return std::isdigit(digit); }))
            return bad;
    }
    if (const auto coding = fields.find(http::field::transfer_encoding);
        coding != fields.end() && lowerCase(trimmed(view(coding->value()))) != "chunked")
        return "501 Not Implemented";
    return {};
}

} // namespace

/// The services answer GET, HEAD and POST: the body of any other method is not read. A body on a GET or HEAD would be
/// passed on by a proxy in front as part of that request, while the server took it for the next one.
std::string_view refusalOf(std::string_view head, const RequestParser& parser)
{
    if (const auto refusal = framingRefusalOf(head, parser); !refusal.empty())
        return refusal;
    const auto& request = parser.get();
    // An address that long is no call of the board's.
    if (request.target().size() > maxTarget)
        return "414 URI Too Long";
    if (request.method() == http::verb::post)
        return {};
    if (request.method() != http::verb::get && request.method() != http::verb::head)
        return "405 Method Not Allowed\r\nAllow: GET, HEAD, POST";
    const bool body = parser.chunked() || parser.content_length().value_or(0) > 0;
    return body ? bad : std::string_view();
}

/// HTTP/1.0 has no upgrade.
bool asksToUpgrade(const RequestParser& parser)
{
    return parser.get().version() == 11 && parser.get().find(http::field::upgrade) != parser.get().end();
}

} // namespace vistrel::services
