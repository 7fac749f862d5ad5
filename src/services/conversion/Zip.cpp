#include "services/conversion/Zip.h"

#include "services/process/Workspace.h"

#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace vistrel::services {
namespace {

constexpr std::uint64_t maxUnpackedBytes = 200 << 20;
constexpr zip_int64_t maxEntries = 10000;
/// Beyond a small file, no entry may unpack to more than this many times its packed size, as only a bomb does.
constexpr std::uint64_t maxRatio = 200;
constexpr std::uint64_t smallFile = 1 << 20;
constexpr auto archiveName = "archive.zip";

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(const Workspace& workspace, int flags)
{
    return {zip_open((workspace.folder() / archiveName).c_str(), flags, nullptr), zip_discard};
}

/// A name that would lead out of a folder, were it ever written into one, or an entry that is a link.
bool isForeign(zip_t* archive, zip_int64_t index, std::string_view name)
{
    std::uint8_t system = 0;
    std::uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
        ((attributes >> 16) & S_IFMT) == S_IFLNK)
        return true;
    if (name.empty() || name.starts_with('/') || name.starts_with('\\') || name.find(':') != name.npos)
        return true;
    for (std::size_t start = 0; start <= name.size();) {
        const auto end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

std::optional<ZipFiles> unpackZip(std::string_view bytes)
{
    const Workspace workspace;
    workspace.write(archiveName, bytes);
    const auto archive = open(workspace, ZIP_RDONLY);
    if (!archive)
        return std::nullopt;
    const auto count = zip_get_num_entries(archive.get(), 0);
    if (count > maxEntries)
        return std::nullopt;
    ZipFiles files;
    std::uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room ||
            (entry.size > smallFile && entry.size / maxRatio > entry.comp_size))
            return std::nullopt;
        room -= entry.size;
        // Such entries are left out: names only ever lead into this map, but a reader must not find them either.
        if (isForeign(archive.get(), index, entry.name))
            continue;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                      zip_fclose);
        auto& content = files[entry.name] = std::string(entry.size, '\0');
        if (!file || zip_fread(file.get(), content.data(), content.size()) != zip_int64_t(content.size()))
            return std::nullopt;
    }
    return files;
}

std::string packZip(const ZipFiles& files)
{
    const Workspace workspace;
    auto archive = open(workspace, ZIP_CREATE);
    const auto require = [](bool condition) {
        if (!condition)
            throw std::runtime_error("cannot write a zip archive");
    };
    require(archive != nullptr);
    for (const auto& [name, content] : files) {
        auto* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        require(source && zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0);
    }
    require(zip_close(archive.get()) == 0);
    (void)archive.release();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws when the archive cannot be read back
    return workspace.read(archiveName).value();
}

} // namespace vistrel::services
