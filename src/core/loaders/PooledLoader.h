#pragma once

#include "core/loaders/LoaderTypes.h"
#include "platform/net/HttpTransfer.h"
#include "platform/object/UncaughtErrors.h"

namespace vistrel {

/// What the pool's two kinds of loader share: one load at a time, one outcome, and then the way back to the pool.
template <class Loader, class Result>
class PooledLoader : public virtual Object {
public:
    explicit PooledLoader(Callback<void(Loader&)> handBack) : _handBack(std::move(handBack)) {}

    /// Cancels a load that is under way. The loader does not return to the pool.
    void destroy() override
    {
        destroyAndReset(_transfer);
        _callbacks = {};
        _handBack = {};
    }

protected:
    void begin(const LoadCallbacks<Result>& callbacks) { _callbacks = callbacks.held(); }

    void fetch(const HttpRequest& request, const Callback<void(const HttpReply&)>& onDone)
    {
        _transfer = HttpTransfer::start(request, {.onDone = onDone, .onProgress = {this, &PooledLoader::onProgress}});
    }

    /// Reports the result, or the error if there is none. Only then does the loader go back, so that a load which the
    /// callback starts gets another.
    void finish(const std::optional<Result>& result)
    {
        const LoadCallbacks<Result> callbacks = std::exchange(_callbacks, {});
        guarded([&] { result ? callbacks.onLoaded(*result) : callbacks.onError(); });
        _handBack(static_cast<Loader&>(*this));
    }

private:
    void onProgress(qint64 loaded, qint64 total) { _callbacks.onProgress(double(loaded) / double(total)); }

    Callback<void(Loader&)> _handBack;
    LoadCallbacks<Result> _callbacks;
    Weak<HttpTransfer> _transfer;
};

} // namespace vistrel
