#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

/// Of a body in chunks, what may come of a size line, or of the trailers after the last chunk, before it ends: room for
/// extensions and fields that no client of ours sends. Past it the body is refused.
inline constexpr std::size_t maxChunkLine = 4096;

/// Splits a multipart body into its parts as it comes, piece by piece, handing on each part's name and file name as its
/// headers end and then its bytes. It holds no more of the body than a part's headers and the length of a boundary.
class MultipartScan {
public:
    /// Told of a part as it starts: its field's name and its file name, empty for a plain field. False ends the scan.
    using Start = std::function<bool(const std::string& name, const std::string& fileName)>;
    /// Told of the part's bytes as they come. False ends the scan.
    using Bytes = std::function<bool(const char* data, std::size_t count)>;

    /// The boundary is that of the body's Content-Type; without one no body is read.
    MultipartScan(std::string_view contentType, Start start, Bytes bytes);

    /// False once the body cannot be read as parts, or a callback said so.
    bool take(std::string_view piece);
    /// Whether the body has come to its closing boundary.
    bool done() const { return _state == State::Done; }

private:
    bool scan();

    enum class State : std::uint8_t { Preamble, Headers, Bytes, Done, Failed };
    State _state = State::Preamble;
    /// The boundary's line, with the line break before it.
    std::string _delimiter;
    std::string _held;
    Start _start;
    Bytes _bytes;
};

/// The value of a parameter such as `name="x"` in a header's value, or nothing.
std::optional<std::string_view> parameterOf(std::string_view value, std::string_view name);

/// The fields of a multipart body that come before its first file, once that file's headers have come; nothing while
/// they are still on their way. The boundary is that of the body's Content-Type.
std::optional<std::map<std::string, std::string, std::less<>>> fieldsBeforeFiles(std::string_view contentType,
                                                                                 std::string_view body);

} // namespace vistrel::services
