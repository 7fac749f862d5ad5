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

} // namespace vistrel::services
