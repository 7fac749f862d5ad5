/*
 * Keeps media records under ids that do not change, with a second map that leads addresses and
 * server keys to those ids. addMedia finds or creates a record and lets updateMedia fill it. A
 * record goes when disposeMedia brings its use count below one, or when the last document holding
 * it lets go while it is unused and has no server key. Pictures from documents are decoded in the
 * background, and whenDecoded lets callers wait for that.
 */
#include "board/media/MediaController.h"

#include "core/util/text/StringUtils.h"
#include "platform/data/Values.h"
#include "platform/display/DisplayObject.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

constexpr int KEY_LENGTH = 30;

} // namespace

void MediaControllerModel::addDelayedCallBack(const Callback<void(const Ref<MediaControllerModel>&)>& callback)
{
    _delayed = callback;
    EventLoop::delayedCall(0.5s, {this, &MediaControllerModel::deliver});
}

void MediaControllerModel::deliver()
{
    // Emptied before the call, so that a callback set from inside this one is not lost.
    std::exchange(_delayed, {})(this);
}

void MediaControllerModel::removeDelayedCallBack()
{
    EventLoop::cancelAll(this);
    _delayed = nullptr;
}

void MediaControllerModel::destroy()
{
    // Comes first, so that no waiting callback receives the emptied record.
    removeDelayedCallBack();
    key.clear();
    image.reset();
    data.clear();
    encodedImage.clear();
    if (const auto shown = std::exchange(graphic, {}))
        shown->removeFromParent();
}

Ref<MediaControllerModel> MediaController::byId(const QString& id) const
{
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : found->second;
}

Ref<MediaControllerModel> MediaController::byAlias(const QString& alias) const
{
    const auto found = _aliases.find(alias);
    return found == _aliases.end() ? nullptr : byId(found->second);
}

// Which map comes first matters for a name that is both an id and an alias; byAliasOrId settles
// that case the other way.
Ref<MediaControllerModel> MediaController::byIdOrAlias(const QString& key) const
{
    return _records.contains(key) ? byId(key) : byAlias(key);
}

Ref<MediaControllerModel> MediaController::byAliasOrId(const QString& key) const
{
    return _aliases.contains(key) ? byAlias(key) : byId(key);
}

QString MediaController::addMedia(const QString& key, const QString& url, const MediaContent& content)
{
    // A record r1 that later got the key k9 is found by k9 through its alias, so no second record
    // arises. The method then returns k9, not r1.
    QString id = _records.contains(key) ? key : hasMedia(key, url);
    if (id.isEmpty()) {
        id = key.isEmpty() ? StringUtils::generateRandomString(KEY_LENGTH) : key;
        const auto record = _records[id] = make<MediaControllerModel>();
        record->key = id;
        record->selfGeneratedKey = key.isEmpty();
        if (!url.isEmpty())
            _aliases[url] = id;
    }
    updateMedia(id, {}, content);
    return byId(id)->key;
}

bool MediaController::updateMedia(const QString& id, const QString& key, const MediaContent& content)
{
    const auto record = byId(id);
    if (!record)
        return false;
    if (!key.isEmpty()) {
        // The id stays the map key, so ids handed out earlier remain valid after the upload.
        _aliases[key] = id;
        record->key = key;
        record->selfGeneratedKey = false;
    }
    if (content.image) {
        record->image = content.image;
        // The old file no longer matches the picture, and an empty encodedImage also stops a
        // running decode from replacing the new image.
        record->encodedImage.clear();
    }
    if (content.graphic)
        record->graphic = content.graphic;
    if (!content.data.isEmpty())
        record->data = content.data;
    return true;
}

QString MediaController::hasMedia(const QString& key, const QString& url) const
{
    // Aliases come before ids. An empty result can mean unknown because no record or alias is
    // filed under an empty name.
    for (const QString& name : {key, url}) {
        if (const auto alias = _aliases.find(name); alias != _aliases.end())
            return alias->second;
    }
    return _records.contains(key) ? key : QString();
}

Ref<BitmapData> MediaController::getBitmapData(const QString& key, bool countAsUsage)
{
    const auto record = byIdOrAlias(key);
    if (!record)
        return {};
    // A counted call is paired with one disposeMedia: after two calls, the first disposal brings
    // the count to 1, the second to 0, which drops the record. The count rises even if the picture
    // is not decoded yet.
    if (countAsUsage)
        ++record->useCount;
    return record->image;
}

QByteArray MediaController::getByteData(const QString& key) const
{
    const auto record = byIdOrAlias(key);
    return record ? record->data : QByteArray();
}

