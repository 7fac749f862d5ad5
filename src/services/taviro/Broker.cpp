#include "services/taviro/Broker.h"

#include "services/http/Source.h"
#include "services/taviro/PupilName.h"
#include "services/util/JsonDepth.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <sodium.h>

namespace vistrel::services::taviro {
namespace {

// The codes of the messages, as the classroom's WAMP dialect numbers them.
constexpr int HELLO = 1;
constexpr int WELCOME = 2;
constexpr int ABORT = 3;
constexpr int ERROR = 8;
constexpr int PUBLISH = 16;
constexpr int SUBSCRIBE = 32;
constexpr int SUBSCRIBED = 33;
constexpr int UNSUBSCRIBE = 34;
constexpr int UNSUBSCRIBED = 35;
constexpr int EVENT = 36;
constexpr int CALL = 48;
constexpr int CALLRESULT = 50;

constexpr std::string_view realm = "Taviro";
constexpr std::size_t codeLength = 8;
constexpr std::size_t maxToolStateId = 100;
constexpr std::size_t maxAddressees = 1000;
/// Events kept for a board past which the oldest make room: as many as the pupils' words that may wait for it, so that
/// what a stalled link's buffers hold of a class's small answers is kept whole; the kept bytes are bounded apart.
constexpr std::size_t maxPending = 20'000;

std::string text(const Json& message)
{
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string error(const Json& requestId, std::string_view name, int requestType = SUBSCRIBE)
{
    return text(Json::array({ERROR, requestType, requestId, name}));
}

/// An answer to the client alone, which waits its turn however slowly the client reads.
void reply(Outlet& outlet, std::string text)
{
    outlet.deliver(std::make_shared<const std::string>(std::move(text)), Delivery::Kept);
}

std::optional<std::string> pupilName(const Json& details)
{
    const auto given = details.find("name");
    if (given == details.end() || !given->is_string())
        return {};
    return cleanPupilName(given->get_ref<const std::string&>(), Broker::maxNameLength);
}

std::string stringOr(const Json& object, std::string_view key, std::size_t maxSize)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().size() > maxSize)
        return {};
    return *found;
}

bool sameKey(const std::string& one, const std::string& other)
{
    return !one.empty() && one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

/// A key that a page kept from its first join: long enough that nobody else guesses it.
std::string keptKey(const Json& details)
{
    auto key = stringOr(details, "pupilKey", 64);
    const bool sound =
        key.size() >= 32 && std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    return sound ? key : std::string();
}

/// What signsIn() gives when the accounts could not be read just now.
constexpr std::int64_t notChecked = -1;

/// The account whose sign-in a board's HELLO carries; 0 when it carries none that holds.
std::int64_t signsIn(const Json& details, const Broker::Rules& rules, const Broker::Log& log)
{
    if (!rules.signedIn || details.value("assumedMaster", false) != true)
        return 0;
    const auto id = details.find("user_id");
    std::optional<std::int64_t> userId;
    if (id != details.end() && id->is_number_integer())
        userId = id->get<std::int64_t>();
    else if (id != details.end() && id->is_string())
        userId = toInteger(id->get_ref<const std::string&>());
    const auto key = stringOr(details, "user_key", 200);
    if (!userId || *userId <= 0 || key.empty())
        return 0;
    try {
        return rules.signedIn(*userId, key) ? *userId : 0;
    } catch (const std::exception& failure) {
        // The accounts could not be read just now (a database busy with a save, say): the board tries again.
        log(std::string("a board's sign-in could not be checked: ") + failure.what());
        return notChecked;
    }
}

/// The last event that a board coming back says it saw; a number past every event's, however large, is past them all.
std::optional<std::int64_t> lastEventOf(const Json& details)
{
    const auto seen = details.find("lastEvent");
    if (seen == details.end() || !seen->is_number_integer())
        return {};
    if (seen->is_number_unsigned())
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(seen->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
    return seen->get<std::int64_t>();
}

/// The digits of a code as pupils type it, with or without blanks.
std::string codeDigits(const Json& given)
{
    if (!given.is_string())
        return {};
    std::string digits;
    for (const char character : given.get<std::string>())
        if (character != ' ')
            digits += character;
    const bool valid =
        digits.size() == codeLength && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    return valid ? digits : std::string();
}

} // namespace

Broker::Broker(Log log, Rules rules, const std::function<Clock::time_point()>& clock)
    : _log(std::move(log)), _rules(std::move(rules)), _clock(clock ? clock : [] { return Clock::now(); })
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    if (!clock)
        _sweeper = std::thread([this] {
            std::unique_lock lock(_mutex);
            auto swept = Clock::now();
            // While no join waits for a turn, the sweeper sleeps until the next sweep, woken early by a join that
            // comes to wait; while joins wait it wakes at each turn.
            const auto idle = [this] { return _newcomersWait.empty() && _freshJoins.empty(); };
            while (true) {
                const bool wasIdle = idle();
                const auto wait =
                    wasIdle ? std::max<Clock::duration>(newcomersTurn, swept + std::chrono::seconds(1) - Clock::now())
                            : Clock::duration(newcomersTurn);
                _wake.wait_for(lock, wait, [&] { return _stopping || (wasIdle && !idle()); });
                if (_stopping)
                    break;
                // A fault in one sweep, such as memory running out, is the next sweep's to mend; it ends nothing.
                try {
                    if (Clock::now() - swept >= std::chrono::seconds(1)) {
                        swept = Clock::now();
                        sweepLocked();
                    } else {
                        admitNewcomersLocked();
                    }
                } catch (const std::exception& failure) {
                    note(std::string("the classroom's sweep failed: ") + failure.what());
                }
            }
        });
}

Broker::~Broker()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_sweeper.joinable())
        _sweeper.join();
}

