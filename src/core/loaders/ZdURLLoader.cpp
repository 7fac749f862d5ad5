#include "core/loaders/ZdURLLoader.h"

namespace vistrel {

namespace {

/// A failed request goes again only where that can neither carry it out twice nor keep the user waiting through
/// another stall: where it surely never reached the server, or where it only fetches.
bool worthResending(const HttpRequest& request, const HttpReply& reply)
{
    if (reply.error != HttpReply::Error::InputOutput || reply.timedOut)
        return false;
    return reply.unsent || request.method == "GET" || request.method == "HEAD";
}

} // namespace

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
        else if (resendsLeft > 0 && worthResending(request, reply))
            attempt(request, resendsLeft - 1);
        else
            finish(std::nullopt);
    };
    fetch(request, {this, onReply});
}

} // namespace vistrel
