#include "platform/system/DesktopBackend.h"

#include "platform/time/EventLoop.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>
#include <QWindow>

namespace vistrel {

namespace {

DesktopBackend systemBackend;
DesktopBackend* backend = &systemBackend;
QString lastFolder;

/// Qt takes the patterns from the brackets at the end of the text, so the description's own list makes way for them,
/// with the colon that led up to it.
QStringList nameFilters(const std::vector<FileFilter>& filters)
{
    static const QRegularExpression ownList(R"(\s*:?\s*\([^()]*\*[^()]*\)\s*$)");
    QStringList texts;
    for (FileFilter filter : filters)
        texts.append(filter.description.remove(ownList) + " (" + filter.patterns.replace(';', ' ').simplified() + ')');
    return texts;
}

/// The files' sizes and dates as the board's language writes them. The dialog's own list writes them as the system's
/// locale does, which may be another language, or none.
class LocalFileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == SIZE_COLUMN && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        if (index.column() == DATE_COLUMN)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int SIZE_COLUMN = 1, DATE_COLUMN = 3;
};

/// Gives the dialog room for its files' sizes, types and dates, which its first size cuts to a few letters and "…", and
/// widens those columns to what they hold as each folder is read.
void fitDetails(QFileDialog& dialog)
{
    if (const QScreen* screen = dialog.screen()) {
        const QSize room = screen->availableGeometry().size();
        dialog.resize(std::min(std::max(dialog.width(), 860), room.width()),
                      std::min(std::max(dialog.height(), 480), room.height()));
    }
    auto* list = dialog.findChild<QTreeView*>();
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(dialog.proxyModel());
    auto* files = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
    if (!list || !files)
        return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list] {
        for (int column = 1; column < list->model()->columnCount(list->rootIndex()); ++column)
            list->resizeColumnToContents(column);
    });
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
    dialog->setProxyModel(new LocalFileDetails(dialog));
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
    fitDetails(*dialog);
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