void Broker::attach(Outlet& outlet, std::string address)
{
    const std::lock_guard lock(_mutex);
    _links[&outlet] = {.address = std::move(address), .lastHeard = _clock()};
}

std::size_t Broker::maxMessageSize(Outlet& outlet)
{
    const std::lock_guard lock(_mutex);
    const auto link = _links.find(&outlet);
    if (link == _links.end())
        return maxGreeting;
    const auto session = _sessions.find(link->second.session);
    if (session == _sessions.end())
        return maxGreeting;
    if (session->second.master)
        return maxMasterMessage;
    return session->second.room.empty() && !session->second.joined ? maxGreeting : maxPupilMessage;
}

Broker::Stage Broker::stageOf(Outlet& outlet)
{
    const std::lock_guard lock(_mutex);
    const auto link = _links.find(&outlet);
    if (link == _links.end() || link->second.session.empty())
        return Stage::Unknown;
    const auto session = _sessions.find(link->second.session);
    if (session == _sessions.end())
        return Stage::Unknown;
    if (session->second.master)
        return Stage::Teacher;
    return session->second.room.empty() ? Stage::Greeted : Stage::InGroup;
}

void Broker::receive(Outlet& outlet, std::string_view message)
{
    // Parsed before the lock, so that one pupil's large message keeps nobody else waiting.
    const auto parsed = nestsAtMost(message, maxDepth) ? Json::parse(message, nullptr, false) : Json();
    // The sign-in is looked up outside the lock as well.
    const auto teacher = parsed.is_array() && parsed.size() >= 3 && parsed[0] == HELLO && parsed[2].is_object()
                             ? signsIn(parsed[2], _rules, _log)
                             : 0;
    if (message.size() >= writtenApartFrom && publishApart(outlet, parsed))
        return;
    const std::lock_guard lock(_mutex);
    const auto found = _links.find(&outlet);
    if (found == _links.end())
        return;
    auto& link = found->second;
    link.lastHeard = _clock();
    if (!parsed.is_array() || parsed.empty() || !parsed[0].is_number_integer())
        return;
    const int type = parsed[0].get<int>();
    if (type == HELLO) {
        if (link.session.empty())
            hello(outlet, link, parsed, teacher);
        return;
    }
    if (link.session.empty())
        return;
    if (type == SUBSCRIBE && parsed.size() >= 4)
        subscribe(outlet, link, parsed);
    else if (type == UNSUBSCRIBE)
        unsubscribe(link, parsed);
    else if (type == PUBLISH && parsed.size() >= 6)
        publish(outlet, link, parsed);
    else if (type == CALL && parsed.size() >= 2)
        reply(outlet, text(Json::array({CALLRESULT, parsed[1], Json::object()})));
}

bool Broker::publishApart(Outlet& outlet, const Json& message)
{
    if (!message.is_array() || message.size() < 6 || message[0] != PUBLISH || message[3] != "tool" ||
        !message[5].is_object())
        return false;
    std::string session;
    std::string name;
    std::string code;
    {
        const std::lock_guard lock(_mutex);
        const auto link = _links.find(&outlet);
        if (link == _links.end())
            return true;
        const auto sender = _sessions.find(link->second.session);
        if (sender == _sessions.end() || sender->second.master || sender->second.room.empty())
            return false;
        link->second.lastHeard = _clock();
        session = sender->first;
        name = sender->second.name;
        code = sender->second.room;
    }
    // The event as publish() writes it, but for its number; the pupil's own fields first.
    auto body = message[5];
    for (const auto* own : {"event", "name", "sessionID"})
        body.erase(own);
    const auto rest = text(body);
    auto after = "," + text(Json({{"session", session}})) + ",[]," +
                 text(Json({{"event", "tool"}, {"name", name}, {"sessionID", session}}));
    after.pop_back();
    after += rest.size() > 2 ? "," + rest.substr(1) : std::string("}");
    after += "]";
    Word said{.start = "[" + std::to_string(EVENT) + "," + text(Json(code)) + ",",
              .rest = std::make_shared<const std::string>(std::move(after))};

    const std::lock_guard lock(_mutex);
    const auto link = _links.find(&outlet);
    if (link == _links.end() || link->second.session != session)
        return true;
    const auto& sender = _sessions.at(session);
    const auto room = _rooms.find(code);
    // She left the group meanwhile: her word goes nowhere.
    if (sender.room != code || room == _rooms.end())
        return true;
    toMaster(room->second, session, std::move(said), &outlet);
    return true;
}

