#pragma once

#include "services/taviro/PupilName.h"
#include "services/util/Json.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace vistrel::services::taviro {

/// One text message as the broker hands it out: a teacher's screen for thirty pupils is held once, not thirty times.
using Message = std::shared_ptr<const std::string>;

/// What a link may do with a message that waits for a client who does not read.
enum class Delivery : std::uint8_t {
    /// A reply, or a teacher's word to pupils of the group itself (pause, close): it waits its turn.
    Kept,
    /// A teacher's tool message to pupils: for a device that sleeps, a later one takes the place of the oldest.
    Replaceable,
    /// A pupil's word to the teacher's board, which the board may be given again when it comes back for it.
    ToTeacher,
};

/// One client's link as the broker sees it. The broker calls it with its own lock held, so it only queues.
class Outlet {
public:
    virtual ~Outlet() = default;
    /// Queues one text message.
    virtual void deliver(const Message& text, Delivery delivery) = 0;
    /// Queues an event for the teacher's board, which is this link's: its start up to its number, then the rest, which
    /// is held once. What it owes a pupil's link is let go of once it has gone, or was dropped.
    virtual void deliverEvent(const std::string& start, const Message& rest, std::shared_ptr<const void> /*owed*/)
    {
        deliver(std::make_shared<const std::string>(start + *rest), Delivery::ToTeacher);
    }
    /// Whether the board's link takes more of its pupils' words now. Until it does they wait in the broker, each
    /// pupil's apart, and go out taking turns by what each was handed, so that one who floods the board keeps nobody
    /// else's answer waiting.
    virtual bool wantsWords() { return true; }
    /// What a pupil's word of that size owes her link until it has gone to her board, if her link counts it: past her
    /// share she is read no more until it is given back, and a word that `holds` holds her until it has gone.
    virtual std::shared_ptr<const void> owe(std::size_t /*bytes*/, bool /*holds*/) { return nullptr; }
    /// Closes the link after what is queued.
    virtual void drop(std::uint16_t status, std::string reason) = 0;
};

/// The classroom broker: a teacher's board opens a room and is given its code; pupils join it under a name. It passes
/// the teacher's messages to the pupils they name, and each pupil's messages to the teacher alone, with the pupil's
/// own session and name written in, so that no pupil can speak for another or for the teacher. Safe on any thread.
class Broker {
public:
    using Clock = std::chrono::steady_clock;
    /// Where the opening and closing of rooms are recorded.
    using Log = std::function<void(const std::string& line)>;

    /// Whom the broker lets in, and how many.
    struct Rules {
        /// Whether a sign-in key is that teacher's: only a signed-in teacher's board opens a room.
        std::function<bool(std::int64_t userId, const std::string& key)> signedIn;
        /// Names from one source in one group at once: a guard against a script's flood, far above a class behind a
        /// school's one address. On loopback, the teacher's own computer or a tunnel on it, they are not counted.
        std::size_t pupilsPerDevice = 60;
        /// New names that one source brings to one group in a minute, on loopback too, counting only those that did
        /// not stay: a class behind one address joins once and stays, and a pupil who comes back under her own name
        /// brings no new one.
        std::size_t newNamesPerMinute = 60;
        /// Names in one group at once of one pupil's page, by the key of its first join.
        std::size_t namesPerPage = 5;
        /// Names in one group at once.
        std::size_t pupilsPerGroup = 500;
        /// Boards of one teacher's account at once, each with its group, counting those whose link went within the
        /// minute they are kept for: far above the boards that a teacher, or a school sharing one account, has open, so
        /// that one account (a script in a loop, a password that was stolen) holds no crowd of the classroom's links.
        std::size_t boardsPerTeacher = 500;
        /// Wrong codes from one source in a minute, past which the source is refused for the minute; one link is
        /// refused after maxWrongCodesPerMinute of its own.
        std::size_t wrongCodesPerSource = 200;
        /// Codes of no group that one source may give in a minute, past which all its codes are refused for the
        /// minute, its own groups' too: a flood guard far above what a school of a thousand pupils behind one address
        /// mistypes. It bounds how fast a script there can try codes of the school's own groups, which the source's
        /// wrong codes otherwise never stop. Right codes, which pupils give again and again while their teacher's
        /// board is away, do not count; the services' own computer, which has no groups of its own, is not counted.
        std::size_t joinsPerSource = 10'000;
        /// What is kept for a teacher's board that may have lost it, or is away: well below what a link may hold
        /// unsent, so that it never ends the link that comes back for it.
        std::size_t pendingBytes = std::size_t{16} * 1024 * 1024;
        /// What is kept for all boards together: past it the board that holds most gives up its oldest, so that a
        /// school's boards that read all they are handed hold a bounded sum through the morning.
        std::size_t allPendingBytes = std::size_t{128} * 1024 * 1024;
        /// Pupils' words waiting for their board, in bytes and in words: past it, each pupil whose word comes is read
        /// no more until the board has taken that word. A board is never closed for its pupils' words.
        std::size_t boardWordBytes = std::size_t{64} * 1024 * 1024;
        std::size_t boardWords = 20'000;
    };

