/*
 * Turns a test's calls into pointer, touch and key input for a stage, and moves the manual clock.
 * Single input steps such as press() end in settle(), so posted calls have run when they return,
 * yet no time has passed. Time moves through advance(), from one due time to the next, and the
 * waiting methods add Qt's real events to that. Searches start from collectShown(), whose
 * back-to-front order makes the last match the topmost.
 */
#include "support/StageTest.h"

#include "platform/input/StageInput.h"
#include "platform/net/TcpClient.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/render/Damage.h"
#include "platform/render/Renderer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

// GoogleTest finds these printers by argument-dependent lookup, so they stand in the global
// namespace, where Qt's types are.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " by " << rect.height() << ')';
}

namespace vistrel {

namespace {

/// How long real work may keep the clock still before time goes on regardless, as it must for a time-out.
constexpr auto PATIENCE = 120s;

// Lists an object before its children, which gives the order from back to front. A lifted child is
// skipped below its parent and comes up where liftedShown() lists it, after the ordinary children
// there.
void collectShown(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& shown)
{
    // Drops the whole subtree, since nothing inside a hidden or fully transparent container is
    // seen either.
    if (!object->visible() || object->alpha() <= 0)
        return;
    shown.push_back(object);
    if (const auto container = object.as<DisplayObjectContainer>()) {
        for (const auto& child : container->children()) {
            if (!child->liftedInto())
                collectShown(child, shown);
        }
        for (DisplayObject* lifted : container->liftedShown())
            collectShown(Ref<DisplayObject>(lifted), shown);
    }
}

/// Blocks until the system has something to deliver, or a few milliseconds have passed.
void awaitSystemEvents()
{
    QTimer wakeUp;
    wakeUp.start(5ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

/// Stands in for the window. It paints only when asked, which keeps tests quick.
struct StageDriver::Host final : StageHost {
    void requestPaint() override {}
    void paintNow() override { stage->renderer().paint(); }
    void showFullScreen(bool) override {}
    void showCursor(Qt::CursorShape) override {}
    void focusChanged() override {}
    void showTitle(const QString&) override {}
    QSize screenSize() const override { return {stage->stageWidth(), stage->stageHeight()}; }

    PointerSample sample(QPointF point, PointerDevice device = PointerDevice::Mouse) const
    {
        return {.position = point, .device = device, .modifiers = modifiers};
    }

    Weak<Stage> stage;
    Qt::KeyboardModifiers modifiers;
};

StageDriver::StageDriver(QSize size, double pixelRatio)
    : stage(make<Stage>(size, pixelRatio)), _host(std::make_unique<Host>())
{
    // Goes before setHost(), because paintNow() and screenSize() reach the stage through this
    // pointer.
    _host->stage = stage;
    stage->setHost(_host.get());
}

StageDriver::~StageDriver()
{
    // The host dies with the driver, while a test may still hold a reference to the stage, which
    // must not keep the bare pointer.
    stage->setHost(nullptr);
}

void StageDriver::resize(QSize size, double pixelRatio)
{
    stage->resize(size, pixelRatio);
    settle();
}

void StageDriver::settle()
{
    // Bounded, because a call that posts itself again would never let go.
    for (int turn = 0; turn < 1000 && EventLoop::runDue(); ++turn) {
    }
    // Comes after the calls, so that objects which they let go of are freed in the same settle().
    Object::collect();
}

// Jumps from one due time to the next and runs what is due after each jump. With 40 ms to go, a
// call due in 16 ms gives a jump of 16, one due in 50 ms a jump of 40, and an overdue one a jump
// of 1, so the loop neither stalls nor passes the end.
void StageDriver::advance(Duration time)
{
    const std::int64_t end = Clock::millis() + std::llround(time.count());
    settle();
    while (Clock::millis() < end) {
        const std::int64_t frame = Frames::count();
        Clock::advance(std::clamp<std::int64_t>(EventLoop::nextDue() - Clock::millis(), 1, end - Clock::millis()));
        settle();
        if (Frames::count() != frame && !stage->damage().isEmpty())
            stage->input().refreshHover();
    }
}

void StageDriver::advanceFrames(int frames)
{
    // The next due call may be a timer rather than a frame, so one frame can take several steps.
    for (const std::int64_t last = Frames::count() + frames; Frames::count() < last;)
        advance(Duration(std::max<std::int64_t>(EventLoop::nextDue() - Clock::millis(), 1)));
}

// Each turn takes in real events and tests the condition before time passes, so one that already
// holds returns at once, even with a limit of zero.
bool StageDriver::waitFor(const std::function<bool()>& condition, Duration limit)
{
    const std::int64_t start = Clock::millis();
    const std::int64_t end = start + std::llround(limit.count());
    QDeadlineTimer patience(PATIENCE);
    QElapsedTimer real;
    real.start();
    for (;;) {
        QCoreApplication::processEvents();
        // Outside an event loop processEvents() leaves deferred deletions alone, so deleteLater()
        // would have no effect during the wait without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        if (condition())
            return true;
        // Starting afresh while nothing is pending makes the allowance cover one unbroken stretch
        // of pending work, not the whole wait.
        if (EventLoop::pendingWork() == 0)
            patience.setRemainingTime(PATIENCE);
        // A peer at the other end of an open connection answers in real time, so the clock does not run ahead of it:
        // otherwise the program's timers, and the limit, would pass before any answer could come.
        const bool ahead = TcpClient::openConnections() > 0 && Clock::millis() - start > real.elapsed();
        // With a connection open, 500 ms gone on the clock and 200 ms in reality, the clock stands
        // still until real time catches up. Pending work is waited for even past the limit, until
        // patience runs out.
        if ((EventLoop::pendingWork() > 0 && !patience.hasExpired()) || (ahead && Clock::millis() < end))
            awaitSystemEvents();
        else if (Clock::millis() < end)
            advanceFrames();
        else
            return false;
    }
}

bool StageDriver::showWithTheKeys(QWindow& window)
{
    window.resize(200, 100);
    window.show();
    window.requestActivate();
    return waitFor([&] { return QGuiApplication::focusWindow() == &window; });
}

// Both ends must be reached: the clock stops at its own, while real events still come in until the
// real deadline.
void StageDriver::passWhilePending(Duration time)
{
    const std::int64_t end = Clock::millis() + std::llround(time.count());
    for (QDeadlineTimer real(1500); !real.hasExpired() || Clock::millis() < end;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        if (Clock::millis() < end)
            advanceFrames();
    }
}

bool StageDriver::waitInRealTime(const std::function<bool()>& condition, Duration limit)
{
    for (QDeadlineTimer real(std::llround(limit.count()));;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        if (condition())
            return true;
        if (real.hasExpired())
            return false;
    }
}

void StageDriver::moveTo(QPointF point)
{
    stage->input().mouseMove(_host->sample(point));
    settle();
}

void StageDriver::press(QPointF point)
{
    // A move goes first when the pointer is elsewhere, so that its handlers have run before the
    // button goes down.
    if (point != stage->mousePosition())
        moveTo(point);
    stage->input().mouseDown(_host->sample(point));
    settle();
}

void StageDriver::release(QPointF point)
{
    if (point != stage->mousePosition())
        moveTo(point);
    stage->input().mouseUp(_host->sample(point));
    settle();
}

void StageDriver::click(QPointF point)
{
    press(point);
    release(point);
}

void StageDriver::click(const Ref<DisplayObject>& object)
{
    click(centerOf(object));
}

// No time passes on the clock between the two clicks, so they cannot fall too far apart to count
// as a pair.
void StageDriver::doubleClick(QPointF point)
{
    click(point);
    click(point);
}

void StageDriver::drag(QPointF from, QPointF to, int steps)
{
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 80 in 8 steps this visits 10, 20 and so on up to 80 itself, so release() finds
        // the pointer in place and sends no further move.
        moveTo(from + (to - from) * step / steps);
        advanceFrames();
    }
    release(to);
}

void StageDriver::wheel(QPointF point, int lines)
{
    stage->input().wheel(_host->sample(point), lines);
    settle();
}

void StageDriver::touchBegin(int finger, QPointF point)
{
    stage->input().touchBegin(finger, _host->sample(point, PointerDevice::Finger));
    settle();
}

void StageDriver::touchMove(int finger, QPointF point)
{
    stage->input().touchMove(finger, _host->sample(point, PointerDevice::Finger));
    settle();
}

void StageDriver::touchEnd(int finger, QPointF point)
{
    stage->input().touchEnd(finger, _host->sample(point, PointerDevice::Finger));
    settle();
}

void StageDriver::key(int keyCode, Qt::KeyboardModifiers modifiers)
{
    const bool hasCharacter = keyCode == Keyboard::ENTER || keyCode == Keyboard::BACKSPACE ||
                              keyCode == Keyboard::SPACE || (keyCode >= '0' && keyCode <= 'Z');
    const QChar character = modifiers.testFlag(Qt::ShiftModifier) ? QChar(keyCode) : QChar(keyCode).toLower();
    const QString text = hasCharacter ? QString(character) : QString();
    stage->input().keyDown(keyCode, text, modifiers);
    stage->input().keyUp(keyCode, text, modifiers);
    settle();
}

void StageDriver::type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        const bool isKey = character < 128 && (QChar::isLetterOrNumber(character) || character == ' ');
        // 'a' goes as key 65 with the text "a", while '!' has key code 0 and is known by its text
        // alone.
        const int keyCode = character == '\n'   ? Keyboard::ENTER
                            : character == '\t' ? Keyboard::TAB
                            : isKey             ? int(QChar::toUpper(character))
                                                : 0;
        const QString typed = character == '\n' ? "\r" : QString::fromUcs4(&character, 1);
        stage->input().keyDown(keyCode, typed, {});
        stage->input().keyUp(keyCode, typed, {});
        settle();
    }
}

void StageDriver::holdKeys(Qt::KeyboardModifiers modifiers)
{
    _host->modifiers = modifiers;
}

std::vector<Ref<DisplayObject>> StageDriver::shownObjects() const
{
    std::vector<Ref<DisplayObject>> shown;
    collectShown(stage, shown);
    return shown;
}

Ref<DisplayObject> StageDriver::findByName(const QString& name) const
{
    auto shown = shownObjects();
    std::erase_if(shown, [&](const auto& object) { return object->name() != name; });
    return shown.empty() ? nullptr : shown.back();
}

QPointF StageDriver::centerOf(const Ref<DisplayObject>& object) const
{
    return object->getBounds(stage).center();
}

QImage StageDriver::screenshot()
{
    stage->renderer().paint();
    stage->renderer().sharpen();
    stage->renderer().paint();
    return stage->renderer().image();
}

// The point is in stage units: at a pixel ratio of 2, (10.5, 4) reads image pixel (21, 8). The
// mask drops alpha. Each call makes a whole new screenshot.
Rgb StageDriver::pixel(QPointF point)
{
    return screenshot().pixel(int(point.x() * stage->pixelRatio()), int(point.y() * stage->pixelRatio())) & 0xFFFFFF;
}

QString StageDriver::saveScreenshot(const QString& name)
{
    const QDir build(QCoreApplication::applicationDirPath() + "/..");
    build.mkpath("screenshots");
    const QString path = QDir::cleanPath(build.filePath("screenshots/" + name + ".png"));
    // A failed write fails the test but lets it go on, and the path is returned all the same. PNG
    // is lossless, so the 80 affects compression, not the picture.
    EXPECT_TRUE(screenshot().save(path, nullptr, 80));
    return path;
}

} // namespace vistrel