Ref<DisplayObject> MediaController::getGraphicData(const QString& key) const
{
    const auto record = byAliasOrId(key);
    return record ? record->graphic : nullptr;
}

QString MediaController::getSoundKey(const QString& key) const
{
    const auto record = byAliasOrId(key);
    // An unknown name comes back unchanged here, whereas getKey answers it with an empty string.
    return record ? record->key : key;
}

QString MediaController::getKey(const QString& key) const
{
    const auto record = byIdOrAlias(key);
    return record ? record->key : QString();
}

void MediaController::disposeMedia(const QString& id)
{
    if (const auto record = byId(id); record && --record->useCount < 1)
        remove(id);
}

void MediaController::remove(const QString& id)
{
    std::erase_if(_aliases, [&](const auto& alias) { return alias.first == id || alias.second == id; });
    // The id must exist, since mapped() on an empty node handle is undefined. Whoever still holds
    // the record keeps an emptied one.
    _records.extract(id).mapped()->destroy();
}

void MediaController::clearByteData(const QString& id)
{
    if (const auto record = byId(id))
        record->data.clear();
}

void MediaController::setMediaThumbSize(const QString& id, bool state)
{
    if (const auto record = byId(id))
        record->imageIsThumb = state;
}

bool MediaController::mediaIsThumb(const QString& id) const
{
    const auto record = byId(id);
    return record && record->imageIsThumb;
}

void MediaController::addLoadSaveMedia(const QString& internalKey, const QString& mediaType, const QString& base64,
                                       const Object* document)
{
    if (internalKey.isEmpty())
        return;
    // A known id keeps its content: the new bytes are ignored, and a document is listed as holder
    // at most once.
    if (const auto known = byId(internalKey)) {
        if (document && std::ranges::find(known->holders, document) == known->holders.end())
            known->holders.push_back(document);
        return;
    }
    const auto record = _records[internalKey] = make<MediaControllerModel>();
    if (document)
        record->holders.push_back(document);
    record->key = internalKey;
    record->selfGeneratedKey = true;
    if (mediaType == MEDIATYPESOUND || mediaType == MEDIATYPEDATA) {
        record->data = fromBase64(base64);
    } else if (mediaType == MEDIATYPEIMAGE) {
        record->encodedImage = fromBase64(base64);
        decodePicture(record);
    }
}

void MediaController::releaseDocumentMedia(const Object* document)
{
    // Iterates over a copy, because remove changes _records.
    for (const auto records = _records; const auto& [id, record] : records) {
        if (std::erase(record->holders, document) == 0 || !record->holders.empty())
            continue;
        // A record still in use stays for now and goes when disposeMedia lowers its count below 1.
        if (record->selfGeneratedKey && record->useCount < 1)
            remove(id);
    }
}

void MediaController::decodePicture(const Ref<MediaControllerModel>& record)
{
    // The entry marks the record as being decoded, and it must exist before the decode starts, as
    // the callback extracts it.
    _decoding[record] = {};
    const auto decoded = [this, record](const QImage& picture) {
        if (picture.isNull())
            record->encodedImage.clear();
        // The record may have been dropped, or been given another picture, meanwhile.
        if (!record->encodedImage.isEmpty())
            record->image = make<BitmapData>(picture);
        // Taken out before the callbacks run, so that a whenDecoded from inside one of them
        // answers at once.
        const auto waiting = _decoding.extract(record);
        for (const auto& callback : waiting.mapped())
            guarded(callback);
    };
    Images::decodeInBackground(record->encodedImage, {this, decoded});
}

// Waiting callbacks also run after a failed decode, so the record may still have no image then.
void MediaController::whenDecoded(const QString& id, const Callback<void()>& callback)
{
    if (const auto waiting = _decoding.find(byId(id)); waiting != _decoding.end())
        waiting->second.push_back(callback);
    else
        callback();
}

std::vector<Ref<MediaControllerModel>> MediaController::getNotUploadedMedia() const
{
    std::vector<Ref<MediaControllerModel>> media;
    for (const auto& [id, record] : _records) {
        // encodedImage counts too, or a picture still being decoded would be left out.
        if (record->selfGeneratedKey && (record->image || !record->data.isEmpty() || !record->encodedImage.isEmpty()))
            media.push_back(record);
    }
    return media;
}

void MediaController::dropNotUploadedMedia()
{
    for (const auto records = _records; const auto& [id, record] : records) {
        // Neither use counts nor holders keep a record here.
        if (record->selfGeneratedKey)
            remove(id);
    }
}

} // namespace vistrel
