#pragma once

#include "platform/object/Object.h"

#include <QByteArray>
#include <QString>

namespace vistrel {

class BitmapData;
class DisplayObject;

/// What a medium consists of; any part may be missing.
struct MediaContent {
    Ref<BitmapData> image;
    Ref<DisplayObject> graphic;
    QByteArray data;
};

/// The one store of pictures, sounds and graphics modules. A medium keeps the id under which it was added; its key
/// changes to the server's once it is uploaded. The readers take an id, a key or the address that it came from.
class IMediaController : public virtual Object {
public:
    /// Stores a medium, or updates the one known by that key or address, and gives its key. An empty key is made up,
    /// and such a medium travels inside documents: `addMedia({}, {}, {.image = picture})`.
    virtual QString addMedia(const QString& key, const QString& url = {}, const MediaContent& content = {}) = 0;
    /// The id of the medium, or an empty text.
    virtual QString hasMedia(const QString& key, const QString& url = {}) const = 0;
    /// Whoever counts as a user calls disposeMedia() when done; nobody else does.
    virtual Ref<BitmapData> getBitmapData(const QString& key, bool countAsUsage = true) = 0;
    virtual QByteArray getByteData(const QString& key) const = 0;
    /// The medium's present key. For an unknown one, getSoundKey() gives the argument and getKey() an empty text.
    virtual QString getSoundKey(const QString& key) const = 0;
    virtual QString getKey(const QString& key) const = 0;
    /// One user lets go; the medium is dropped after the last.
    virtual void disposeMedia(const QString& id) = 0;
};

} // namespace vistrel
