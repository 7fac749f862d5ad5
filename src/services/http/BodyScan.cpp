#include "services/http/BodyScan.h"

#include "services/http/Source.h"
#include "services/util/Text.h"

#include <algorithm>
#include <boost/beast/http.hpp>

namespace vistrel::services {
namespace {

std::string_view trimmedView(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    return start == text.npos ? std::string_view() : text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

/// A part's headers: more is no honest client's.
constexpr std::size_t maxPartHeaders = std::size_t{8} * 1024;

} // namespace

std::optional<std::string_view> parameterOf(std::string_view value, std::string_view name)
{
    for (auto at = value.find(';'); at != value.npos; at = value.find(';', at + 1)) {
        auto rest = trimmedView(value.substr(at + 1));
        if (!lowerCase(rest.substr(0, name.size())).starts_with(name))
            continue;
        rest = trimmedView(rest.substr(name.size()));
        if (!rest.starts_with('='))
            continue;
        rest = trimmedView(rest.substr(1));
        if (rest.starts_with('"')) {
            rest.remove_prefix(1);
            return rest.substr(0, rest.find('"'));
        }
        return rest.substr(0, rest.find(';'));
    }
    return std::nullopt;
}

/// The parser holds its callback by reference: both live as long as the scan.
struct ChunkScan::Parser {
    boost::beast::http::request_parser<boost::beast::http::empty_body> parser;
    std::function<std::size_t(std::uint64_t, boost::beast::string_view, boost::system::error_code&)> onData;
};

ChunkScan::ChunkScan(std::string_view head, std::size_t keep, std::uint64_t bound)
    : _parser(std::make_unique<Parser>()), _keep(keep)
{
    _parser->parser.header_limit(static_cast<std::uint32_t>(std::max(head.size(), maxChunkLine)));
    _parser->parser.body_limit(bound);
    _parser->parser.eager(true);
    _parser->onData = [this](std::uint64_t, boost::beast::string_view data, boost::system::error_code&) {
        if (_start.size() < _keep)
            _start.append(data.data(), std::min(data.size(), _keep - _start.size()));
        return data.size();
    };
    _parser->parser.on_chunk_body(_parser->onData);
    boost::system::error_code failed;
    _parser->parser.put(boost::asio::buffer(head.data(), head.size()), failed);
    // The head was judged already: one that is not chunks after all ends the body at once.
    _ended = !_parser->parser.is_header_done() || !_parser->parser.chunked();
}

ChunkScan::~ChunkScan() = default;

std::optional<std::size_t> ChunkScan::take(std::string_view piece)
{
    if (_ended)
        return 0;
    // The parser takes a size line or the trailers only once they are whole; what it leaves is given it again.
    const auto before = _pending.size();
    _pending.append(piece);
    std::size_t at = 0;
    for (;;) {
        boost::system::error_code failed;
        const auto used = _parser->parser.put(boost::asio::buffer(_pending.data() + at, _pending.size() - at), failed);
        at += used;
        if (_parser->parser.is_done() || (failed && failed != boost::beast::http::error::need_more))
            break;
        if (used == 0 || at == _pending.size()) {
            _pending.erase(0, at);
            if (_pending.size() <= maxChunkLine)
                return std::nullopt;
            at = 0;
            break;
        }
    }
    _ended = true;
    // Where the parser stopped, in this piece: what came before it was taken with earlier pieces.
    const auto end = at >= before ? at - before : 0;
    _pending.clear();
    _pending.shrink_to_fit();
    return std::min(end, piece.size());
}

MultipartScan::MultipartScan(std::string_view contentType, Start start, Bytes bytes)
    : _held("\r\n"), _start(std::move(start)), _bytes(std::move(bytes))
{
    // The first boundary starts the body without a line break before it: one is put there, so that every boundary is
    // found alike.
    const auto boundary = parameterOf(contentType, "boundary");
    if (!boundary || boundary->empty() || boundary->size() > 200)
        _state = State::Failed;
    else
        _delimiter = "\r\n--" + std::string(*boundary);
}

bool MultipartScan::take(std::string_view piece)
{
    if (_state == State::Done)
        return true;
    if (_state == State::Failed)
        return false;
    _held.append(piece);
    if (!scan())
        _state = State::Failed;
    return _state != State::Failed;
}

bool MultipartScan::scan()
{
    for (;;) {
        if (_state == State::Headers) {
            const bool none = _held.starts_with("\r\n");
            const auto end = none ? 0 : _held.find("\r\n\r\n");
            if (end == _held.npos)
                return _held.size() <= maxPartHeaders;
            if (end > maxPartHeaders)
                return false;
            const auto disposition = headerOf("\r\n" + _held.substr(0, end + 2), "Content-Disposition");
            if (!_start(std::string(parameterOf(disposition, "name").value_or("")),
                        std::string(parameterOf(disposition, "filename").value_or(""))))
                return false;
            _held.erase(0, none ? 2 : end + 4);
            _state = State::Bytes;
            continue;
        }
        if (_state != State::Preamble && _state != State::Bytes)
            return true;
        const auto at = _held.find(_delimiter);
        const bool found = at != _held.npos;
        // Before the boundary, or whatever cannot be its start, is the part's.
        const auto passed = found ? at : _held.size() - std::min(_held.size(), _delimiter.size() - 1);
        if (_state == State::Bytes && passed > 0 && !_bytes(_held.data(), passed))
            return false;
        _held.erase(0, passed);
        if (!found || _held.size() < _delimiter.size() + 2)
            return true;
        const auto after = std::string_view(_held).substr(_delimiter.size(), 2);
        if (after == "--") {
            _state = State::Done;
            _held.clear();
            return true;
        }
        if (after != "\r\n")
            return false;
        _held.erase(0, _delimiter.size() + 2);
        _state = State::Headers;
    }
}

std::optional<std::map<std::string, std::string, std::less<>>> fieldsBeforeFiles(std::string_view contentType,
                                                                                 std::string_view body)
{
    const auto boundary = parameterOf(contentType, "boundary");
    if (!boundary || boundary->empty())
        return std::nullopt;
    const auto delimiter = "--" + std::string(*boundary);
    if (!body.starts_with(delimiter))
        return std::nullopt;
    std::map<std::string, std::string, std::less<>> fields;
    for (auto at = delimiter.size();;) {
        const auto headersStart = body.find("\r\n", at);
        const auto headersEnd = body.find("\r\n\r\n", at);
        if (headersStart != at || headersEnd == body.npos)
            return std::nullopt;
        const auto headers = body.substr(at, headersEnd + 2 - at);
        const auto disposition = headerOf(headers, "Content-Disposition");
        if (parameterOf(disposition, "filename"))
            return fields;
        const auto name = parameterOf(disposition, "name");
        const auto valueStart = headersEnd + 4;
        const auto valueEnd = body.find("\r\n" + delimiter, valueStart);
        if (!name || valueEnd == body.npos)
            return std::nullopt;
        fields[std::string(*name)] = body.substr(valueStart, valueEnd - valueStart);
        at = valueEnd + 2 + delimiter.size();
    }
}

} // namespace vistrel::services
