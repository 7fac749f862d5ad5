#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/HitTester.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/FlyoutAreaTitleBar.h"

namespace vistrel {

namespace {

using Direction = ZdFlyoutArea::Direction;

constexpr double ARROW_DEPTH = 7;
constexpr double ARROW_HALF_BASE = 7.5;
/// Ahead of everything that may stop a press.
constexpr int OUTSIDE_PRIORITY = 500;

/// In the order of opening.
std::vector<Weak<ZdFlyoutArea>>& openFlyouts()
{
    static std::vector<Weak<ZdFlyoutArea>> flyouts;
    std::erase_if(flyouts, [](const auto& flyout) { return !flyout; });
    return flyouts;
}

/// Closing a flyout may give the place under the pointer back to something that it had put aside, as a drawing tool
/// that must not draw while its brush is chosen. The press then goes there, as if the flyout had not been open.
void passOnToWhatLiesThereNow(MouseEvent& event, Stage& stage)
{
    const QPointF point = event.stagePoint();
    if (!QRectF(0, 0, stage.stageWidth(), stage.stageHeight()).contains(point))
        return;
    const Ref<InteractiveObject> now = HitTester::targetAt(stage, point);
    const Ref<InteractiveObject> before = event.targetAs<InteractiveObject>();
    if (!now || now == before)
        return;
    event.stopImmediatePropagation();
    MouseEvent press = event;
    press.currentTarget.reset();
    const QPointF local = now->globalToLocal(point);
    press.localX = local.x();
    press.localY = local.y();
    now->dispatchEvent(press);
}

std::array<Direction, 4> sidesToTry(Direction preferred)
{
    using enum Direction;
    constexpr std::array<std::array<Direction, 4>, 4> ORDERS{
        {{Up, Bottom, Right, Left}, {Right, Left, Up, Bottom}, {Bottom, Up, Right, Left}, {Left, Right, Up, Bottom}}};
    return ORDERS.at(std::size_t(preferred));
}

/// With its left and top edges, but not the other two.
bool holds(const QRectF& rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

/// How far the box reaches beyond that side of the room.
double overhang(const QRectF& box, const QRectF& room, Direction side)
{
    const std::array reaches{room.top() - box.top(), box.right() - room.right(), box.bottom() - room.bottom(),
                             room.left() - box.left()};
    return std::max(0.0, reaches.at(std::size_t(side)));
}

/// The shortest move that brings the box within that side of the room.
QPointF moveInside(const QRectF& box, const QRectF& room, Direction side)
{
    constexpr std::array<QPointF, 4> INWARDS{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    return INWARDS.at(std::size_t(side)) * overhang(box, room, side);
}

QRectF roomOn(const Stage& stage, double margin)
{
    return QRectF(0, 0, stage.stageWidth(), stage.stageHeight()).adjusted(margin, margin, -margin, -margin);
}

} // namespace

ZdFlyoutArea::ZdFlyoutArea() : ZdFlyoutArea(Options{}) {}

ZdFlyoutArea::ZdFlyoutArea(const Options& options)
    : _anchor(options.anchor), _direction(options.direction), _closesOutside(options.closeOnClickOutside)
{
    if (options.content)
        _content->addChild(options.content);
    if (options.titleBar) {
        const Callback<void()> onClose{this, &ZdFlyoutArea::close};
        _titleBar = addChild(make<FlyoutAreaTitleBar>({.title = options.title,
                                                       .onClose = options.closeButton ? onClose : nullptr,
                                                       .divider = options.divider,
                                                       .buttonRow = options.buttonBar}));
    }
    _blocker->setButtonMode(true);
    _blocker->setUseHandCursor(false);
    _blocker->addEventListener(MouseEvent::CLICK, {this, &ZdFlyoutArea::close});
    recalcDimensions();
    renderTriangle();
    addEventListener(Event::ADDED_TO_STAGE, {this, &ZdFlyoutArea::arrivedOnStage});
    // A cover without its flyout would lock the whole program.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [this] { _blocker->removeFromParent(); }});
    addEventListener(Event::ADDED_TO_STAGE, {this, [this] {
                                                 if (_usesBlocker)
                                                     watchOutside(visible());
                                             }});
    Sprite::setVisible(false);
}

void ZdFlyoutArea::hideAll(const Ref<ZdFlyoutArea>& whatNotToHide)
{
    for (const auto& flyout : std::vector(openFlyouts())) {
        if (flyout && flyout != whatNotToHide)
            flyout->close();
    }
}

std::vector<Ref<ZdFlyoutArea>> ZdFlyoutArea::openOnes()
{
    std::vector<Ref<ZdFlyoutArea>> open;
    for (const auto& flyout : openFlyouts()) {
        if (flyout)
            open.emplace_back(flyout);
    }
    return open;
}

int ZdFlyoutArea::visibleItems()
{
    return int(openFlyouts().size());
}

void ZdFlyoutArea::toggleVisibility(bool hideOthers)
{
    if (hideOthers)
        hideAll(this);
    setVisible(!visible());
}

void ZdFlyoutArea::setVisible(bool state)
{
    if (_destroyed)
        return;
    watchOutside(state);
    if (state == visible())
        return;
    Sprite::setVisible(state);
    // Open, it lies over whatever was placed on the page after what holds it.
    setLifted(state);
    if (state) {
        // Lets the soft keyboard see that the focus has left its field.
        if (parent().is<Stage>())
            dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
        updateDisplayState();
        addEventListener(Event::ENTER_FRAME, {this, &ZdFlyoutArea::followOwner});
        openFlyouts().emplace_back(this);
        onOpenCallback();
    } else {
        removeEventListener(Event::ENTER_FRAME, {this, &ZdFlyoutArea::followOwner});
        std::erase(openFlyouts(), this);
        onCloseCallback();
    }
}

void ZdFlyoutArea::arrivedOnStage()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &ZdFlyoutArea::arrivedOnStage});
    updateDisplayState();
}

