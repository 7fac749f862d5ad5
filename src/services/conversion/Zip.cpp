#include "services/conversion/Zip.h"

#include "services/process/Workspace.h"

#include <memory>
#include <zip.h>

namespace vistrel::services {
namespace {

constexpr std::uint64_t maxUnpackedBytes = 200 << 20;
constexpr auto archiveName = "archive.zip";

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(const Workspace& workspace, int flags)
{
    return {zip_open((workspace.folder() / archiveName).c_str(), flags, nullptr), zip_discard};
}

} // namespace

std::optional<ZipFiles> unpackZip(std::string_view bytes)
{
    const Workspace workspace;
    workspace.write(archiveName, bytes);
    const auto archive = open(workspace, ZIP_RDONLY);
    if (!archive)
        return std::nullopt;
    ZipFiles files;
    std::uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room)
            return std::nullopt;
        room -= entry.size;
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
