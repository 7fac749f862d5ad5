#include "board/taviro/websocket/WebsocketFactory.h"

#include "board/taviro/websocket/WebsocketJS.h"
#include "board/taviro/websocket/WebsocketLegacy.h"
#include "platform/system/HostingPage.h"

namespace vistrel {

QString WebsocketFactory::url(const TaviroIPModel& server)
{
    // An IPv6 address needs its brackets in an address.
    const QString& host = server.server();
    const QString name = host.contains(':') && !host.startsWith('[') ? '[' + host + ']' : host;
    return QString(server.secure() ? "wss://" : "ws://") + name + ':' + QString::number(server.port());
}

Ref<IWebsocket> WebsocketFactory::getWebsocket(const TaviroIPModel& server)
{
    if (_useJavaScriptFallback && HostingPage::available())
        return make<WebsocketJS>(url(server));
    return make<WebsocketLegacy>(url(server), "*", QStringList(), CONNECT_TIMEOUT_MS, CLOSE_WAIT_MS, _stage);
}

} // namespace vistrel
