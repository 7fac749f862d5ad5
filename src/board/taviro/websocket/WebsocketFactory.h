#pragma once

#include "board/taviro/websocket/IWebsocketFactory.h"

namespace vistrel {

class Stage;

/// Hands out the program's own socket, or inside a hosting web page (when asked to) the page's.
class WebsocketFactory final : public IWebsocketFactory {
public:
    static constexpr int CONNECT_TIMEOUT_MS = 6000;
    static constexpr int CLOSE_WAIT_MS = 120000;

    /// "ws://" or "wss://", the server, ":" and the port; never a path.
    static QString url(const TaviroIPModel& server);

    Ref<IWebsocket> getWebsocket(const TaviroIPModel& server) override;
    bool useJavaScriptFallback() const override { return _useJavaScriptFallback; }
    void setUseJavaScriptFallback(bool use) override { _useJavaScriptFallback = use; }

    /// Whose display frames pace large outgoing messages; set before the first connection.
    Weak<Stage> stage() const { return _stage; }
    void setStage(const Weak<Stage>& stage) { _stage = stage; }

private:
    bool _useJavaScriptFallback = false;
    Weak<Stage> _stage;
};

} // namespace vistrel
