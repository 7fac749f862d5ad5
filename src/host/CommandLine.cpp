/*
 * Reads the argument list once, from left to right, and fills a CommandLine as it goes. Each round
 * takes one word off a copy of the list, and an option that needs a value takes the next word too,
 * so the order of the words decides what belongs together. Words that do not begin with "--"
 * collect in their order as launch arguments. The first mistake ends the parse with an exception,
 * and nothing of the half-filled result gets out.
 */
#include "host/CommandLine.h"

namespace vistrel {

namespace {

[[noreturn]] void refuse(const QString& reason)
{
    throw std::invalid_argument(reason.toStdString());
}

Variant variantNamed(const QString& name)
{
    static const std::map<QString, Variant> variants{
        {"desktop", Variant::Desktop}, {"tablet", Variant::Tablet}, {"web", Variant::Web}};
    // Checked first because `at` would throw std::out_of_range, which main does not catch as a
    // std::invalid_argument.
    if (!variants.contains(name))
        refuse("--variant takes desktop, tablet or web");
    return variants.at(name);
}

} // namespace

const char* const CommandLine::USAGE = R"(Usage: vistrel [options] [document | zendrikvistrel:…]

  --services ADDRESS    use the services that printed this address, in place of the program's own
  --data-dir DIR        keep settings, and the program's own services' data, in this folder
  --variant V           desktop (the default), tablet or web
  --param NAME=VALUE    set a page parameter, such as toolIDtoLoad=289
)";

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine result;
    for (QStringList rest = arguments; !rest.isEmpty();) {
        const QString name = rest.takeFirst();
        // Takes the next word whatever it looks like: `--data-dir --help` gives a folder called
        // "--help".
        const auto value = [&] {
            if (rest.isEmpty())
                refuse(name + " needs a value");
            return rest.takeFirst();
        };
        if (name == "--help") {
            result.help = true;
        } else if (name == "--services") {
            result.services = value();
            // An empty value is refused here as well, so an empty `services` after the parse means
            // that the option was not given.
            if (!result.services.startsWith("http://") && !result.services.startsWith("https://"))
                refuse("--services takes an http or https address");
        } else if (name == "--data-dir") {
            result.dataDir = value();
        } else if (name == "--variant") {
            result.variant = variantNamed(value());
        } else if (name == "--param") {
            const QString pair = value();
            // The name needs at least one character: "=5" has its sign at 0 and "x" gives -1.
            if (pair.indexOf('=') < 1)
                refuse("--param takes NAME=VALUE");
            // The first "=" splits, so "a=b=c" sets "a" to "b=c" and "a=" sets it to an empty
            // text. A repeated name keeps its last value.
            result.pageParameters[pair.section('=', 0, 0)] = pair.section('=', 1);
        } else if (name.startsWith("--")) {
            refuse("unknown option " + name);
        } else {
            result.launchArguments.append(name);
        }
    }
    return result;
}

} // namespace vistrel