void ZdFlyoutArea::setAttachToRectangle(const QRectF& rect)
{
    _anchor = rect;
    updateDisplayState();
}

void ZdFlyoutArea::getRectangleFrom(const Ref<DisplayObject>& object, bool updateState)
{
    _anchor = object->parent() ? object->getBounds(object->parent()) : object->matrix().mapRect(object->getBounds());
    if (updateState)
        updateDisplayState();
}

void ZdFlyoutArea::setRectangleFromPoint(QPointF point, bool updateState)
{
    _anchor = QRectF(point, QSizeF(1, 1));
    if (updateState)
        updateDisplayState();
}

void ZdFlyoutArea::setPositionInBounds(std::optional<QRectF> bounds)
{
    _limits = bounds;
    updateDisplayState();
}

void ZdFlyoutArea::setFlyoutOffset(double offset)
{
    _flyoutOffset = offset;
    updateDisplayState();
}

void ZdFlyoutArea::setScreenBorderOffset(double offset)
{
    _screenBorderOffset = offset;
    updateDisplayState();
}

void ZdFlyoutArea::updateDisplayState()
{
    if (!stage() || _destroyed)
        return;
    if (_anchor) {
        const auto page = pageItBelongsTo();
        const QRectF anchor = anchorOn(page);
        _arrow->setVisible(_arrowWanted);
        const auto fitsOnASide = [&](bool withinLimits) {
            return std::ranges::any_of(sidesToTry(_direction),
                                       [&](Direction side) { return placeOn(side, anchor, page, withinLimits); });
        };
        // The bounds of an owner dragged mostly off the page, as a tool whose button is all that is left on it, hold
        // no room beside that button: the box then leaves its owner for the page rather than cover the button.
        if (!fitsOnASide(true) && !(page && _limits && fitsOnASide(false))) {
            placeOn(_direction, anchor, page);
            // With no room on any side of its anchor, the box of something on the page slides over the anchor
            // rather than into the faded margin or under the bars.
            if (page) {
                const double margin = _screenBorderOffset;
                const QRectF room =
                    roomOn(*stage(), margin).intersected(page->adjusted(margin, margin, -margin, -margin));
                for (const Direction edge : {Direction::Bottom, Direction::Up}) {
                    if (const QPointF move = moveInside(_back->getBounds(stage()), room, edge); !move.isNull())
                        _back->setPosition(globalToLocal(localToGlobal(_back->position()) + move));
                }
                // Over its anchor the box points at nothing: its arrow would stand inside it.
                if (QRectF(_back->position(), _box).adjusted(1, 1, -1, -1).contains(QPointF()))
                    _arrow->setVisible(false);
            }
        }
    }
    placeContent();
    drawBlocker();
    if (parent())
        _placedUnder = parent()->concatenatedMatrix();
}

