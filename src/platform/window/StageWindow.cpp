/*
 * Joins a native Qt window to a stage: window events become calls to the stage's input or events
 * dispatched on the stage, and what the renderer paints goes through a backing store to the
 * screen. Events pass through one entry, where four handlers try them in turn before QWindow does.
 * Painting has one path too, whether the system asks for it, an update was requested or a caller
 * wants it at once. The stage is given the window as its host and canvas, and both links are taken
 * back before the window goes.
 */
#include "platform/window/StageWindow.h"

#include "platform/input/PenDisplay.h"
#include "platform/input/StageInput.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/render/Renderer.h"
#include "platform/time/EventLoop.h"
#include "platform/window/KeyCodes.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtEvents>

#include <xcb/xcb.h>

namespace vistrel {

class StageWindow::Surface final : public QWindow, public StageHost, private Renderer::Canvas {
public:
    explicit Surface(const Options& options) : stage(make<Stage>(options.size, devicePixelRatio()))
    {
        // The format has to be set before the native window is created, since a later change does
        // not reach it. Without an alpha channel the transparent stage colour could not let the
        // desktop through.
        if (options.overlay) {
            QSurfaceFormat withAlpha;
            withAlpha.setAlphaBufferSize(8);
            setFormat(withAlpha);
            setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
            stage->setColor(Qt::transparent);
        }
        setMinimumSize(options.minimumSize);
        resize(options.size);
        stage->setHost(this);
        stage->setTitle(options.title);
        stage->renderer().setCanvas(this);
    }
    ~Surface() override
    {
        // The stage is shared and may live on in other hands, so it must not keep pointers to a
        // window that is gone.
        stage->renderer().setCanvas(nullptr);
        stage->setHost(nullptr);
    }

    // Only schedules: Qt answers with an UpdateRequest, which handleWindow turns into a call of
    // present. Several requests before that make one frame, while paintNow paints before it
    // returns.
    void requestPaint() override { requestUpdate(); }
    void paintNow() override { present({}); }
    void showTitle(const QString& title) override { setTitle(title); }
    QSize screenSize() const override { return screen()->size(); }

    void showFullScreen(bool on) override { setWindowStates(windowStates().setFlag(Qt::WindowFullScreen, on)); }

    void showCursor(Qt::CursorShape shape) override
    {
        if (cursor().shape() != shape)
            setCursor(shape);
    }

    void focusChanged() override
    {
        // Resetting drops a composition left unfinished in the old field. The update then makes
        // the input method ask again, and handleKeys answers for the new focus.
        QGuiApplication::inputMethod()->reset();
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    }

    const Ref<Stage> stage;

protected:
    bool event(QEvent* event) override
    {
        // Without a host the window is being built or taken down.
        if (!stage || stage->host() != this)
            return QWindow::event(event);
        const EventLoop::Turn turn;
        // Starts as true, so that an error which leaves the assignment undone does not send the
        // event on to QWindow as well.
        bool handled = true;
        guarded([&] {
            handled = handleWindow(*event) || handlePointer(*event) || handleKeys(*event) || handleDrop(*event);
        });
        return handled || QWindow::event(event);
    }

private:
    /// Paints what has changed into the window's buffer and shows it, with the exposed part.
    void present(QRegion exposed)
    {
        // The stage must know the present size and scale before the renderer paints, or the
        // picture would not match the buffer.
        stage->resize(size(), devicePixelRatio());
        // Only a window that the system has made has a buffer: making it here would fix its shape before it is shown.
        if (handle() && _store.size() != size()) {
            // A resized buffer does not have to keep its contents, so the whole window is shown
            // again and not just the changed patches.
            _store.resize(size());
            exposed = QRect({}, size());
        }
        const QRegion painted = stage->renderer().paint();
        // What lies under a resting pointer changes only with what is shown, and a dense page is dear to hit-test.
        // A change of hover that this brings is painted in the next frame.
        if (!painted.isEmpty())
            stage->input().refreshHover();
        // A hidden window has been painted by now but is not flushed; the Expose event that comes
        // when it appears shows all of it.
        if (!isExposed())
            return;
        // The renderer's patches are in device pixels, the backing store's regions in window
        // points. Rounding goes outwards so that no edge is left stale: at a ratio of 1.5 a patch
        // from 10 to 20 maps to 6.67 to 13.33 and becomes 6 to 14.
        const double ratio = devicePixelRatio();
        const QTransform toWindow = QTransform::fromScale(1 / ratio, 1 / ratio);
        for (const QRect& patch : painted)
            exposed += toWindow.mapRect(QRectF(patch)).toAlignedRect();
        if (exposed.isEmpty())
            return;
        if (!stage->renderer().paintsOnCanvas()) {
            // The renderer keeps a picture of its own where the buffer is not of its size and kind.
            _store.beginPaint(exposed);
            {
                QPainter painter(_store.paintDevice());
                // Source mode replaces the pixels, alpha included; blending would let the old
                // frame show through see-through parts. The clip is set before the scale because
                // it is in window points, while the image is in device pixels.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.setClipRegion(exposed);
                painter.scale(1 / ratio, 1 / ratio);
                painter.drawImage(0, 0, stage->renderer().image());
            }
            _store.endPaint();
        }
        _store.flush(exposed);
    }

