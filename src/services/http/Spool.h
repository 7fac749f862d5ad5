#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace vistrel::services {

/// What the files of uploads hold on disk while their requests are answered, for all of them together and for each
/// owner: a teacher, or for an upload that needs no sign-in its source. Past either bound an upload is refused.
class SpoolBudget {
public:
    SpoolBudget() = default;
    SpoolBudget(const SpoolBudget&) = delete;

    void bound(std::size_t total, std::size_t perOwner);
    /// Counts that much more for the owner; false past a bound, and then nothing is counted.
    bool take(const std::string& owner, std::size_t count);
    void give(const std::string& owner, std::size_t count);

private:
    std::mutex _mutex;
    std::size_t _total = 0;
    std::size_t _maxTotal = std::size_t{4} << 30;
    std::size_t _maxPerOwner = std::size_t{1} << 30;
    std::map<std::string, std::size_t, std::less<>> _owned;
};

/// A file that an upload's bytes go to as they come, removed with the last copy of the upload; what it holds counts
/// against the budget until then.
struct Spooled {
    Spooled(std::filesystem::path where, SpoolBudget& budget) : path(std::move(where)), budget(budget) {}
    Spooled(const Spooled&) = delete;
    ~Spooled();
    /// Counts that much more for the owner; false past a bound, and then nothing is counted.
    bool grow(const std::string& by, std::size_t count);
    /// That much was read back and counts no longer.
    void shrink(std::size_t count);

    std::filesystem::path path;
    SpoolBudget& budget;
    std::string owner;
    std::size_t size = 0;
};

/// Opens a new file in the folder for an upload's bytes, and returns it with its descriptor, or nothing and -1. Its
/// name is that of a write cut short, so that one left by a crash is swept at the next start.
std::pair<std::shared_ptr<Spooled>, int> spoolIn(const std::filesystem::path& folder, SpoolBudget& budget);

/// Writes all of it, or returns false.
bool writeAll(int file, const char* data, std::size_t count);

} // namespace vistrel::services
