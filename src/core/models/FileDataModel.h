#pragma once

#include "platform/events/EventDispatcher.h"

#include <QByteArray>
#include <QImage>
#include <QUuid>

#include <optional>

namespace vistrel {

/// The kinds of file in the store.
namespace FileTypes {
inline constexpr int FILEVISTREL = 1, FILETAVIROQUIZ = 2, FILETAVIROQUIZRESULT = 3, FILETIMELINE = 4, FILEFLASHCARD = 5,
                     FILEWORDSEARCH = 6, FILEMINDMAP = 7, FILEOPENMEMORY = 8, FILEOPENIMAGE = 9, FILEOPENAUDIO = 10;
}

/// One entry of a folder path.
struct SimpleFolderModel {
    QString key;
    QString text;
    unsigned right = 0;
    QString icon;
};

/// What a file record says of its file.
struct FileData {
    /// Its id in the store; empty while it is not stored.
    QString dbID;
    int fileTypeID = 0;
    /// The tool whose file this is, or 0.
    int toolID = 0;
    QString description;
    /// 0 is not set.
    int minAge = 0, maxAge = 0;
    std::vector<int> coreSubjectIDs;
    QImage thumbnail;
    /// From the top of the store down to the folder that holds the file, or is to.
    std::vector<SimpleFolderModel> simpleFolderPath;
    QString owner;
    bool isOwner = false;
    /// After an open: where the content can be downloaded.
    QString fileDataURL;
    /// After an open: the media key of a picture or sound. For Action::OpenShare: the share key or file id.
    QString fileKey;
    /// Gives the content for a save. One that needs time sets `fileDataLoaded` to false, and calls setFileData() later.
    Callback<QString()> getFileDataFunction;
    bool fileDataLoaded = true;
    int externalContentID = 0;
    /// The store's version of the file that it was opened or last saved as; 0 when not known. A save names it, so
    /// that it cannot silently replace a newer one.
    int version = 0;
    /// Names this copy to the store alongside the version, so that a save whose answer was lost does not make its
    /// next one stale.
    QString saver = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

/// One file in the cloud store, as the program and the file browser tell each other of it. A save writes into the
/// caller's record; an open gives a new one. It dispatches Event::COMPLETE when it gets its content, and Event::CANCEL
/// when it is destroyed.
class FileDataModel final : public EventDispatcher, public FileData {
public:
    using Options = FileData;
    static constexpr int MAX_TITLE_LENGTH = 30;

    explicit FileDataModel(const FileData& data = {}) : FileData(data) {}

    const QString& title() const { return _title; }
    /// A longer one is cut, and ends in dots.
    void setTitle(const QString& title);

    bool hasParentFolderKey() const { return !simpleFolderPath.empty(); }
    QString parentFolderKey() const { return hasParentFolderKey() ? simpleFolderPath.back().key : QString(); }

    /// A save takes these bytes, if there are any, rather than asking for the content.
    const std::optional<QByteArray>& fileData() const { return _fileData; }
    void setFileData(std::optional<QByteArray> bytes);

    void copyFromModel(const FileDataModel& other);
    Ref<FileDataModel> clone() const;

    /// Such a record has lost its content, and can no longer be saved.
    bool destroyed() const { return _destroyed; }
    void destroy() override;

private:
    QString _title;
    std::optional<QByteArray> _fileData;
    bool _destroyed = false;
};

} // namespace vistrel
