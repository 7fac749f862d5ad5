#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <map>

namespace vistrel {

/// A loopback port that was free a moment ago.
int freeLoopbackPort();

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
