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
/// What the message shows of it. The reason comes last, and a taller message would push it, and the button that
/// closes the message, off the screen; all of it went to the error output.
constexpr qsizetype SHOWN_LINES = 8, SHOWN_CHARACTERS = 600;
constexpr int ANSWER_MILLISECONDS = 60'000;
/// How the services end when they were installed without some of their own files.
constexpr int MISSING_FILES = 3;

/// Whether `at` of `text` is the second half of a character that takes two places.
bool splitsCharacter(const QString& text, qsizetype at)
{
    return at < text.size() && text.at(at).isLowSurrogate();
}

/// The last whole lines of `text`, led by "…" where earlier ones are left out. When `cut`, the first line lost its
/// start and is left out too, unless it is all there is.
QString lastLines(const QString& text, bool cut)
{
    QStringList lines = text.trimmed().split('\n');
    if (cut && lines.size() > 1)
        lines.removeFirst();
    qsizetype length = lines.join('\n').size();
    while (lines.size() > 1 && (lines.size() > SHOWN_LINES || length > SHOWN_CHARACTERS)) {
        length -= lines.takeFirst().size() + 1;
        cut = true;
    }
    if (lines.front().size() > SHOWN_CHARACTERS) {
        lines.front() = lines.front().right(SHOWN_CHARACTERS);
        cut = true;
    }
    if (splitsCharacter(lines.front(), 0))
        lines.front().remove(0, 1);
    return (cut ? QString::fromUtf8("…\n") : QString()) + lines.join('\n');
}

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
    _said = (_said + _decoder.decode(bytes)).right(KEPT_CHARACTERS);
}

QString OwnServices::problem(const QString& language) const
{
    const QString program = QDir::toNativeSeparators(_process.program());
    if (_process.error() == QProcess::FailedToStart)
        return StartProblems::damagedInstallation(program + ": " + _process.errorString(), language);
    // Once what they said was cut to what is kept, its first line may have lost its start.
    QString detail = lastLines(_said, _said.size() >= KEPT_CHARACTERS);
    if (_answered && _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == MISSING_FILES)
        return StartProblems::damagedInstallation(detail, language);
    if (!_answered)
        detail = program + " gave no address in " + QString::number(ANSWER_MILLISECONDS / 1000) + " seconds.";
    else if (_said.trimmed().isEmpty())
        detail = _process.exitStatus() == QProcess::CrashExit
                     ? program + " ended by a signal."
                     : program + " ended with the status " + QString::number(_process.exitCode()) + ".";
    return StartProblems::servicesDidNotStart(detail, language);
}

} // namespace vistrel
