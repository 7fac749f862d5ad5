#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);

class QWindow;

namespace vistrel {

/// Runs a real stage offscreen, on a clock that only the caller moves. Input takes the same path as the window's.
class StageDriver {
public:
    explicit StageDriver(QSize size = {1366, 768}, double pixelRatio = 1);
    ~StageDriver();

    /// Puts the object on the stage and gives it back.
    template <class T>
    Ref<T> show(const Ref<T>& object, QPointF position = {})
    {
        object->setPosition(position);
        return stage->addChild(object);
    }
    void resize(QSize size, double pixelRatio = 1);

    /// Lets time pass: frames, timers, tweens and delayed calls run as they fall due.
    void advance(Duration time);
    void advanceFrames(int frames = 1);
    /// Runs posted calls and frees unowned objects, without time passing.
    void settle();
    /// Lets time pass frame by frame, and real replies come in, until the condition holds; false if it never does.
    /// The clock waits for requests and background work, and runs no faster than real time while a connection is
    /// open, so a slow machine changes nothing.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition, Duration limit = 30s);
    /// Lets the time pass frame by frame, and real replies come in for a second and a half, while requests are under
    /// way that never end. waitFor would first wait for those, so this is how a test shows that something does not
    /// happen meanwhile.
    void passWhilePending(Duration time);
    /// Lets real news come in, the clock standing still, until the condition holds; false if it does not within the
    /// limit. For work on threads that the clock does not wait for, such as a system dialog reading a folder.
    [[nodiscard]] bool waitInRealTime(const std::function<bool()>& condition, Duration limit = 60s);
    /// Shows a window of the program's own and waits until it has the keys, as a window that opens a system dialog
    /// has them; false if it never gets them.
    [[nodiscard]] bool showWithTheKeys(QWindow& window);

    void moveTo(QPointF point);
    void press(QPointF point);
    void release(QPointF point);
    void click(QPointF point);
    /// Clicks the middle of the object.
    void click(const Ref<DisplayObject>& object);
    void doubleClick(QPointF point);
    /// Presses, moves in steps of one frame each, and releases.
    void drag(QPointF from, QPointF to, int steps = 8);
    void wheel(QPointF point, int lines);
    /// `finger` is any number that tells the fingers apart.
    void touchBegin(int finger, QPointF point);
    void touchMove(int finger, QPointF point);
    void touchEnd(int finger, QPointF point);
    /// Presses and releases a key of Keyboard, or a letter such as 'Z'.
    void key(int keyCode, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);
    /// The modifier keys held during pointer input.
    void holdKeys(Qt::KeyboardModifiers modifiers);

    /// The objects that can be seen on the stage, from back to front.
    std::vector<Ref<DisplayObject>> shownObjects() const;
    template <class T>
    std::vector<Ref<T>> findAll() const
    {
        std::vector<Ref<T>> found;
        for (const auto& object : shownObjects()) {
            if (auto typed = object.template as<T>())
                found.push_back(typed);
        }
        return found;
    }
    /// The topmost shown object of that class, name or text; empty if there is none.
    template <class T>
    Ref<T> find() const
    {
        const auto found = findAll<T>();
        return found.empty() ? Ref<T>() : found.back();
    }
    Ref<DisplayObject> findByName(const QString& name) const;
    Ref<DisplayObject> findByText(const QString& text) const;
    QStringList shownTexts() const;
    QPointF centerOf(const Ref<DisplayObject>& object) const;

    /// The stage as the user sees it once all motion has stopped.
    QImage screenshot();
    Rgb pixel(QPointF point);
    /// Writes screenshots/<name>.png in the build folder and gives its path.
    QString saveScreenshot(const QString& name);

    Ref<Stage> stage;

private:
    struct Host;
    std::unique_ptr<Host> _host;
};

/// The uncaught errors reported so far. A test fails on any that it has not taken.
QStringList takeUncaughtErrors();

/// The fixture of most tests. Every test runs in a process of its own, with an empty home folder, the clock at
/// 10:08:30 on 16 March 2020 and seeded chance, so singletons and static stores start fresh.
class StageTest : public testing::Test, public StageDriver {};

} // namespace vistrel
