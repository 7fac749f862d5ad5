#pragma once

#include "board/taviro/websocket/IWebsocket.h"

namespace vistrel {

/// The broker's address, from the server configuration.
class TaviroIPModel {
public:
    TaviroIPModel(QString server, int port, bool secure) : _server(std::move(server)), _port(port), _secure(secure) {}

    /// A host name or address.
    const QString& server() const { return _server; }
    void setServer(const QString& server) { _server = server; }
    int port() const { return _port; }
    /// Whether the connection uses TLS.
    bool secure() const { return _secure; }

private:
    QString _server;
    int _port;
    bool _secure;
};

/// Builds the socket for a connection attempt.
class IWebsocketFactory : public virtual Object {
public:
    virtual Ref<IWebsocket> getWebsocket(const TaviroIPModel& server) = 0;
    /// With it on, and where the program runs inside a hosting web page, the page's own socket is handed out.
    virtual bool useJavaScriptFallback() const = 0;
    virtual void setUseJavaScriptFallback(bool use) = 0;
};

} // namespace vistrel
