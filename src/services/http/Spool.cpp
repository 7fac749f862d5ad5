/*
 * Bounds what uploads hold on disk and ties each count to the life of its file: bytes taken from
 * the budget by grow() go back through shrink() or, at the latest, the destructor.
 */
#include "services/http/Spool.h"

#include "services/http/Held.h"
#include "services/util/Secrets.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vistrel::services {

void SpoolBudget::bound(std::size_t total, std::size_t perOwner)
{
    _maxTotal = total;
    _maxPerOwner = perOwner;
}

bool SpoolBudget::take(const std::string& owner, std::size_t count)
{
    const std::lock_guard lock(_mutex);
    auto& owned = _owned[owner];
    // Reaching a bound exactly is allowed: with 1 GiB per owner and 1000 MiB held, 24 MiB more fit
    // and 25 do not.
    if (_total + count > _maxTotal || owned + count > _maxPerOwner) {
        // The lookup above made an entry for an unknown owner; a refusal leaves none behind.
        if (owned == 0)
            _owned.erase(owner);
        return false;
    }
    _total += count;
    owned += count;
    return true;
}

void SpoolBudget::give(const std::string& owner, std::size_t count)
{
    const std::lock_guard lock(_mutex);
    _total -= count;
    giveBack(_owned, owner, count);
}

Spooled::~Spooled()
{
    std::error_code ignored;
    // The file goes before its bytes are given back, and a failed removal must not throw from a
    // destructor.
    std::filesystem::remove(path, ignored);
    budget.give(owner, size);
}

bool Spooled::grow(const std::string& by, std::size_t count)
{
    // The owner changes only while nothing is counted, so that bytes return to whoever they were
    // taken from.
    if (size == 0)
        owner = by;
    if (!budget.take(owner, count))
        return false;
    size += count;
    return true;
}

void Spooled::shrink(std::size_t count)
{
    // Without this cap `size` would wrap below zero.
    count = std::min(count, size);
    budget.give(owner, count);
    size -= count;
}

std::pair<std::shared_ptr<Spooled>, int> spoolIn(const std::filesystem::path& folder, SpoolBudget& budget)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    auto spooled = std::make_shared<Spooled>(folder / (randomKey() + ".part"), budget);
    // O_EXCL fails rather than open an existing file. The descriptor is the caller's to close,
    // since Spooled only removes the path.
    const int file = ::open(spooled->path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return {nullptr, -1};
    return {spooled, file};
}

bool writeAll(int file, const char* data, std::size_t count)
{
    while (count > 0) {
        const auto written = ::write(file, data, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace vistrel::services