void ZdFlyoutArea::followOwner()
{
    // Only the flyouts of something on the page: those of the bars stay where they were opened.
    if (visible() && _anchor && parent() && parent()->concatenatedMatrix() != _placedUnder && pageItBelongsTo())
        updateDisplayState();
}

std::optional<QRectF> ZdFlyoutArea::pageItBelongsTo() const
{
    if (!parent() || !_anchor)
        return {};
    const Ref<DisplayObject> pointsAt = _pointsAt;
    const auto holder = pointsAt && pointsAt->stage() && pointsAt->parent() ? pointsAt->parent() : parent();
    return pageOf(*holder, parent()->localToGlobal(_anchor->center()));
}

std::optional<QRectF> ZdFlyoutArea::pageOf(const DisplayObjectContainer& holder, QPointF point)
{
    const auto page = pageOnStage();
    if (!page || page->contains(point))
        return page;
    // Something on a page that lies partly beyond its edge, as a tool dragged over it, still has its flyouts on
    // the page: beside it they would lie under the faded margin or the bars.
    for (const DisplayObjectContainer* up = &holder; up; up = up->parent().get()) {
        if (up->holdsLifted())
            return page;
    }
    return {};
}

QRectF ZdFlyoutArea::anchorOn(const std::optional<QRectF>& page) const
{
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only placed beside an anchor
    const QRectF anchor = *_anchor;
    const QPointF middle = parent() ? parent()->localToGlobal(anchor.center()) : QPointF();
    if (!page)
        return anchor;
    // Of what lies beyond the page, or so near its edge that the arrow would stand past the box held on the page,
    // the flyout points at the nearest point far enough in that its arrow stands whole on the page, beside the
    // box's rounded corner.
    const double inset = std::min({ARROW_HALF_BASE + _lineThickness + _corner, page->width() / 2, page->height() / 2});
    const QRectF inside = page->adjusted(inset, inset, -inset, -inset);
    if (inside.contains(middle))
        return anchor;
    QPointF onPage(std::clamp(middle.x(), inside.left(), inside.right()),
                   std::clamp(middle.y(), inside.top(), inside.bottom()));
    // Of an anchor on the page, only the arrow slides along the box's edge: the box keeps its distance from it.
    if (page->contains(middle)) {
        if (_direction == Direction::Up || _direction == Direction::Bottom)
            onPage.setY(middle.y());
        else
            onPage.setX(middle.x());
    }
    return anchor.translated(parent()->globalToLocal(onPage) - parent()->globalToLocal(middle));
}

