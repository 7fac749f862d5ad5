#pragma once

#include <filesystem>
#include <string>

namespace vistrel::services {

bool isMailAddress(std::string_view text);
/// How many more mails the outbox takes, when it holds at most `bound`.
std::size_t outboxRoom(const std::filesystem::path& dataDir, std::size_t bound);
/// Writes the mail to the outbox in the data folder, from where the relay takes it when one is set. Refuses an address
/// that is not one valid address; the subject may hold anything. Throws a Refusal with 503 when the outbox holds
/// `outboxBound` mails.
void sendMail(const std::filesystem::path& dataDir, std::size_t outboxBound, const std::string& to,
              const std::string& subject, const std::string& text);

} // namespace vistrel::services
