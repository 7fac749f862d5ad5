/*
 * Serves each load with an idle loader, or a new one when none waits, and gets the loader back
 * through the callback it was built with. Byte requests and pictures have separate idle lists,
 * while one timer drains both. The readers turn a reply's bytes into JSON, XML or text. The bitmap
 * calls go through the picture calls and convert only the delivered result.
 */
#include "core/loaders/LoaderPool.h"

#include "core/loaders/ZdLoader.h"
#include "core/loaders/ZdURLLoader.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/time/Timer.h"

namespace vistrel {

namespace {

constexpr std::size_t MAX_IDLE = 10;
constexpr int RESENDS = 3;
constexpr Duration CLEAN_UP_INTERVAL = 5s;
constexpr double MAX_RENDERED_SIDE = 4096;

QString readText(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QJsonValue readJson(const QByteArray& bytes)
{
    const QJsonValue value = parseJson(bytes);
    return value.isUndefined() ? QJsonObject() : value;
}

XmlReply readXml(const QByteArray& bytes)
{
    const Xml root = Xml::parse(bytes);
    return {root, root ? QString() : readText(bytes)};
}

Ref<Bitmap> asBitmap(const Ref<DisplayObject>& content)
{
    if (auto bitmap = content.as<Bitmap>())
        return bitmap;
    const QRectF bounds = content->getBounds(content);
    // Shrinks only a drawing whose longer side exceeds the limit: 8192 by 2048 gives 4096 / 8192 =
    // 0.5 and so 4096 by 1024 pixels, while 300 by 200 gives 4096 / 4096 = 1.
    const double scale = MAX_RENDERED_SIDE / std::max({bounds.width(), bounds.height(), MAX_RENDERED_SIDE});
    const auto pixels = make<BitmapData>(qCeil(bounds.width() * scale), qCeil(bounds.height() * scale));
    // The translation acts before the scaling, in the drawing's own units, so the corner of its
    // bounds lands on pixel 0, 0.
    pixels->draw(content, QTransform::fromScale(scale, scale).translate(-bounds.x(), -bounds.y()));
    return make<Bitmap>(pixels);
}

OnLoaded<Ref<DisplayObject>> deliveringPixelsTo(const OnLoaded<Ref<Bitmap>>& onLoaded)
{
    // The wrapper has no owner, so the held copy inside it keeps the receiver alive.
    return {unowned, [onLoaded = onLoaded.held()](const Ref<DisplayObject>& content) { onLoaded(asBitmap(content)); }};
}

template <class Loader>
void destroyLast(std::vector<Ref<Loader>>& idle)
{
    if (idle.empty())
        return;
    idle.back()->destroy();
    idle.pop_back();
}

} // namespace

const DataType<QJsonValue> LoaderPool::JSON{readJson};
const DataType<XmlReply> LoaderPool::XML{readXml};
const DataType<QString> LoaderPool::TEXT{readText};
const DataType<QByteArray> LoaderPool::BINARY{[](const QByteArray& bytes) { return bytes; }};

Ref<LoaderPool> LoaderPool::getInstance()
{
    static const Ref<LoaderPool> instance = make<LoaderPool>();
    return instance;
}

LoaderPool::LoaderPool() : _cleanUpTimer(make<Timer>(CLEAN_UP_INTERVAL))
{
    _cleanUpTimer->addEventListener(TimerEvent::TIMER, {this, &LoaderPool::cleanUp});
}

LoaderPool::~LoaderPool() = default;

template <class Loader>
Ref<Loader> LoaderPool::take(std::vector<Ref<Loader>>& idle)
{
    // The callback refers to the list itself, so the loader returns to the list it was taken from,
    // which must outlive it.
    if (idle.empty())
        return make<Loader>(Callback<void(Loader&)>{this, [this, &idle](Loader& loader) { takeBack(idle, loader); }});
    const Ref<Loader> loader = idle.back();
    idle.pop_back();
    return loader;
}

template <class Loader>
void LoaderPool::takeBack(std::vector<Ref<Loader>>& idle, Loader& loader)
{
    // Counts waiting loaders of one kind, not loads under way: if 15 loaders come back in a row,
    // ten stay and five are destroyed.
    if (idle.size() >= MAX_IDLE)
        return loader.destroy();
    idle.push_back(&loader);
    if (!_cleanUpTimer->running())
        _cleanUpTimer->start();
}

void LoaderPool::cleanUp()
{
    // Tested before the removal, so the timer stops one tick after the last loader has gone. Ten
    // idle loaders of one kind take ten ticks to drain.
    if (idleLoaders() == 0)
        _cleanUpTimer->stop();
    destroyLast(_idleDisplayLoaders);
    destroyLast(_idleUrlLoaders);
}

void LoaderPool::send(const HttpRequest& request, const LoadCallbacks<QByteArray>& callbacks)
{
    take(_idleUrlLoaders)->load(request, RESENDS, callbacks);
}

void LoaderPool::loadImage(const QString& url, const OnLoaded<Ref<DisplayObject>>& onLoaded,
                           const Callback<void()>& onError, const OnLoadProgress& onProgress)
{
    take(_idleDisplayLoaders)->load(url, {onLoaded, onError, onProgress});
}

void LoaderPool::loadByteArray(const QByteArray& bytes, LoaderContext context,
                               const OnLoaded<Ref<DisplayObject>>& onLoaded, const Callback<void()>& onError)
{
    take(_idleDisplayLoaders)->loadBytes(bytes, context, {onLoaded, onError});
}

void LoaderPool::loadBitmap(const QString& url, const OnLoaded<Ref<Bitmap>>& onLoaded, const Callback<void()>& onError,
                            const OnLoadProgress& onProgress)
{
    loadImage(url, deliveringPixelsTo(onLoaded), onError, onProgress);
}

void LoaderPool::decodeBitmap(const QByteArray& bytes, const OnLoaded<Ref<Bitmap>>& onLoaded,
                              const Callback<void()>& onError)
{
    loadByteArray(bytes, LoaderContext::Picture, deliveringPixelsTo(onLoaded), onError);
}

} // namespace vistrel
