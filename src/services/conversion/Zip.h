#pragma once

#include <map>
#include <optional>
#include <string>

namespace vistrel::services {

/// The files of a zip archive by name. They are only ever held in memory, so a name can lead nowhere.
using ZipFiles = std::map<std::string, std::string>;

/// Nothing for a damaged archive, or one that unpacks to an unreasonable size.
std::optional<ZipFiles> unpackZip(std::string_view archive);
std::string packZip(const ZipFiles& files);

} // namespace vistrel::services
