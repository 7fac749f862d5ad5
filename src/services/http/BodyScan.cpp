#include "services/http/BodyScan.h"

#include "services/http/Source.h"
#include "services/util/Text.h"

#include <charconv>

namespace vistrel::services {
namespace {

/// A chunk's size line or a trailer, with room for extensions that no client of ours sends.
constexpr std::size_t maxLine = 4096;
/// The largest chunk that a body may hold; a larger one is refused.
constexpr std::uint64_t maxChunk = std::uint64_t{256} * 1024 * 1024;

std::string_view trimmedView(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    return start == text.npos ? std::string_view() : text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

/// The value of a parameter such as `name="x"` in a header's value, or nothing.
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

} // namespace

std::optional<std::size_t> ChunkScan::take(std::string_view piece)
{
    std::size_t at = 0;
    while (at < piece.size()) {
        if (_left > 0) {
            const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(_left, piece.size() - at));
            // The chunk's data, not the line end after it.
            if (_start.size() < _keep && _left > 2) {
                const auto data = static_cast<std::size_t>(std::min<std::uint64_t>(skipped, _left - 2));
                _start.append(piece.substr(at, std::min(data, _keep - _start.size())));
            }
            _left -= skipped;
            at += skipped;
            continue;
        }
        const auto end = piece.find('\n', at);
        _line.append(piece.substr(at, end == piece.npos ? piece.npos : end - at));
        if (_line.size() > maxLine)
            return at;
        if (end == piece.npos)
            return std::nullopt;
        at = end + 1;
        auto line = std::string_view(_line);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (_trailers) {
            if (line.empty())
                return at;
        } else {
            const auto digits = line.substr(0, line.find_first_of("; \t"));
            std::uint64_t size = 0;
            const auto [rest, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
            if (digits.empty() || failed != std::errc() || rest != digits.data() + digits.size() || size > maxChunk)
                return at;
            _trailers = size == 0;
            // The chunk's bytes and the line end after them.
            _left = size > 0 ? size + 2 : 0;
        }
        _line.clear();
    }
    return std::nullopt;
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
