/*
 * Serves a module from the media store at once, or queues a load that takes one of five slots. A
 * queued load runs from start through an optional key query to either store or fail, and both end
 * it with loadEnded, which frees the slot. The request object carries the state between these
 * steps.
 */
#include "board/media/GraphicContentLoader.h"

#include "board/Vistrel.h"
#include "board/media/MediaController.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/display/BitmapUtils.h"
#include "platform/object/UncaughtErrors.h"

namespace vistrel {

namespace {

constexpr int MAX_LOADS = 5;

} // namespace

GraphicContentLoader::GraphicContentLoader(Vistrel& mainApp) : LoadQueue(mainApp, MAX_LOADS) {}

void GraphicContentLoader::load(const Ref<GetGraphicModel>& request)
{
    const auto media = _mainApp.myMediaController;
    // hasMedia turns the key or address into an id, or into an empty string when neither is known.
    // A record without a graphic counts as a miss too.
    request->data = media->getGraphicData(media->hasMedia(request->swfKey, request->swfURL));
    if (request->data)
        request->onLoaded();
    else
        enqueue({this, [this, request] { start(request); }});
}

void GraphicContentLoader::start(const Ref<GetGraphicModel>& request)
{
    // Kept because swfURL is overwritten below, while the key query needs the outside address.
    const QString source = request->swfURL;
    OnLoadProgress onProgress;
    if (!request->loadDirect) {
        request->notification = showProgress(request->document);
        request->swfURL = request->swfKey.isEmpty() ? addressOfUrl(source) : addressOfKey(request->swfKey);
        if (request->notification)
            onProgress = {this, [this, notification = request->notification](double progress) {
                              showLoadProgress(notification, progress);
                          }};
    }
    // An empty key still stores the module, and addMedia then makes up a key; no answer at all
    // counts as a failed load.
    const auto keyArrived = [this, request](const std::optional<QString>& key) {
        request->swfKey = key.value_or(QString());
        key ? store(request) : fail(request);
    };
    const auto loaded = [this, request, source, keyArrived](const Ref<DisplayObject>& module) {
        if (module->getBounds().isEmpty())
            return fail(request);
        request->data = module;
        request->retrieveKey && !source.isEmpty() ? askForKey(source, {this, keyArrived}) : store(request);
    };
    LoaderPool::getInstance()->loadImage(request->swfURL, {this, loaded}, {this, [this, request] { fail(request); }},
                                         onProgress);
}

void GraphicContentLoader::store(const Ref<GetGraphicModel>& request)
{
    const auto snapshot = BitmapUtils::objectToBitmap(request->data)->bitmapData();
    _mainApp.myMediaController->addMedia(request->swfKey, {}, {.image = snapshot, .graphic = request->data});
    showSuccess(request->notification);
    // The slot is still taken while the callback runs, so a load requested from inside it waits if
    // five are in flight.
    guarded([&] { request->onLoaded(); });
    loadEnded();
}

void GraphicContentLoader::fail(const Ref<GetGraphicModel>& request)
{
    showFailure(request->notification, false);
    guarded([&] { request->onLoadedError(); });
    loadEnded();
}

} // namespace vistrel
