#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace vistrel {

/// An independent WebSocket server on loopback, written with another implementation than ours. It echoes each text.
/// "fragments" gets a message in three fragments back, "ping me" a ping and then "pong came" once the answer is in,
/// and "close me" a close with 1000 "bye". It logs "closed CODE REASON" whenever a connection ends.
class PythonPeer {
public:
    PythonPeer();
    ~PythonPeer();

    int port() const { return _port; }
    /// What it logged so far.
    QStringList log();

private:
    QProcess _process;
    int _port = 0;
    QByteArray _output;
};

} // namespace vistrel
