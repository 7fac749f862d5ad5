/*
 * Answers image requests from the media store or, failing that, by a queued download. load() waits
 * for decoding and tries the store; otherwise start() works out the address and picks a loader by
 * file type. A finished picture goes through loaded(), which may first ask for a key, to store(),
 * which files it and answers the request. A started request finishes in store() or fail(), and
 * both call loadEnded() for the queue.
 */
#include "board/media/BitmapContentLoader.h"

#include "board/Vistrel.h"
#include "board/media/ImageFromGeneric.h"
#include "board/media/MediaController.h"
#include "core/log/Logger.h"
#include "core/models/SelectMediaModel.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

constexpr int MAX_LOADS = 10;
constexpr QSize BOX(1920, 1080);

/// What has the server send a reduced copy, if the request can do with one.
QString sizeQuery(const GetImageModel& request)
{
    if (!request.width || !request.height || (request.width == 0 && request.height == 0))
        return {};
    const double side = std::max(*request.width, *request.height);
    // The longer side decides: 200x100 asks for thumb, 300x100 for thumblarge, and from 512 on
    // nothing is added.
    return side < 256 ? "&size=thumb" : side < 512 ? "&size=thumblarge" : "";
}

bool namesFileOfType(const QString& address, const QString& ending)
{
    // The question mark lets an address with a query match, as in "a.svg?x=1". Case matters, so
    // "a.SVG" is loaded as an ordinary image.
    return address.endsWith(ending) || address.contains(ending + '?');
}

} // namespace

BitmapContentLoader::BitmapContentLoader(Vistrel& mainApp) : LoadQueue(mainApp, MAX_LOADS) {}

void BitmapContentLoader::load(const Ref<GetImageModel>& request)
{
    // Runs after the wait and looks the media up afresh, as the store may have changed by then.
    const auto serve = [this, request] {
        if (!answerFromStore(request))
            enqueue({this, [this, request] { start(request); }});
    };
    const auto media = _mainApp.myMediaController;
    media->whenDecoded(media->hasMedia(request->imageKey, request->imageUrl), {this, serve});
}

bool BitmapContentLoader::answerFromStore(const Ref<GetImageModel>& request)
{
    const auto media = _mainApp.myMediaController;
    const QString id = media->hasMedia(request->imageKey, request->imageUrl);
    // Only an explicit 0 by 0 insists on the full picture; unset sizes do not equal 0, so such a
    // request also accepts a stored thumbnail.
    const bool wantsFullSize = request->width == 0 && request->height == 0;
    if (!media->getBitmapData(id, false) || (wantsFullSize && media->mediaIsThumb(id)))
        return false;
    request->imageKey = id;
    request->onLoaded();
    return true;
}

QString BitmapContentLoader::addressOf(GetImageModel& request)
{
    if (request.loadDirect)
        return request.imageUrl.isEmpty() ? request.imageKey : request.imageUrl;
    if (request.imageKey.isEmpty())
        return request.imageUrl.isEmpty() ? QString() : addressOfUrl(request.imageUrl);
    const QString size = sizeQuery(request);
    // Remembered for store(), which has to know whether a reduced copy was asked for.
    request.isThumbnail = !size.isEmpty();
    // With getImageKey set, the key field holds a URL until loaded() has obtained the real key.
    return (request.getImageKey ? addressOfUrl(request.imageKey) : addressOfKey(request.imageKey)) + size;
}

void BitmapContentLoader::start(const Ref<GetImageModel>& request)
{
    if (!request->loadDirect)
        request->notification = showProgress(request->document);
    const Callback<void()> onError{this, [this, request] {
                                       Logger::logError(Logger::LOADIMAGEERROR, "url:" + request->imageUrl,
                                                        "LoaderManager::onGenericImageError");
                                       fail(request);
                                   }};
    const QString address = addressOf(*request);
    // Posted instead of called, so that fail() and its loadEnded() run after start() has returned.
    if (address.isEmpty())
        return EventLoop::post(onError);

    ImageFromGeneric::Options options{.onError = onError, .box = BOX};
    options.onComplete = {this, [this, request](const Ref<BitmapData>& picture) { loaded(request, picture); }};
    if (request->notification)
        options.onProgress = {this, [this, notification = request->notification](double progress) {
                                  showLoadProgress(notification, progress);
                              }};
    const auto loader = make<ImageFromGeneric>(options);
    const double width = request->width.value_or(0), height = request->height.value_or(0);
    if (namesFileOfType(address, ".svg"))
        loader->loadSVG(address, width, height);
    else if (namesFileOfType(address, ".swf"))
        loader->loadGraphic(address, width, height);
    else
        loader->loadOnlineImage(address, width, height);
}

void BitmapContentLoader::loaded(const Ref<GetImageModel>& request, const Ref<BitmapData>& picture)
{
    // A picture with no key of its own is stored only after one has been obtained; without an
    // answer the request fails and the picture is dropped.
    if (!request->getImageKey)
        return store(request, picture);
    const auto answered = [this, request, picture](const std::optional<QString>& key) {
        request->imageKey = key.value_or(QString());
        key ? store(request, picture) : fail(request);
    };
    askForKey(request->imageUrl.isEmpty() ? request->imageKey : request->imageUrl, {this, answered});
}

void BitmapContentLoader::store(const Ref<GetImageModel>& request, const Ref<BitmapData>& picture)
{
    const auto media = _mainApp.myMediaController;
    // A thumbnail that arrives late must not take the place of the whole picture.
    const QString known = media->hasMedia(request->imageKey, request->imageUrl);
    // The whole picture is already there, so the thumbnail is discarded and the request gets the
    // key of the stored one.
    if (request->isThumbnail && media->getBitmapData(known, false) && !media->mediaIsThumb(known)) {
        request->imageKey = media->getKey(known);
    } else {
        request->imageKey = media->addMedia(request->imageKey, request->imageUrl, {.image = picture});
        // answerFromStore() reads this mark to refuse a thumbnail to a request for the full size.
        media->setMediaThumbSize(media->hasMedia(request->imageKey), request->isThumbnail);
    }
    showSuccess(request->notification);
    // Guarded so that loadEnded() is still reached if the requester's callback throws.
    guarded([&] { request->onLoaded(); });
    loadEnded();
}

void BitmapContentLoader::fail(const Ref<GetImageModel>& request)
{
    showFailure(request->notification, true);
    guarded([&] { request->onLoadedError(); });
    loadEnded();
}

void BitmapContentLoader::loadFromMediaModel(const Ref<SelectMediaModel>& selection)
{
    const auto request = make<GetImageModel>(selection->document);
    request->imageKey = selection->imageKey.isEmpty() ? selection->swfKey : selection->imageKey;
    const auto media = _mainApp.myMediaController;
    // Media that is already stored is requested by its id, which lets load() answer without a
    // download.
    if (const QString id = media->hasMedia(selection->imageKey, selection->url); !id.isEmpty()) {
        request->imageKey = id;
    } else if (request->imageKey.isEmpty()) {
        // With neither key nor stored media, the URL fills both fields, and the flag makes
        // addressOf() read the key as a URL and loaded() ask for a real one.
        request->imageKey = request->imageUrl = selection->url;
        request->getImageKey = true;
    }
    request->onComplete = {this, [selection](const Ref<GetImageModel>& answer) {
                               // The key is handed over first, so that onSelected() already finds
                               // it in the selection.
                               selection->imageKey = answer->imageKey;
                               selection->onSelected();
                           }};
    request->onError = {this, [selection] { selection->onSelectError(); }};
    load(request);
}

} // namespace vistrel
