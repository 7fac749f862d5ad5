#include "platform/system/DesktopBackend.h"

#include "platform/time/EventLoop.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

namespace vistrel {

namespace {

DesktopBackend systemBackend;
DesktopBackend* backend = &systemBackend;
QString lastFolder;

/// Qt takes the patterns from the brackets at the end of the text, so the description's own list makes way for them.
QStringList nameFilters(const std::vector<FileFilter>& filters)
{
    static const QRegularExpression ownList(R"(\s*\([^()]*\*[^()]*\)\s*$)");
    QStringList texts;
    for (FileFilter filter : filters)
        texts.append(filter.description.remove(ownList) + " (" + filter.patterns.replace(';', ' ').simplified() + ')');
    return texts;
}

} // namespace

DesktopBackend& DesktopBackend::current()
{
    return *backend;
}

void DesktopBackend::use(DesktopBackend& replacement)
{
    backend = &replacement;
}

void DesktopBackend::chooseFile(Purpose purpose, const FileDialog::Options& options,
                                const Callback<void(const QString&)>& onDone)
{
    if (lastFolder.isEmpty())
        lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto* dialog = new QFileDialog(nullptr, options.title, QDir(lastFolder).exists() ? lastFolder : QDir::homePath());
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setSupportedSchemes({"file"});
    if (!options.filters.empty())
        dialog->setNameFilters(nameFilters(options.filters));
    if (purpose == Purpose::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QFileInfo(options.fileName).suffix());
        dialog->selectFile(options.fileName);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    const QPointer<QWindow> asking = QGuiApplication::focusWindow();
    QObject::connect(dialog, &QDialog::finished, [dialog, onDone, asking](int result) {
        const QString path = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        if (!path.isEmpty())
            lastFolder = QFileInfo(path).absolutePath();
        // The window that asked takes the keys again, and with them shows again what it keeps out of sight while it
        // lies behind another: without a window manager to hand it back, the focus would wait for the next press.
        if (asking)
            asking->requestActivate();
        dialog->deleteLater();
        EventLoop::post({unowned, [onDone, path] { onDone(path); }});
    });

    // Tied to the window that asked, it also shows above that one in full screen.
    dialog->setModal(true);
    dialog->winId();
    dialog->windowHandle()->setTransientParent(asking);
    dialog->show();
}

bool DesktopBackend::openAddress(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

bool DesktopBackend::hasSchemeHandler(const QString& scheme)
{
    static const QRegularExpression mimeTypes(R"(^MimeType=(.*)$)", QRegularExpression::MultilineOption);
    const QString wanted = "x-scheme-handler/" + scheme.toLower();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator entries(folder, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            QFile entry(entries.next());
            if (!entry.open(QIODevice::ReadOnly))
                continue;
            const auto line = mimeTypes.match(QString::fromUtf8(entry.read(qint64{64} * 1024)));
            if (line.hasMatch() && line.captured(1).trimmed().split(';').contains(wanted, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

bool DesktopBackend::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace vistrel
