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

/// Follows a body in chunks piece by piece as it comes, to find where it ends: what comes after it is the next request.
/// The framing is read by the same parser as the thread's, with the same bound on the body's data, so that a chunk
/// whose size alone takes the body past its bound ends the scan as it arrives. It holds no more of the body than one
/// size line, or the trailers after the last chunk, up to their bound.
class ChunkScan {
public:
    /// The head is the request's whole head, which was judged already. Keeps the first bytes of the body's data, up to
    /// `keep`, for start(). The body's data may hold `bound` bytes at most.
    ChunkScan(std::string_view head, std::size_t keep, std::uint64_t bound);
    ~ChunkScan();
    ChunkScan(const ChunkScan&) = delete;

    /// Of this next piece, how much belongs to the body, once the body is whole with its trailers; nothing while it
    /// goes on. A body that cannot be read, or that its chunks take past the bound, ends where the parser stopped, for
    /// the thread's parser to refuse.
    std::optional<std::size_t> take(std::string_view piece);
    /// The start of the body's data as it has come, without the chunks' framing.
    std::string_view start() const { return _start; }

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
    std::size_t _keep;
    std::string _start;
    /// What the parser has not taken yet: a size line, or the trailers, on their way.
    std::string _pending;
    bool _ended = false;
};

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
