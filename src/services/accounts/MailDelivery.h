#pragma once

#include "services/Options.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vistrel::services {

struct Curl;

/// Hands the mails of the outbox to the school's relay, one at a time, on a thread of its own.
///
/// A mail that the relay cannot take now stays in the outbox and is tried again after a pause that doubles with each
/// try, up to an hour; the tries are counted in `outbox/retry/`, so that a restart goes on where the last run was. A
/// mail that the relay refuses for good moves to `outbox/failed/`, and the log says why.
class MailDelivery {
public:
    /// Throws std::runtime_error when the password file cannot be read.
    MailDelivery(const std::filesystem::path& dataDir, const MailRelay& relay,
                 std::function<void(const std::string&)> log);
    MailDelivery(const MailDelivery&) = delete;
    MailDelivery& operator=(const MailDelivery&) = delete;
    /// Ends a transfer under way; its mail is tried again at the next start.
    ~MailDelivery();

private:
    enum class Outcome { Delivered, Later, Refused };
    struct Attempt {
        Outcome outcome;
        std::string reason;
    };

    void run();
    void deliverDue();
    /// Loads the mail library with the first mail; false where it does not load.
    bool startCurl();
    Attempt deliver(const std::string& message) const;

    std::filesystem::path _outbox;
    MailRelay _relay;
    std::string _password;
    std::function<void(const std::string&)> _log;
    const Curl* _curl = nullptr;
    std::string _curlFailure;
    std::mutex _mutex;
    std::condition_variable _woken;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

/// The mail as the relay is given it: the outbox's headers and text with the sender, a date and an id added, and the
/// text in Base64, so that no line of it can end the message or grow too long. Nothing when its recipient is no
/// single valid address.
std::optional<std::string> mailForRelay(std::string_view outboxMail, std::string_view from, std::string_view id,
                                        std::int64_t time);

} // namespace vistrel::services