void Broker::hello(Outlet& outlet, Link& link, const Json& message, std::int64_t teacher)
{
    const auto refuse = [&](std::string_view reason) {
        reply(outlet, text(Json::array({ABORT, Json::object(), reason})));
        outlet.drop(1008, std::string(reason));
    };
    if (message.size() < 3 || message[1] != realm || !message[2].is_object())
        return refuse("wamp.error.no_such_realm");
    const auto& details = message[2];
    if (details.value("assumedMaster", false) == true) {
        const auto resumed = stringOr(details, "session", 100);
        if (!resumed.empty() && details.value("connected", false) == true) {
            if (teacher == notChecked) {
                // The board comes back a moment later, its session kept meanwhile.
                outlet.drop(1013, "Try again later.");
                return;
            }
            // The session's id reaches every pupil; only the key of its WELCOME resumes it, and only for a board
            // signed in to the group's own account, as a group is opened: one whose teacher signed out or changed
            // her password meanwhile keeps it no longer.
            const auto old = _sessions.find(resumed);
            const bool resumable = old != _sessions.end() && old->second.master && teacher == old->second.teacher &&
                                   sameKey(old->second.key, stringOr(details, "resumeKey", 100)) &&
                                   (old->second.outlet || _clock() - old->second.away < masterGrace);
            if (!resumable) {
                reply(outlet, error(0, "error.router.unregistered_procedure", HELLO));
                return;
            }
            auto& master = old->second;
            // The board's own new link: the old one is gone, though that may not have been noticed yet.
            if (master.outlet) {
                master.outlet->drop(1001, "Replaced by a new link.");
                _links.at(master.outlet).session.clear();
                master.handedOver = master.sent.empty() ? master.handedOver : master.sent.back().id;
            }
            master.outlet = &outlet;
            master.address = link.address;
            link.session = resumed;
            reply(outlet, text(Json::array({WELCOME, resumed, {{"resumeKey", master.key}}})));
            // What the board missed: after the last event it saw, or else after what its old link was given.
            const auto seen = lastEventOf(details);
            const auto after = seen.value_or(master.handedOver);
            for (const auto& sent : master.sent)
                if (sent.id > after)
                    outlet.deliverEvent(sent.start, sent.rest, nullptr);
            if (seen)
                forgetSeen(master, *seen);
            handOut(master);
            return;
        }
        if (teacher <= 0)
            return refuse("error.broker.not_signed_in");
        auto& boards = _boardsOfTeacher[teacher];
        if (boards >= _rules.boardsPerTeacher)
            return refuse("error.broker.too_many_boards");
        ++boards;
        link.session = newSessionId();
        _boards.insert(link.session);
        auto& master = _sessions[link.session] = {
            .master = true, .teacher = teacher, .address = link.address, .key = randomKey(32), .outlet = &outlet};
        reply(outlet, text(Json::array({WELCOME, link.session, {{"resumeKey", master.key}}})));
        return;
    }
    const auto name = pupilName(details);
    if (!name)
        return refuse("error.broker.invalid_name");
    auto key = keptKey(details);
    if (key.empty())
        key = randomKey(16);
    link.session = newSessionId();
    _sessions[link.session] = {.name = *name,
                               .look = NameLook(*name),
                               .toolStateId = stringOr(details, "toolStateId", maxToolStateId),
                               .address = link.address,
                               .key = key,
                               .outlet = &outlet};
    reply(outlet, text(Json::array({WELCOME, link.session, {{"pupilKey", key}}})));
}

void Broker::subscribe(Outlet& outlet, Link& link, const Json& message)
{
    const auto& requestId = message[1];
    auto& session = _sessions.at(link.session);
    if (!session.room.empty())
        return reply(outlet, error(requestId, "error.broker.subscribe.already_subscribed"));
    if (!session.master)
        return joinRoom(outlet, link, session, requestId, message[3].is_string() ? message[3].get<std::string>() : "");
    if (message[3] != "")
        return reply(outlet, error(requestId, "error.broker.subscription.invalid"));
    auto code = newRoomCode();
    _rooms[code] = {.master = link.session};
    session.room = code;
    _log("room opened " + code);
    reply(outlet, text(Json::array({SUBSCRIBED, requestId, code})));
}

