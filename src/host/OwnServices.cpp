#include "host/OwnServices.h"

#include "host/StartProblems.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>

#include <iostream>

namespace vistrel {

namespace {

constexpr qsizetype KEPT_CHARACTERS = 2000;
constexpr int ANSWER_MILLISECONDS = 60'000;

} // namespace

OwnServices::OwnServices(const QString& dataFolder)
{
    _process.setProgram(QCoreApplication::applicationDirPath() + "/vistrel-services");
    _process.setArguments({"--data-dir", dataFolder, "--port", "0"});
    QObject::connect(&_process, &QProcess::readyReadStandardError, &_process, [this] { passOnWhatTheySaid(); });
    // They come back on the port that they had, so the open lesson can still be saved.
    QObject::connect(&_process, &QProcess::finished, &_process, [this] {
        if (_restartsLeft-- > 0)
            QTimer::singleShot(500, &_process, [this] {
                if (_restartsLeft >= 0)
                    _process.start();
            });
    });
    _process.start();
}

OwnServices::~OwnServices()
{
    _restartsLeft = -1;
    _process.terminate();
    _process.waitForFinished(5000);
}

QString OwnServices::address()
{
    QDeadlineTimer deadline(ANSWER_MILLISECONDS);
    while (!_process.canReadLine() && !deadline.hasExpired() &&
           _process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    const QString line = QString::fromUtf8(_process.readLine()).trimmed();
    if (line.isEmpty()) {
        // Started again, they would fail again, and what they said would go on scrolling by.
        _restartsLeft = -1;
        _answered = _process.state() != QProcess::Running;
        passOnWhatTheySaid();
    }
    return line;
}

void OwnServices::passOnWhatTheySaid()
{
    const QByteArray bytes = _process.readAllStandardError();
    std::cerr.write(bytes.constData(), bytes.size());
    std::cerr.flush();
    _said = (_said + QString::fromUtf8(bytes)).right(KEPT_CHARACTERS);
}

QString OwnServices::problem(const QString& language) const
{
    const QString program = QDir::toNativeSeparators(_process.program());
    if (_process.error() == QProcess::FailedToStart)
        return StartProblems::damagedInstallation(program + ": " + _process.errorString(), language);
    QString detail = _said.trimmed();
    if (!_answered)
        detail = program + " gave no address in " + QString::number(ANSWER_MILLISECONDS / 1000) + " seconds.";
    else if (detail.isEmpty())
        detail = _process.exitStatus() == QProcess::CrashExit
                     ? program + " ended by a signal."
                     : program + " ended with the status " + QString::number(_process.exitCode()) + ".";
    return StartProblems::servicesDidNotStart(detail, language);
}

} // namespace vistrel
