#pragma once

#include "board/taviro/websocket/IWebsocketFactory.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "board/taviro/websocket/WebsocketLegacy.h"
#include "platform/data/Json.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vistrel::test {

/// A pupil's device on the services' broker, speaking as the pupils' page does.
class Pupil final : public virtual Object {
public:
    /// `details` go with the greeting, as the page adds the state of an activity that it took part in.
    Pupil(const TaviroIPModel& broker, const QString& name, QJsonObject details = {})
        : _name(name), _socket(make<WebsocketLegacy>(WebsocketFactory::url(broker), "*"))
    {
        details.insert("name", _name);
        _socket->addEventListener(
            WebSocketEvent::OPEN,
            {this, [this, details] { _socket->sendUTF(jsonText(QJsonArray{1, "Taviro", details})); }});
        _socket->addEventListener(WebSocketEvent::MESSAGE,
                                  {this, [this](WebSocketEvent& event) {
                                       received.push_back(parseJson(event.message->utf8Data).toArray());
                                   }});
        _socket->connect();
    }

    void send(const QJsonArray& message) { _socket->sendUTF(jsonText(message)); }
    void publish(QJsonObject body)
    {
        body.insert("event", "tool");
        send({16, "p", QJsonObject(), "tool", QJsonArray(), body});
    }
    /// The bodies of the events received so far, of one topic.
    std::vector<QJsonObject> events(const QString& topic) const
    {
        std::vector<QJsonObject> found;
        for (const auto& message : received) {
            if (message.at(0).toInt() == 36 && message.at(5).toObject().value("event") == topic)
                found.push_back(message.at(5).toObject());
        }
        return found;
    }
    bool has(int code) const
    {
        return std::any_of(received.begin(), received.end(), [code](const auto& m) { return m.at(0).toInt() == code; });
    }
    void leave() { _socket->close(false); }
    /// The key that the broker gave at the welcome, by which the page comes back to its seat.
    QString key() const
    {
        for (const auto& message : received) {
            if (message.at(0).toInt() == 2)
                return message.at(2).toObject().value("pupilKey").toString();
        }
        return {};
    }

    std::vector<QJsonArray> received;

private:
    QString _name;
    Ref<WebsocketLegacy> _socket;
};

} // namespace vistrel::test
