#include "services/http/ReplyTail.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace vistrel::services {
namespace {

/// Of a reply's tail, what the loop reads and sends at a time.
constexpr std::size_t tailChunk = std::size_t{64} * 1024;

} // namespace

ReplyTail::ReplyTail(int file, std::shared_ptr<const std::string> body, std::size_t offset, std::size_t length,
                     std::shared_ptr<const void> keep, bool owned)
    : _file(file), _body(std::move(body)), _offset(offset), _left(length), _keep(std::move(keep)), _owned(owned)
{}

ReplyTail::~ReplyTail()
{
    if (_file >= 0)
        ::close(_file);
}

std::size_t ReplyTail::chunk() const
{
    return std::min(_left, tailChunk);
}

std::size_t ReplyTail::holds() const
{
    return ownsBody() ? _body->size() : chunk();
}

bool ReplyTail::next(std::string& into)
{
    const auto count = chunk();
    if (!_body) {
        into.resize(count);
        ssize_t got = -1;
        do
            got = ::pread(_file, into.data(), count, static_cast<off_t>(_offset));
        while (got < 0 && errno == EINTR);
        // A file cut shorter than its reply promised ends the connection.
        if (got <= 0)
            return false;
        into.resize(static_cast<std::size_t>(got));
    } else {
        into.assign(*_body, _offset, count);
    }
    _offset += into.size();
    _left -= into.size();
    return true;
}

} // namespace vistrel::services
