#include "fuzz/FuzzSupport.h"

#include "boardSupport/BoardTest.h"
#include "support/TestEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <system_error>
#include <vector>

#ifdef VISTREL_FUZZ_MAIN
// Fontconfig and Qt keep their caches until the process ends, and so does the environment below.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
#endif

namespace vistrel::fuzz {
namespace {

#ifdef VISTREL_FUZZ_MAIN
// A test program has its own environment. A fuzzer makes one that lasts as long as the process and is never taken
// down, as the program's statics would go before the application that they serve.
void prepareEnvironment()
{
    static int argc = 1;
    static char name[] = "vistrel-fuzz";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static const TestEnvironment* const environment = new TestEnvironment(argc, argv);
}
#else
void prepareEnvironment() {}
#endif

} // namespace

StageDriver& stage()
{
    static StageDriver* const driver = [] {
        prepareEnvironment();
        return new StageDriver;
    }();
    return *driver;
}

BoardDriver& board()
{
    static BoardDriver* const driver = [] {
        prepareEnvironment();
        auto* made = new BoardDriver;
        made->startBoard();
        made->awaitReplies();
        takeUncaughtErrors();
        return made;
    }();
    return *driver;
}

QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void checkUncaughtErrors()
{
#ifndef VISTREL_FUZZ_MAIN
    // A test reports them itself, with their messages.
    return;
#endif
    const QStringList errors = takeUncaughtErrors();
    if (errors.isEmpty())
        return;
    std::cerr << "Uncaught error: " << errors.join("; ").toStdString() << std::endl;
    std::abort();
}

std::filesystem::path ownFolder(const std::string& name)
{
    std::string pattern = std::filesystem::temp_directory_path() / ("vistrel-fuzz-" + name + "-XXXXXX");
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    static std::vector<std::filesystem::path> made;
    if (made.empty())
        std::atexit([] {
            for (const auto& folder : made) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        });
    made.emplace_back(pattern);
    return made.back();
}

} // namespace vistrel::fuzz
