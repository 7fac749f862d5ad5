/*
 * Takes mails from the outbox folder and hands them to an SMTP relay through libcurl, on a thread
 * that lives as long as the MailDelivery object. About once a second it goes through the waiting
 * files, oldest first, and skips those whose pause is not over. A delivered mail is deleted, a
 * refused one moves to "failed", and another try is noted in a file of the same name under
 * "retry", so pauses outlast a restart. The atomic stop flag is shared with the running transfer,
 * so that shutdown can break it off.
 */
#include "services/accounts/MailDelivery.h"

#include "services/accounts/Mail.h"
#include "services/storage/Database.h"
#include "services/storage/Disk.h"
#include "services/util/Curl.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;

// Pauses in seconds: they double from 3 with each failed try and stay at an hour.
constexpr std::int64_t firstPause = 3;
constexpr std::int64_t longestPause = 3600;
constexpr auto lookAgain = 1s;
constexpr long connectSeconds = 20;
constexpr long transferSeconds = 120;
// MIME allows at most 76 characters in a line of base64.
constexpr std::size_t base64Line = 76;

// A mail taken apart: the bare recipient, the other headers kept, each ending in a line break, and
// the text as it was written.
struct Headers {
    std::string to;
    std::string rest;
    std::string text;
};

/// The outbox's own form: "To:", further headers, an empty line and the text.
std::optional<Headers> splitMail(std::string_view mail)
{
    const auto end = mail.find("\r\n\r\n");
    if (end == mail.npos)
        return std::nullopt;
    Headers headers;
    // Splits at the line feed and drops the carriage return from each line. Headers other than
    // these three are left out, so a "From:" in the file does not reach the relay.
    for (const auto& line : split(mail.substr(0, end), '\n')) {
        const auto field = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
        if (field.starts_with("To: "))
            headers.to = field.substr(4);
        else if (field.starts_with("Subject: ") || field.starts_with("Content-Type: "))
            headers.rest += field + "\r\n";
    }
    headers.text = mail.substr(end + 4);
    if (!isMailAddress(headers.to))
        return std::nullopt;
    return headers;
}

// Formats the date for the header in UTC; time 0 gives "Thu, 01 Jan 1970 00:00:00 +0000". The
// names are spelled out here because strftime would follow the process's locale, while mail needs
// the English ones.
std::string dateHeader(std::int64_t time)
{
    const auto seconds = std::time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    static constexpr std::array days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%s, %02d %s %04d %02d:%02d:%02d +0000", days.at(parts.tm_wday),
                  parts.tm_mday, months.at(parts.tm_mon), parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                  parts.tm_sec);
    return text.data();
}

std::string defaultSender()
{
    std::array<char, 256> name{};
    // One byte is held back so that the name ends in a zero even when gethostname cuts it short.
    if (gethostname(name.data(), name.size() - 1) != 0 || !isMailAddress(std::string("vistrel@") + name.data()))
        return "vistrel@localhost";
    return std::string("vistrel@") + name.data();
}

/// The tries so far and the time of the next, as kept beside the outbox.
struct Retry {
    std::int64_t tries = 0;
    std::int64_t next = 0;
};

// A missing or malformed file gives zero tries and time 0, so the mail is due at once. The form is
// two numbers, as in "3 1700000000".
Retry readRetry(const fs::path& file)
{
    const auto numbers = split(readFile(file).value_or(""), ' ');
    if (numbers.size() != 2)
        return {};
    return {toInteger(numbers[0]).value_or(0), toInteger(numbers[1]).value_or(0)};
}

// The state that libcurl passes back to both callbacks. The view points into the message, which
// must outlive the transfer.
struct Upload {
    std::string_view rest;
    const std::atomic<bool>* stopping;
};

// Hands libcurl the next piece of the message. With 100 bytes left and room for 64, the calls
// return 64, 36 and then 0, which tells libcurl that the upload is complete.
std::size_t readPart(char* buffer, std::size_t size, std::size_t count, void* data)
{
    auto& upload = *static_cast<Upload*>(data);
    const auto length = std::min(size * count, upload.rest.size());
    upload.rest.copy(buffer, length);
    upload.rest.remove_prefix(length);
    return length;
}

// A result other than 0 makes libcurl abort, so shutdown need not wait for the transfer's timeout.
int progress(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return *static_cast<Upload*>(data)->stopping ? 1 : 0;
}

} // namespace

