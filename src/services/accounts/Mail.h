#pragma once

#include <filesystem>
#include <string>

namespace vistrel::services {

/// Mails waiting in the outbox past which no more are taken.
constexpr std::size_t maxOutboxMails = 1000;

bool isMailAddress(std::string_view text);
/// How many more mails the outbox takes.
std::size_t outboxRoom(const std::filesystem::path& dataDir);
/// Writes the mail to the outbox in the data folder, from where the relay takes it when one is set. Refuses an address
/// that is not one valid address; the subject may hold anything. Throws a Refusal with 503 when the outbox is full.
void sendMail(const std::filesystem::path& dataDir, const std::string& to, const std::string& subject,
              const std::string& text);

} // namespace vistrel::services
