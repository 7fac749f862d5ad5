#pragma once

#include "board/taviro/_logic/TaviroController.h"
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "board/taviro/websocket/WebsocketLegacy.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "boardSupport/ClassroomToolTest.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "platform/data/Json.h"
#include "tools/taviroRace/RaceBaseClass.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QJsonArray>

#include <cstdint>

#include <deque>
#include <set>

namespace vistrel::test {

/// A pupil's device on the services' broker that answers the race as the pupils' page does: it confirms the
/// questions at once, late or never, and answers right or wrong when told to.
class ScriptedPupil final : public virtual Object {
public:
    enum class Confirm : std::uint8_t { AtOnce, WhenTold, Never };

    /// A `key` from an earlier welcome brings the pupil back to her seat, as the page does after a reload.
    ScriptedPupil(const TaviroIPModel& broker, QString name, Confirm confirm, const QString& key = {})
        : name(std::move(name)), _confirm(confirm), _socket(make<WebsocketLegacy>(WebsocketFactory::url(broker), "*"))
    {
        QJsonObject details{{"name", this->name}};
        if (!key.isEmpty())
            details.insert("pupilKey", key);
        _socket->addEventListener(
            WebSocketEvent::OPEN,
            {this, [this, details] { _socket->sendUTF(jsonText(QJsonArray{1, "Taviro", details})); }});
        _socket->addEventListener(WebSocketEvent::MESSAGE, {this, &ScriptedPupil::onMessage});
        _socket->connect();
    }

    bool welcomed() const { return _welcomed; }
    /// The key that the broker gave at the welcome.
    const QString& key() const { return _key; }
    /// Whether the board has taken in all that this device said: it acknowledges each message as it handles it.
    bool allTakenIn() const { return _acked >= _published; }
    void join(const QString& code) { send({32, "j", QJsonObject(), QString(code).remove(' ')}); }
    /// Speaks as a race device, under any name it likes.
    void say(QJsonObject body, const QString& as = {})
    {
        body.insert("event", "tool");
        body.insert("toolID", "genericRace");
        body.insert("name", as.isEmpty() ? name : as);
        body.insert("publish_id", ++_published);
        send({16, "p", QJsonObject(), "tool", QJsonArray(), body});
    }
    void confirm() { say({{"type", "questionsRecieved"}}); }
    /// Chooses the solution of the question that the device is asked, which only the board knows, or another answer,
    /// and moves on as the board's judgement moves the page: a question answered wrong comes again after the others.
    void answer(const RaceBaseClass& race, bool right)
    {
        const auto& questions = race.questions();
        if (!_begun) {
            _begun = true;
            for (int index = _judged; index < int(questions.size()); ++index)
                _left.push_back(index);
        }
        if (_left.empty())
            return say({{"type", "answer"}, {"question", int(questions.size())}, {"ask", _judged}, {"answer", 0}});
        const int at = _left.front();
        const auto& question = *questions.at(std::size_t(at));
        double choice = question.solution;
        for (const double other : question.answers) {
            if (!right && other != question.solution)
                choice = other;
        }
        say({{"type", "answer"}, {"question", at}, {"ask", _judged}, {"answer", choice}});
        ++_judged;
        _left.pop_front();
        if (!right)
            _left.push_back(at);
    }
    /// The device drops off, as when the wifi goes: the pupil stays listed and may come back.
    void leave() { _socket->close(false); }
    /// The pupil leaves the group for good, as the page's leave button does.
    void leaveForGood() { send({34, _room}); }
    /// A page that comes back goes on where it was, after that many right answers.
    void resumeAt(int question)
    {
        _begun = false;
        _left.clear();
        _judged = question;
    }

    /// The race messages heard, of one type.
    std::vector<QJsonObject> race(const QString& type) const
    {
        std::vector<QJsonObject> found;
        for (const auto& body : _race) {
            if (body.value("type") == type)
                found.push_back(body);
        }
        return found;
    }
    int heard() const { return int(_race.size()); }

    const QString name;

private:
    void send(const QJsonArray& message) { _socket->sendUTF(jsonText(message)); }
    void onMessage(WebSocketEvent& event)
    {
        const QJsonArray message = parseJson(event.message->utf8Data).toArray();
        if (message.at(0).toInt() == 33)
            _room = message.at(2).toString();
        if (message.at(0).toInt() == 2) {
            _welcomed = true;
            _key = message.at(2).toObject().value("pupilKey").toString();
        }
        if (message.at(0).toInt() == 36 && message.at(5).toObject().value("event") == "ack")
            _acked = std::max(_acked, message.at(5).toObject().value("publish_id").toInt());
        if (message.at(0).toInt() != 36 || message.at(5).toObject().value("toolID") != "genericRace")
            return;
        const QJsonObject body = message.at(5).toObject();
        _race.push_back(body);
        if (body.value("type") == "processQuestions")
            resumeAt(0);
        if (body.value("type") == "processQuestions" && _confirm == Confirm::AtOnce)
            confirm();
    }

    Confirm _confirm;
    Ref<WebsocketLegacy> _socket;
    std::vector<QJsonObject> _race;
    bool _welcomed = false;
    QString _key;
    QString _room;
    int _published = 0;
    int _acked = 0;
    bool _begun = false;
    std::deque<int> _left;
    int _judged = 0;
};

/// The board with its classroom group on the services' broker, and a race tool placed on it.
class RaceFixture : public ClassroomToolTest {
protected:
    void openGroup()
    {
        logic->requestRoom();
        ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    }

    /// The teacher closes the window that shows the group's code.
    void closeGroupWindow()
    {
        if (const auto dialog = logic->connectionDialog().as<TaviroVistrelConnectionDialog>()) {
            dialog->window()->closeWindow();
            advance(1s);
        }
    }

    Ref<ScriptedPupil> join(const QString& name, ScriptedPupil::Confirm confirm = ScriptedPupil::Confirm::AtOnce,
                            const QString& key = {})
    {
        auto pupil = make<ScriptedPupil>(broker, name, confirm, key);
        EXPECT_TRUE(waitFor([&] { return pupil->welcomed(); }));
        pupil->join(logic->groupCode());
        EXPECT_TRUE(waitFor([&] {
            const auto user = logic->controller()->users()->getUserByName(name);
            return user && user->connected;
        }));
        return pupil;
    }

    template <class Race>
    Ref<Race> place(int id)
    {
        auto race = placeTool(id)->tool().template as<Race>();
        _race = race;
        return race;
    }

    /// Waits until every pupil heard a message of that type.
    [[nodiscard]] bool allHeard(const std::vector<Ref<ScriptedPupil>>& pupils, const QString& type, int times = 1)
    {
        return waitFor([&] {
            return std::all_of(pupils.begin(), pupils.end(),
                               [&](const auto& pupil) { return int(pupil->race(type).size()) >= times; });
        });
    }

    /// Waits until the board has taken in all that these pupils said, which messages on other links may overtake.
    [[nodiscard]] bool allTakenIn(const std::vector<Ref<ScriptedPupil>>& pupils)
    {
        return waitFor(
            [&] { return std::all_of(pupils.begin(), pupils.end(), [](const auto& p) { return p->allTakenIn(); }); });
    }

    /// Right answers to that many questions of the race placed last, in turn.
    void rightAnswers(const Ref<ScriptedPupil>& pupil, int count)
    {
        for (int index = 0; index < count; ++index)
            pupil->answer(*_race, true);
    }
    void wrongAnswer(const Ref<ScriptedPupil>& pupil) { pupil->answer(*_race, false); }

private:
    Weak<RaceBaseClass> _race;
};

} // namespace vistrel::test
