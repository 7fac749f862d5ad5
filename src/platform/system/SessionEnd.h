#pragma once

#include "platform/object/Callback.h"

namespace vistrel {

/// The system's wish that the program end: SIGTERM, SIGHUP or SIGINT (log-out, shut-down, a terminal), the session
/// manager's request, or the loss of the display. The program has a grace period to keep what it must; a second
/// signal, or the end of the grace period, ends it at once.
class SessionEnd {
public:
    static constexpr int GRACE_SECONDS = 15;

    /// For main(), once. `onAsked` is called on a turn of the loop after a signal; it keeps what must be kept and quits
    /// the loop. `onLastChance` is called where the program ends without another turn, when the session manager asks
    /// to save or when the display is gone, and must keep what it can before it returns.
    static void listen(const Callback<void()>& onAsked, const Callback<void()>& onLastChance);
    /// Renews the hold on the end of the process through the lost display. Whatever `onLastChance` needs must have
    /// been made by then, so the board renews it once it has written what it keeps.
    static void renewLastChance();
    /// Once the system has asked: a window that is closed now closes without a question.
    static bool asked();
};

} // namespace vistrel
