#pragma once

#include "core/interfaces/media/IMediaController.h"
#include "platform/object/Callback.h"

#include <map>
#include <vector>

namespace vistrel {

/// One stored medium.
class MediaControllerModel final : public virtual Object {
public:
    /// Calls back with this record half a second from now; a later callback takes the place of one that waits.
    void addDelayedCallBack(const Callback<void(const Ref<MediaControllerModel>&)>& callback);
    void removeDelayedCallBack();
    void destroy() override;

    QString key;
    /// True while the server has no key for it.
    bool selfGeneratedKey = false;
    Ref<BitmapData> image;
    bool imageIsThumb = false;
    Ref<DisplayObject> graphic;
    QByteArray data;
    int useCount = 0;
    /// The file that `image` was, or is being, decoded from, if it came from a document.
    QByteArray encodedImage;
    /// The documents whose files or pasted copies brought it, while they hold it.
    std::vector<const Object*> holders;

private:
    void deliver();

    Callback<void(const Ref<MediaControllerModel>&)> _delayed;
};

/// The media of all open documents and tools. Operations that take an `id` follow no key or address.
class MediaController final : public IMediaController {
public:
    static inline const QString MEDIATYPESOUND = QStringLiteral("sound");
    static inline const QString MEDIATYPEIMAGE = QStringLiteral("image");
    static inline const QString MEDIATYPEDATA = QStringLiteral("data");

    QString addMedia(const QString& key, const QString& url = {}, const MediaContent& content = {}) override;
    QString hasMedia(const QString& key, const QString& url = {}) const override;
    Ref<BitmapData> getBitmapData(const QString& key, bool countAsUsage = true) override;
    QByteArray getByteData(const QString& key) const override;
    Ref<DisplayObject> getGraphicData(const QString& key) const;
    QString getSoundKey(const QString& key) const override;
    QString getKey(const QString& key) const override;
    void disposeMedia(const QString& id) override;

    /// Replaces the parts that are given. A key is the server's, after an upload. False for an unknown id.
    bool updateMedia(const QString& id, const QString& key, const MediaContent& content = {});
    void clearByteData(const QString& id);
    void setMediaThumbSize(const QString& id, bool state);
    bool mediaIsThumb(const QString& id) const;

    /// Stores an entry of a document's media bin, unless its key is known, and notes that the document holds it. A
    /// picture is decoded in the background.
    void addLoadSaveMedia(const QString& internalKey, const QString& mediaType, const QString& base64,
                          const Object* document);
    /// The document lets go of what its files brought: a lesson opened in its place, or closed. What no other document
    /// holds and no object uses any longer is dropped, so that it neither stays in memory nor goes into later files.
    void releaseDocumentMedia(const Object* document);
    /// Calls back once the medium is not being decoded: as a rule at once.
    void whenDecoded(const QString& id, const Callback<void()>& callback);
    /// What a document must carry itself: the media without a server key that hold bytes or a picture.
    std::vector<Ref<MediaControllerModel>> getNotUploadedMedia() const;
    /// For logout, so that nothing of one user ends up in the files of the next.
    void dropNotUploadedMedia();

private:
    Ref<MediaControllerModel> byId(const QString& id) const;
    Ref<MediaControllerModel> byAlias(const QString& alias) const;
    Ref<MediaControllerModel> byIdOrAlias(const QString& key) const;
    Ref<MediaControllerModel> byAliasOrId(const QString& key) const;
    void decodePicture(const Ref<MediaControllerModel>& record);
    void remove(const QString& id);

    std::map<QString, Ref<MediaControllerModel>> _records;
    /// From addresses and server keys to ids.
    std::map<QString, QString> _aliases;
    std::map<Weak<MediaControllerModel>, std::vector<Callback<void()>>> _decoding;
};

} // namespace vistrel
