#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace vistrel {

class Damage;
class Renderer;
class StageInput;

enum class DisplayState { Normal, FullScreen, FullScreenInteractive };

/// What a stage needs of the window that shows it.
class StageHost {
public:
    virtual ~StageHost() = default;
    /// Shows what has changed: soon, or before returning.
    virtual void requestPaint() = 0;
    virtual void paintNow() = 0;
    virtual void showFullScreen(bool on) = 0;
    virtual void showCursor(Qt::CursorShape shape) = 0;
    virtual void focusChanged() = 0;
    virtual void showTitle(const QString& title) = 0;
    virtual QSize screenSize() const = 0;
};

/// The root of a display tree: the inside of one window, in device-independent pixels. It dispatches RESIZE,
/// FULL_SCREEN, MOUSE_LEAVE, ACTIVATE, DEACTIVATE, CLOSING and FileDropEvents, and is the target of the pointer
/// wherever nothing else is.
class Stage final : public DisplayObjectContainer {
public:
    explicit Stage(QSize size, double pixelRatio = 1);
    ~Stage() override;

    /// The stage of the main window: the first one made.
    static Ref<Stage> main();

    int stageWidth() const { return _size.width(); }
    int stageHeight() const { return _size.height(); }
    /// The size of the screen that the window is on.
    QSize screenSize() const;
    /// Screen pixels per unit.
    double pixelRatio() const { return _pixelRatio; }
    QColor color() const { return _color; }
    void setColor(const QColor& color);
    const QString& title() const { return _title; }
    void setTitle(const QString& title);

    double frameRate() const;
    void setFrameRate(double framesPerSecond);
    DisplayState displayState() const { return _displayState; }
    void setDisplayState(DisplayState state);

    Ref<InteractiveObject> focus() const;
    void setFocus(const Ref<InteractiveObject>& object);
    /// Forces the pointer's shape (Qt::BlankCursor hides it); none leaves it to the objects under it.
    void setCursor(std::optional<Qt::CursorShape> shape);

    /// Puts what has changed on the screen at once.
    void paintNow();

    // For the window, or the test driver in its place.
    void setHost(StageHost* host) { _host = host; }
    StageHost* host() const { return _host; }
    void resize(QSize size, double pixelRatio);
    StageInput& input() const { return *_input; }
    Renderer& renderer() const { return *_renderer; }
    Damage& damage() const { return *_damage; }

private:
    std::optional<PerspectiveProjection> defaultProjection() const override;

    QSize _size;
    double _pixelRatio;
    QColor _color = Qt::white;
    QString _title;
    DisplayState _displayState = DisplayState::Normal;
    StageHost* _host = nullptr;
    std::unique_ptr<Damage> _damage;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<StageInput> _input;
};

} // namespace vistrel
