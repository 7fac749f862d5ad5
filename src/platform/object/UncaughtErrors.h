#pragma once

#include "platform/object/Callback.h"

#include <QString>

namespace vistrel {

/// Where exceptions end that escape a listener, timer, tween or reply. The program goes on afterwards.
class UncaughtErrors {
public:
    /// Adds a handler, once. Without any, errors are written to the standard error output.
    static void addHandler(const Callback<void(const QString& message)>& handler);
    static void removeHandler(const Callback<void(const QString& message)>& handler);
    static void report(const QString& message);
    /// Reports the exception that is being handled.
    static void reportCurrent();
};

/// Runs the function and reports what it throws. Gives false if it threw.
template <class F>
bool guarded(F&& function)
{
    try {
        function();
        return true;
    } catch (...) {
        UncaughtErrors::reportCurrent();
        return false;
    }
}

} // namespace vistrel
