#pragma once

#include <map>
#include <optional>
#include <string>

namespace vistrel::services {

/// The files of a zip archive by name. They are only ever held in memory, so a name can lead nowhere.
using ZipFiles = std::map<std::string, std::string>;

/// Nothing for a damaged archive, or one of too many entries, or that unpacks to an unreasonable size or ratio. Links,
/// absolute names and names with ".." are left out.
std::optional<ZipFiles> unpackZip(std::string_view archive);
std::string packZip(const ZipFiles& files);

} // namespace vistrel::services
