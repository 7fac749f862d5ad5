#include "platform/system/FileDialog.h"

#include "platform/system/DesktopBackend.h"
#include "platform/system/Files.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace vistrel {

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

void FileDialog::setLanguage(const QString& locale)
{
    // A dialog writes its files' dates and sizes as the default locale does: the teacher's language, not the system's.
    QLocale::setDefault(QLocale(locale));
    static std::unique_ptr<QTranslator> dialogWords;
    if (dialogWords)
        QCoreApplication::removeTranslator(dialogWords.get());
    dialogWords = std::make_unique<QTranslator>();
    // The catalogue of Qt's own words, which the system's translations of Qt install for each language they have.
    if (!dialogWords->load(QLocale(locale), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return dialogWords.reset();
    QCoreApplication::installTranslator(dialogWords.get());
}

} // namespace vistrel
