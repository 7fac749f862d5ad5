/*
 * Starts a separate transfer for each post and passes its outcome to the callbacks that all posts
 * of the loader share.
 */
#include "core/loaders/PostLoader.h"

#include "platform/net/HttpTransfer.h"

namespace vistrel {

PostLoader::PostLoader(Callback<void(const QString&)> onComplete, Callback<void()> onError, bool destroyOnComplete)
    : _onComplete(std::move(onComplete)), _onError(std::move(onError)), _destroyOnComplete(destroyOnComplete)
{}

void PostLoader::load(const QString& url, const QJsonObject& data, bool returnData, Method method)
{
    _returnData = returnData;
    // The transfer's callback refers to the loader weakly, so a reply that arrives after the
    // loader has gone is dropped.
    const auto onDone = [self = Weak<PostLoader>(this)](const HttpReply& reply) {
        if (self)
            self->report(reply);
    };
    HttpRequest request = method == Method::Post ? HttpRequest::post(url, data) : HttpRequest::get(url, data);
    if (_timeout)
        request.timeout = *_timeout;
    HttpTransfer::start(request, {.onDone = {unowned, onDone}});
}

void PostLoader::destroy()
{
    _onComplete = {};
    _onError = {};
}

void PostLoader::report(const HttpReply& reply)
{
    if (!reply.ok()) {
        // Set before the error callback runs, so that callback can already ask timedOut(). A later
        // success leaves the value as it is.
        _timedOut = reply.timedOut && !reply.tooLarge;
        _onError();
    } else if (_returnData)
        _onComplete(QString::fromUtf8(reply.body));
    if (_destroyOnComplete)
        destroy();
}

} // namespace vistrel