    QImage pixels() override
    {
        // An empty image means that the buffer cannot be painted on directly. That is so before
        // the window exists and while the buffer still has an old size.
        if (!handle() || _store.size() != size())
            return {};
        // Where Qt scales the window, it hands out the buffer only once painting into it has begun.
        QPaintDevice* device = _store.paintDevice();
        // The cast below holds only for a buffer that is a QImage.
        if (!device || device->devType() != QInternal::Image)
            return {};
        auto& buffer = *static_cast<QImage*>(device);
        // A see-through window's buffer is cleared where painting begins, which in window points may reach past the
        // patches.
        if (format().hasAlpha() && devicePixelRatio() != 1)
            return {};
        // Wraps the buffer's memory without copying it, so painting on the result is painting in
        // the window. The wrapper has no scale of its own and counts in device pixels; it must not
        // be used after the buffer is resized.
        return {buffer.bits(), buffer.width(), buffer.height(), buffer.bytesPerLine(), buffer.format()};
    }

    void beginPaint(const QRegion& patches) override
    {
        // Takes device pixels to window points, rounded outwards as in present, so that the opened
        // region covers the patches entirely.
        const double ratio = devicePixelRatio();
        QRegion region;
        for (const QRect& patch : patches)
            region += QTransform::fromScale(1 / ratio, 1 / ratio).mapRect(QRectF(patch)).toAlignedRect();
        _store.beginPaint(region);
    }

    void endPaint() override { _store.endPaint(); }

    bool handleWindow(QEvent& event)
    {
        switch (event.type()) {
        case QEvent::UpdateRequest:
            present({});
            return true;
        case QEvent::Expose:
            present(QRect({}, size()));
            return true;
        case QEvent::Resize:
            // Only the stage learns the size here; the buffer follows in present.
            stage->resize(size(), devicePixelRatio());
            return true;
        case QEvent::WindowStateChange:
            // True when window and stage disagree. If the user leaves full screen through the
            // window manager, the flag is false and the stage is not Normal, so both sides of the
            // comparison are false and the stage is set to Normal. When they agree nothing is set.
            if (windowStates().testFlag(Qt::WindowFullScreen) == (stage->displayState() == DisplayState::Normal))
                stage->setDisplayState(stage->displayState() == DisplayState::Normal
                                           ? DisplayState::FullScreenInteractive
                                           : DisplayState::Normal);
            return false;
        case QEvent::FocusIn:
            stage->dispatchEvent(Event(Event::ACTIVATE));
            return true;
        case QEvent::FocusOut:
            stage->dispatchEvent(Event(Event::DEACTIVATE));
            return true;
        case QEvent::Close:
            // A CLOSING dispatch that returns false refuses the close: the event is ignored and
            // counts as handled, so QWindow never sees it. Otherwise CLOSE follows, and the false
            // returned below lets QWindow do the closing itself.
            event.setAccepted(stage->dispatchEvent(Event(Event::CLOSING)));
            if (event.isAccepted())
                stage->dispatchEvent(Event(Event::CLOSE));
            return !event.isAccepted();
        default:
            return false;
        }
    }

    static PointerSample sampleOf(const QSinglePointEvent& event)
    {
        PointerSample sample{.position = event.position(), .modifiers = event.modifiers()};
        // Mouse and wheel events keep the sample's default device and pressure; only a tablet
        // event carries its own.
        if (const auto* pen = dynamic_cast<const QTabletEvent*>(&event)) {
            const bool eraser = pen->pointerType() == QPointingDevice::PointerType::Eraser;
            sample.device = eraser ? PointerDevice::PenEraser : PointerDevice::Pen;
            sample.pressure = pen->pressure();
        }
        return sample;
    }