    /// With a clock of its own the broker starts no thread, and sweep() is the caller's.
    Broker(Log log, Rules rules, const std::function<Clock::time_point()>& clock = {});
    ~Broker();
    Broker(const Broker&) = delete;

    void attach(Outlet& outlet, std::string address);
    void receive(Outlet& outlet, std::string_view text);
    /// The link is gone; the outlet is not called again.
    void detach(Outlet& outlet);
    /// A board's link takes more of its pupils' words: they are handed to it, each pupil in her turn.
    void ready(Outlet& outlet);
    /// Records a line in the services' log, from any thread.
    void note(const std::string& line) const;
    /// Ends the rooms and sessions of teachers who have been away too long, once a second.
    void sweep();
    /// Lets in the new names, and judges the codes, whose turn has come: twenty times a second.
    void admitNewcomers();
    /// The largest message that the link may send now.
    std::size_t maxMessageSize(Outlet& outlet);
    /// How far a link has come: links that stay before a group too long are closed.
    enum class Stage : std::uint8_t { Unknown, Greeted, InGroup, Teacher };
    Stage stageOf(Outlet& outlet);

    static constexpr auto masterGrace = std::chrono::seconds(60);
    /// How long the name of a pupil whose link went stays hers (a phone asleep, a tablet out of reach).
    static constexpr auto seatGrace = std::chrono::minutes(15);
    static constexpr std::size_t maxWrongCodesPerMinute = 10;
    /// Joins of one pupil's page to one group in a minute: a page whose link drops joins again, a few times, not more.
    static constexpr std::size_t maxJoinsPerPagePerMinute = 20;
    /// One source joins a group in a minute at most this many times as often as it may bring new names to it: a class
    /// behind one address whose Wi-Fi drops comes back, again and again.
    static constexpr std::size_t joinsPerName = 4;
    /// A new name counts against its source for this long after joining while it is in its group, and for the rest
    /// of the minute once it leaves within it: a class that stays uses up no minute of new names.
    static constexpr auto staysAfter = std::chrono::seconds(10);
    /// New names judged a second in each group past their sources' bound, one of each link in the order they came,
    /// one turn after the other and at once when a turn is free: enough that a late pupil behind the address of ten
    /// devices that join and leave in a loop waits about a tenth of a second, and each of a class of thirty arriving
    /// beside them less than half a second, behind the devices' one join each and the rest of the class, so that with
    /// her page's own link and answer she is in within a second. Every new name needs a link of its own, and nothing
    /// tells a script's next link from a late pupil's behind one address, so she waits a turn for each link that
    /// churns there and for each classmate ahead of her: the turns come often enough for a whole class. A board keeps
    /// up with the joins and leaves that this hands it.
    static constexpr std::size_t newcomersPerSecond = 100;
    static constexpr auto newcomersTurn =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / newcomersPerSecond;
    /// Turns of new names that are kept for a group while nobody hands them out, at most: a fifth of a second's.
    static constexpr int missedTurns = static_cast<int>(newcomersPerSecond / 5);
    /// Wrong codes of the whole school in a minute, past which every code waits its turn to be judged, a few a second.
    static constexpr std::size_t maxSchoolWrongCodesPerMinute = 100;
    static constexpr std::size_t slowedJudgementsPerSecond = 2;
    /// Judgements a second of the codes of no group that wait from links that guessed no wrong code themselves, one
    /// turn after the other: a late pupil whose address guessed waits a turn, not for the next sweep, and the codes of
    /// open groups among them take no turn.
    static constexpr std::size_t freshJudgementsPerSecond = 10;
    static constexpr std::size_t maxNameLength = 40;
    static constexpr std::size_t maxPupilMessage = std::size_t{4} * 1024 * 1024;
    /// What a link says before it is in a group, or a teacher's: its HELLO and its code, which are small, so that a
    /// stranger's many links hold little each.
    static constexpr std::size_t maxGreeting = std::size_t{64} * 1024;
    static constexpr std::size_t maxMasterMessage = std::size_t{16} * 1024 * 1024;
    /// Levels of arrays and objects in a message: far more than any tool's state, far fewer than would exhaust a stack.
    static constexpr std::size_t maxDepth = 1000;
    /// A pupil's message at least this long is written out for her teacher outside the broker's lock.
    static constexpr std::size_t writtenApartFrom = std::size_t{64} * 1024;

private:
    struct Link {
        std::string address;
        std::string session;
        Clock::time_point lastHeard;
        /// A join that waits its turn to be judged.
        bool joinWaiting = false;
        /// When this link gave a wrong code, in the last minute.
        std::vector<Clock::time_point> misses;
    };
    /// An event for a board, not yet numbered: its start up to its number, and the rest, written out once.
    struct Word {
        std::string start;
        Message rest;
        /// What it owes the link of the pupil who said it, until it has gone.
        std::shared_ptr<const void> owed;
        /// Its turn: where it begins and ends, counted in the bytes that the board's pupils were handed.
        std::uint64_t begins = 0;
        std::uint64_t ends = 0;
        std::size_t size() const { return start.size() + rest->size(); }
    };
    /// One pupil's words that wait for her board, and where the turn of her last one ends.
    struct Waiting {
        std::deque<Word> words;
        std::uint64_t ends = 0;
    };
    /// An event as the broker numbered it, once it was handed to the board's link.
    struct Sent {
        std::int64_t id = 0;
        /// Up to and with its number.
        std::string start;
        Message rest;
        std::size_t size() const { return start.size() + rest->size(); }
    };
    struct Session {
        bool master = false;
        /// A board's account.
        std::int64_t teacher = 0;
        std::string name;
        /// What the name looks like, for telling it from the others of the room.
        NameLook look;
        std::string toolStateId;
        std::string address;
        /// A master's secret for resuming, a pupil's for coming back to its seat; neither is told to anyone else.
        std::string key;
        Outlet* outlet = nullptr;
        /// The room's code; empty outside one.
        std::string room;
        /// Whether a group took the pupil once: her link keeps a pupil's bound, so that answers still on their way when
        /// her group ends go nowhere rather than closing her link as too large.
        bool joined = false;
        /// When the link went, for a master.
        Clock::time_point away;
        /// What was handed to a board's link since the last event the board said it saw, and what came while it was
        /// away. A link that seems well may hold it unread for minutes (a wireless line whose way down stalled while
        /// the board still calls, its small answers all in the system's buffers), and the board says what it saw only
        /// when it comes back: so it is kept until then, or until the session ends, the oldest making room past the
        /// bounds. A board that comes back is given what came after the last event it says it saw, once and in order.
        std::deque<Sent> sent;
        std::size_t sentBytes = 0;
        /// The last event handed to the board's link before it went, for a board that does not say what it saw.
        std::int64_t handedOver = 0;
        /// Its pupils' words and events not yet handed to its link, each pupil's in her order; numbered only as they
        /// are handed, so that a board that comes back is given each of them once.
        std::map<std::string, Waiting, std::less<>> waiting;
        /// The pupils with words waiting, by where the turn of the next one ends (then by when it came): a word is
        /// handed over once the words that others sent in the bytes before it are, so a short answer goes ahead of a
        /// long message of one who floods, and pupils who flood share the board alike.
        std::set<std::tuple<std::uint64_t, std::uint64_t, std::string>> turns;
        /// Where the turn of the word last handed over began, and how many words came.
        std::uint64_t handed = 0;
        std::uint64_t came = 0;
        std::size_t waitingBytes = 0;
        std::size_t waitingWords = 0;
    };
    /// The name of a pupil whose link went, held for her return.
    struct Seat {
        NameLook look;
        std::string key;
        Clock::time_point until;
        /// Her session and name as her board knows them, for telling it that she has left once the seat is given up.
        std::string session;
        std::string name;
        /// Where she came from, and whether her link went within a minute of her joining: a source holds as many of
        /// such seats as it may bring new names in a minute, so that devices that join and drop their links in a loop
        /// leave no crowd of names on the board.
        std::string address;
        bool stayed = true;
    };
    struct WaitingJoin {
        Outlet* outlet;
        /// As JSON text, since a request id may be any value.
        std::string requestId;
        std::string given;
    };
    /// A new name that a source brought to a group in the last minute, counted against it in its first seconds, or
    /// once it left.
    struct NewName {
        Clock::time_point at;
        std::string session;
        bool left = false;
    };
    struct Room {
        std::string master;
        std::set<std::string> pupils;
        std::vector<Seat> seats;
        /// When each source and each page joined in the last minute, and the new names of each source that count.
        std::map<std::string, std::deque<Clock::time_point>, std::less<>> joinsOfSource;
        std::map<std::string, std::deque<Clock::time_point>, std::less<>> joinsOfPage;
        std::map<std::string, std::deque<NewName>, std::less<>> newNamesOfSource;
        /// Joins under a new name that came past their source's bound, in the order they came: each link's one
        /// join at most, so that devices that join and leave again and again take one turn each of many, and a late
        /// pupil behind their address waits a turn or two.
        std::deque<WaitingJoin> newcomers;
        /// When the next of them may come in.
        Clock::time_point nextTurn;
        /// Where its board and its pupils came from: there its code is known already.
        std::set<std::string, std::less<>> sources;
    };