// Builds the full message from the outbox form, or nothing when the mail cannot be split or the
// sender is not valid. The sender's domain completes the Message-ID.
std::optional<std::string> mailForRelay(std::string_view outboxMail, std::string_view from, std::string_view id,
                                        std::int64_t time)
{
    const auto mail = splitMail(outboxMail);
    if (!mail || !isMailAddress(from))
        return std::nullopt;
    const auto domain = from.substr(from.find('@') + 1);
    auto text = base64Encode(mail->text);
    std::string lines;
    // Cuts the base64 text into lines: 200 characters become 76, 76 and 48.
    for (std::size_t at = 0; at < text.size(); at += base64Line)
        lines += text.substr(at, base64Line) + "\r\n";
    return "From: " + std::string(from) + "\r\nTo: " + mail->to + "\r\nDate: " + dateHeader(time) +
           "\r\nMessage-ID: <" + std::string(id) + "@" + std::string(domain) + ">\r\n" + mail->rest +
           "MIME-Version: 1.0\r\nContent-Transfer-Encoding: base64\r\n\r\n" + lines;
}

MailDelivery::MailDelivery(const fs::path& dataDir, const MailRelay& relay, std::function<void(const std::string&)> log)
    : _outbox(dataDir / "outbox"), _relay(relay), _log(std::move(log))
{
    if (_relay.from.empty())
        _relay.from = defaultSender();
    if (!_relay.passwordFile.empty()) {
        const auto file = readFile(_relay.passwordFile);
        if (!file)
            throw std::runtime_error("cannot read the file of --smtp-password-file");
        // Takes the first line only, so a line break at the end of the file does not become part
        // of the password. Without one, the whole file counts.
        _password = file->substr(0, file->find_first_of("\r\n"));
    }
    // Must stay last: the thread reads the relay, the password and the log at once.
    _thread = std::thread([this] { run(); });
}

MailDelivery::~MailDelivery()
{
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the thread's
        // check of the flag and its wait.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _woken.notify_all();
    _thread.join();
}

void MailDelivery::run()
{
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        // The lock is given up while mails are sent; else the destructor could not set the flag
        // until the round was over.
        lock.unlock();
        // An exception leaving the thread would end the whole program. Caught here, it costs one
        // round, and the next look follows as usual.
        try {
            deliverDue();
        } catch (const std::exception& failure) {
            _log("mail: the outbox cannot be read: " + std::string(failure.what()));
        }
        lock.lock();
        _woken.wait_for(lock, lookAgain, [this] { return _stopping.load(); });
    }
}

void MailDelivery::deliverDue()
{
    // With an error code, a missing folder is simply an empty round.
    std::error_code missing;
    std::vector<fs::path> mails;
    for (const auto& entry : fs::directory_iterator(_outbox, missing))
        if (entry.is_regular_file() && entry.path().extension() == ".eml")
            mails.push_back(entry.path());
    // The paths are collected first, since the loop below removes and renames files in the same
    // folder. Names begin with the time in seconds, so sorting puts older mails first.
    std::ranges::sort(mails);
    for (const auto& path : mails) {
        if (_stopping)
            return;
        const auto name = path.filename().string();
        const auto retryFile = _outbox / "retry" / name;
        const auto retry = readRetry(retryFile);
        const auto now = currentTime();
        if (retry.next > now)
            continue;
        const auto mail = readFile(path);
        if (!mail)
            continue;
        // If libcurl does not load, the mail waits like one that the relay put off, and is not
        // lost.
        const auto attempt = startCurl() ? deliver(*mail) : Attempt{Outcome::Later, _curlFailure};
        std::error_code ignored;
        switch (attempt.outcome) {
        case Outcome::Delivered:
            fs::remove(path);
            // Most mails have no retry file, so failing to remove it is no error.
            fs::remove(retryFile, ignored);
            _log("mail: " + name + " was delivered");
            break;
        case Outcome::Refused:
            fs::create_directories(_outbox / "failed");
            fs::rename(path, _outbox / "failed" / name);
            fs::remove(retryFile, ignored);
            _log("mail: the relay refused " + name + " for good, which is now in outbox/failed: " + attempt.reason);
            break;
        case Outcome::Later: {
            // The tries so far set the pause: 0 gives 3 s, 1 gives 6 s, 10 gives 3072 s, and 11
            // would give 6144 s but is cut to 3600. Limiting the shift to 20 keeps the number from
            // overflowing after many tries.
            const auto pause = std::min(firstPause << std::min<std::int64_t>(retry.tries, 20), longestPause);
            writeFileDurably(retryFile, std::to_string(retry.tries + 1) + " " + std::to_string(now + pause));
            _log("mail: " + name + " waits, to be tried again in " + std::to_string(pause) + " s: " + attempt.reason);
            break;
        }
        }
    }
}

