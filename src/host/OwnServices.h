#pragma once

#include <QProcess>
#include <QStringDecoder>

namespace vistrel {

/// The services that the program runs for itself, on loopback. They end with the program, and are started again if
/// they end before it. What they say on their error output is passed on to the program's.
class OwnServices {
public:
    /// Returns at once, so that the window can be made meanwhile.
    explicit OwnServices(const QString& dataFolder);
    ~OwnServices();

    /// Waits until they listen, and gives the prefix of the start-up configuration; empty if they cannot start.
    QString address();
    /// Once `address()` came back empty: why, as the teacher is told it in that language ("de").
    QString problem(const QString& language) const;

private:
    void passOnWhatTheySaid();

    QProcess _process;
    int _restartsLeft = 20;
    /// The end of what they said, for the teacher's message.
    QString _said;
    /// A character may come in two reads.
    QStringDecoder _decoder{QStringDecoder::Utf8};
    bool _answered = true;
};

} // namespace vistrel