void Broker::joinRoom(Outlet& outlet, Link& link, Session& pupil, const Json& requestId, const std::string& given)
{
    if (link.joinWaiting)
        return;
    // While the school sees many wrong codes, whoever guessed wrong lately waits a turn, and so does a source that
    // guessed as often as one link may; a pupil who did not is judged at once, so a right code is never refused for
    // the guessers.
    const auto now = _clock();
    if (!isLoopback(link.address)) {
        // Only codes of no group count: a school's pupils who try their group's code again and again while their
        // teacher's board is away are no guessers, and a script guessing is wrong all but once.
        auto& [since, guesses] = _joinsOfSource[link.address];
        if (now - since >= std::chrono::minutes(1)) {
            since = now;
            guesses = 0;
        }
        if (guesses >= _rules.joinsPerSource)
            return reply(outlet, error(requestId, "error.broker.subscribe.too_many_attempts"));
        if (!_rooms.contains(codeDigits(given)))
            ++guesses;
    }
    while (!_schoolMisses.empty() && now - _schoolMisses.front() > std::chrono::minutes(1))
        _schoolMisses.pop_front();
    const auto ofSource = _misses.find(link.address);
    const bool guessed =
        !link.misses.empty() || (ofSource != _misses.end() && ofSource->second.size() >= maxWrongCodesPerMinute);
    if (_schoolMisses.size() >= maxSchoolWrongCodesPerMinute && guessed && !knownThere(link, codeDigits(given))) {
        // A link that never guessed wrong itself waits apart from those that did, and briefly: behind a tunnel, where
        // every pupil comes from one address, a late pupil's right code is not kept waiting behind the guessers.
        link.joinWaiting = true;
        (link.misses.empty() ? _freshJoins : _waitingJoins)
            .push_back({.outlet = &outlet, .requestId = text(requestId), .given = given});
        _wake.notify_all();
        return;
    }
    judgeJoin(outlet, link, pupil, requestId, given);
}

void Broker::judgeWaitingJoins()
{
    judgeWaitingJoins(_waitingJoins, slowedJudgementsPerSecond);
}

void Broker::judgeFreshJoins()
{
    const auto now = _clock();
    const auto turn = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / freshJudgementsPerSecond;
    _freshTurns = std::max(_freshTurns, now - std::chrono::seconds(1));
    // The turns bound how many codes of no group fresh links try, and so how fast a script that opens a link for each
    // guess searches: a code of an open group ends such a search and takes no turn, so that devices that join their
    // group again and again keep no late pupil waiting behind them. A link learns nothing from when it is answered
    // but how many codes of no group came before its own.
    while (!_freshJoins.empty()) {
        const bool open = _rooms.contains(codeDigits(_freshJoins.front().given));
        if (!open && _freshTurns + turn > now)
            break;
        auto waiting = std::move(_freshJoins.front());
        _freshJoins.pop_front();
        const auto link = _links.find(waiting.outlet);
        if (link == _links.end())
            continue;
        if (!open)
            _freshTurns += turn;
        link->second.joinWaiting = false;
        const auto pupil = _sessions.find(link->second.session);
        if (pupil != _sessions.end() && pupil->second.room.empty())
            judgeJoin(*waiting.outlet, link->second, pupil->second, Json::parse(waiting.requestId), waiting.given);
    }
}

void Broker::judgeWaitingJoins(std::deque<WaitingJoin>& queue, std::size_t turns)
{
    for (std::size_t judged = 0; judged < turns && !queue.empty(); ++judged) {
        auto waiting = std::move(queue.front());
        queue.pop_front();
        const auto link = _links.find(waiting.outlet);
        if (link == _links.end())
            continue;
        link->second.joinWaiting = false;
        const auto pupil = _sessions.find(link->second.session);
        if (pupil != _sessions.end() && pupil->second.room.empty())
            judgeJoin(*waiting.outlet, link->second, pupil->second, Json::parse(waiting.requestId), waiting.given);
    }
}

void Broker::admitNewcomers()
{
    const std::lock_guard lock(_mutex);
    admitNewcomersLocked();
}

void Broker::admitNewcomersLocked()
{
    judgeFreshJoins();
    const auto now = _clock();
    for (auto code = _newcomersWait.begin(); code != _newcomersWait.end();) {
        const auto found = _rooms.find(*code);
        if (found == _rooms.end() || found->second.newcomers.empty()) {
            code = _newcomersWait.erase(code);
            continue;
        }
        auto& room = found->second;
        // Turns that came while the services were too busy to hand them out are handed out now, a few at most, so
        // that on a loaded machine the pace holds and the class does not wait for each late wake.
        room.nextTurn = std::max(room.nextTurn, now - Clock::duration(newcomersTurn * missedTurns));
        while (!room.newcomers.empty() && now >= room.nextTurn) {
            auto waiting = std::move(room.newcomers.front());
            room.newcomers.pop_front();
            const auto link = _links.find(waiting.outlet);
            if (link == _links.end())
                continue;
            link->second.joinWaiting = false;
            const auto pupil = _sessions.find(link->second.session);
            if (pupil == _sessions.end() || !pupil->second.room.empty())
                continue;
            room.nextTurn += newcomersTurn;
            judgeJoin(*waiting.outlet, link->second, pupil->second, Json::parse(waiting.requestId), waiting.given,
                      true);
        }
        ++code;
    }
}

std::size_t Broker::newNamesCounted(std::deque<NewName>& names, Clock::time_point now)
{
    std::erase_if(names, [&](const NewName& name) { return now - name.at > std::chrono::minutes(1); });
    return static_cast<std::size_t>(
        std::ranges::count_if(names, [&](const NewName& name) { return name.left || now - name.at < staysAfter; }));
}

