#include "platform/time/EventLoop.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/object/UncaughtErrors.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <limits>

namespace vistrel {

namespace {

/// Calls in the order of when they are due, by clock time or by frame, and then of asking.
using Schedule = std::map<std::pair<std::int64_t, EventLoop::CallId>, Callback<void()>>;

Schedule timedCalls;
Schedule frameCalls;
std::map<EventLoop::CallId, Callback<void()>> backgroundJobs;
/// Held weakly, as listeners are.
std::vector<Callback<void()>> shutDownCalls;
EventLoop::CallId lastId = 0;
int openTurns = 0;
int outstandingWork = 0;
QTimer* alarm = nullptr;

double frameRate = 30;
double lastFrameTime = 0;
std::int64_t frameCount = 0;
std::vector<Callback<void()>> tickers;
std::vector<Weak<EventDispatcher>> frameListeners;

constexpr std::int64_t NOTHING_DUE = std::numeric_limits<std::int64_t>::max();

void setAlarm()
{
    if (!alarm)
        return;
    if (const std::int64_t due = EventLoop::nextDue(); due == NOTHING_DUE)
        alarm->stop();
    else
        alarm->start(int(std::clamp<std::int64_t>(due - Clock::millis(), 0, 1000)));
}

/// Sets the alarm anew for what was just asked outside any turn; a turn sets it when it ends.
void wake()
{
    if (openTurns == 0)
        setAlarm();
}

/// A listener asks for frames unless it is a display object that cannot be seen: off the stage, or hidden there.
bool asksForFrames(EventDispatcher& listener)
{
    if (!listener.hasEventListener(Event::ENTER_FRAME))
        return false;
    const auto* object = dynamic_cast<const DisplayObject*>(&listener);
    if (!object)
        return true;
    if (!object->stage())
        return false;
    for (Ref<const DisplayObject> each = object; each; each = each->parent()) {
        if (!each->visible())
            return false;
    }
    return true;
}

/// The real clock runs frames only while something asks for them, so that a page at rest sleeps; it wakes at the end
/// of the turn that asks. A test's stepped clock runs them always, so that a frame there means the same whatever is
/// on the stage.
bool framesWanted()
{
    return Clock::isManual() || !frameCalls.empty() ||
           std::ranges::any_of(tickers, [](const auto& ticker) { return bool(ticker); }) ||
           std::ranges::any_of(frameListeners, [](const auto& each) { return each && asksForFrames(*each); });
}

/// Runs the calls that are due, but none that they add themselves.
bool runScheduled(Schedule& schedule, std::int64_t now)
{
    const EventLoop::CallId newest = lastId;
    bool ranAny = false;
    while (!schedule.empty()) {
        const auto [due, id] = schedule.begin()->first;
        if (due > now || id > newest)
            break;
        const Callback<void()> call = std::move(schedule.extract(schedule.begin()).mapped());
        guarded(call);
        ranAny = true;
    }
    return ranAny;
}

template <class Predicate>
void cancelWhere(Predicate matches)
{
    std::erase_if(timedCalls, matches);
    std::erase_if(frameCalls, matches);
}

} // namespace

void EventLoop::post(const Callback<void()>& call)
{
    delayedCall(0ms, call);
}

EventLoop::CallId EventLoop::delayedCall(Duration delay, const Callback<void()>& call)
{
    const double wait = delay.count() > 0 ? std::min(delay.count(), 1e15) : 0;
    timedCalls[{Clock::millis() + std::llround(wait), ++lastId}] = call.held();
    wake();
    return lastId;
}

EventLoop::CallId EventLoop::delayedFrames(int frames, const Callback<void()>& call)
{
    frameCalls[{frameCount + std::max(frames, 1), ++lastId}] = call.held();
    wake();
    return lastId;
}

void EventLoop::cancel(CallId id)
{
    cancelWhere([&](const auto& entry) { return entry.first.second == id; });
}

void EventLoop::cancel(const Callback<void()>& call)
{
    cancelWhere([&](const auto& entry) { return entry.second == call; });
}

void EventLoop::cancelAll(const Object* owner)
{
    cancelWhere([&](const auto& entry) { return entry.second.owner() == owner; });
}

void EventLoop::runInBackground(std::function<void()> work, const Callback<void()>& done, Urgency urgency)
{
    // Not the global pool: Qt's image scaling waits on that one, and would wait for ever from inside it.
    static auto* pool = new QThreadPool(QCoreApplication::instance());
    const CallId id = ++lastId;
    backgroundJobs[id] = done.held();
    pool->start([work = std::move(work), id, urgency] {
        if (urgency == Urgency::Idle)
            QThread::currentThread()->setPriority(QThread::IdlePriority);
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        if (urgency == Urgency::Idle)
            QThread::currentThread()->setPriority(QThread::NormalPriority);
        QMetaObject::invokeMethod(
            pool,
            [id, failure] {
                const Turn turn;
                if (failure)
                    guarded([&] { std::rethrow_exception(failure); });
                if (auto job = backgroundJobs.extract(id))
                    guarded(job.mapped());
            },
            Qt::QueuedConnection);
    });
}

EventLoop::Turn::Turn()
{
    ++openTurns;
}

EventLoop::Turn::~Turn()
{
    // Under the manual clock a test's own statements are a turn too, so the driver frees objects.
    if (openTurns == 1 && !Clock::isManual())
        Object::collect();
    --openTurns;
    setAlarm();
}

EventLoop::Work::Work()
{
    ++outstandingWork;
}

EventLoop::Work::~Work()
{
    --outstandingWork;
}

int EventLoop::pendingWork()
{
    return outstandingWork + int(backgroundJobs.size());
}

bool EventLoop::runDue()
{
    const Turn turn;
    const bool ranCalls = runScheduled(timedCalls, Clock::millis());
    const bool frameDue = framesWanted() && Frames::nextDue() <= Clock::millis();
    if (frameDue)
        Frames::run();
    return ranCalls || frameDue;
}

std::int64_t EventLoop::nextDue()
{
    const std::int64_t frame = framesWanted() ? Frames::nextDue() : NOTHING_DUE;
    return timedCalls.empty() ? frame : std::min(frame, timedCalls.begin()->first.first);
}

int EventLoop::exec()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [] { runDue(); });
    alarm = &timer;
    setAlarm();
    const int status = QCoreApplication::exec();
    alarm = nullptr;
    return status;
}