    /// Reports the pen's eraser end and side buttons. True if the event is no pointer input besides.
    bool handlePenControl(const QTabletEvent& event)
    {
        using enum TouchPenEvent::Control;
        const Ref<PenDisplay> display = PenDisplay::getInstance();
        display->penSeen();
        const bool press = event.type() == QEvent::TabletPress;
        // Press and release are both swallowed, though only the press is reported. Otherwise the
        // release of the right button would also make a right click in handlePointer. A move has
        // no button and goes past this.
        if (event.button() == Qt::RightButton || event.button() == Qt::MiddleButton) {
            if (press)
                display->press(event.button() == Qt::RightButton ? UpButton : DownButton);
            return true;
        }
        if (!press || event.pointerType() != QPointingDevice::PointerType::Eraser)
            return false;
        // The pointer is brought to the pen first, so that whatever the press sets off finds it in
        // the right place. If press returns true, the event goes on as an ordinary press.
        stage->input().mouseMove(sampleOf(event));
        return !display->press(Eraser);
    }

    bool handlePointer(QEvent& event)
    {
        if (const auto* pen = dynamic_cast<QTabletEvent*>(&event); pen && handlePenControl(*pen)) {
            event.accept();
            return true;
        }
        StageInput& input = stage->input();
        // Null for touch and leave events; the cases that use it are mouse, tablet and wheel
        // events, which all have a single point.
        const auto* single = event.isSinglePointEvent() ? static_cast<QSinglePointEvent*>(&event) : nullptr;
        switch (event.type()) {
        case QEvent::MouseMove:
        case QEvent::TabletMove:
            input.mouseMove(sampleOf(*single));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TabletPress:
            if (single->button() == Qt::LeftButton)
                input.mouseDown(sampleOf(*single));
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TabletRelease:
            if (single->button() == Qt::LeftButton)
                input.mouseUp(sampleOf(*single));
            else if (single->button() == Qt::RightButton)
                input.rightClick(sampleOf(*single));
            break;
        case QEvent::Wheel: {
            // A notch is 120 and three lines; touch pads send less at a time.
            constexpr int ANGLE_OF_A_LINE = 40;
            // The remainder is kept between events so that small steps add up: two of 25 give no
            // line and then one, with 10 left over. Division and remainder both round towards
            // zero, so scrolling back works alike, -50 giving -1 line and -10 left.
            _wheelAngle += static_cast<QWheelEvent&>(event).angleDelta().y();
            if (const int lines = _wheelAngle / ANGLE_OF_A_LINE) {
                _wheelAngle %= ANGLE_OF_A_LINE;
                input.wheel(sampleOf(*single), lines);
            }
            break;
        }
        case QEvent::Leave:
            input.mouseLeave();
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            handleTouch(static_cast<QTouchEvent&>(event));
            break;
        case QEvent::TouchCancel:
            input.cancelPointers();
            break;
        default:
            return false;
        }
        event.accept();
        return true;
    }

    void handleTouch(const QTouchEvent& event)
    {
        // A touch pad's points lie on the pad and not on the window; its scrolling arrives as
        // wheel events.
        if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
            return;
        // One event may carry several fingers, told apart by their ids. A finger that rests has
        // none of these states and is passed over.
        for (const QEventPoint& point : event.points()) {
            const PointerSample sample{point.position(), PointerDevice::Finger, 1, event.modifiers()};
            if (point.state() == QEventPoint::Pressed)
                stage->input().touchBegin(point.id(), sample);
            else if (point.state() == QEventPoint::Updated)
                stage->input().touchMove(point.id(), sample);
            else if (point.state() == QEventPoint::Released)
                stage->input().touchEnd(point.id(), sample);
        }
    }

