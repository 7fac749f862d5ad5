/*
 * Draws one place on the map, an icon in _body and a name on a plate in _name, and cancels the
 * scale of the map layer so that both keep their size on screen. Fades act on the whole item,
 * while the press animation scales only _body, so the two can overlap without disturbing each
 * other or the item's own scale. The plate is laid out again when the zoom level changes and the
 * entry has settings per level. Clicks go to the practice while it runs.
 */
#include "tools/topo2/views/MapItem.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/logic/TopoPracticeController.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double GAP = 4, PADDING = 3, FADE = 0.3;

} // namespace

MapItem::MapItem(TopoController& controller, Entry entry) : _controller(controller), _entry(std::move(entry))
{
    setName("mapItem_" + _entry.configId);
    setPosition(_entry.position);
    if (_entry.icon)
        _body->addChild(_entry.icon);
    _label = _name->addChild(
        make<TextField>(TextField::Options{.text = _entry.text,
                                           .format = BaseStyles::uiTextFormat().with({.size = 12, .color = 0x1A1A1A}),
                                           .autoSize = AutoSize::Left,
                                           .mouseEnabled = false}));
    // The layout reads the label's width and height, so the label has to exist first.
    placeName();
    _name->setVisible(false);
    _name->setMouseEnabled(false);
    addEventListener(MouseEvent::CLICK, {this, &MapItem::clicked});
}

void MapItem::placeName()
{
    // Without an icon a square of 10 by 10 around the place stands in for it.
    const QRectF drawn = _entry.icon ? _entry.icon->getBounds(_body) : QRectF(-5, -5, 10, 10);
    const auto level = std::size_t(_level);
    // A level without its own entry in the list falls back to the general text position.
    const QString where = (level < std::size_t(_entry.textPositions.size()) ? _entry.textPositions.at(qsizetype(level))
                                                                            : _entry.textPosition)
                              .toUpper();
    const double distance = level < _entry.textDistances.size() ? _entry.textDistances.at(level) : 0;
    const QRectF icon = drawn.adjusted(-distance, -distance, distance, distance);
    const double width = _label->width(), height = _label->height();
    // The default is right of the icon, centred in height. For an icon from -10 to 10 and a label
    // of 40 by 16, with no extra distance, that is (14, -8), and LEFT gives x -54.
    double x = icon.right() + GAP, y = -height / 2;
    if (where.contains("LEFT"))
        x = icon.left() - GAP - width;
    else if (where == "TOP" || where == "BOTTOM")
        x = -width / 2;
    if (where.startsWith("TOP"))
        y = icon.top() - height + (where == "TOP" ? -GAP : PADDING);
    else if (where.startsWith("BOTTOM"))
        y = icon.bottom() - (where == "BOTTOM" ? -GAP : PADDING);
    _label->setPosition(x, y);
    const QRectF plate(x - PADDING, y, width + 2 * PADDING, height);
    auto& graphics = _name->graphics();
    graphics.clear();
    if (distance > 0) {
        // A name that stands further out, where no side beside the icon was clear, is joined to it by a line from
        // the icon's edge to the nearest point of its plate.
        const QPointF end(std::clamp(0.0, plate.left(), plate.right()), std::clamp(0.0, plate.top(), plate.bottom()));
        const double length = std::hypot(end.x(), end.y());
        const double inside = std::min(drawn.width(), drawn.height()) / 2;
        // A plate that reaches into the icon needs no line; the test also keeps a length of 0 out
        // of the division below.
        if (length > inside) {
            graphics.lineStyle(1, 0x1A1A1A, 0.7);
            // The start lies on the same ray at the icon's half size: for an icon of 20 by 20 and
            // an end at (30, 40), the length is 50 and the line starts at (6, 8).
            graphics.moveTo(end * (inside / length));
            graphics.lineTo(end);
            graphics.lineStyle();
        }
    }
    graphics.beginFill(0xFFFFFF, 0.82);
    graphics.drawRoundRect(plate.x(), plate.y(), plate.width(), plate.height(), 8, 8);
    graphics.endFill();
}

void MapItem::updateScale()
{
    const Ref<DisplayObject> layer = parent();
    const double layerScale = layer ? layer->scaleX() : 1;
    // On a layer at scale 2.5 the item gets 0.4, which makes 1 on screen.
    setScale(layerScale > 0 ? 1 / layerScale : 1);
    // Without settings per level the layout is the same at each of them, so there is nothing to
    // redo.
    if (_entry.textPositions.isEmpty() && _entry.textDistances.empty())
        return;
    if (const int level = MapController::levelOf(_controller.zoomLevels(), layerScale); level != _level) {
        _level = level;
        placeName();
    }
}

void MapItem::showName(bool on)
{
    _name->setVisible(on);
    // A shown name lies above the icons of its neighbours, so that none of them covers its letters.
    if (const Ref<DisplayObjectContainer> layer = parent(); on && layer)
        layer->setChildIndex(Ref<MapItem>(this), layer->numChildren() - 1);
}

