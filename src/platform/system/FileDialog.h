#pragma once

#include "platform/object/Callback.h"

#include <QHash>
#include <QString>

#include <vector>

namespace vistrel {

struct FileFilter {
    QString description;
    /// "*.jpeg; *.jpg; *.png"
    QString patterns;
};

/// The system's dialogs for one file. They return at once; the program goes on behind them, exactly one of the
/// callbacks comes on a later turn, and its owner is held until then.
class FileDialog {
public:
    struct Options {
        QString title;
        std::vector<FileFilter> filters;
        /// The name that a save dialog proposes.
        QString fileName;
    };
    struct SaveCallbacks {
        Callback<void(const QString& path)> onSaved;
        Callback<void()> onCancel;
        /// The file could not be written; one that was there is as it was.
        Callback<void()> onError;
    };

    static void open(const Options& options, const Callback<void(const QString& path)>& onChosen,
                     const Callback<void()>& onCancel = {});
    /// Asks where, and writes the bytes there.
    static void save(const Options& options, const QByteArray& bytes, const SaveCallbacks& callbacks = {});
    /// The language of the dialogs' own words ("File name", "Save", "Cancel"), as a locale such as "de_DE", which also
    /// writes their dates and sizes whatever the system's locale is. `words` gives the words that show, by the keys of
    /// `wordKeys()`, in that language; the system's translation of the toolkit gives the rest where it has the
    /// language.
    static void setLanguage(const QString& locale, QHash<QString, QString> words = {});
    /// The keys of the words that the dialogs show.
    static std::vector<QString> wordKeys();
};

} // namespace vistrel
