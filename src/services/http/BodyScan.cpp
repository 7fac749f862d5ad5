/*
 * Takes multipart bodies apart in two ways: as a stream, and by one pass over the bytes already at
 * hand. In the stream, take() appends each piece to a buffer and scan() eats it from the front,
 * going from preamble to headers to bytes and back to headers at each further boundary. The
 * callbacks run inside take(), a part's start before its bytes. Failure is final: once scan() or a
 * callback has said false, each later take() is refused. The one-pass lookup shares only the
 * parameter parsing with the stream and keeps no state between calls.
 */
#include "services/http/BodyScan.h"

#include "services/http/Source.h"
#include "services/util/Text.h"

#include <algorithm>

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

// The result points into `value`, so it must not outlive those characters. `name` must come in
// lower case, since only the header's side is lowered. What stands before the first semicolon is
// never looked at.
std::optional<std::string_view> parameterOf(std::string_view value, std::string_view name)
{
    for (auto at = value.find(';'); at != value.npos; at = value.find(';', at + 1)) {
        auto rest = trimmedView(value.substr(at + 1));
        if (!lowerCase(rest.substr(0, name.size())).starts_with(name))
            continue;
        rest = trimmedView(rest.substr(name.size()));
        // The comparison above matches a prefix only: looking for `name` in `names=x` leaves
        // `s=x`, which is passed over here.
        if (!rest.starts_with('='))
            continue;
        rest = trimmedView(rest.substr(1));
        if (rest.starts_with('"')) {
            rest.remove_prefix(1);
            // Without a closing quote, find() gives npos and the value runs to the end.
            return rest.substr(0, rest.find('"'));
        }
        return rest.substr(0, rest.find(';'));
    }
    return std::nullopt;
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
    // Whatever follows the closing boundary is dropped without an error.
    if (_state == State::Done)
        return true;
    if (_state == State::Failed)
        return false;
    _held.append(piece);
    if (!scan())
        _state = State::Failed;
    return _state != State::Failed;
}

// True means that more bytes are needed or the body is done; false, that it is malformed or a
// callback refused.
bool MultipartScan::scan()
{
    for (;;) {
        if (_state == State::Headers) {
            // A part without headers has its empty line right after the boundary's, so there is no
            // double line break to look for.
            const bool none = _held.starts_with("\r\n");
            const auto end = none ? 0 : _held.find("\r\n\r\n");
            if (end == _held.npos)
                return _held.size() <= maxPartHeaders;
            if (end > maxPartHeaders)
                return false;
            // The line break put in front and the one kept by `end + 2` leave each header line
            // with a break on both sides.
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
        // With the boundary `abc` the delimiter has 7 bytes. If 10 bytes are held and it is not
        // among them, 4 are passed on and 6 stay, as they may be its beginning.
        const auto at = _held.find(_delimiter);
        const bool found = at != _held.npos;
        // Before the boundary, or whatever cannot be its start, is the part's.
        const auto passed = found ? at : _held.size() - std::min(_held.size(), _delimiter.size() - 1);
        // The pointer is good only during the call, for the bytes are erased next. Those of the
        // preamble are dropped unseen.
        if (_state == State::Bytes && passed > 0 && !_bytes(_held.data(), passed))
            return false;
        _held.erase(0, passed);
        // The two bytes after the delimiter tell a further part from the end. Until they come the
        // delimiter stays at the front, where the next call finds it with nothing before it to
        // pass on twice.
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
        // `at` is just behind a boundary. After the closing one come two dashes instead of a line
        // break, so a body without a file ends in nothing here.
        const auto headersStart = body.find("\r\n", at);
        const auto headersEnd = body.find("\r\n\r\n", at);
        if (headersStart != at || headersEnd == body.npos)
            return std::nullopt;
        const auto headers = body.substr(at, headersEnd + 2 - at);
        const auto disposition = headerOf(headers, "Content-Disposition");
        // The parameter's presence is enough, even with an empty value.
        if (parameterOf(disposition, "filename"))
            return fields;
        const auto name = parameterOf(disposition, "name");
        const auto valueStart = headersEnd + 4;
        const auto valueEnd = body.find("\r\n" + delimiter, valueStart);
        if (!name || valueEnd == body.npos)
            return std::nullopt;
        // Of fields with the same name the last one stays.
        fields[std::string(*name)] = body.substr(valueStart, valueEnd - valueStart);
        at = valueEnd + 2 + delimiter.size();
    }
}

} // namespace vistrel::services
