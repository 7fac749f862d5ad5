#pragma once

#include "core/loaders/PooledLoader.h"

namespace vistrel {

/// The pool's loader of data. It sends a request again, at once, after a quick input/output error that left it surely
/// unsent, or that ended a fetch.
class ZdURLLoader final : public PooledLoader<ZdURLLoader, QByteArray> {
public:
    using PooledLoader::PooledLoader;

    void load(const HttpRequest& request, int resends, const LoadCallbacks<QByteArray>& callbacks);

private:
    void attempt(const HttpRequest& request, int resendsLeft);
};

} // namespace vistrel