bool Broker::countLeaving(Room& room, const Session& pupil, const std::string& id)
{
    const auto names = room.newNamesOfSource.find(pupil.address);
    if (names == room.newNamesOfSource.end())
        return true;
    const auto now = _clock();
    bool stayed = true;
    for (auto& name : names->second) {
        if (name.session == id && now - name.at <= std::chrono::minutes(1)) {
            name.left = true;
            stayed = false;
        }
    }
    return stayed;
}

void Broker::judgeJoin(Outlet& outlet, Link& link, Session& pupil, const Json& requestId, const std::string& given,
                       bool newcomer)
{
    const auto code = codeDigits(given);
    if (tooManyMisses(link, code))
        return reply(outlet, error(requestId, "error.broker.subscribe.too_many_attempts"));
    const auto found = _rooms.find(code);
    if (found == _rooms.end()) {
        countMiss(link);
        return reply(outlet, error(requestId, "error.broker.subscribe.no_subscription"));
    }
    auto& room = found->second;
    if (!_sessions.at(room.master).outlet)
        return reply(outlet, error(requestId, "error.router.no_master_connection"));
    std::string returning;
    for (const auto& other : room.pupils) {
        const auto& holder = _sessions.at(other);
        if (!holder.look.alike(pupil.look))
            continue;
        // Her own page coming back, before its old link was noticed to be gone, takes her place; anyone else is
        // refused, from wherever.
        if (!sameKey(holder.key, pupil.key))
            return reply(outlet, error(requestId, "error.broker.subscribe.name_taken"));
        returning = other;
    }
    // Nor is the name of one whose link went hers to take.
    const auto now = _clock();
    const auto seat = std::ranges::find_if(
        room.seats, [&](const Seat& held) { return held.until > now && held.look.alike(pupil.look); });
    if (seat != room.seats.end() && !sameKey(seat->key, pupil.key))
        return reply(outlet, error(requestId, "error.broker.subscribe.name_taken"));
    if (returning.empty() && room.pupils.size() >= _rules.pupilsPerGroup)
        return reply(outlet, error(requestId, "error.broker.subscribe.group_full"));
    // Each join may bring the board's whole page to the pupil: a page that leaves and comes back, or one name joined
    // from fresh pages again and again, is bounded in rate, on the services' own computer too, where a tunnel brings
    // every pupil.
    const auto recent = [&](std::deque<Clock::time_point>& joins) {
        while (!joins.empty() && now - joins.front() > std::chrono::minutes(1))
            joins.pop_front();
        return joins.size();
    };
    auto& joinsOfPage = room.joinsOfPage[pupil.key];
    auto& joinsOfSource = room.joinsOfSource[link.address];
    // A join that waited its turn as a new name was paced already, and is not held against its source's joins.
    if (recent(joinsOfPage) >= maxJoinsPerPagePerMinute ||
        (!newcomer && recent(joinsOfSource) >= joinsPerName * _rules.newNamesPerMinute))
        return reply(outlet, error(requestId, "error.broker.subscribe.too_many_joins"));
    // A page that comes back under its own name, to its seat or its place, brings no new name. Names are counted as
    // they are in the group now, so that one device that joins and leaves under name after name shuts nobody out
    // behind its address; how fast a source brings new names that do not stay is bounded instead, so that those
    // who join and leave use up their source's minute and a class that stays does not.
    if (returning.empty() && seat == room.seats.end()) {
        std::size_t ofPage = 0;
        std::size_t ofSource = 0;
        for (const auto& id : room.pupils) {
            const auto& other = _sessions.at(id);
            ofPage += sameKey(other.key, pupil.key) ? 1 : 0;
            ofSource += other.address == link.address ? 1 : 0;
        }
        if (ofPage >= _rules.namesPerPage || (!isLoopback(link.address) && ofSource >= _rules.pupilsPerDevice))
            return reply(outlet, error(requestId, "error.broker.subscribe.too_many_pupils"));
        auto& newNames = room.newNamesOfSource[link.address];
        if (newNamesCounted(newNames, now) >= _rules.newNamesPerMinute && !newcomer) {
            // Past the bound a new name comes in at once while the group's turn is free and nobody waits for it.
            newcomer = room.newcomers.empty() && now >= room.nextTurn;
            if (newcomer) {
                room.nextTurn = now + newcomersTurn;
            } else {
                link.joinWaiting = true;
                room.newcomers.push_back({.outlet = &outlet, .requestId = text(requestId), .given = given});
                _newcomersWait.insert(code);
                _wake.notify_all();
                return;
            }
        }
        newNames.push_back({.at = now, .session = link.session});
    }
    joinsOfPage.push_back(now);
    if (!newcomer)
        joinsOfSource.push_back(now);
    if (!returning.empty()) {
        auto& holder = _sessions.at(returning);
        holder.room.clear();
        reply(*holder.outlet, text(Json::array({UNSUBSCRIBED, code})));
        room.pupils.erase(returning);
    }
    if (seat != room.seats.end()) {
        // Back under a name that only looks like her old one: the board lets go of the old one.
        if (seat->name != pupil.name)
            toMaster(room, seat->session,
                     word(code, seat->session,
                          {{"event", "unsubscribed"}, {"name", seat->name}, {"subscription", seat->session}}));
        room.seats.erase(seat);
    }
    room.pupils.insert(link.session);
    room.sources.insert(link.address);
    pupil.room = code;
    pupil.joined = true;
    reply(outlet, text(Json::array({SUBSCRIBED, requestId, code})));
    Json body = {{"event", "subscribed"}, {"subscription", link.session}, {"name", pupil.name}};
    if (!pupil.toolStateId.empty())
        body["toolStateId"] = pupil.toolStateId;
    toMaster(room, link.session, word(code, link.session, body));
}

