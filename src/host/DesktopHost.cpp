/*
 * Puts window contents on the screen behind one interface, as the main window itself, as a layer
 * on the main stage, or as a full-screen window of their own. The shared base passes the stage's
 * events to the content, and the two subclasses change how a window opens, closes and is placed.
 * The host picks the subclass from the model's type, keeps the window, and hands it to the content
 * before telling it that the window is ready. It also fetches the start-up configuration and
 * answers through the callbacks it is given.
 */
#include "host/DesktopHost.h"

#include "core/loaders/LoaderPool.h"
#include "platform/display/Sprite.h"
#include "platform/time/EventLoop.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace vistrel {

namespace {

/// Passes a stage's notices on to a window's content.
class WindowOnStage : public IDesktopWindow {
public:
    WindowOnStage(const Ref<Stage>& stage, const Ref<StageWindow>& window, const Ref<IDesktopWindowContent>& content)
        : _stage(stage), _window(window)
    {
        stage->addEventListener(Event::ACTIVATE, {content, &IDesktopWindowContent::windowActivated});
        stage->addEventListener(Event::DEACTIVATE, {content, &IDesktopWindowContent::windowDeactivated});
        stage->addEventListener(Event::CLOSE, {content, &IDesktopWindowContent::windowClosed});
        // The listener is bound to the content, which may outlive this window; the weak reference
        // then keeps it from reaching into a destroyed object.
        stage->addEventListener(Event::RESIZE, {content, [self = Weak<WindowOnStage>(this), content = content.get()] {
                                                    if (self)
                                                        content->endResize(self->windowBounds());
                                                }});
    }

    void open(bool) override { orderInFrontOfVistrel(); }
    void close(bool) override
    {
        if (_window)
            _window->hide();
    }
    void orderInFrontOfVistrel() override
    {
        if (_window)
            _window->activate();
    }
    QRect windowBounds() const override
    {
        // The place comes from the native window and the size from the stage. Without a window the
        // place is (0, 0).
        return {_window ? _window->native().position() : QPoint(), QSize(_stage->stageWidth(), _stage->stageHeight())};
    }
    void setWindowBounds(const QRect& bounds) override
    {
        if (_window)
            _window->native().setGeometry(bounds);
    }

protected:
    Ref<Stage> _stage;
    Ref<StageWindow> _window;
};

/// A see-through window of its own over the whole screen. Where the desktop has no compositor to show what lies under
/// it, it notes what it covers.
class OverlayWindow final : public WindowOnStage {
public:
    // The base gets the overlay's own window, so `_window` is set even where there is no main one,
    // and the methods below check `_main` alone.
    OverlayWindow(const Ref<StageWindow>& own, const Ref<StageWindow>& main, const Ref<IDesktopWindowContent>& content)
        : WindowOnStage(own->stage(), own, content), _main(main), _content(content)
    {
        _stage->addChild(content->content());
    }

    void open(bool exclusive) override
    {
        constexpr Duration TIME_TO_MINIMIZE = 400ms;
        if (!exclusive || !_main)
            return cover();
        // The screen is set first, because `cover` takes its geometry and its picture from it. The
        // wait of 400 ms lets the main window leave the screen before that picture is taken.
        _window->native().setScreen(_main->native().screen());
        _main->minimize();
        EventLoop::delayedCall(TIME_TO_MINIMIZE, {this, &OverlayWindow::cover});
    }

    void close(bool exclusive) override
    {
        // Drops a cover or a grab that is still waiting. Otherwise closing within the 400 ms of an
        // exclusive opening would be followed by the window showing itself again.
        EventLoop::cancelAll(this);
        _window->hide();
        _behind = {};
        if (exclusive && _main)
            _main->activate();
    }

    QImage screenBehind() const override { return _behind; }

