#include "host/OwnServices.h"

#include <QCoreApplication>
#include <QTimer>

namespace vistrel {

OwnServices::OwnServices(const QString& dataFolder)
{
    _process.setProgram(QCoreApplication::applicationDirPath() + "/vistrel-services");
    _process.setArguments({"--data-dir", dataFolder, "--port", "0"});
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // They come back on the port that they had, so the open lesson can still be saved.
    QObject::connect(&_process, &QProcess::finished, &_process, [this] {
        if (_restartsLeft-- > 0)
            QTimer::singleShot(500, &_process, [this] { _process.start(); });
    });
    _process.start();
}

OwnServices::~OwnServices()
{
    _restartsLeft = 0;
    _process.terminate();
    _process.waitForFinished(5000);
}

QString OwnServices::address()
{
    while (!_process.canReadLine() && _process.waitForReadyRead()) {
    }
    return QString::fromUtf8(_process.readLine()).trimmed();
}

} // namespace vistrel
