#include "core/loaders/ZdURLLoader.h"

namespace vistrel {

void ZdURLLoader::load(const HttpRequest& request, int resends, const LoadCallbacks<QByteArray>& callbacks)
{
    begin(callbacks);
    attempt(request, resends);
}

void ZdURLLoader::attempt(const HttpRequest& request, int resendsLeft)
{
    const auto onReply = [this, request, resendsLeft](const HttpReply& reply) {
        if (reply.ok())
            finish(reply.body);
        else if (reply.error == HttpReply::Error::InputOutput && resendsLeft > 0)
            attempt(request, resendsLeft - 1);
        else
            finish(std::nullopt);
    };
    fetch(request, {this, onReply});
}

} // namespace vistrel
