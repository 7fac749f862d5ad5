#pragma once

#include "core/loaders/LoaderTypes.h"
#include "platform/net/HttpRequest.h"

namespace vistrel {

class Bitmap;
class DisplayObject;
class Timer;
class ZdLoader;
class ZdURLLoader;

/// The one entry point for loading data and pictures, from a server or by an application path:
///
///     LoaderPool::getInstance()->loadData(url, LoaderPool::JSON, {this, &List::show}, {this, &List::fail});
///
/// Every load ends, on a later turn, in exactly one of its two callbacks, and holds their owners until then: an owner
/// that was destroyed meanwhile is still called. What is delivered belongs to the receiver.
class LoaderPool final : public virtual Object {
public:
    /// A reply that does not parse arrives as an empty object.
    static const DataType<QJsonValue> JSON;
    /// The callback may also take a plain `const Xml&`.
    static const DataType<XmlReply> XML;
    static const DataType<QString> TEXT;
    static const DataType<QByteArray> BINARY;

    static Ref<LoaderPool> getInstance();
    ~LoaderPool() override;

    /// Fetches with GET. After an input/output error, a status of 400 or above included, it tries three more times; not
    /// after a timeout or any slow failure, so that a silent server is told after one wait.
    template <class Result>
    void loadData(const QString& url, DataType<Result> type, const OnLoaded<Result>& onLoaded,
                  const Callback<void()>& onError = {}, const OnLoadProgress& onProgress = {})
    {
        uploadData({.url = url}, type, onLoaded, onError, onProgress);
    }

    /// The same for a request that the caller has prepared, such as `HttpRequest::post(url, fields)`. A request other
    /// than GET and HEAD is sent again only when it surely did not reach the server, since it may have been carried
    /// out.
    template <class Result>
    void uploadData(const HttpRequest& request, DataType<Result> type, const OnLoaded<Result>& onLoaded,
                    const Callback<void()>& onError = {}, const OnLoadProgress& onProgress = {})
    {
        const auto read = [type, onLoaded = onLoaded.held()](const QByteArray& bytes) { onLoaded(type.read(bytes)); };
        send(request, {{unowned, read}, onError, onProgress});
    }

    /// Gives a Bitmap for PNG, JPEG and GIF, the root MovieClip for an installed SVG file, and an SvgPicture for any
    /// other SVG. It tries once.
    void loadImage(const QString& url, const OnLoaded<Ref<DisplayObject>>& onLoaded,
                   const Callback<void()>& onError = {}, const OnLoadProgress& onProgress = {});
    void loadByteArray(const QByteArray& bytes, LoaderContext context, const OnLoaded<Ref<DisplayObject>>& onLoaded,
                       const Callback<void()>& onError = {});

    /// The two above for a caller that needs pixels: a drawing is rendered at its own size.
    void loadBitmap(const QString& url, const OnLoaded<Ref<Bitmap>>& onLoaded, const Callback<void()>& onError = {},
                    const OnLoadProgress& onProgress = {});
    void decodeBitmap(const QByteArray& bytes, const OnLoaded<Ref<Bitmap>>& onLoaded,
                      const Callback<void()>& onError = {});

    /// The loaders of both kinds that wait to be used again.
    std::size_t idleLoaders() const { return _idleUrlLoaders.size() + _idleDisplayLoaders.size(); }

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);
    LoaderPool();

    void send(const HttpRequest& request, const LoadCallbacks<QByteArray>& callbacks);
    template <class Loader>
    Ref<Loader> take(std::vector<Ref<Loader>>& idle);
    template <class Loader>
    void takeBack(std::vector<Ref<Loader>>& idle, Loader& loader);
    void cleanUp();

    std::vector<Ref<ZdURLLoader>> _idleUrlLoaders;
    std::vector<Ref<ZdLoader>> _idleDisplayLoaders;
    Ref<Timer> _cleanUpTimer;
};

} // namespace vistrel
