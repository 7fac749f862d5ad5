#pragma once

#include "board/taviro/websocket/IWebsocket.h"

#include <QJsonArray>

namespace vistrel {

/// The hosting web page's own socket, for the web variant: the page opens it, and reports back through a function
/// that this socket offers it. Only "open", "closed" and "message" are reported.
class WebsocketJS final : public IWebsocket {
public:
    explicit WebsocketJS(const QString& url);
    ~WebsocketJS() override;

    void connect() override;
    bool connected() const override { return _state == OPEN; }
    void sendUTF(const QString& text) override;
    void close(bool waitForServer = true) override;
    void destroy() override;

    /// The name of the function through which the page reports.
    const QString& name() const { return _name; }

private:
    enum State { CONNECTING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3 };

    void onPage(const QJsonArray& arguments);
    void onNoPageSocket();
    void closed();

    QString _url;
    QString _name;
    int _state = CLOSED;
};

} // namespace vistrel