void MapItem::setActive(bool on)
{
    _active = on;
    showName(on);
}

void MapItem::fadeMapItem(int level)
{
    // A place of level 1 is shown for levels 1 and 2 and faded out for level 0.
    const bool in = _entry.zoomLevel <= level;
    Tween::killTweensOf(Ref<MapItem>(this));
    // A hidden place may still have full alpha and would appear at once instead of fading in. One
    // caught in mid-fade goes on from its present alpha.
    if (in && !visible())
        setAlpha(0);
    _fadesIn = in;
    _fade = Tween::to(Ref<MapItem>(this), Duration(FADE * 1000), {.autoAlpha = in ? 1.0 : 0.0});
}

QJsonObject MapItem::itemData() const
{
    // A lesson saved in the middle of a fade, as the map first shows its places, keeps them as they will be.
    if (const Ref<Tween> fade = _fade; fade && fade->isRunning())
        return {{"configId", _entry.configId}, {"visible", _fadesIn}, {"active", _active}, {"alpha", _fadesIn ? 1 : 0}};
    return {{"configId", _entry.configId}, {"visible", visible()}, {"active", _active}, {"alpha", alpha()}};
}

QJsonObject MapItem::saveItemData()
{
    // The copy stays with the item, so loadItemData can later return it to this moment; until one
    // is kept, that call does nothing.
    _kept = itemData();
    return _kept;
}

void MapItem::loadItemData()
{
    if (!_kept.isEmpty())
        loadState(_kept);
}

void MapItem::loadState(const QJsonObject& data)
{
    // A fade still running would overwrite the values set below.
    Tween::killTweensOf(Ref<MapItem>(this));
    if (data["visible"].isBool())
        setVisible(data["visible"].toBool());
    if (data["active"].isBool())
        setActive(data["active"].toBool());
    // A missing alpha counts as 1, and values outside 0 to 1 are brought to the nearer end.
    if (const double shown = data["alpha"].toDouble(1); std::isfinite(shown))
        setAlpha(std::clamp(shown, 0.0, 1.0));
}

void MapItem::coverBy(const QRectF& cover, const Ref<const DisplayObject>& space)
{
    _body->setVisible(true);
    // Only _body is hidden, so visible() and the saved state of the item do not change. An empty
    // cover brings the icon back.
    _body->setVisible(cover.isEmpty() || !visible() || !_body->getBounds(space).intersects(cover));
}

void MapItem::setTextColor(Rgb colour)
{
    _label->setTextColor(colour);
}

void MapItem::showItemAnimation()
{
    Tween::killTweensOf(Ref<MapItem>(this));
    Tween::killTweensOf(_body);
    setVisible(true);
    setAlpha(0);
    _body->setScale(0.2);
    // Set along with _fade, because itemData reports this target while the tween runs.
    _fadesIn = true;
    _fade = Tween::to(Ref<MapItem>(this), 300ms, {.alpha = 1});
    Tween::to(_body, 400ms, {.scale = 1, .ease = Ease::backOut});
}

void MapItem::doClickAnimation(double seconds, bool keepName)
{
    Tween::killTweensOf(_body, true);
    // The name is shown for the length of the animation, then returned to what it was before the
    // press.
    const bool was = _active;
    if (!keepName)
        showName(true);
    // Growing takes half the time but at most 250 ms, and shrinking takes the full half: 3 seconds
    // give 250 ms up and 1500 ms down.
    const Duration half = Duration(std::max(0.1, seconds) * 1000 / 2);
    Tween::to(_body, std::min(half, Duration(250)),
              {.scale = 1.6,
               .ease = Ease::quadOut,
               .onComplete = {this, [this, half, was, keepName] {
                                  Tween::to(_body, half, {.scale = 1, .onComplete = {this, [this, was, keepName] {
                                                                                         if (!keepName)
                                                                                             showName(was);
                                                                                     }}});
                              }}});
}

void MapItem::clicked(MouseEvent& event)
{
    const Ref<TopoPracticeController> practice = _controller.topoPracticeController();
    // Outside a running practice the event is left to travel on to the map.
    if (!practice || practice->state() != TopoPracticeController::RUNNING)
        return;
    event.stopPropagation();
    practice->clickedItem(Ref<MapItem>(this));
}

void MapItem::destroy()
{
    Tween::killTweensOf(Ref<MapItem>(this));
    Tween::killTweensOf(_body);
    // The listener has to be named by the same object and method as in the constructor to be
    // found.
    removeEventListener(MouseEvent::CLICK, {this, &MapItem::clicked});
    _entry.icon = {};
    _entry.activeIcon = {};
    if (const Ref<DisplayObjectContainer> holder = parent())
        holder->removeChild(Ref<MapItem>(this));
}

} // namespace vistrel
