/*
 * Keeps a picture placed behind a fixed window by two offsets and a scale: a picture point p
 * appears at offset + p * scale. Drags, the wheel and the zoom calls each work out a wanted place,
 * pass it through bounded() and hand the result to show(), which stores it, moves the holder and
 * calls the update callback. A timed move bounds its end and lets a tween call show() for the
 * steps. A new move or a press first kills the running tween, so that the two do not both write
 * the place.
 */
#include "tools/topo2/views/ZdZoomMap.h"

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace vistrel {

namespace {

/// Each line of the wheel zooms by this much, about the pointer.
constexpr double WHEEL_STEP = 1.1;

} // namespace

ZdZoomMap::ZdZoomMap(double width, double height) : _width(width), _height(height)
{
    setName("zoomMap");
    // The whole window takes presses, also where the picture does not reach.
    graphics().fillRect({0, 0, width, height}, 0xFFFFFF, 0);
}

void ZdZoomMap::setMapSprite(const Ref<DisplayObject>& picture)
{
    if (_map)
        _holder->removeChild(_map);
    _map = picture;
    if (_map)
        _holder->addChild(_map);
    // The kept offsets may not suit the bounds of the new picture, so they are bounded again. This
    // also runs the update callback.
    updateMap();
}

// The limits may come in either order; sorting them keeps the low end of std::clamp below the high
// end. The current scale stays as it is until the next pass through bounded(), for instance by
// updateMap().
void ZdZoomMap::setScaleLimits(double smallest, double largest)
{
    _smallest = std::min(smallest, largest);
    _largest = std::max(smallest, largest);
}

QRectF ZdZoomMap::getBoundsOfMap() const
{
    // Turns offset + p * scale around: offset -200, scale 2 and a window 400 wide give a part that
    // starts at 100 and is 200 wide.
    return {-_offsetX / _scale, -_offsetY / _scale, _width / _scale, _height / _scale};
}

ZdZoomMap::Place ZdZoomMap::bounded(Place place, double overreach) const
{
    // std::clamp would let NaN through, so a scale that is not finite becomes the smallest one.
    const double scale = std::isfinite(place.scale) ? std::clamp(place.scale, _smallest, _largest) : _smallest;
    const QRectF picture = _map ? _map->getBounds(_map.get()) : QRectF();
    const auto axis = [scale](double offset, double start, double length, double window, double reach) {
        if (!std::isfinite(offset))
            offset = 0;
        if (length <= 0)
            return offset;
        // A picture that fits is centred: 100 long at scale 2 in a window of 400, starting at 0,
        // gets offset 100, give or take the reach.
        if (length * scale <= window) {
            const double middle = (window - length * scale) / 2 - start * scale;
            return std::clamp(offset, middle - reach, middle + reach);
        }
        // A larger picture may not leave a gap at either end: 300 long at scale 2 in a window of
        // 400, starting at 0, keeps its offset between -200 and 0, widened by the reach.
        return std::clamp(offset, window - (start + length) * scale - reach, -start * scale + reach);
    };
    // Capped at half the window's height, and passed on for the vertical axis alone.
    const double reach = std::isfinite(overreach) ? std::clamp(overreach, 0.0, _height / 2) : 0;
    return {axis(place.x, picture.x(), picture.width(), _width, 0),
            axis(place.y, picture.y(), picture.height(), _height, reach), scale};
}

std::tuple<double, double, double> ZdZoomMap::within(double offsetX, double offsetY, double scale) const
{
    const Place place = bounded({offsetX, offsetY, scale});
    return {place.x, place.y, place.scale};
}

void ZdZoomMap::show(Place place)
{
    _offsetX = place.x;
    _offsetY = place.y;
    _scale = place.scale;
    _holder->setPosition(_offsetX, _offsetY);
    _holder->setScale(_scale);
    _onMapUpdate();
}

void ZdZoomMap::updateMap()
{
    show(bounded({_offsetX, _offsetY, _scale}));
}

bool ZdZoomMap::moving() const
{
    return _move && _move->isRunning();
}

void ZdZoomMap::goTo(double offsetX, double offsetY, double scale, double seconds, double overreach)
{
    // Killed before the start is read, so a new move sets out from where the old one had got to.
    if (_move)
        std::exchange(_move, {})->kill();
    const Place from{_offsetX, _offsetY, _scale};
    const Place to = bounded({offsetX, offsetY, scale}, overreach);
    // Written this way round so that NaN also moves at once.
    if (!(seconds > 0)) {
        show(to);
        return;
    }
    // Both lambdas hold this one number, so the tween reads back the share it last set.
    auto progress = std::make_shared<double>(0);
    _move = Tween::to(Ref<ZdZoomMap>(this), Duration(seconds * 1000),
                      {.properties = {TweenProperty{.name = "zoomMapMove",
                                                    .get = {this, [progress] { return *progress; }},
                                                    .set = {this,
                                                            [this, progress, from, to](double share) {
                                                                *progress = share;
                                                                // Offsets and scale change by the same share, so a
                                                                // picture point with the same window position at
                                                                // both ends stays put on the way.
                                                                show({std::lerp(from.x, to.x, share),
                                                                      std::lerp(from.y, to.y, share),
                                                                      std::lerp(from.scale, to.scale, share)});
                                                            }},
                                                    .to = 1}}});
}

void ZdZoomMap::zoomTo(double scale, double seconds)
{
    // Limited before the offsets are worked out; offsets made for a scale that bounded() then
    // changes would shift the middle.
    const double target = std::clamp(scale, _smallest, _largest);
    const QPointF middle((_width / 2 - _offsetX) / _scale, (_height / 2 - _offsetY) / _scale);
    goTo(_width / 2 - middle.x() * target, _height / 2 - middle.y() * target, target, seconds);
}

void ZdZoomMap::zoomBy(double factor, double seconds)
{
    zoomTo(_scale * factor, seconds);
}

void ZdZoomMap::activateEventListeners(bool on)
{
    if (on == _listening)
        return;
    _listening = on;
    // Looked up again on each call, so the input area has to be the same when the listeners go off
    // as when they went on.
    const Ref<Sprite> area = _area ? Ref<Sprite>(_area) : Ref<Sprite>(this);
    if (on) {
        area->addEventListener(MouseEvent::MOUSE_DOWN, {this, &ZdZoomMap::press});
        area->addEventListener(MouseEvent::MOUSE_WHEEL, {this, &ZdZoomMap::wheel});
        return;
    }
    area->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &ZdZoomMap::press});
    area->removeEventListener(MouseEvent::MOUSE_WHEEL, {this, &ZdZoomMap::wheel});
    // Listening may stop in the middle of a drag, which has its own listeners on the stage.
    if (const Ref<Stage> listened = stage()) {
        listened->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &ZdZoomMap::drag});
        listened->removeEventListener(MouseEvent::MOUSE_UP, {this, &ZdZoomMap::release});
    }
    _grip.reset();
}

