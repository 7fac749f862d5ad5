#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

/// Follows a body in chunks piece by piece as it comes, to find where it ends: what comes after it is the next request.
/// It holds no more of the body than one size or trailer line.
class ChunkScan {
public:
    /// Keeps the first bytes of the body's data, up to that many, for start().
    explicit ChunkScan(std::size_t keep = 0) : _keep(keep) {}

    /// Of this next piece, how much belongs to the body, once the body is whole with its trailers; nothing while it
    /// goes on. A body that cannot be read ends where it stops making sense, for the library to refuse.
    std::optional<std::size_t> take(std::string_view piece);
    /// The start of the body's data as it has come, without the chunks' framing.
    std::string_view start() const { return _start; }

private:
    std::size_t _keep;
    std::string _start;
    std::string _line;
    std::uint64_t _left = 0;
    bool _trailers = false;
};

/// The fields of a multipart body that come before its first file, once that file's headers have come; nothing while
/// they are still on their way. The boundary is that of the body's Content-Type.
std::optional<std::map<std::string, std::string, std::less<>>> fieldsBeforeFiles(std::string_view contentType,
                                                                                 std::string_view body);

} // namespace vistrel::services
