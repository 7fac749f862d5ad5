#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vistrel::services {

/// The rest of a reply that lies in a file, or in a body that the reply keeps: the event loop sends it a chunk at a
/// time as the client takes it, so that no more than a chunk is in memory.
class ReplyTail final {
public:
    /// Takes the file, which it closes; or, without one, sends from the body. A body that was built for this reply
    /// alone is `owned`: it is in memory only for it, so all of it counts as held.
    ReplyTail(int file, std::shared_ptr<const std::string> body, std::size_t offset, std::size_t length,
              std::shared_ptr<const void> keep, bool owned = false);
    ~ReplyTail();
    ReplyTail(const ReplyTail&) = delete;

    std::size_t left() const { return _left; }
    /// What a connection reads and sends of it at a time.
    std::size_t chunk() const;
    /// What it holds in memory at most while it is sent: a chunk, or all of a body that it owns.
    std::size_t holds() const;
    bool ownsBody() const { return _owned && _body; }
    /// Puts the next chunk into the buffer; false when the file can no longer be read.
    bool next(std::string& into);

private:
    int _file;
    std::shared_ptr<const std::string> _body;
    std::size_t _offset;
    std::size_t _left;
    std::shared_ptr<const void> _keep;
    bool _owned;
};

} // namespace vistrel::services
