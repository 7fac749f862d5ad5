#pragma once

#include "services/Limits.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vistrel::services {

/// Where pupils and boards reach the classroom broker when it is not the services' own address, such as a school's
/// TLS proxy in front of them.
struct BrokerAddress {
    std::string host;
    int port = 0;
    bool secure = false;
};

/// The school's mail relay, which delivers what the services write to their outbox.
struct MailRelay {
    /// smtp://HOST:PORT or smtps://HOST:PORT
    std::string url;
    std::string user;
    /// The password is read from this file when the services start, so that it never shows in a list of processes.
    std::filesystem::path passwordFile;
    std::string from;
};

/// The command line.
struct Options {
    /// Throws std::invalid_argument with a message for the user.
    static Options parse(std::span<char* const> arguments);
    static const char* const usage;

    std::filesystem::path dataDir;
    std::string host = "127.0.0.1";
    /// Without one, or with 0, the port of the last run when it is free, else any.
    std::optional<int> port;
    std::filesystem::path importFile;
    std::optional<BrokerAddress> taviroAddress;
    /// Scheme, host and port, without a slash at the end, by which boards and pupils reach the services, such as the
    /// school's TLS proxy in front of them.
    std::optional<std::string> publicOrigin;
    /// The proxies in front of the services that add X-Forwarded-For, whose header names the source of a request.
    std::vector<std::string> trustedProxies;
    /// Without one, mail waits in the outbox for someone to send it.
    std::optional<MailRelay> mailRelay;
    Limits limits;
    bool help = false;
};

} // namespace vistrel::services
