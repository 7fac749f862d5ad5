#pragma once

#include <filesystem>
#include <string>

namespace vistrel::services {

bool isMailAddress(std::string_view text);
/// Writes the mail to the outbox in the data folder. The address must be valid and the subject one line.
void sendMail(const std::filesystem::path& dataDir, const std::string& to, const std::string& subject,
              const std::string& text);

} // namespace vistrel::services
