#include "services/Services.h"
#include "services/accounts/Import.h"
#include "services/conversion/PagedFile.h"
#include "services/http/Server.h"
#include "services/http/Source.h"
#include "services/storage/Disk.h"
#include "services/taviro/Link.h"
#include "services/util/Text.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <future>
#include <iostream>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vistrel::services;

namespace {

/// Ends the services with a status of its own, by which the program that started them tells a damaged installation
/// from other faults.
struct MissingFiles : std::runtime_error {
    using std::runtime_error::runtime_error;
    static constexpr int STATUS = 3;
};

/// Prefers the port of earlier runs, which keeps the addresses in shared links and local documents good.
void listen(Server& server, const Options& options)
{
    const auto portFile = options.dataDir / "port";
    const int given = options.port.value_or(0);
    const auto usual = given ? given : toInteger(readFile(portFile).value_or("")).value_or(0);
    if (!server.bind(options.host, static_cast<int>(usual)) && (given || !server.bind(options.host, 0)))
        throw std::runtime_error("cannot listen on " + options.host + ", port " + std::to_string(given));
    if (!usual)
        writeFileDurably(portFile, std::to_string(server.port()));
}

/// Their own files that every board's start asks for. Copied or installed without them, the services would answer each
/// board with an error that names nothing, so they do not start.
void requireInstalledData(const std::filesystem::path& share)
{
    std::error_code ignored;
    for (const char* file : {"media/texts.json", "media/examples.json", "tools/catalogue.json"})
        if (!std::filesystem::is_regular_file(share / file, ignored))
            throw MissingFiles("one of their own files is missing: " + (share / file).string());
}

/// Must run before any thread starts, since threads inherit the mask.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Every link and connection takes a descriptor: a school holds thousands at once. Returns how many the process may
/// have open.
std::size_t allowManyDescriptors()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::size_t{1} << 20 : static_cast<std::size_t>(limit.rlim_cur);
}

/// The bounds on connections and links stay below the descriptors that the system allows, with room kept for the
/// boards' calls and the services' own files: past them a newcomer is refused at once, where it would otherwise wait
/// for a descriptor with every board.
struct ConnectionBounds {
    explicit ConnectionBounds(std::size_t descriptors)
        : connections(std::clamp<std::size_t>(descriptors - std::min<std::size_t>(descriptors, ownFiles), 16, 40'000)),
          links(std::clamp<std::size_t>(connections - connections / 10, 8, 20'000))
    {}
    /// The database, the log, the spool and the files being served.
    static constexpr std::size_t ownFiles = 100;
    std::size_t connections;
    std::size_t links;
};

int serve(const Options& options)
{
    const ConnectionBounds bounds(allowManyDescriptors());
    const auto parent = getppid();
    const auto stopSignals = blockStopSignals();
    Services services(options);
    requireInstalledData(services.shareDir);
    if (!options.importFile.empty())
        importAccounts(services, options.importFile);

    taviro::Links links(
        *services.taviro,
        taviro::Links::Bounds{.maxLinks = bounds.links, .waitingPerSource = options.limits.waitingLinksPerSource});
    Server server(services.router, [&](const Upgrade& request, boost::asio::io_context& loop, auto ended) {
        return links.take(request, loop, std::move(ended));
    });
    server.whenStopping([&] { links.closeAll(); });
    server.trustProxies(Sources::trusting(options.trustedProxies));
    // An upload goes past the small bound only for a signed-in teacher: the board sends the sign-in before the files.
    server.admitLargeBodies([&](const Request& request) {
        try {
            services.requireUser(request);
            return true;
        } catch (const Refusal&) {
            return false;
        }
    });
    server.spoolUploadsIn(options.dataDir / "uploads");
    server.limitConnections(bounds.connections);
    server.limitRequestsPerSource(options.limits.requestsPerSource);
    listen(server, options);
    // Services that were killed leave the converters' folders, each some hundreds of kilobytes, and a run cut short
    // may leave a great many: they are cleared beside the work, never before it, and the stop waits for one entry.
    const std::jthread clearing([](const std::stop_token& stop) {
        try {
            PagedFile::clearLeftBehind(stop);
        } catch (const std::exception& failure) {
            std::cerr << "vistrel-services: the folders left behind were not cleared: " << failure.what() << "\n";
        }
    });
    services.origin = options.publicOrigin.value_or(server.origin());
    if (options.publicOrigin)
        services.router.setPublicOrigin(*options.publicOrigin);
    // The first line is the one that a board takes; listening on every network, the others are there to choose from.
    for (const auto& origin : server.origins())
        std::cout << origin << "/preloader/desktop/\n";
    if (!(std::cout << std::flush))
        return EXIT_FAILURE;

    auto serving = std::async(std::launch::async, [&] { server.run(); });
    const auto failed = [&] { return serving.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    const auto orphaned = [&] { return options.port == 0 && getppid() != parent; };
    constexpr timespec interval{.tv_nsec = 250'000'000};
    while (sigtimedwait(&stopSignals, nullptr, &interval) < 0 && !orphaned())
        if (failed())
            throw std::runtime_error("the server stopped listening");
    server.stop();
    serving.wait();
    links.endAll();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // A fixed threshold hands the memory of large documents back to the system after each request.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    Options options;
    try {
        options = Options::parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "vistrel-services: " << mistake.what() << "\n\n" << Options::usage;
        return 2;
    }
    if (options.help) {
        std::cout << Options::usage;
        return EXIT_SUCCESS;
    }
    try {
        return serve(options);
    } catch (const MissingFiles& failure) {
        std::cerr << "vistrel-services: " << failure.what() << "\n";
        return MissingFiles::STATUS;
    } catch (const std::exception& failure) {
        std::cerr << "vistrel-services: " << failure.what() << "\n";
        return EXIT_FAILURE;
    }
}
