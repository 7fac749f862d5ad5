/*
 * Takes an uploaded file out of a request, lists new files in the user's library folders and reads
 * stored ones back. The three library functions differ only in folder and details, and share add
 * for the title and the saving. The user's locale is dereferenced throughout, so it must be set.
 */
#include "services/media/UserLibrary.h"

#include "services/files/FileStore.h"

#include <algorithm>

namespace vistrel::services {
namespace {

constexpr std::size_t maxUploadBytes = 100 << 20;

void add(Services& services, const User& user, const char* library, std::string_view fileName, FileDetails details)
{
    // "a.tar.gz" becomes "a.tar". A name without a dot stays whole, and so does ".png", which
    // would otherwise leave an empty title.
    const auto ending = fileName.rfind('.');
    details.title = ending == 0 ? fileName : fileName.substr(0, ending);
    FileStore(services, user, *user.locale).save(0, library, details);
}

} // namespace

const Upload& uploadedFile(const Request& request, std::string_view field)
{
    // The result refers into request.uploads, so it must not outlive the request.
    const auto file = std::ranges::find(request.uploads, field, &Upload::field);
    if (file == request.uploads.end())
        throw Refusal(400, "The request holds no file.");
    if (file->size > maxUploadBytes)
        throw Refusal(413, "The file is too large.");
    return *file;
}

void addPictureToLibrary(Services& services, const User& user, std::string_view fileName, const std::string& key)
{
    add(services, user, "LIBRARY_IMAGE", fileName, {.type = pictureType, .mediaKey = key});
}

void addSoundToLibrary(Services& services, const User& user, std::string_view fileName, const std::string& key)
{
    add(services, user, "LIBRARY_AUDIO", fileName, {.type = soundType, .mediaKey = key});
}

void addImportToLibrary(Services& services, const User& user, std::string_view fileName, std::string_view document,
                        std::string_view thumbnail)
{
    add(services, user, "LIBRARY_IMPORT", fileName,
        {.content = document, .thumbnail = thumbnail.empty() ? std::nullopt : std::optional(thumbnail)});
}

std::optional<std::string> readStoredFile(Services& services, const User& user, std::int64_t id)
{
    try {
        // Only a Refusal turns into nothing; other exceptions reach the caller.
        return services.blobs.get(FileStore(services, user, *user.locale).file(id).text("content"));
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

} // namespace vistrel::services
