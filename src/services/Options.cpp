#include "services/Options.h"

#include "services/util/Text.h"

namespace vistrel::services {
namespace {

int parsePort(std::string_view text)
{
    const auto port = toInteger(text);
    if (!port || *port < 0 || *port > 65535)
        throw std::invalid_argument("--port takes a number from 0 to 65535");
    return static_cast<int>(*port);
}

} // namespace

const char* const Options::usage =
    R"(Usage: vistrel-services --data-dir DIR [--host ADDRESS] [--port N] [--import FILE]

  --data-dir DIR    where accounts, files and media are kept
  --host ADDRESS    the address to listen on; 127.0.0.1 unless given
  --port N          the port to listen on; with 0 any free one, and the services end with the process that started them
  --import FILE     first load accounts, schools, classes and sign-on providers from this JSON file

The first line printed is the address that `vistrel --services` takes.
)";

Options Options::parse(std::span<char* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = *next++;
        const auto value = [&] {
            if (next == arguments.end())
                throw std::invalid_argument(name + " needs a value");
            return *next++;
        };
        if (name == "--help")
            options.help = true;
        else if (name == "--data-dir")
            options.dataDir = value();
        else if (name == "--host")
            options.host = value();
        else if (name == "--port")
            options.port = parsePort(value());
        else if (name == "--import")
            options.importFile = value();
        else
            throw std::invalid_argument("unknown option " + name);
    }
    if (options.dataDir.empty() && !options.help)
        throw std::invalid_argument("--data-dir is required");
    return options;
}

} // namespace vistrel::services
