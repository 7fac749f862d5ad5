/*
 * Checks the text TaviroWampConverter writes for the broker and the models it makes from the
 * broker's text. On the way out a model goes through send, and most results are parsed back so
 * that the places of the array can be compared one by one. On the way in, recieved turns a text
 * into a model whose type, subject, body and session are compared.
 */
#include "board/taviro/_logic/TaviroWampConverter.h"
#include "board/taviro/_constants/WampMessageTypes.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

// The model is taken by value, so what send writes into its body stays in the copy; a test that
// wants to see that change must call send on its own model.
QJsonArray sent(TaviroMessageModel model)
{
    return parseJson(TaviroWampConverter::send(model)).toArray();
}

QJsonObject object(const char* json)
{
    return parseJson(QString::fromUtf8(json)).toObject();
}

} // namespace

TEST(TaviroWampConverterTest, SendsEachKindInTheBrokersForm)
{
    TaviroMessageModel hello(WampMessageTypes::HELLO, "Taviro");
    hello.messageObject = object(R"({"name":"ZendrikVistrel","assumedMaster":true})");
    // QJsonObject keeps its keys sorted, so assumedMaster comes before name although the input has
    // them the other way round.
    EXPECT_EQ(TaviroWampConverter::send(hello), R"([1,"Taviro",{"assumedMaster":true,"name":"ZendrikVistrel"}])");

    const QJsonArray subscribe = sent(TaviroMessageModel(WampMessageTypes::SUBSCRIBE, ""));
    ASSERT_EQ(subscribe.size(), 4);
    EXPECT_TRUE(subscribe[1].isString());
    EXPECT_EQ(subscribe[2], QJsonObject());
    EXPECT_EQ(subscribe[3], "");

    EXPECT_EQ(sent(TaviroMessageModel(WampMessageTypes::UNSUBSCRIBE, "12345678")), (QJsonArray{34, "12345678"}));

    const QJsonArray ping = sent(TaviroMessageModel(WampMessageTypes::CALL, "ping"));
    ASSERT_EQ(ping.size(), 6);
    EXPECT_EQ(ping[0], 48);
    EXPECT_EQ(ping[2], QJsonObject());
    EXPECT_EQ(ping[3], "ping");
    EXPECT_EQ(ping[4], QJsonArray{QJsonValue::Null});
    EXPECT_EQ(ping[5], QJsonObject());

    // Every request has an id of its own.
    EXPECT_NE(ping[1], sent(TaviroMessageModel(WampMessageTypes::CALL, "ping"))[1]);
    EXPECT_NE(subscribe[1], ping[1]);
}

TEST(TaviroWampConverterTest, PublishesToAddressesAndWritesTheTopicIntoTheBody)
{
    const auto pupil = make<TaviroUserModel>("P1", "Ann");
    TaviroMessageModel toPupil(WampMessageTypes::PUBLISH, "controller");
    toPupil.messageObject = object(R"({"action":"unpause"})");
    // The null reference must be left out of the address list, which then holds P1 alone.
    toPupil.sendTo = {pupil, Ref<TaviroUserModel>()};
    const QJsonArray array = sent(toPupil);
    EXPECT_EQ(array.size(), 6);
    EXPECT_EQ(array[0], 16);
    EXPECT_EQ(array[2], object(R"({"subscriptions":["P1"]})"));
    EXPECT_EQ(array[3], "controller");
    EXPECT_EQ(array[4], QJsonArray());
    EXPECT_EQ(array[5], object(R"({"action":"unpause","event":"controller"})"));

    TaviroMessageModel toNobody(WampMessageTypes::PUBLISH, "ack");
    toNobody.sendTo = {Ref<TaviroUserModel>()};
    // When the only addressee is null the list stays, but empty; with no addressees at all, as for
    // toAll below, the options have no list.
    EXPECT_EQ(sent(toNobody)[2], object(R"({"subscriptions":[]})"));
    EXPECT_EQ(sent(toNobody)[5], object(R"({"message":null,"event":"ack"})"));

    TaviroMessageModel toAll(WampMessageTypes::PUBLISH, "tool");
    toAll.messageObject = object(R"({"a":1})");
    TaviroWampConverter::send(toAll);
    EXPECT_EQ(toAll.body(), object(R"({"a":1,"event":"tool"})"));
    toAll.subject = "controller";
    // The helper sends a copy, so the body here still names tool after the subject has changed.
    // The direct call that follows overwrites the old event with controller.
    EXPECT_EQ(sent(toAll)[2], QJsonObject());
    EXPECT_EQ(toAll.body().value("event"), "tool");
    TaviroWampConverter::send(toAll);
    EXPECT_EQ(toAll.body().value("event"), "controller");
}