bool ZdFlyoutArea::placeOn(Direction side, const QRectF& anchor, const std::optional<QRectF>& page, bool withinLimits)
{
    const std::optional<QRectF> limits = withinLimits ? _limits : std::nullopt;
    using enum Direction;
    const double depth = ARROW_DEPTH + _lineThickness;
    const QPointF middle = anchor.center();
    const QPointF centred(_shiftBackX - _box.width() / 2, -_box.height() / 2);
    const auto place = [&](QPointF tip, double rotation, QPointF boxOffset) {
        setPosition(tip);
        _arrow->setRotation(rotation);
        _back->setPosition(boxOffset);
    };
    switch (side) {
    case Up:
        place({middle.x(), anchor.top() - _flyoutOffset}, 0, {centred.x(), 3 - depth - _box.height()});
        break;
    case Bottom:
        place({middle.x(), anchor.bottom() + _flyoutOffset}, 180, {centred.x(), depth - 2});
        break;
    case Right:
        place({anchor.right() + _flyoutOffset, middle.y()}, 90, {depth - 2, centred.y()});
        break;
    case Left:
        place({anchor.left() - _flyoutOffset, middle.y()}, -90, {3 - depth - _box.width(), centred.y()});
        break;
    }

    QRectF room = roomOn(*stage(), _screenBorderOffset);
    QRectF edges = roomOn(*stage(), 0);
    if (page) {
        const double margin = _screenBorderOffset;
        room = room.intersected(page->adjusted(margin, margin, -margin, -margin));
        edges = edges.intersected(*page);
    }
    // Above its anchor the box may go as far left as the bounds reach, in place of the border offset, but no further
    // than the stage or the page. The bounds are in the parent's coordinates, which a tool scales, turns and moves.
    if (side == Up && limits) {
        const double left = std::max(edges.left(), parent()->concatenatedMatrix().mapRect(*limits).left());
        // On the page the bounds only widen the room: they would keep the box of an owner dragged over the edge out
        // of the page.
        room.setLeft(page ? std::min(room.left(), left) : left);
    }
    const auto inParent = [&] { return matrix().mapRect(QRectF(_back->position(), _box)); };
    const auto moveInParent = [&](QPointF move) {
        const QPointF corner = matrix().map(_back->position());
        _back->setPosition(matrix().inverted().map(corner + move));
    };
    const auto onStage = [&] { return _back->getBounds(stage()); };
    // Of a box that is too large, the edge that comes last stays in view.
    const auto edgesAcross = side == Up || side == Bottom ? std::array{Right, Left} : std::array{Up, Bottom};
    const auto intoRoom = [&](Direction edge) {
        if (const QPointF move = moveInside(onStage(), room, edge); !move.isNull())
            _back->setPosition(globalToLocal(localToGlobal(_back->position()) + move));
    };
    // The box of something on the page keeps to the page before its owner's bounds: an owner dragged partly over
    // the edge would otherwise hold it under the faded margin.
    for (const Direction edge : edgesAcross) {
        if (limits)
            moveInParent(moveInside(inParent(), *limits, edge));
        if (!page)
            intoRoom(edge);
    }
    if (page)
        std::ranges::for_each(edgesAcross, intoRoom);
    return overhang(onStage(), room, side) == 0 && (!limits || overhang(inParent(), *limits, side) == 0);
}

void ZdFlyoutArea::placeContent()
{
    const QPointF corner = _back->position() + QPointF(_padding, _padding);
    if (_titleBar)
        _titleBar->setPosition(corner);
    _content->setPosition(corner + QPointF(0, _titleBar ? _titleBar->barHeight() : 0));
}

void ZdFlyoutArea::replaceContentArea(const Ref<DisplayObject>& content, bool autoSetDimensions, bool updateState)
{
    _content->removeChildren();
    _content->addChild(content);
    if (autoSetDimensions)
        recalcDimensions();
    if (updateState)
        updateDisplayState();
}

void ZdFlyoutArea::setWindowWidth(double width)
{
    _window.setWidth(width);
    recalcDimensions(false);
}

void ZdFlyoutArea::setWindowHeight(double height)
{
    _window.setHeight(height + _padding);
    recalcDimensions(false);
}

void ZdFlyoutArea::recalcDimensions(bool autoSize)
{
    if (autoSize && _content->numChildren() > 0) {
        // Content whose items begin right of or below its origin, such as a column with a start offset, takes that
        // room too, or its foot would lie on the padding.
        const Ref<DisplayObject> content = _content->getChildAt(0);
        const QRectF inside = content->getBounds(_content);
        _window = {std::max(content->width(), inside.right()), std::max(content->height(), inside.bottom())};
    }
    if (_titleBar)
        _window.setWidth(_titleBar->layOut(_window.width(), _padding));
    _box = _window + QSizeF(2 * _padding, 2 * _padding);
    if (_titleBar)
        _box = {std::max(_box.width(), _titleBar->width()), _box.height() + _titleBar->barHeight()};
    drawBox();
    placeContent();
}

void ZdFlyoutArea::setTitle(const QString& title)
{
    if (!_titleBar)
        return;
    _titleBar->setTitle(title);
    recalcDimensions(false);
}

void ZdFlyoutArea::addIcon(const Ref<DisplayObject>& icon)
{
    if (!_titleBar)
        return;
    _titleBar->addIcon(icon);
    recalcDimensions(false);
}

void ZdFlyoutArea::setStyle(Rgb backColor, Rgb outlineColor, double lineThickness, double cornerStyle)
{
    _outlineColor = outlineColor;
    _lineThickness = lineThickness;
    _corner = cornerStyle;
    setBackgroundColor(backColor);
    updateDisplayState();
}

