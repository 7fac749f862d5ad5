#pragma once

#include <chrono>
#include <filesystem>

namespace vistrel::services {

/// The socket through which a LibreOffice running on the profile takes the documents of later starts on the same
/// profile. It is there from when the office listens until it ends, and stays when the office is killed.
std::filesystem::path officeSocket(const std::filesystem::path& profile);

/// Whether the office that listens on the socket greets a newcomer within the time, as it does at once while it is
/// well: one that is stopped or hangs takes no document.
bool officeGreets(const std::filesystem::path& socket, std::chrono::milliseconds limit);

} // namespace vistrel::services