void ZdZoomMap::press(MouseEvent& event)
{
    if (!_draggable || !stage())
        return;
    // The page would take the press for moving the tool.
    event.stopPropagation();
    if (_move)
        std::exchange(_move, {})->kill();
    // The pointer less the offset: pointer 120 and offset 20 give 100, and with the pointer at 150
    // drag() arrives at offset 50.
    _grip = globalToLocal(event.stagePoint()) - QPointF(_offsetX, _offsetY);
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, {this, &ZdZoomMap::drag});
    stage()->addEventListener(MouseEvent::MOUSE_UP, {this, &ZdZoomMap::release});
}

void ZdZoomMap::drag(MouseEvent& event)
{
    if (!_grip)
        return;
    const QPointF at = globalToLocal(event.stagePoint()) - *_grip;
    show(bounded({at.x(), at.y(), _scale}));
}

void ZdZoomMap::release(MouseEvent& event)
{
    drag(event);
    _grip.reset();
    if (const Ref<Stage> listened = stage()) {
        listened->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &ZdZoomMap::drag});
        listened->removeEventListener(MouseEvent::MOUSE_UP, {this, &ZdZoomMap::release});
    }
}

void ZdZoomMap::wheel(MouseEvent& event)
{
    if (!_draggable || event.delta == 0)
        return;
    event.stopPropagation();
    // Three lines multiply the scale by 1.331, and a negative delta divides it. The limits come
    // first, so the point under the pointer is kept for the scale really reached.
    const double target = std::clamp(_scale * std::pow(WHEEL_STEP, event.delta), _smallest, _largest);
    const QPointF pointer = globalToLocal(event.stagePoint());
    const QPointF under((pointer.x() - _offsetX) / _scale, (pointer.y() - _offsetY) / _scale);
    goTo(pointer.x() - under.x() * target, pointer.y() - under.y() * target, target);
}

void ZdZoomMap::destroy()
{
    activateEventListeners(false);
    if (_move)
        std::exchange(_move, {})->kill();
    _onMapUpdate = {};
    _map = {};
    _holder->removeChildren();
}

} // namespace vistrel
