/*
 * Checks addresses and puts mails as .eml files into the outbox folder, which is also where the
 * limit on waiting mails is counted. Nothing is sent here: sendMail ends once the file is written.
 */
#include "services/accounts/Mail.h"

#include "services/http/Router.h"
#include "services/storage/Database.h"
#include "services/storage/Disk.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <algorithm>

namespace vistrel::services {

bool isMailAddress(std::string_view text)
{
    // The unsigned type matters: with a signed char, UTF-8 bytes above 127 would be negative and
    // count as control characters.
    const auto foreign = [](unsigned char c) { return c <= ' ' || c == ',' || c == '<' || c == '>'; };
    return text.size() <= 254 && std::ranges::count(text, '@') == 1 && split(text, '@').size() == 2 &&
           std::ranges::none_of(text, foreign);
}

std::size_t outboxRoom(const std::filesystem::path& dataDir, std::size_t bound)
{
    std::error_code error;
    std::size_t waiting = 0;
    // Stops at the bound instead of reading a long folder to its end. With a bound of 5, three
    // mails leave room for 2. A missing folder holds none.
    for (std::filesystem::directory_iterator entry(dataDir / "outbox", error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().extension() == ".eml" && ++waiting >= bound)
            return 0;
    return bound - waiting;
}

void sendMail(const std::filesystem::path& dataDir, std::size_t outboxBound, const std::string& to,
              const std::string& subject, const std::string& text)
{
    // The address becomes a header and the relay's recipient: one address, with no room for a line break.
    if (!isMailAddress(to))
        throw Refusal(400, "An address is not valid.");
    if (outboxRoom(dataDir, outboxBound) == 0)
        throw Refusal(503, "Too many mails are waiting to be sent; try again later.");
    // The leading time lets the delivery sort names by age; the random part separates mails of one
    // second. Base64 keeps line breaks in the subject out of the headers.
    writeFileDurably(dataDir / "outbox" / (std::to_string(currentTime()) + "-" + randomKey(4) + ".eml"),
                     "To: " + to + "\r\nSubject: =?UTF-8?B?" + base64Encode(subject) +
                         "?=\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + text + "\r\n");
}

} // namespace vistrel::services
