/*
 * Keeps a file record's title and content, and tells listeners when content arrives or the record
 * is destroyed.
 */
#include "core/models/FileDataModel.h"

#include "core/util/text/TextUtils.h"

namespace vistrel {

void FileDataModel::setTitle(const QString& title)
{
    _title = TextUtils::trimTextLength(title, MAX_TITLE_LENGTH);
}

void FileDataModel::setFileData(std::optional<QByteArray> bytes)
{
    _fileData = std::move(bytes);
    // Clearing the content neither marks it as loaded nor dispatches an event.
    if (!_fileData)
        return;
    fileDataLoaded = true;
    dispatchEvent(Event(Event::COMPLETE));
}

// Copies the saver name too, but dispatches nothing and leaves the destroyed flag alone.
void FileDataModel::copyFromModel(const FileDataModel& other)
{
    static_cast<FileData&>(*this) = other;
    _title = other._title;
    _fileData = other._fileData;
}

Ref<FileDataModel> FileDataModel::clone() const
{
    const auto copy = make<FileDataModel>();
    copy->copyFromModel(*this);
    return copy;
}

void FileDataModel::destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    _fileData.reset();
    getFileDataFunction = nullptr;
    thumbnail = {};
    dispatchEvent(Event(Event::CANCEL));
}

} // namespace vistrel
