#pragma once

#include "services/Services.h"

#include <optional>

namespace vistrel::services {

// Where media and conversion meet the user's files.

/// The part of a multipart request under that field. Throws a Refusal when it is missing or too large.
const Upload& uploadedFile(const Request& request, std::string_view field = "file");

/// These list a new file in one of the user's library folders, under the name of the upload without its ending.
void addPictureToLibrary(Services& services, const User& user, std::string_view fileName, const std::string& key);
void addSoundToLibrary(Services& services, const User& user, std::string_view fileName, const std::string& key);
void addImportToLibrary(Services& services, const User& user, std::string_view fileName, std::string_view document,
                        std::string_view thumbnail);

/// The content of a stored file, if the user may read it.
std::optional<std::string> readStoredFile(Services& services, const User& user, std::int64_t id);

} // namespace vistrel::services