void EventLoop::quit()
{
    QCoreApplication::exit(0);
}

void EventLoop::atShutDown(const Callback<void()>& letGo)
{
    std::erase_if(shutDownCalls, [](const auto& call) { return !call; });
    if (std::ranges::find(shutDownCalls, letGo) == shutDownCalls.end())
        shutDownCalls.push_back(letGo);
}

void EventLoop::shutDown()
{
    for (auto* pool : QCoreApplication::instance()->findChildren<QThreadPool*>())
        pool->waitForDone();
    backgroundJobs.clear();
    for (const auto& letGo : std::exchange(shutDownCalls, {}))
        guarded(letGo);
    timedCalls.clear();
    frameCalls.clear();
    tickers.clear();
    Object::collect();
}

double Frames::rate()
{
    return frameRate;
}

void Frames::setRate(double framesPerSecond)
{
    if (framesPerSecond > 0)
        frameRate = std::clamp(framesPerSecond, 0.01, 1000.0);
}

std::int64_t Frames::count()
{
    return frameCount;
}

void Frames::addTicker(const Callback<void()>& ticker)
{
    if (std::ranges::find(tickers, ticker) == tickers.end())
        tickers.push_back(ticker);
    wake();
}

void Frames::removeTicker(const Callback<void()>& ticker)
{
    std::erase(tickers, ticker);
}

void Frames::subscribe(EventDispatcher& dispatcher)
{
    const Weak<EventDispatcher> listener = &dispatcher;
    if (std::ranges::find(frameListeners, listener) == frameListeners.end())
        frameListeners.push_back(listener);
    wake();
}

std::int64_t Frames::nextDue()
{
    return std::llround(lastFrameTime + 1000 / frameRate);
}

void Frames::run()
{
    // Frames keep to their beat, but missed ones are not made up.
    const double interval = 1000 / frameRate;
    const auto now = double(Clock::millis());
    lastFrameTime = now - lastFrameTime < 2 * interval ? lastFrameTime + interval : now;
    runScheduled(frameCalls, ++frameCount);

    std::erase_if(tickers, [](const auto& ticker) { return !ticker; });
    for (const auto& ticker : std::vector(tickers))
        guarded(ticker);

    std::erase_if(frameListeners,
                  [](const auto& each) { return !each || !each->hasEventListener(Event::ENTER_FRAME); });
    for (const auto& listener : std::vector(frameListeners)) {
        if (!listener)
            continue;
        Event event(Event::ENTER_FRAME);
        event.target = listener;
        listener->deliver(event, Event::Phase::AtTarget);
    }
}

} // namespace vistrel