void Broker::unsubscribe(Link& link, const Json& message)
{
    auto& session = _sessions.at(link.session);
    if (session.room.empty() || message.size() < 2 || message[1] != session.room)
        return;
    if (session.master)
        return closeRoom(std::string(session.room), "ended by the teacher");
    const auto code = session.room;
    leaveRoom(link.session, "unsubscribed");
    reply(*session.outlet, text(Json::array({UNSUBSCRIBED, code})));
}

void Broker::publish(Outlet& outlet, Link& link, const Json& message)
{
    auto& sender = _sessions.at(link.session);
    const auto room = _rooms.find(sender.room);
    if (room == _rooms.end() || !message[3].is_string() || !message[5].is_object())
        return;
    const auto& code = room->first;
    auto body = message[5];
    if (!sender.master) {
        // Pupils speak to the teacher only, of their tools, and as themselves.
        if (message[3] != "tool")
            return;
        body["event"] = "tool";
        body["sessionID"] = link.session;
        body["name"] = sender.name;
        return toMaster(room->second, link.session, word(code, link.session, body), &outlet);
    }
    const auto& options = message[2];
    std::vector<std::string> addressees;
    if (options.is_object() && options.contains("subscriptions") && options["subscriptions"].is_array()) {
        for (const auto& id : options["subscriptions"])
            if (id.is_string() && addressees.size() < maxAddressees)
                addressees.push_back(id);
    } else {
        addressees.assign(room->second.pupils.begin(), room->second.pupils.end());
    }
    const bool disconnect = message[3] == "controller" && body.value("action", Json()) == "disconnect";
    const auto delivery = message[3] == "tool" ? Delivery::Replaceable : Delivery::Kept;
    const auto delivered = event(code, link.session, body);
    for (const auto& id : addressees) {
        // A pupil who has joined again is still named at its old id for a while; that id leads nowhere.
        if (!room->second.pupils.contains(id))
            continue;
        auto& pupil = _sessions.at(id);
        pupil.outlet->deliver(delivered, delivery);
        if (disconnect) {
            countLeaving(room->second, pupil, id);
            room->second.pupils.erase(id);
            pupil.room.clear();
        }
    }
}

void Broker::leaveRoom(const std::string& pupilId, std::string_view why)
{
    auto& pupil = _sessions.at(pupilId);
    const auto room = _rooms.find(pupil.room);
    pupil.room.clear();
    if (room == _rooms.end())
        return;
    room->second.pupils.erase(pupilId);
    countLeaving(room->second, pupil, pupilId);
    toMaster(room->second, pupilId,
             word(room->first, pupilId, {{"event", why}, {"name", pupil.name}, {"subscription", pupilId}}));
}

void Broker::closeRoom(const std::string& code, std::string_view why)
{
    const auto room = _rooms.find(code);
    if (room == _rooms.end())
        return;
    for (const auto& id : room->second.pupils) {
        auto& pupil = _sessions.at(id);
        pupil.room.clear();
        reply(*pupil.outlet, text(Json::array({UNSUBSCRIBED, code})));
    }
    for (const auto& waiting : room->second.newcomers) {
        if (const auto link = _links.find(waiting.outlet); link != _links.end()) {
            link->second.joinWaiting = false;
            reply(*waiting.outlet, error(Json::parse(waiting.requestId), "error.broker.subscribe.no_subscription"));
        }
    }
    if (const auto master = _sessions.find(room->second.master); master != _sessions.end()) {
        // What the pupils said before the close still reaches a board that is there, ahead of the close.
        if (master->second.outlet)
            handOut(master->second, true);
        dropWaiting(master->second);
        master->second.room.clear();
        forgetAll(master->second);
        if (master->second.outlet)
            reply(*master->second.outlet, text(Json::array({UNSUBSCRIBED, code})));
    }
    _rooms.erase(room);
    _log("room closed " + code + ", " + std::string(why));
}

void Broker::toMaster(Room& room, const std::string& pupil, Word word, Outlet* sender)
{
    auto& master = _sessions.at(room.master);
    // Past the board's bound, each pupil whose word comes waits for the board to take it.
    const bool holds =
        master.waitingBytes + word.size() > _rules.boardWordBytes || master.waitingWords >= _rules.boardWords;
    if (sender)
        word.owed = sender->owe(word.size(), holds);
    master.waitingBytes += word.size();
    ++master.waitingWords;
    // Her turn begins where the board's pupils are now, or where her words before it end: one who was quiet has no
    // turns saved up, and one who floods queues behind herself.
    auto& waiting = master.waiting[pupil];
    word.begins = std::max(master.handed, waiting.ends);
    word.ends = word.begins + word.size();
    waiting.ends = word.ends;
    if (waiting.words.empty())
        master.turns.emplace(word.ends, ++master.came, pupil);
    waiting.words.push_back(std::move(word));
    handOut(master);
}

