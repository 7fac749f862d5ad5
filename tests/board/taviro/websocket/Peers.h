#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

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

/// TLS on loopback in front of a plain port, with certificates from a test authority made at run time: one port shows
/// a certificate for "localhost", another one for "other.test".
class TlsFront {
public:
    explicit TlsFront(int backendPort);
    ~TlsFront();

    /// The port whose certificate names that host.
    int port(const QString& certificateHost) const { return _ports.at(certificateHost); }
    /// The test authority's certificate, in PEM.
    QByteArray authority() const;

private:
    void makeCertificates();

    QTemporaryDir _folder;
    QProcess _process;
    std::map<QString, int> _ports;
};

} // namespace vistrel