    /// `teacher` is the account that the HELLO signs in, 0 when it signs in none.
    void hello(Outlet& outlet, Link& link, const Json& message, std::int64_t teacher);
    void subscribe(Outlet& outlet, Link& link, const Json& message);
    void unsubscribe(Link& link, const Json& message);
    void publish(Outlet& outlet, Link& link, const Json& message);
    /// A pupil's long word to her teacher, written out without the lock so that it keeps nobody else waiting. False
    /// when the message is not one.
    bool publishApart(Outlet& outlet, const Json& message);
    void joinRoom(Outlet& outlet, Link& link, Session& pupil, const Json& requestId, const std::string& given);
    /// `newcomer` lets a join that waited for its turn past the bound of new names bring one.
    void judgeJoin(Outlet& outlet, Link& link, Session& pupil, const Json& requestId, const std::string& given,
                   bool newcomer = false);
    /// Judges the joins that wait past their sources' bound of new names, each group's in its turns.
    void admitNewcomersLocked();
    /// The new names of a source that count against it now, forgetting those that no longer do.
    static std::size_t newNamesCounted(std::deque<NewName>& names, Clock::time_point now);
    /// A pupil leaves her group: her name, if it is one of the minute's new names, counts for the rest of the minute.
    /// Whether it had stayed longer.
    bool countLeaving(Room& room, const Session& pupil, const std::string& id);
    void judgeWaitingJoins();
    void judgeWaitingJoins(std::deque<WaitingJoin>& queue, std::size_t turns);
    /// Judges the codes of links that guessed nothing themselves, each in its turn.
    void judgeFreshJoins();
    /// Without the pupil's session any more, or only its place in the room.
    void leaveRoom(const std::string& pupil, std::string_view event);
    /// The code must not be a session's own, since it clears the sessions' codes.
    void closeRoom(const std::string& code, std::string_view why);
    /// Queues an event of a pupil for her board, behind her earlier ones. Her own word names her link as the sender.
    void toMaster(Room& room, const std::string& pupil, Word word, Outlet* sender = nullptr);
    /// Hands the board's link its pupils' words in their turns while it takes them, or all of them.
    void handOut(Session& master, bool everything = false);
    /// Lets go of the words that wait for a board.
    static void dropWaiting(Session& master);
    /// A numbered event, for pupils; one for a board is numbered as it is handed out.
    Message event(const std::string& code, const std::string& sender, const Json& body);
    static Word word(const std::string& code, const std::string& sender, const Json& body);
    /// Lets go of what a board's link, heard from since, surely received.
    void forgetSeen(Session& master, std::int64_t seen);
    void forgetOldest(Session& master);
    void forgetAll(Session& master);
    /// Whether the link's own guesses, or those of its source, stop the judging of a code. A source's guesses do not
    /// stop a code that is known there already, so a school's late pupils get in whatever one of them tries.
    bool tooManyMisses(Link& link, const std::string& code);
    bool knownThere(const Link& link, const std::string& code) const;
    void countMiss(Link& link);
    std::string newSessionId() const;
    std::string newRoomCode() const;
    void sweepLocked();