TEST(TaviroWampConverterTest, ReadsWhatTheBrokerSends)
{
    EXPECT_FALSE(TaviroWampConverter::recieved(""));
    EXPECT_THROW(TaviroWampConverter::recieved("not json"), std::runtime_error);

    // For 17, 49 and 99 a model still comes back, with type 0, whereas the empty text above gives
    // none. Short arrays such as [71] must not fail for want of further elements.
    const struct {
        const char* text;
        int type;
    } types[] = {{"[17,1,2]", 0}, {"[49]", 0}, {"[99]", 0}, {"[71]", 71}, {"[34]", 34}, {"[35,1]", 35}};
    for (const auto& [text, type] : types)
        EXPECT_EQ(TaviroWampConverter::recieved(text)->type, type) << text;

    EXPECT_EQ(TaviroWampConverter::recieved(R"([2,"S1",{}])")->sessionID, "S1");
    EXPECT_EQ(TaviroWampConverter::recieved(R"([2,12345,{}])")->sessionID, "12345");
    EXPECT_EQ(TaviroWampConverter::recieved(R"([33,"r","12345678"])")->message, "12345678");
    const auto error = TaviroWampConverter::recieved(R"([8,3,"x","error.router.no_master_connection"])");
    EXPECT_EQ(error->messageID, 3);
    EXPECT_EQ(error->errorID, 0);
    EXPECT_EQ(error->error, "error.router.no_master_connection");
    const auto goodbye = TaviroWampConverter::recieved(R"([6,{"a":1},"wamp.close"])");
    EXPECT_EQ(goodbye->body(), object(R"({"a":1,"reason":"wamp.close"})"));
}

TEST(TaviroWampConverterTest, ResolvesTheSubjectBodyAndSenderOfAnEvent)
{
    // The sender is the session in the fourth element or, as in the third row, in the third. A
    // sessionID in the body replaces it (B over A in the first row) but cannot stand in for it:
    // the second row has B alone and no sender. The subject is the body's event, or the topic when
    // that is missing or empty. An empty body gives way to the details, as in the fourth row.
    const struct {
        const char* text;
        const char* subject;
        const char* body;
        std::optional<QString> session;
    } events[] = {
        {R"([36,"room",1,{"session":"A"},[],{"event":"tool","sessionID":"B"}])", "tool",
         R"({"event":"tool","sessionID":"B"})", "B"},
        {R"([36,"room",1,{},[],{"event":"tool","sessionID":"B"}])", "tool", R"({"event":"tool","sessionID":"B"})",
         std::nullopt},
        {R"([36,"room",{"session":"C"},{},[],{"event":"tool"}])", "tool", R"({"event":"tool"})", "C"},
        {R"([36,"room",1,{"session":"A","name":"Ann"},[],{}])", "room", R"({"session":"A","name":"Ann"})", "A"},
        {R"([36,"room",1,{"session":"A"},[],{"event":""}])", "room", R"({"event":""})", "A"},
    };
    for (const auto& [text, subject, body, session] : events) {
        const auto model = TaviroWampConverter::recieved(text);
        EXPECT_EQ(model->type, 36) << text;
        EXPECT_EQ(model->subject, subject) << text;
        EXPECT_EQ(model->body(), object(body)) << text;
        EXPECT_EQ(model->sessionID, session) << text;
    }
}