void Broker::handOut(Session& master, bool everything)
{
    while (master.outlet && !master.turns.empty() && (everything || master.outlet->wantsWords())) {
        auto turn = master.turns.extract(master.turns.begin());
        const auto pupil = std::get<2>(turn.value());
        const auto waiting = master.waiting.find(pupil);
        auto word = std::move(waiting->second.words.front());
        waiting->second.words.pop_front();
        master.handed = std::max(master.handed, word.begins);
        if (waiting->second.words.empty()) {
            master.waiting.erase(waiting);
        } else {
            turn.value() = {waiting->second.words.front().ends, ++master.came, pupil};
            master.turns.insert(std::move(turn));
        }
        master.waitingBytes -= word.size();
        --master.waitingWords;

        const auto id = ++_publications;
        Sent sent{.id = id, .start = std::move(word.start) + std::to_string(id), .rest = std::move(word.rest)};
        // The oldest make room.
        const auto full = [&] {
            return master.sent.size() >= maxPending || master.sentBytes + sent.size() > _rules.pendingBytes;
        };
        while (!master.sent.empty() && full())
            forgetOldest(master);
        master.outlet->deliverEvent(sent.start, sent.rest, std::move(word.owed));
        if (!full()) {
            master.sentBytes += sent.size();
            _keptBytes += sent.size();
            master.sent.push_back(std::move(sent));
        }
        // Past what all boards keep together, the one that holds most gives up its oldest.
        while (_keptBytes > _rules.allPendingBytes) {
            Session* most = nullptr;
            for (const auto& board : _boards)
                if (const auto found = _sessions.find(board);
                    found != _sessions.end() && (!most || found->second.sentBytes > most->sentBytes))
                    most = &found->second;
            if (!most || most->sent.empty())
                break;
            forgetOldest(*most);
        }
    }
}

void Broker::dropWaiting(Session& master)
{
    master.waiting.clear();
    master.turns.clear();
    master.waitingBytes = 0;
    master.waitingWords = 0;
}

void Broker::ready(Outlet& outlet)
{
    const std::lock_guard lock(_mutex);
    const auto link = _links.find(&outlet);
    if (link == _links.end())
        return;
    const auto session = _sessions.find(link->second.session);
    if (session != _sessions.end() && session->second.master && session->second.outlet == &outlet)
        handOut(session->second);
}

void Broker::forgetSeen(Session& master, std::int64_t seen)
{
    while (!master.sent.empty() && master.sent.front().id <= seen)
        forgetOldest(master);
}

void Broker::forgetOldest(Session& master)
{
    const auto size = master.sent.front().size();
    master.sentBytes -= size;
    _keptBytes -= size;
    master.sent.pop_front();
}

void Broker::forgetAll(Session& master)
{
    _keptBytes -= master.sentBytes;
    master.sentBytes = 0;
    master.sent.clear();
}

Message Broker::event(const std::string& code, const std::string& sender, const Json& body)
{
    return std::make_shared<const std::string>(
        text(Json::array({EVENT, code, ++_publications, {{"session", sender}}, Json::array(), body})));
}

Broker::Word Broker::word(const std::string& code, const std::string& sender, const Json& body)
{
    // As event() writes it, but for its number.
    return {.start = "[" + std::to_string(EVENT) + "," + text(Json(code)) + ",",
            .rest = std::make_shared<const std::string>("," + text(Json({{"session", sender}})) + ",[]," + text(body) +
                                                        "]")};
}

void Broker::note(const std::string& line) const
{
    _log(line);
}

void Broker::detach(Outlet& outlet)
{
    const std::lock_guard lock(_mutex);
    const auto link = _links.find(&outlet);
    if (link == _links.end())
        return;
    const auto id = link->second.session;
    const bool waited = link->second.joinWaiting;
    _links.erase(link);
    const auto itsOwn = [&](const WaitingJoin& waiting) { return waiting.outlet == &outlet; };
    if (waited) {
        for (auto* queue : {&_waitingJoins, &_freshJoins})
            std::erase_if(*queue, itsOwn);
        for (const auto& code : _newcomersWait)
            if (const auto room = _rooms.find(code); room != _rooms.end())
                std::erase_if(room->second.newcomers, itsOwn);
    }
    const auto session = _sessions.find(id);
    if (session == _sessions.end() || session->second.outlet != &outlet)
        return;
    if (session->second.master) {
        auto& master = session->second;
        master.outlet = nullptr;
        master.away = _clock();
        if (!master.sent.empty())
            master.handedOver = master.sent.back().id;
        return;
    }
    if (const auto room = _rooms.find(session->second.room); room != _rooms.end()) {
        auto& seats = room->second.seats;
        const auto& pupil = session->second;
        seats.push_back({.look = pupil.look,
                         .key = pupil.key,
                         .until = _clock() + seatGrace,
                         .session = id,
                         .name = pupil.name,
                         .address = pupil.address,
                         .stayed = countLeaving(room->second, pupil, id)});
        // Past its source's bound of seats whose names had not stayed, the oldest of them is given up.
        const auto unstayed = [&](const Seat& seat) { return !seat.stayed && seat.address == pupil.address; };
        if (!seats.back().stayed &&
            static_cast<std::size_t>(std::ranges::count_if(seats, unstayed)) > _rules.newNamesPerMinute) {
            const auto oldest = std::ranges::find_if(seats, unstayed);
            toMaster(room->second, oldest->session,
                     word(room->first, oldest->session,
                          {{"event", "unsubscribed"}, {"name", oldest->name}, {"subscription", oldest->session}}));
            seats.erase(oldest);
        }
    }
    if (!session->second.room.empty())
        leaveRoom(id, "disconnected");
    _sessions.erase(session);
}