void ZdFlyoutArea::setBackgroundColor(Rgb color)
{
    _backgroundColor = color;
    drawBox();
    renderTriangle();
}

void ZdFlyoutArea::drawBox()
{
    Graphics& graphics = _back->graphics();
    const QRectF box({}, _box);
    graphics.clear();
    if (_closesOutside && _usesBlocker && _blockerAlpha > 0)
        graphics.fillRect(box, _blockerColor, _blockerAlpha);
    DrawRoundedBox::drawContentBox(
        graphics, box,
        {.color = _backgroundColor, .outlineColor = _outlineColor, .rounding = _corner, .borderWidth = _lineThickness});
}

void ZdFlyoutArea::renderTriangle()
{
    Graphics& graphics = _arrow->graphics();
    graphics.clear();
    for (const auto& [color, extra] : {std::pair{_outlineColor, _lineThickness}, std::pair{_backgroundColor, 0.0}}) {
        graphics.beginFill(color);
        graphics.moveTo(0, extra);
        graphics.lineTo(-ARROW_HALF_BASE - extra, -ARROW_DEPTH);
        graphics.lineTo(ARROW_HALF_BASE + extra, -ARROW_DEPTH);
        graphics.endFill();
    }
}

void ZdFlyoutArea::drawBlocker()
{
    if (!_blocker->parent() || !stage())
        return;
    const QRectF whole = roomOn(*stage(), 0);
    Graphics& graphics = _blocker->graphics();
    graphics.clear();
    graphics.beginFill(_blockerColor, _blockerAlpha);
    graphics.drawRect(whole);
    graphics.drawRect(_back->getBounds(stage()) & whole);
    graphics.endFill();
}

void ZdFlyoutArea::setCloseOnClickOutside(bool closes)
{
    _closesOutside = closes;
    watchOutside(visible());
}

void ZdFlyoutArea::setUseMouseBlockedForCloseOnClickedOutside(bool use)
{
    _usesBlocker = use;
    watchOutside(visible());
}

void ZdFlyoutArea::showMouseBlocker(Rgb color, double alpha)
{
    _blockerColor = color;
    _blockerAlpha = alpha;
    drawBox();
}

void ZdFlyoutArea::watchOutside(bool isOpen)
{
    const bool watches = isOpen && _closesOutside && stage() && !_destroyed;
    if (watches)
        _watchedStage = stage();
    if (!_watchedStage)
        return;
    // A press on the bare stage has no capture phase.
    for (const bool capture : {true, false}) {
        _watchedStage->setEventListener(watches && !_usesBlocker, MouseEvent::MOUSE_DOWN,
                                        {this, &ZdFlyoutArea::onClickOutsideHandler}, {capture, OUTSIDE_PRIORITY});
    }
    const bool blocks = watches && _usesBlocker;
    _watchedStage->setEventListener(blocks, Event::RESIZE, {this, &ZdFlyoutArea::updateDisplayState});
    if (blocks) {
        _watchedStage->addChild(_blocker);
        drawBlocker();
    } else {
        _blocker->removeFromParent();
    }
}

void ZdFlyoutArea::onClickOutsideHandler(MouseEvent& event)
{
    if (!_anchor || std::count(_exceptions.begin(), _exceptions.end(), event.target) > 0)
        return;
    // An alert takes every press over it, such as the answer to a question that the flyout's own button asked.
    if (ZdAlert::holds(event.target.as<DisplayObject>()))
        return;
    const QPointF point = event.stagePoint();
    // What shows of the flyout counts, not a long list that its window cuts off.
    const QRectF shown = QRectF(_back->position(), _box).united(_arrow->getBounds(this));
    if (stage() && (holds(shown, globalToLocal(point)) || holds(*_anchor, parent()->globalToLocal(point))))
        return;
    const Weak<Stage> watched = _watchedStage;
    close();
    if (watched)
        passOnToWhatLiesThereNow(event, *watched);
}

void ZdFlyoutArea::destroy()
{
    _destroyed = true;
    watchOutside(false);
    Sprite::setVisible(false);
    setLifted(false);
    std::erase(openFlyouts(), this);
    _onOpen = _onClose = {};
    _exceptions.clear();
    _anchor = _limits = std::nullopt;
    _content->removeChildren();
    _titleBar.reset();
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
