#pragma once

#include "toolFramework/taviro/TaviroUserModel.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <vector>

namespace vistrel {

/// One classroom message on its way to or from the broker. Tools receive it, and hand their own bodies to the tools
/// bridge; they never build the wire form themselves.
struct TaviroMessageModel {
    explicit TaviroMessageModel(int type = 0, QString subject = {}) : type(type), subject(std::move(subject)) {}

    /// The code of the wire format.
    int type = 0;
    /// Outgoing: the realm, the room code, the procedure or the topic. Received: what the event is about.
    QString subject;
    /// The broker's id of the teacher (in a welcome) or of the sender (in an event).
    std::optional<QString> sessionID;
    /// A room code, a call's argument, or the body of a message that has no body object.
    std::optional<QString> message;
    /// The details of a greeting, or the body of a message. Undefined when there is none.
    QJsonValue messageObject = QJsonValue::Undefined;
    int messageID = 0;
    int errorID = 0;
    /// The broker's name of an error.
    QString error;
    /// The pupils a message goes to; none means everybody in the group. An empty entry adds no address.
    std::vector<Ref<TaviroUserModel>> sendTo;

    /// The body as an object; empty when there is none.
    QJsonObject body() const { return messageObject.toObject(); }
};

} // namespace vistrel