    void grabScreen(const Callback<void(const QImage&)>& onGrabbed) override
    {
        // The picture from `cover` is handed over within this call, and the window stays where it
        // is. On the other path the answer comes after the call has returned.
        if (!_behind.isNull())
            return onGrabbed(_behind);
        // The compositor needs a moment to take the window off the screen.
        constexpr Duration TIME_TO_HIDE = 250ms;
        _window->hide();
        EventLoop::delayedCall(
            TIME_TO_HIDE, {this, [this, onGrabbed] { onGrabbed(_window->native().screen()->grabWindow().toImage()); }});
    }

private:
    void cover()
    {
        QScreen* screen = _window->native().screen();
        // Grabbed before the window is activated, or it could be in its own picture. With a
        // compositor the picture stays null, which sends `grabScreen` the way of hiding the window
        // first.
        _behind = StageWindow::desktopComposites() ? QImage() : screen->grabWindow().toImage();
        setWindowBounds(screen->geometry());
        _window->activate();
        _content->windowActivated();
    }

    Ref<StageWindow> _main;
    // Weak, because `createWindow` hands this window to the content; counted references in both
    // directions could keep the two alive for good.
    Weak<IDesktopWindowContent> _content;
    QImage _behind;
};

/// A window that is a layer over everything in the main one.
class LayerWindow final : public WindowOnStage {
public:
    LayerWindow(const Ref<Stage>& stage, const Ref<StageWindow>& main, const Ref<IDesktopWindowContent>& content)
        : WindowOnStage(stage, main, content)
    {
        _layer->setMouseEnabled(false);
        _layer->addChild(content->content());
    }

    // `_window` is the main window here, so the base's way of closing would hide the whole
    // program.
    void close(bool) override { _layer->removeFromParent(); }
    // The base's `open` ends up here too, so opening is what first puts the layer on the stage.
    void orderInFrontOfVistrel() override { _stage->addChild(_layer); }
    void setWindowBounds(const QRect& bounds) override
    {
        // Bounds come in screen coordinates and the layer lies in the stage: with the main window
        // at (100, 50), bounds at (300, 250) put it at (200, 200). Their size is not used.
        _layer->setPosition(bounds.topLeft() - windowBounds().topLeft());
    }

private:
    Ref<Sprite> _layer = make<Sprite>();
};

} // namespace

DesktopHost::DesktopHost(const Ref<Stage>& stage, const Ref<StageWindow>& window, QString configPrefix)
    : _stage(stage), _window(window), _configPrefix(std::move(configPrefix))
{}

void DesktopHost::loadConfig(const Callback<void(const QJsonObject&)>& onLoaded, const Callback<void()>& onError)
{
    const auto take = [onLoaded, onError](const QJsonValue& reply) {
        // A reply that is no object, or has no object under "result", counts as an error. On
        // success the whole reply is passed on, not just its "result".
        reply["result"].isObject() ? onLoaded(reply.toObject()) : onError();
    };
    LoaderPool::getInstance()->uploadData({.url = _configPrefix + "8.1", .maxBytes = HttpRequest::CONFIGURATION_BYTES},
                                          LoaderPool::JSON, {this, take}, onError);
}

void DesktopHost::createWindow(const DesktopWindowModel& model)
{
    if (model.type == DesktopWindowModel::Type::Utility)
        _extraWindows.emplace_back(make<LayerWindow>(_stage, _window, model.content));
    else
        _extraWindows.emplace_back(make<OverlayWindow>(make<StageWindow>({.title = _stage->title(), .overlay = true}),
                                                       _window, model.content));
    // The content gets its window before it hears that the window is initialized, so it can use it
    // in that call.
    model.content->setDesktopWindow(_extraWindows.back());
    model.content->windowInitialized();
}

Ref<IDesktopWindow> DesktopHost::getVistrelWindow(const Ref<IDesktopWindowContent>& content)
{
    // The host keeps no reference to this one, so it lives as long as the caller holds it.
    return make<WindowOnStage>(_stage, _window, content);
}

void DesktopHost::closeApplication()
{
    EventLoop::quit();
}

QString DesktopHost::version() const
{
    return QCoreApplication::applicationVersion();
}

} // namespace vistrel
