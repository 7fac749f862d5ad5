#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/object/Callback.h"
#include "platform/time/Clock.h"

#include <QJsonObject>

#include <optional>

namespace vistrel {

struct HttpReply;

/// Sends small forms and reports each reply as text. Every post is tried once, and several may be under way. The
/// caller keeps the loader for as long as it wants to hear of them.
class PostLoader final : public IDestroyableComponent {
public:
    enum class Method { Post, Get };

    /// With `destroyOnComplete` only the first outcome is reported.
    explicit PostLoader(Callback<void(const QString& reply)> onComplete = {}, Callback<void()> onError = {},
                        bool destroyOnComplete = false);

    /// A field that is null is left out, and an array is sent once for each element. Without `returnData` only a
    /// failure is reported; the latest call decides that for all posts under way.
    void load(const QString& url, const QJsonObject& data = {}, bool returnData = true, Method method = Method::Post);
    /// How long each later post may take before it fails; a minute unless set.
    void setTimeout(Duration timeout) { _timeout = timeout; }
    /// Whether the last post that failed ran out of its time, as one to a server that hangs does.
    bool timedOut() const { return _timedOut; }
    /// Posts under way still reach the server, and end silently.
    void destroy() override;

private:
    void report(const HttpReply& reply);

    Callback<void(const QString&)> _onComplete;
    Callback<void()> _onError;
    bool _destroyOnComplete;
    bool _returnData = true;
    std::optional<Duration> _timeout;
    bool _timedOut = false;
};

} // namespace vistrel