void Broker::sweep()
{
    const std::lock_guard lock(_mutex);
    sweepLocked();
}

void Broker::sweepLocked()
{
    const auto now = _clock();
    for (auto session = _sessions.begin(); session != _sessions.end();) {
        const auto& [id, state] = *session;
        if (!state.master || state.outlet || now - state.away < masterGrace) {
            ++session;
            continue;
        }
        if (!state.room.empty())
            closeRoom(std::string(state.room), "the teacher did not come back");
        if (const auto boards = _boardsOfTeacher.find(state.teacher);
            boards != _boardsOfTeacher.end() && --boards->second == 0)
            _boardsOfTeacher.erase(boards);
        forgetAll(session->second);
        _boards.erase(id);
        session = _sessions.erase(session);
    }
    judgeWaitingJoins();
    admitNewcomersLocked();
    const auto forgetOldJoins = [&](std::map<std::string, std::deque<Clock::time_point>, std::less<>>& joins) {
        for (auto each = joins.begin(); each != joins.end();) {
            std::erase_if(each->second, [&](auto join) { return now - join > std::chrono::minutes(1); });
            each = each->second.empty() ? joins.erase(each) : std::next(each);
        }
    };
    for (auto& [code, room] : _rooms) {
        // A pupil who did not come back in time has left: her board lets go of her name too.
        std::erase_if(room.seats, [&](const Seat& seat) {
            if (seat.until > now)
                return false;
            toMaster(room, seat.session,
                     word(code, seat.session,
                          {{"event", "unsubscribed"}, {"name", seat.name}, {"subscription", seat.session}}));
            return true;
        });
        forgetOldJoins(room.joinsOfPage);
        forgetOldJoins(room.joinsOfSource);
        for (auto names = room.newNamesOfSource.begin(); names != room.newNamesOfSource.end();) {
            newNamesCounted(names->second, now);
            names = names->second.empty() ? room.newNamesOfSource.erase(names) : std::next(names);
        }
    }
    for (auto& [address, misses] : _misses)
        std::erase_if(misses, [&](auto miss) { return now - miss > std::chrono::minutes(1); });
    std::erase_if(_misses, [](const auto& entry) { return entry.second.empty(); });
    std::erase_if(_joinsOfSource,
                  [&](const auto& entry) { return now - entry.second.first >= std::chrono::minutes(1); });
}

bool Broker::tooManyMisses(Link& link, const std::string& code)
{
    // A link's own guesses stop it; those of its source, behind one address a whole school, only past a flood, and
    // not for the codes of its own classes.
    const auto now = _clock();
    const auto old = [&](auto miss) { return now - miss > std::chrono::minutes(1); };
    std::erase_if(link.misses, old);
    if (link.misses.size() >= maxWrongCodesPerMinute)
        return true;
    const auto found = _misses.find(link.address);
    // On the services' own computer, behind a tunnel every school, the source's guesses stop only links that guessed
    // themselves: a pupil's first code there waits its turn, a brief one, and is judged.
    if (found == _misses.end() || knownThere(link, code) || (isLoopback(link.address) && link.misses.empty()))
        return false;
    std::erase_if(found->second, old);
    return found->second.size() >= _rules.wrongCodesPerSource;
}

void Broker::countMiss(Link& link)
{
    const auto now = _clock();
    link.misses.push_back(now);
    _misses[link.address].push_back(now);
    _schoolMisses.push_back(now);
}

bool Broker::knownThere(const Link& link, const std::string& code) const
{
    // The services' own computer is no one place: a tunnel on it brings every school.
    const auto room = _rooms.find(code);
    if (room == _rooms.end() || isLoopback(link.address))
        return false;
    const auto master = _sessions.find(room->second.master);
    return room->second.sources.contains(link.address) ||
           (master != _sessions.end() && master->second.address == link.address);
}

std::string Broker::newSessionId() const
{
    return randomKey(16);
}

std::string Broker::newRoomCode() const
{
    std::string code;
    do {
        code.clear();
        for (std::size_t digit = 0; digit < codeLength; ++digit)
            code += static_cast<char>('0' + randombytes_uniform(10));
    } while (_rooms.contains(code));
    return code;
}

} // namespace vistrel::services::taviro