    const Log _log;
    const Rules _rules;
    const std::function<Clock::time_point()> _clock;
    std::mutex _mutex;
    std::map<Outlet*, Link> _links;
    std::map<std::string, Session, std::less<>> _sessions;
    std::map<std::string, Room, std::less<>> _rooms;
    /// The groups where new names wait their turn, or did: each is looked at on a turn, not every group.
    std::set<std::string, std::less<>> _newcomersWait;
    /// The boards of each teacher's account.
    std::map<std::int64_t, std::size_t> _boardsOfTeacher;
    /// The sessions of the boards, and what is kept for all of them together.
    std::set<std::string, std::less<>> _boards;
    std::size_t _keptBytes = 0;
    std::map<std::string, std::vector<Clock::time_point>, std::less<>> _misses;
    std::deque<Clock::time_point> _schoolMisses;
    /// Codes of no group given by each source in its current minute: when that minute began, and how many.
    std::map<std::string, std::pair<Clock::time_point, std::size_t>, std::less<>> _joinsOfSource;
    /// Joins that wait their turn to be judged: of links that guessed wrong, and of links that did not but whose
    /// source did.
    std::deque<WaitingJoin> _waitingJoins;
    std::deque<WaitingJoin> _freshJoins;
    /// Up to when the turns of the fresh joins were taken: turns that nobody took count for a second at most.
    Clock::time_point _freshTurns;
    std::int64_t _publications = 0;

    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _sweeper;
};

} // namespace vistrel::services::taviro
