#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes under a temporary name, syncs and renames, making the folder when needed. On return the file survives a
/// power cut; on failure (a full disk) it throws and the old file is as it was.
void writeFileDurably(const std::filesystem::path& path, std::string_view bytes);
/// Removes what writes that never finished left in the folder and below it. Only while nothing writes there.
/// Moves a finished file to its place, within one file system, so that it is there whole or not at all after a crash.
void moveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to);
void removeUnfinishedWrites(const std::filesystem::path& folder);
/// Whether a failure comes of a full disk or a used-up quota, as a write of a file or of the database tells it.
bool isDiskFull(const std::exception& failure);

} // namespace vistrel::services
