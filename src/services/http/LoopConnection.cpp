#include "services/http/LoopConnection.h"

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
{}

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

} // namespace vistrel::services
