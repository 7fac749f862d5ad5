/*
 * Translates between TaviroMessageModel and the JSON arrays of the WAMP-style protocol, whose
 * first element is the message type. send() picks the array's layout by the model's type, and
 * recieved() reads that type back and fills the fields it carries. Publishing and events have
 * helpers of their own, since both merge a subject and a body: publish() writes the subject into
 * the body as "event", and event() prefers that value to the topic.
 */
#include "board/taviro/_logic/TaviroWampConverter.h"

#include "board/taviro/_constants/WampMessageTypes.h"
#include "core/util/data/GUID.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"

#include <stdexcept>

namespace vistrel {

namespace {

QJsonValue textOrNull(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// Gives undefined past the end, so the readers below can take a short array without checking its
// length first.
QJsonValue element(const QJsonArray& array, qsizetype index)
{
    return index < array.size() ? array.at(index) : QJsonValue(QJsonValue::Undefined);
}

bool present(const QJsonValue& value)
{
    return !value.isNull() && !value.isUndefined();
}

// Changes the model it is given: messageObject afterwards holds the body as sent. With subject
// "s", message "hi" and no object, the body is {"event": "s", "message": "hi"}. Any "event"
// already in an object is overwritten by the subject.
QJsonArray publish(TaviroMessageModel& model)
{
    QJsonObject options;
    // With no addressees the options stay empty, and no "subscriptions" key is sent.
    if (!model.sendTo.empty()) {
        QJsonArray subscriptions;
        for (const auto& user : model.sendTo) {
            if (user)
                subscriptions.append(user->sessionID());
        }
        options.insert("subscriptions", subscriptions);
    }
    QJsonObject body = model.messageObject.isObject() ? model.messageObject.toObject()
                                                      : QJsonObject{{"message", textOrNull(model.message)}};
    body.insert("event", model.subject);
    model.messageObject = body;
    return {WampMessageTypes::PUBLISH, GUID::create(), options, model.subject, QJsonArray(), body};
}

// Reads type, topic, number, details, an unused fifth element and the body, in that order. The
// subject starts as the topic and gives way to a non-empty "event" in the body.
TaviroMessageModel event(const QJsonArray& array)
{
    TaviroMessageModel model(WampMessageTypes::EVENT, toText(element(array, 1)));
    // The broker's number of the event, which the session names when it resumes, so that nothing is given twice.
    model.messageID = toInt(element(array, 2));
    std::optional<QString> session;
    const QJsonValue details = element(array, 3);
    if (present(details)) {
        model.messageObject = details;
        if (details.isObject() && details.toObject().contains("session"))
            session = toText(details.toObject().value("session"));
    }
    const QJsonValue body = element(array, 5);
    // A body with content replaces the details taken above; an empty or absent one leaves them as
    // the message's object.
    if ((body.isObject() && !body.toObject().isEmpty()) || (body.isArray() && !body.toArray().isEmpty()))
        model.messageObject = body;
    const QJsonObject object = model.body();
    if (object.contains("event") && !toText(object.value("event")).isEmpty())
        model.subject = toText(object.value("event"));
    // The body's own "sessionID" takes over only when the details named a session.
    if (session && object.contains("sessionID") && !toText(object.value("sessionID")).isEmpty())
        session = toText(object.value("sessionID"));
    const QJsonValue options = element(array, 2);
    // Position 2 normally holds the event's number. When it is an object instead, its "session"
    // serves as a fallback if none was found so far.
    if ((!session || session->isEmpty()) && options.isObject() && options.toObject().contains("session"))
        session = toText(options.toObject().value("session"));
    model.sessionID = session;
    return model;
}

} // namespace

// The subject fills a different slot by type, for instance the topic when subscribing and the
// second element when unsubscribing. Ids made here go only into the text and are not stored in the
// model.
QString TaviroWampConverter::send(TaviroMessageModel& model)
{
    using namespace WampMessageTypes;
    QJsonArray array;
    switch (model.type) {
    case HELLO:
        array = {HELLO, model.subject, model.messageObject};
        break;
    case SUBSCRIBE:
        array = {SUBSCRIBE, GUID::create(), QJsonObject(), model.subject};
        break;
    case UNSUBSCRIBE:
        array = {UNSUBSCRIBE, model.subject};
        break;
    case CALL:
        array = {CALL,         GUID::create(), QJsonObject(), model.subject, QJsonArray{textOrNull(model.message)},
                 QJsonObject()};
        break;
    case PUBLISH:
        array = publish(model);
        break;
    default:
        array = {model.type, model.subject, textOrNull(model.message)};
    }
    return jsonText(array);
}

// Empty text gives no message, whereas text that is not a JSON array throws, so callers must be
// ready for both.
std::optional<TaviroMessageModel> TaviroWampConverter::recieved(const QString& text)
{
    using namespace WampMessageTypes;
    if (text.isEmpty())
        return std::nullopt;
    const QJsonValue parsed = parseJson(text);
    if (!parsed.isArray())
        throw std::runtime_error("A classroom message that is no JSON array: " + text.left(200).toStdString());
    const QJsonArray array = parsed.toArray();
    const int code = toInt(element(array, 0));
    TaviroMessageModel model(code);
    switch (code) {
    case WELCOME:
        model.sessionID = toText(element(array, 1));
        model.messageObject = element(array, 2).toObject();
        break;
    case GOODBYE: {
        QJsonObject details = element(array, 1).toObject();
        // If the third element is absent the value is undefined, and inserting that into a
        // QJsonObject removes the key rather than storing a null.
        details.insert("reason", element(array, 2));
        model.messageObject = details;
        break;
    }
    case ERROR:
        model.messageID = toInt(element(array, 1));
        model.errorID = toInt(element(array, 2));
        model.error = toText(element(array, 3));
        break;
    case SUBSCRIBED:
        model.message = toText(element(array, 2));
        break;
    case UNSUBSCRIBE:
    case UNSUBSCRIBED:
    case CONNECTIONERROR:
        break;
    case EVENT:
        return event(array);
    case CALLRESULT:
        model.messageID = toInt(element(array, 1));
        model.message = toText(element(array, 2));
        break;
    default:
        // A code not handled above is turned into ALL with no fields filled, so an unfamiliar
        // message type does not raise an error.
        model.type = ALL;
    }
    return model;
}

} // namespace vistrel
