/*
 * Hands the message of an escaped exception to each registered handler in turn, or to standard
 * error when there is none or when a handler is the one that failed.
 */
#include "platform/object/UncaughtErrors.h"

#include <QScopedValueRollback>

#include <cstdio>

namespace vistrel {

namespace {

std::vector<Callback<void(const QString&)>> handlers;
bool reporting = false;

} // namespace

void UncaughtErrors::addHandler(const Callback<void(const QString&)>& handler)
{
    removeHandler(handler);
    handlers.push_back(handler);
}

void UncaughtErrors::removeHandler(const Callback<void(const QString&)>& handler)
{
    std::erase(handlers, handler);
}

void UncaughtErrors::report(const QString& message)
{
    std::erase_if(handlers, [](const auto& handler) { return !handler; });
    if (reporting || handlers.empty()) {
        std::fprintf(stderr, "Uncaught error: %s\n", qUtf8Printable(message));
        return;
    }
    const QScopedValueRollback rollback(reporting, true);
    // The copy lets a handler add or remove handlers meanwhile. If one throws, guarded() comes
    // back to report(), which sees the flag and prints the message, and the loop goes on.
    for (const auto& handler : std::vector(handlers))
        guarded([&] { handler(message); });
}

void UncaughtErrors::reportCurrent()
{
    try {
        throw;
    } catch (const std::exception& error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report("Unknown error");
    }
}

} // namespace vistrel
