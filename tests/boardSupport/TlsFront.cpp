/*
 * Runs stunnel as a child process that ends TLS on two loopback ports and passes the plain traffic
 * on to one backend port. The constructor has openssl make the certificates in a temporary folder,
 * writes a configuration that names them, starts the process and connects to both ports until each
 * shows its own certificate. When that fails it kills the process and begins again with other
 * ports, three attempts in all. The folder holds the configuration and the keys, so it has to last
 * as long as the process.
 */
#include "boardSupport/TlsFront.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace vistrel {
namespace {

// Blocks until the program ends. One that cannot start, takes over 30 seconds or gives an exit
// code other than 0 throws, with its error output in the message.
void run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0)
        throw std::runtime_error(
            (program + ' ' + arguments.join(' ') + ": " + process.readAllStandardError()).toStdString());
}

/// Whether the program listens on the port for the host, before it ends or a minute has passed. It is known by the
/// host's certificate, since another program that took the port first would take the connection as well.
bool accepts(int port, const QString& host, const QList<QSslCertificate>& authority, QProcess& program)
{
    // No event loop runs here, so the wait of zero milliseconds is what lets QProcess notice that
    // the program has ended; state() alone would go on saying that it runs.
    for (QDeadlineTimer patience(60'000);
         !patience.hasExpired() && program.state() != QProcess::NotRunning && !program.waitForFinished(0);) {
        QSslSocket socket;
        QSslConfiguration configuration = socket.sslConfiguration();
        // With the test authority as the only one accepted, the handshake fails for a certificate
        // from elsewhere.
        configuration.setCaCertificates(authority);
        socket.setSslConfiguration(configuration);
        // The connection goes to an address while the certificate names a host, so the name to
        // compare has to be set apart.
        socket.setPeerVerifyName(host);
        socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(port));
        if (socket.waitForEncrypted(5000))
            return true;
        // A refused connection fails at once; the pause keeps the loop from spinning until the
        // port opens.
        QThread::msleep(20);
    }
    return false;
}

} // namespace

int freeLoopbackPort()
{
    QTcpServer probe;
    // Without a port number the system picks one. The probe closes on return, so nothing reserves
    // the port for the caller.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

TlsFront::TlsFront(int backendPort)
{
    // Made once, before the loop: the certificates name hosts and not ports, so each attempt can
    // use them again.
    makeCertificates();
    _process.setWorkingDirectory(_folder.path());
    // Another program may take a free port before the terminator does, which then ends: it tries other ones.
    QString failure;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // In the foreground stunnel stays the child process itself, so that its end can be noticed
        // and kill reaches it.
        QByteArray configuration = "foreground = yes\npid =\nsyslog = no\ndebug = 4\n";
        for (const QString host : {"localhost", "other.test"}) {
            // A later attempt overwrites the ports of the one before, so port() gives those that
            // were checked last.
            _ports[host] = freeLoopbackPort();
            configuration += QStringLiteral("[%1]\naccept = 127.0.0.1:%2\nconnect = 127.0.0.1:%3\ncert = %1.pem\n"
                                            "key = %1.key\n")
                                 .arg(host)
                                 .arg(_ports.at(host))
                                 .arg(backendPort)
                                 .toUtf8();
        }
        QFile file(_folder.filePath("stunnel.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(configuration) != configuration.size())
            throw std::runtime_error("cannot write the TLS configuration");
        // Closing writes out what is still buffered, before stunnel reads the file.
        file.close();
        _process.start("stunnel4", {_folder.filePath("stunnel.conf")});
        const auto authorityCertificates = QSslCertificate::fromData(authority());
        const bool listening = std::ranges::all_of(_ports, [&](const auto& entry) {
            return accepts(entry.second, entry.first, authorityCertificates, _process);
        });
        // After both ports have answered, the process must also last another 300 ms, or the
        // attempt counts as failed.
        if (listening && !_process.waitForFinished(300))
            return;
        _process.kill();
        // The same QProcess can start again only after the old program has ended. Its error output
        // is kept for the exception, where the last attempt's text is the one that appears.
        _process.waitForFinished();
        failure = QString::fromUtf8(_process.readAllStandardError());
    }
    throw std::runtime_error("TLS does not listen: " + failure.toStdString());
}

TlsFront::~TlsFront()
{
    _process.kill();
    // Waits for the end, since the folder is removed right after with the other members.
    _process.waitForFinished();
}

QByteArray TlsFront::authority() const
{
    QFile file(_folder.filePath("authority.pem"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TlsFront::makeCertificates()
{
    const QString folder = _folder.path();
    // The option -nodes leaves the keys without a passphrase, which nobody could type in here.
    const QStringList key{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    run("openssl",
        QStringList{"req", "-x509"} + key +
            QStringList{"-keyout", "authority.key", "-out", "authority.pem", "-days", "2", "-subj",
                        "/CN=Vistrel Test Authority", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                        "keyUsage=critical,keyCertSign,cRLSign"},
        folder);
    for (const QString host : {"localhost", "other.test"}) {
        QFile extensions(_folder.filePath(host + ".ext"));
        if (!extensions.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the certificate's extensions");
        // The extensions go to openssl's signing step in a file. The host name stands in
        // subjectAltName, where TLS clients look for it.
        extensions.write(("subjectAltName = DNS:" + host +
                          "\nbasicConstraints = CA:FALSE\n"
                          "extendedKeyUsage = serverAuth\n")
                             .toUtf8());
        extensions.close();
        // This step makes the host's key and an unsigned request; the next one signs the request
        // with the authority's key, so the authority has to exist before the loop.
        run("openssl",
            QStringList{"req"} + key +
                QStringList{"-keyout", host + ".key", "-out", host + ".csr", "-subj", "/CN=" + host},
            folder);
        run("openssl",
            {"x509", "-req", "-in", host + ".csr", "-CA", "authority.pem", "-CAkey", "authority.key", "-CAcreateserial",
             "-out", host + ".pem", "-days", "2", "-extfile", host + ".ext"},
            folder);
    }
}

} // namespace vistrel
