#include "board/taviro/websocket/WebsocketJS.h"

#include "platform/data/Values.h"
#include "platform/system/HostingPage.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

WebsocketJS::WebsocketJS(const QString& url) : _url(url)
{
    static int count = 0;
    _name = QStringLiteral("taviroSocket%1").arg(++count);
    HostingPage::addCallback(_name, {this, &WebsocketJS::onPage});
}

WebsocketJS::~WebsocketJS()
{
    WebsocketJS::destroy();
}

void WebsocketJS::destroy()
{
    if (_state == CONNECTING || _state == OPEN)
        HostingPage::call(QStringLiteral("taviroSocketClose"), {_name});
    _state = CLOSING;
    HostingPage::removeCallback(_name);
}

void WebsocketJS::connect()
{
    if (_state == CONNECTING || _state == OPEN)
        return;
    _state = CONNECTING;
    // A page that offers no sockets ends the attempt as a refused connection would, on a later turn.
    if (HostingPage::call(QStringLiteral("taviroSocketOpen"), {_name, _url}).isUndefined())
        EventLoop::post({this, &WebsocketJS::onNoPageSocket});
}

void WebsocketJS::onNoPageSocket()
{
    if (_state == CONNECTING)
        closed();
}

void WebsocketJS::sendUTF(const QString& text)
{
    if (_state == CONNECTING)
        throw WebSocketError(QStringLiteral("Invalid State: Cannot send data before connected."));
    if (_state == OPEN)
        HostingPage::call(QStringLiteral("taviroSocketSend"), {_name, text});
}

void WebsocketJS::close(bool)
{
    if (_state != CONNECTING && _state != OPEN)
        return;
    HostingPage::call(QStringLiteral("taviroSocketClose"), {_name});
    closed();
}

void WebsocketJS::onPage(const QJsonArray& arguments)
{
    const QString what = toText(arguments.at(0));
    if (what == "open" && _state == CONNECTING) {
        _state = OPEN;
        dispatchEvent(WebSocketEvent(WebSocketEvent::OPEN));
    } else if (what == "message" && _state == OPEN) {
        WebSocketEvent event(WebSocketEvent::MESSAGE);
        event.message = WebSocketMessage{.type = WebSocketMessage::TYPE_UTF8, .utf8Data = toText(arguments.at(1))};
        dispatchEvent(event);
    } else if (what == "closed" && (_state == CONNECTING || _state == OPEN)) {
        closed();
    }
}

void WebsocketJS::closed()
{
    _state = CLOSING;
    dispatchEvent(WebSocketEvent(WebSocketEvent::CLOSED));
}

} // namespace vistrel
