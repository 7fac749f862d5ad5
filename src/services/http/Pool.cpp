/*
 * Runs jobs on a fixed set of threads and caps how many of one source's jobs are handed to them at
 * once. Jobs past the cap wait per source under the mutex, and each job that ends hands its place
 * to the oldest of them.
 */
#include "services/http/Pool.h"

#include "services/http/Source.h"

#include <boost/asio/post.hpp>
#include <utility>

namespace vistrel::services {
namespace {

thread_local bool waitedPastTheStop = false;

} // namespace

Pool::Pool(std::size_t threads, std::size_t perSource, const std::atomic<bool>& stopping)
    : _perSource(perSource), _stopping(stopping), _threads(threads)
{}

Pool::~Pool()
{
    // A server that never ran, because it could not listen or its first line found no reader, still ends the threads.
    if (!_joined) {
        _threads.stop();
        _threads.join();
    }
}

void Pool::post(std::function<void()> job)
{
    boost::asio::post(_threads, std::move(job));
}

void Pool::post(const std::string& source, std::function<void()> job)
{
    if (isLoopback(source))
        return post(std::move(job));
    {
        const std::lock_guard lock(_mutex);
        auto& mine = _ofSource[source];
        if (mine.running >= _perSource)
            return mine.waiting.push_back(std::move(job));
        ++mine.running;
    }
    enqueue(source, std::move(job));
}

bool Pool::waitedPastStop()
{
    return waitedPastTheStop;
}

void Pool::join()
{
    _threads.join();
    _joined = true;
}

void Pool::enqueue(const std::string& source, std::function<void()> job)
{
    post([this, source, job = std::move(job)]() mutable {
        job();
        // Frees what the job captured before its place passes on.
        job = {};
        std::function<void()> next;
        {
            const std::lock_guard lock(_mutex);
            const auto mine = _ofSource.find(source);
            // The entry exists, since this job still counts in it. With a share of 2 and three
            // jobs, the first end leaves running at 2, the next two bring it to 0.
            if (!mine->second.waiting.empty()) {
                next = std::move(mine->second.waiting.front());
                mine->second.waiting.pop_front();
            } else if (--mine->second.running == 0) {
                _ofSource.erase(mine);
            }
        }
        // Posted before this handler returns, so join() waits for it too.
        if (next)
            enqueue(source, [this, next = std::move(next)] {
                waitedPastTheStop = _stopping;
                next();
                waitedPastTheStop = false;
            });
    });
}

} // namespace vistrel::services