    bool handleKeys(QEvent& event)
    {
        // Null unless the focused object takes text, which below also decides whether the input
        // method is on.
        const Ref<InteractiveObject> field = stage->focus() && stage->focus()->acceptsText() ? stage->focus() : nullptr;
        switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = static_cast<QKeyEvent&>(event);
            // A key without a code is still reported, with 0, because its text may matter.
            const int code = virtualKeyCode(key.key(), key.modifiers());
            if (event.type() == QEvent::KeyPress)
                stage->input().keyDown(code, key.text(), key.modifiers());
            else if (!key.isAutoRepeat())
                stage->input().keyUp(code, key.text(), key.modifiers());
            return true;
        }
        case QEvent::InputMethod: {
            const auto& composed = static_cast<QInputMethodEvent&>(event);
            if (field && !composed.commitString().isEmpty()) {
                // The composition is removed before the finished text goes in, or both would stand
                // in the field for a moment. The same event may already bring the next
                // composition, which is set afterwards.
                field->setComposition({});
                stage->input().textInput(composed.commitString());
            }
            if (field)
                field->setComposition(composed.preeditString());
            return true;
        }
        case QEvent::InputMethodQuery: {
            auto& query = static_cast<QInputMethodQueryEvent&>(event);
            query.setValue(Qt::ImEnabled, bool(field));
            // Tells the input method where the caret is, so that it can put its list of candidates
            // there.
            if (field)
                query.setValue(Qt::ImCursorRectangle, field->concatenatedMatrix().mapRect(field->caretRect()));
            return true;
        }
        default:
            return false;
        }
    }

    bool handleDrop(QEvent& event)
    {
        // This is reported to the stage but not claimed: the test below returns false for it, and
        // QWindow gets the event too.
        if (event.type() == QEvent::DragLeave)
            stage->dispatchEvent(FileDropEvent(FileDropEvent::DRAG_EXIT, {}, {}));
        if (event.type() != QEvent::DragEnter && event.type() != QEvent::DragMove && event.type() != QEvent::Drop)
            return false;
        auto& drop = static_cast<QDropEvent&>(event);
        QStringList paths;
        // Links to anything but local files are left out, so a drag of web addresses alone gives
        // an empty list.
        for (const QUrl& url : drop.mimeData()->urls()) {
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        }
        if (event.type() == QEvent::DragEnter) {
            FileDropEvent enter(FileDropEvent::DRAG_ENTER, paths, drop.position());
            if (!paths.isEmpty())
                stage->dispatchEvent(enter);
            // The answer of the listeners to the enter event holds for the moves and the drop that
            // follow, until another drag enters. Without local files they are not asked, and the
            // event's initial value counts.
            _takesDrop = enter.accepted;
        } else if (event.type() == QEvent::Drop && _takesDrop) {
            stage->dispatchEvent(FileDropEvent(FileDropEvent::DROP, paths, drop.position()));
        }
        // Offering a copy keeps the source from removing its files, as it might after a move.
        drop.setDropAction(Qt::CopyAction);
        drop.setAccepted(_takesDrop);
        return true;
    }

    QBackingStore _store{this};
    int _wheelAngle = 0;
    bool _takesDrop = false;
};

StageWindow::StageWindow(const Options& options)
{
    // Ink needs every point of a stroke, and the stage makes mouse events of pen and finger itself.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, false);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTabletEvents, false);
    _surface = std::make_unique<Surface>(options);
}

StageWindow::~StageWindow() = default;

Ref<Stage> StageWindow::stage() const
{
    return _surface->stage;
}

void StageWindow::show()
{
    _surface->setVisible(true);
}

void StageWindow::showMaximized()
{
    // The available geometry leaves out panels and docks, and gives the window that size even
    // before the maximized state takes effect.
    _surface->setGeometry(_surface->screen()->availableGeometry());
    _surface->showMaximized();
}

void StageWindow::hide()
{
    _surface->hide();
}

void StageWindow::minimize()
{
    _surface->setWindowStates(_surface->windowStates() | Qt::WindowMinimized);
}

void StageWindow::activate()
{
    // Clears just the minimized bit, so a maximized or full-screen window comes back as it was.
    // Raising and activating are requests that the window system may decline.
    _surface->setWindowStates(_surface->windowStates() & ~Qt::WindowMinimized);
    _surface->setVisible(true);
    _surface->raise();
    _surface->requestActivate();
}

bool StageWindow::isMinimized() const
{
    return _surface->windowStates().testFlag(Qt::WindowMinimized);
}

void StageWindow::close()
{
    _surface->close();
}

QWindow& StageWindow::native() const
{
    return *_surface;
}

bool StageWindow::desktopComposites()
{
    // A Wayland compositor puts all windows together itself, so there is nothing to ask.
    if (QGuiApplication::platformName() == "wayland")
        return true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !x11 || !x11->connection())
        return false;
    // On X11 a compositor owns the selection named after the screen.
    int display = 0, screen = 0;
    char* host = nullptr;
    // Reads the DISPLAY variable: ":0.1" gives screen 1. On failure the screen stays 0 and there
    // is no host to free; on success the host is allocated and belongs to the caller.
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        free(host);
    xcb_connection_t* connection = x11->connection();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // The atom is looked up without creating it, so XCB_NONE means that nobody has used the name
    // on this server. Both replies are waited for, may be null on an error, and are released with
    // free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, name.size(), name.data()), nullptr), free);
    if (!atom || atom->atom == XCB_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr), free);
    return owner && owner->owner != XCB_NONE;
}

} // namespace vistrel
