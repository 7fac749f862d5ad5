#include "services/accounts/Mail.h"

#include "services/storage/Database.h"
#include "services/storage/Disk.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <algorithm>

namespace vistrel::services {

bool isMailAddress(std::string_view text)
{
    const auto foreign = [](unsigned char c) { return c <= ' ' || c == ',' || c == '<' || c == '>'; };
    return text.size() <= 254 && std::ranges::count(text, '@') == 1 && split(text, '@').size() == 2 &&
           std::ranges::none_of(text, foreign);
}

void sendMail(const std::filesystem::path& dataDir, const std::string& to, const std::string& subject,
              const std::string& text)
{
    writeFileDurably(dataDir / "outbox" / (std::to_string(currentTime()) + "-" + randomKey(4) + ".eml"),
                     "To: " + to + "\r\nSubject: =?UTF-8?B?" + base64Encode(subject) +
                         "?=\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + text + "\r\n");
}

} // namespace vistrel::services
