#include "core/loaders/ZdURLLoader.h"

namespace vistrel {

namespace {

/// After a failure that took longer, such as a gateway's own timeout, another try would only keep the user waiting
/// as long again.
constexpr Duration QUICK_FAILURE = 10s;

/// A failed request goes again only where that can neither carry it out twice nor keep the user waiting through
/// another stall: where it surely never reached the server, or where it only fetches and failed quickly.
bool worthResending(const HttpRequest& request, const HttpReply& reply, Duration took)
{
    if (reply.error != HttpReply::Error::InputOutput || reply.timedOut || took >= QUICK_FAILURE)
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
    const std::int64_t sent = Clock::millis();
    const auto onReply = [this, request, resendsLeft, sent](const HttpReply& reply) {
        if (reply.ok() || (request.readsErrorReply && reply.status >= 400 && !reply.body.isEmpty()))
            finish(reply.body);
        else if (resendsLeft > 0 && worthResending(request, reply, Duration(Clock::millis() - sent)))
            attempt(request, resendsLeft - 1);
        else
            finish(std::nullopt);
    };
    // The loader's own tries are all there are: the network layer would add some of its own to a GET whose connection
    // breaks, as many as its connection has left.
    HttpRequest once = request;
    once.triedOnce = true;
    fetch(once, {this, onReply});
}

} // namespace vistrel
