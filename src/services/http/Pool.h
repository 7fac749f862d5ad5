#pragma once

#include <atomic>
#include <boost/asio/thread_pool.hpp>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace vistrel::services {

/// The threads that answer HTTP requests, of which one source's requests take a share at most at once: its further ones
/// wait, in the order they came, for one of its own to end, so that calls that take long to answer from one address
/// leave threads for the others. The services' own computer has no share.
class Pool {
public:
    /// A job that waited for a thread of its source until after `stopping` was set is told so.
    Pool(std::size_t threads, std::size_t perSource, const std::atomic<bool>& stopping);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// On any thread, at once or when one is free.
    void post(std::function<void()> job);
    /// On a thread within the source's share.
    void post(const std::string& source, std::function<void()> job);
    /// Whether the job of this thread waited for a thread of its source until after the stop.
    static bool waitedPastStop();

    /// Waits for every job to end, those waiting among them.
    void join();

private:
    /// Once the job ends, the next of its source that waits takes its place.
    void enqueue(const std::string& source, std::function<void()> job);

    const std::size_t _perSource;
    const std::atomic<bool>& _stopping;
    boost::asio::thread_pool _threads;
    bool _joined = false;
    /// The jobs of each source on the threads, and those that wait for one of them to end.
    struct OfSource {
        std::size_t running = 0;
        std::deque<std::function<void()>> waiting;
    };
    std::mutex _mutex;
    std::map<std::string, OfSource> _ofSource;
};

} // namespace vistrel::services
