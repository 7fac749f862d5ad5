#include "platform/display/Stage.h"

#include "platform/input/StageInput.h"
#include "platform/render/Damage.h"
#include "platform/render/Renderer.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

Weak<Stage> mainStage;

} // namespace

Stage::Stage(QSize size, double pixelRatio)
    : _size(size),
      _pixelRatio(pixelRatio),
      _damage(std::make_unique<Damage>(*this)),
      _renderer(std::make_unique<Renderer>(*this)),
      _input(std::make_unique<StageInput>(*this))
{
    _stage = this;
    if (!mainStage)
        mainStage = this;
}

Stage::~Stage() = default;

Ref<Stage> Stage::main()
{
    return mainStage;
}

QSize Stage::screenSize() const
{
    return _host ? _host->screenSize() : _size;
}

void Stage::setColor(const QColor& color)
{
    _color = color;
    _damage->addAll();
}

void Stage::setTitle(const QString& title)
{
    _title = title;
    if (_host)
        _host->showTitle(title);
}

double Stage::frameRate() const
{
    return Frames::rate();
}

void Stage::setFrameRate(double framesPerSecond)
{
    Frames::setRate(framesPerSecond);
}

void Stage::setDisplayState(DisplayState state)
{
    if (std::exchange(_displayState, state) == state)
        return;
    if (_host)
        _host->showFullScreen(state != DisplayState::Normal);
    dispatchEvent(Event(Event::FULL_SCREEN));
}

Ref<InteractiveObject> Stage::focus() const
{
    return _input->focus();
}

void Stage::setFocus(const Ref<InteractiveObject>& object)
{
    _input->setFocus(object);
}

void Stage::setCursor(std::optional<Qt::CursorShape> shape)
{
    _input->forceCursor(shape);
}

void Stage::paintNow()
{
    if (_host)
        _host->paintNow();
}

void Stage::resize(QSize size, double pixelRatio)
{
    if (size == _size && pixelRatio == _pixelRatio)
        return;
    _size = size;
    _pixelRatio = pixelRatio;
    _damage->addAll();
    // The perspective is the stage's middle.
    sceneChanged();
    dispatchEvent(Event(Event::RESIZE));
}

std::optional<PerspectiveProjection> Stage::defaultProjection() const
{
    return PerspectiveProjection::forView(QPointF(_size.width(), _size.height()) / 2, _size.width());
}

} // namespace vistrel
