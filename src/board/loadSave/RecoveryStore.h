#pragma once

#include "core/models/FileDataModel.h"
#include "platform/system/Files.h"

#include <QDateTime>

namespace vistrel {

/// What a recovery copy is a copy of.
struct RecoveryNote {
    /// Names the copy's files; the same for every copy of one open lesson.
    QString id;
    /// The lesson's name, as its tab showed it.
    QString title;
    QDateTime written;
    /// How many pages the lesson had; 0 where the note does not say.
    int pages = 0;
    /// The lesson's place among the open tabs, counted from 0, so that restored lessons come back in their order.
    std::optional<int> place;
    /// The page that was on screen, counted from 0, so that the restored lesson opens where the teacher was.
    std::optional<int> page;
    /// The stored file that the lesson is a version of; one without a database id for a lesson never stored.
    FileData origin;
    QString originTitle;
    /// A save of the lesson was on its way when the copy was written: the store may hold the lesson by now.
    bool saving = false;
};

/// The recovery copies of one account's lessons, in a folder of their own: each a lesson file with a note beside it.
/// The lesson is written before its note, each to a temporary name that is synced and renamed, so a note always has its
/// lesson. Copies that cannot be read are moved into the folder's "unreadable" folder, where they are kept.
class RecoveryStore {
public:
    /// The longest name that a note gives its lesson: a longer one, which the program never writes, is cut short.
    static constexpr int MAX_TITLE_LENGTH = 200;
    /// A folder under `storage` for each account of each school's services.
    static QString folderOf(const QString& storage, const QString& services, int userID, const QString& email);

    RecoveryStore(QString folder, QString account) : _folder(std::move(folder)), _account(std::move(account)) {}

    const QString& folder() const { return _folder; }
    [[nodiscard]] Files::Written store(const RecoveryNote& note, const QByteArray& lesson) const;
    [[nodiscard]] bool write(const RecoveryNote& note, const QByteArray& lesson) const
    {
        return store(note, lesson) == Files::Written::Yes;
    }
    /// Writes the note of a copy that is there again, as when the teacher has gone to another page since.
    [[nodiscard]] bool writeNote(const RecoveryNote& note) const { return storeNote(note) == Files::Written::Yes; }

    struct Listing {
        /// In the order of the tabs that they were copied from, then oldest first.
        std::vector<RecoveryNote> copies;
        /// The ids of copies whose note cannot be read or whose lesson is missing.
        std::vector<QString> unreadable;
    };
    Listing list() const;
    /// The lesson, if it is one that can be opened.
    std::optional<QByteArray> readLesson(const QString& id) const;
    void remove(const QString& id) const;
    /// Moves the copy into the folder of unreadable copies, and gives that folder.
    QString setAside(const QString& id) const;

private:
    QString lessonPath(const QString& id) const { return _folder + "/" + id + ".vistrel"; }
    QString notePath(const QString& id) const { return _folder + "/" + id + ".json"; }
    std::optional<RecoveryNote> readNote(const QString& id) const;
    Files::Written storeNote(const RecoveryNote& note) const;

    QString _folder;
    /// Written into each note, and checked when it is read.
    QString _account;
};

} // namespace vistrel
