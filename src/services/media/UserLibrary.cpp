#include "services/media/UserLibrary.h"

#include <algorithm>

namespace vistrel::services {
namespace {

constexpr std::size_t maxUploadBytes = 100 << 20;

} // namespace

const Upload& uploadedFile(const Request& request)
{
    const auto file = std::ranges::find(request.uploads, "file", &Upload::field);
    if (file == request.uploads.end())
        throw Refusal(400, "The request holds no file.");
    if (file->bytes.size() > maxUploadBytes)
        throw Refusal(413, "The file is too large.");
    return *file;
}

void addPictureToLibrary(Services&, const User&, std::string_view, const std::string&)
{
    // UNWIRED: add a file of type 9 with this media key to LIBRARY_IMAGE; its thumbnail is pictureAddress(…, "thumb").
}

void addSoundToLibrary(Services&, const User&, std::string_view, const std::string&)
{
    // UNWIRED: add a file of type 10 with this media key to LIBRARY_AUDIO; its length follows the key's dot.
}

void addImportToLibrary(Services&, const User&, std::string_view, std::string_view, std::string_view)
{
    // UNWIRED: add a document (type 1) with this content and thumbnail to LIBRARY_IMPORT.
    throw Refusal(503, "The library is not available.");
}

std::optional<std::string> readStoredFile(Services&, const User&, std::int64_t)
{
    // UNWIRED: read the file's content from the file store, checking the user's right to it.
    return std::nullopt;
}

} // namespace vistrel::services
