#include "services/Options.h"

#include "services/accounts/Mail.h"
#include "services/util/Text.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace vistrel::services {
namespace {

int parsePort(std::string_view text)
{
    const auto port = toInteger(text);
    if (!port || *port < 0 || *port > 65535)
        throw std::invalid_argument("--port takes a number from 0 to 65535");
    return static_cast<int>(*port);
}

/// HOST:PORT after a scheme that `secure` names, as in ws://HOST:PORT or https://HOST:PORT/.
BrokerAddress parseHostAddress(std::string_view text, const char* plain, const char* secure,
                               const std::function<std::invalid_argument()>& fail)
{
    BrokerAddress address;
    if (text.starts_with(std::string(secure) + "://"))
        address = {.port = 443, .secure = true};
    else if (text.starts_with(std::string(plain) + "://"))
        address = {.port = 80};
    else
        throw fail();
    auto rest = text.substr(text.find("://") + 3);
    if (rest.ends_with('/'))
        rest.remove_suffix(1);
    const auto colon = rest.rfind(':');
    const bool bracketed = rest.starts_with('[');
    if (colon != rest.npos && (!bracketed || colon > rest.find(']'))) {
        const auto port = toInteger(rest.substr(colon + 1));
        if (!port || *port < 1 || *port > 65535)
            throw fail();
        address.port = static_cast<int>(*port);
        rest = rest.substr(0, colon);
    }
    const bool valid = !rest.empty() && std::ranges::all_of(rest, [](unsigned char character) {
        return std::isalnum(character) ||
               std::string_view(".-[]:").find(static_cast<char>(character)) != std::string_view::npos;
    });
    if (!valid)
        throw fail();
    address.host = rest;
    return address;
}

BrokerAddress parseBrokerAddress(std::string_view text)
{
    return parseHostAddress(text, "ws", "wss", [] {
        return std::invalid_argument("--taviro-address takes ws://HOST:PORT or wss://HOST:PORT");
    });
}

std::string originOf(const BrokerAddress& address)
{
    return (address.secure ? "https://" : "http://") + address.host + ':' + std::to_string(address.port);
}

std::string parseRelayAddress(std::string_view text)
{
    const auto rest = text.substr(std::min(text.find("://") + 3, text.size()));
    const bool valid =
        (text.starts_with("smtp://") || text.starts_with("smtps://")) && !rest.empty() &&
        std::ranges::all_of(rest, [](unsigned char character) {
            return std::isalnum(character) ||
                   std::string_view(".-[]:/").find(static_cast<char>(character)) != std::string_view::npos;
        });
    if (!valid)
        throw std::invalid_argument("--smtp takes smtp://HOST:PORT or smtps://HOST:PORT");
    return std::string(text);
}

/// The relay's settings belong together: a user needs a password, and neither means anything without a relay.
void checkRelay(Options& options, MailRelay& given)
{
    if (given.url.empty()) {
        if (!given.user.empty() || !given.passwordFile.empty() || !given.from.empty())
            throw std::invalid_argument("--smtp-user, --smtp-password-file and --mail-from need --smtp");
        return;
    }
    if (given.user.empty() != given.passwordFile.empty())
        throw std::invalid_argument("--smtp-user and --smtp-password-file go together");
    if (!given.from.empty() && !isMailAddress(given.from))
        throw std::invalid_argument("--mail-from takes one mail address");
    options.mailRelay = given;
}

} // namespace

const char* const Options::usage =
    R"(Usage: vistrel-services --data-dir DIR [--host ADDRESS] [--port N] [--import FILE] [--public-address URL]
                        [--taviro-address URL] [--trusted-proxy ADDRESS]... [--limit NAME=N]...
                        [--smtp URL [--smtp-user NAME --smtp-password-file FILE] [--mail-from ADDRESS]]

  --data-dir DIR    where accounts, files and media are kept
  --host ADDRESS    the address to listen on; 127.0.0.1 unless given
  --port N          the port to listen on; with 0 any free one, and the services end with the process that started them
  --import FILE     first load accounts, schools, classes and sign-on providers from this JSON file
  --public-address URL
                    https://HOST:PORT/ (or http://) where boards and pupils reach these services, such as the school's
                    TLS proxy in front of them: every address that the services hand out starts with it, and the
                    classroom broker is reached there too unless --taviro-address says otherwise
  --taviro-address URL
                    wss://HOST:PORT (or ws://) where boards and pupils reach the classroom broker, such as a TLS
                    proxy in front of these services; without it they use the address by which the board came
  --trusted-proxy ADDRESS
                    the address or host name of a proxy in front of these services that adds the client's address to
                    the X-Forwarded-For header, which is then believed from it and from no one else; may be given for
                    several. A proxy that passes the header on as it came, such as a plain TLS tunnel, is not named
  --smtp URL        smtp://HOST:PORT (STARTTLS where offered) or smtps://HOST:PORT, the school's mail relay, which
                    delivers every mail; without it mail stays in the outbox folder of the data folder
  --smtp-user NAME  the relay's login, with the password in the first line of the file --smtp-password-file names
  --mail-from ADDRESS
                    the sender of the mails; vistrel@ followed by this computer's name unless given
  --limit NAME=N    sets one of the bounds on callers, such as wrongPasswords=5; may be given for several

The first line printed is the address that `vistrel --services` takes. Installed without some of their own files,
the services do not start and end with the status 3.
)";

Options Options::parse(std::span<char* const> arguments)
{
    Options options;
    MailRelay relay;
    std::optional<BrokerAddress> publicAddress;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = *next++;
        const auto value = [&] {
            if (next == arguments.end())
                throw std::invalid_argument(name + " needs a value");
            return *next++;
        };
        if (name == "--help")
            options.help = true;
        else if (name == "--limit")
            options.limits.set(value());
        else if (name == "--data-dir")
            options.dataDir = value();
        else if (name == "--host")
            options.host = value();
        else if (name == "--port")
            options.port = parsePort(value());
        else if (name == "--import")
            options.importFile = value();
        else if (name == "--taviro-address")
            options.taviroAddress = parseBrokerAddress(value());
        else if (name == "--public-address")
            publicAddress = parseHostAddress(value(), "http", "https", [] {
                return std::invalid_argument("--public-address takes https://HOST:PORT/ (or http://)");
            });
        else if (name == "--trusted-proxy")
            options.trustedProxies.emplace_back(value());
        else if (name == "--smtp")
            relay.url = parseRelayAddress(value());
        else if (name == "--smtp-user")
            relay.user = value();
        else if (name == "--smtp-password-file")
            relay.passwordFile = value();
        else if (name == "--mail-from")
            relay.from = value();
        else
            throw std::invalid_argument("unknown option " + name);
    }
    checkRelay(options, relay);
    // The classroom is reached through the same proxy, unless it is given a way of its own.
    if (publicAddress) {
        options.publicOrigin = originOf(*publicAddress);
        if (!options.taviroAddress)
            options.taviroAddress = publicAddress;
    }
    if (options.dataDir.empty() && !options.help)
        throw std::invalid_argument("--data-dir is required");
    return options;
}

} // namespace vistrel::services
