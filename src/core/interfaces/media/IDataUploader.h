#pragma once

#include "core/constants/LocalDataTypes.h"
#include "platform/object/Callback.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vistrel {

/// A file of this device that has been read.
struct LocalFile {
    QString name;
    QByteArray bytes;
};

/// Sends local files to the user's libraries, each with a progress notification.
class IDataUploader : public virtual Object {
public:
    /// `key` names the medium in the media store, which learns the server's key for it; an import has none.
    virtual void upload(const LocalFile& file, LocalDataTypes kind, const QString& key) = 0;
    /// Without a kind, of all kinds.
    virtual int currentNumberOfUploads(std::optional<LocalDataTypes> kind = {}) const = 0;
    /// Gives up what is under way.
    virtual void clearUploads() = 0;

    /// Calls back after every successful upload of that kind. A second call with the same id replaces the first.
    virtual void addItemUploadedCallBack(const QString& id, const Callback<void()>& callback, LocalDataTypes kind) = 0;
    virtual void removeItemUploadedCallBack(const QString& id) = 0;
};

} // namespace vistrel
