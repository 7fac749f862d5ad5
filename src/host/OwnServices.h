#pragma once

#include <QProcess>

namespace vistrel {

/// The services that the program runs for itself, on loopback. They end with the program, and are started again if
/// they end before it.
class OwnServices {
public:
    /// Returns at once, so that the window can be made meanwhile.
    explicit OwnServices(const QString& dataFolder);
    ~OwnServices();

    /// Waits until they listen, and gives the prefix of the start-up configuration; empty if they cannot start.
    QString address();

private:
    QProcess _process;
    int _restartsLeft = 20;
};

} // namespace vistrel
