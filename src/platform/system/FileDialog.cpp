#include "platform/system/FileDialog.h"

#include "platform/system/DesktopBackend.h"
#include "platform/system/Files.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace vistrel {

namespace {

/// One of the dialog's own words, as the toolkit asks for it, and the key of the board's text that gives it.
struct DialogWord {
    const char* key;
    const char* context;
    const char* source;
    const char* disambiguation = nullptr;
};

// The words that a save or open dialog shows, its question before a file is replaced included.
constexpr DialogWord DIALOG_WORDS[] = {
    {"fileDialogLookIn", "QFileDialog", "Look in:"},
    {"fileDialogFileName", "QFileDialog", "File &name:"},
    {"fileDialogFilesOfType", "QFileDialog", "Files of type:"},
    {"fileDialogOpen", "QFileDialog", "&Open"},
    {"fileDialogSave", "QFileDialog", "&Save"},
    {"fileDialogBack", "QFileDialog", "Back"},
    {"fileDialogForward", "QFileDialog", "Forward"},
    {"fileDialogParent", "QFileDialog", "Parent Directory"},
    {"fileDialogCreateFolder", "QFileDialog", "Create New Folder"},
    {"fileDialogListView", "QFileDialog", "List View"},
    {"fileDialogDetailView", "QFileDialog", "Detail View"},
    {"fileDialogAllFiles", "QFileDialog", "All Files (*)"},
    {"fileDialogNewFolder", "QFileDialog", "New Folder"},
    {"fileDialogOpenTitle", "QFileDialog", "Open"},
    {"fileDialogSaveTitle", "QFileDialog", "Save As"},
    {"fileDialogShowColumn", "QFileDialog", "Show "},
    {"fileDialogRename", "QFileDialog", "&Rename"},
    {"fileDialogDelete", "QFileDialog", "&Delete"},
    {"fileDialogShowHidden", "QFileDialog", "Show &hidden files"},
    {"fileDialogNewFolderItem", "QFileDialog", "&New Folder"},
    {"fileDialogReallyDelete", "QFileDialog", "Are you sure you want to delete '%1'?"},
    {"fileDialogNotFound", "QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."},
    {"fileDialogReplace", "QFileDialog", "%1 already exists.\nDo you want to replace it?"},
    {"fileDialogCancel", "QPlatformTheme", "Cancel"},
    {"fileDialogYes", "QPlatformTheme", "&Yes"},
    {"fileDialogNo", "QPlatformTheme", "&No"},
    {"fileDialogOk", "QPlatformTheme", "OK"},
    {"fileDialogComputer", "QFileSystemModel", "Computer"},
    {"fileDialogName", "QFileSystemModel", "Name"},
    {"fileDialogSize", "QFileSystemModel", "Size"},
    {"fileDialogType", "QFileSystemModel", "Type", "All other platforms"},
    {"fileDialogDate", "QFileSystemModel", "Date Modified"},
    {"fileDialogFolder", "QAbstractFileIconProvider", "Folder", "All other platforms"},
    {"fileDialogFileOfKind", "QAbstractFileIconProvider", "%1 File", "%1 is a file name suffix, for example txt"},
    {"fileDialogFile", "QAbstractFileIconProvider", "File"},
    {"fileDialogDrive", "QAbstractFileIconProvider", "Drive"},
};

bool same(const char* one, const char* other)
{
    return std::strcmp(one ? one : "", other ? other : "") == 0;
}

/// The board's own words for the dialog, asked before the system's catalogue, which lacks some languages or words.
class BoardWords final : public QTranslator {
public:
    explicit BoardWords(QHash<QString, QString> words) : _words(std::move(words)) {}

    bool isEmpty() const override { return _words.isEmpty(); }

    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        for (const DialogWord& word : DIALOG_WORDS) {
            if (same(word.context, context) && same(word.source, source) && same(word.disambiguation, disambiguation))
                return _words.value(word.key);
        }
        return {};
    }

private:
    QHash<QString, QString> _words;
};

} // namespace

void FileDialog::open(const Options& options, const Callback<void(const QString&)>& onChosen,
                      const Callback<void()>& onCancel)
{
    const auto report = [onChosen = onChosen.held(), onCancel = onCancel.held()](const QString& path) {
        path.isEmpty() ? onCancel() : onChosen(path);
    };
    DesktopBackend::current().chooseFile(DesktopBackend::Purpose::Open, options, {unowned, report});
}

void FileDialog::save(const Options& options, const QByteArray& bytes, const SaveCallbacks& callbacks)
{
    const SaveCallbacks held{callbacks.onSaved.held(), callbacks.onCancel.held(), callbacks.onError.held()};
    const auto write = [bytes, held](const QString& path) {
        if (path.isEmpty())
            held.onCancel();
        else if (Files::write(path, bytes))
            held.onSaved(path);
        else
            held.onError();
    };
    // The proposed name is often a title that came with a document, and must not choose the folder.
    Options proposal = options;
    proposal.fileName.replace('/', '_');
    DesktopBackend::current().chooseFile(DesktopBackend::Purpose::Save, proposal, {unowned, write});
}

std::vector<QString> FileDialog::wordKeys()
{
    std::vector<QString> keys;
    for (const DialogWord& word : DIALOG_WORDS)
        keys.emplace_back(word.key);
    return keys;
}

void FileDialog::setLanguage(const QString& locale, QHash<QString, QString> words)
{
    // A dialog writes its files' dates and sizes as the default locale does: the teacher's language, not the system's.
    QLocale::setDefault(QLocale(locale));
    static std::unique_ptr<QTranslator> systemWords;
    static std::unique_ptr<QTranslator> boardWords;
    for (const auto* installed : {systemWords.get(), boardWords.get()}) {
        if (installed)
            QCoreApplication::removeTranslator(const_cast<QTranslator*>(installed));
    }
    boardWords.reset();
    systemWords = std::make_unique<QTranslator>();
    // The catalogue of Qt's own words, which the system's translations of Qt install for some languages, for the words
    // that the board does not give.
    if (systemWords->load(QLocale(locale), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(systemWords.get());
    else
        systemWords.reset();
    if (words.isEmpty())
        return;
    // Installed last, so asked first.
    boardWords = std::make_unique<BoardWords>(std::move(words));
    QCoreApplication::installTranslator(boardWords.get());
}

} // namespace vistrel