// Loads the library at the first due mail and keeps it. A failure is not remembered as final: the
// next call tries again, so mail flows once the library can be loaded.
bool MailDelivery::startCurl()
{
    if (_curl)
        return true;
    std::string failure;
    _curl = Curl::get(failure);
    if (!_curl)
        _curlFailure = "the mail library does not load: " + failure;
    return _curl != nullptr;
}

// Needs startCurl to have returned true, as it uses _curl unchecked. Each failure is sorted into
// one to repeat or one that is final.
MailDelivery::Attempt MailDelivery::deliver(const std::string& mail) const
{
    const auto recipient = splitMail(mail);
    const auto message = mailForRelay(mail, _relay.from, randomKey(12), currentTime());
    // Final, because another try would read the same file and fail the same way.
    if (!recipient || !message)
        return {Outcome::Refused, "it names no single valid recipient"};

    const std::unique_ptr<CURL, decltype(_curl->cleanup)> curl(_curl->init(), _curl->cleanup);
    if (!curl)
        return {Outcome::Later, "the mail library cannot start"};
    const std::string from = "<" + _relay.from + ">";
    const std::unique_ptr<curl_slist, decltype(_curl->freeAll)> recipients(
        _curl->append(nullptr, ("<" + recipient->to + ">").c_str()), _curl->freeAll);
    // libcurl keeps only pointers to the upload, the error buffer and the recipient list, so all
    // three must live until perform returns.
    Upload upload{*message, &_stopping};
    std::array<char, CURL_ERROR_SIZE> error{};
    auto* handle = curl.get();
    _curl->setopt(handle, CURLOPT_URL, _relay.url.c_str());
    _curl->setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for timeouts, which do not suit a program with several
    // threads.
    _curl->setopt(handle, CURLOPT_NOSIGNAL, 1L);
    _curl->setopt(handle, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    _curl->setopt(handle, CURLOPT_TIMEOUT, transferSeconds);
    _curl->setopt(handle, CURLOPT_ERRORBUFFER, error.data());
    _curl->setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    _curl->setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    _curl->setopt(handle, CURLOPT_UPLOAD, 1L);
    _curl->setopt(handle, CURLOPT_READFUNCTION, readPart);
    _curl->setopt(handle, CURLOPT_READDATA, &upload);
    // The progress callback is called only when this is 0; without it, the stop flag would go
    // unseen during a transfer.
    _curl->setopt(handle, CURLOPT_NOPROGRESS, 0L);
    _curl->setopt(handle, CURLOPT_XFERINFOFUNCTION, progress);
    _curl->setopt(handle, CURLOPT_XFERINFODATA, &upload);
    // A password crosses only an encrypted link: over smtp:// the relay must offer STARTTLS.
    _curl->setopt(handle, CURLOPT_USE_SSL, _password.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    if (!_relay.user.empty()) {
        _curl->setopt(handle, CURLOPT_USERNAME, _relay.user.c_str());
        _curl->setopt(handle, CURLOPT_PASSWORD, _password.c_str());
    }

    const auto result = _curl->perform(handle);
    if (result == CURLE_OK)
        return {Outcome::Delivered, {}};
    long code = 0;
    _curl->getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    // The error buffer has the more exact text but can stay empty; then libcurl's general text for
    // the result is used.
    auto reason = std::string(error[0] ? error.data() : _curl->strerror(result));
    if (code >= 400)
        reason += " (the relay answered " + std::to_string(code) + ")";
    // A refused login is the relay's settings, not the mail's fault: it waits until they are mended.
    const bool forGood = code >= 500 && result != CURLE_LOGIN_DENIED;
    // A 550 for an unknown recipient is final, while a 451 waits. Without any answer the code is
    // 0, so an unreachable relay also means waiting.
    return {forGood ? Outcome::Refused : Outcome::Later, reason};
}

} // namespace vistrel::services
