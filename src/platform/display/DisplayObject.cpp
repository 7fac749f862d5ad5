/*
 * Holds an object's place, looks and clipping, and works out bounds and coordinate mappings from
 * them. Scale, rotation and skew are what composeMatrix builds _matrix from; setMatrix goes the
 * other way and takes them out of a given matrix. A typical setter drops unusable or unchanged
 * values, then calls placementWillChange or contentWillChange before the new state takes effect,
 * which reports the damage and forgets cached extents up the tree. Bounds are gathered downwards
 * through extent and boundsThrough, coordinates are mapped upwards through transformTo.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/display/detail/Depth.h"
#include "platform/display/detail/Effects.h"
#include "platform/graphics/Geometry.h"
#include "platform/input/HitTester.h"
#include "platform/input/StageInput.h"
#include "platform/render/Damage.h"

namespace vistrel {

namespace {

/// Positions and scales beyond this are nonsense; NaN fails the comparison too.
bool isSane(double value)
{
    return std::abs(value) < 1e9;
}

/// The unit vector at that angle, exact at right angles.
QPointF direction(double degrees)
{
    // QTransform treats 90 degrees as a special case and gives exactly (0, 1), where a cosine
    // taken in radians would leave a tiny rest. setWidth and setHeight compare these parts with 0
    // and depend on that.
    const QTransform turn = QTransform().rotate(degrees);
    return {turn.m11(), turn.m12()};
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // placedInDepth counts over all objects, so one that dies while in depth has to take itself
    // off.
    if (isPlacedInDepth())
        --placedInDepth;
    // The list holds plain pointers and would keep a dangling one.
    if (_lifted)
        std::erase(liftedObjects(), this);
}

Ref<DisplayObjectContainer> DisplayObject::parent() const
{
    return _parent;
}

Ref<Stage> DisplayObject::stage() const
{
    return _stage;
}

EventDispatcher* DisplayObject::eventParent() const
{
    return _parent;
}

void DisplayObject::removeFromParent()
{
    // Holds the parent through the call, since listeners told of the removal may let go of it.
    const Ref<DisplayObjectContainer> holder = _parent;
    if (holder)
        holder->removeChild(this);
}

void DisplayObject::raise()
{
    if (_parent)
        _parent->setChildIndex(this, _parent->numChildren() - 1);
}

std::vector<DisplayObject*>& DisplayObject::liftedObjects()
{
    static std::vector<DisplayObject*> objects;
    return objects;
}

void DisplayObject::setLifted(bool lifted)
{
    // Keeps the list free of duplicates. It also means that lifting an object twice does not bring
    // it above those lifted later; it has to be lowered first.
    if (lifted == _lifted)
        return;
    // Cached pictures of the ancestors hold it where it was.
    placementWillChange();
    _lifted = lifted;
    if (lifted)
        liftedObjects().push_back(this);
    else
        std::erase(liftedObjects(), this);
}

DisplayObjectContainer* DisplayObject::liftedInto() const
{
    if (!_lifted)
        return nullptr;
    // The search starts at the parent, so an object that holds lifted objects is not its own
    // holder.
    for (DisplayObjectContainer* node = _parent; node; node = node->_parent) {
        if (node->holdsLifted())
            return node;
    }
    return nullptr;
}

void DisplayObject::setX(double x)
{
    if (!isSane(x) || x == _matrix.dx())
        return;
    placementWillChange();
    _matrix = QTransform(_matrix.m11(), _matrix.m12(), _matrix.m21(), _matrix.m22(), x, _matrix.dy());
    // A 3D matrix that was given as a whole has its own translation, which must follow; 0 stands
    // for x here and 1 for y in setY.
    if (_depth)
        _depth->moveGiven(0, x);
}

void DisplayObject::setY(double y)
{
    if (!isSane(y) || y == _matrix.dy())
        return;
    placementWillChange();
    _matrix = QTransform(_matrix.m11(), _matrix.m12(), _matrix.m21(), _matrix.m22(), _matrix.dx(), y);
    if (_depth)
        _depth->moveGiven(1, y);
}

void DisplayObject::setPosition(double x, double y)
{
    // Each coordinate is judged by itself: (NaN, 5) leaves x alone and still moves y to 5.
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale)
{
    // The range test comes first, so a refused value is not stored by the exchange.
    if (isSane(scale) && std::exchange(_scaleX, scale) != scale)
        composeMatrix();
}

void DisplayObject::setScaleY(double scale)
{
    if (isSane(scale) && std::exchange(_scaleY, scale) != scale)
        composeMatrix();
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    degrees = std::fmod(degrees, 360);
    // Folds the remainder into -180..180: 630 leaves 270 and becomes -90, -190 becomes 170. Both
    // 180 and -180 stay as they are.
    degrees += degrees > 180 ? -360 : degrees < -180 ? 360 : 0;
    if (std::exchange(_rotation, degrees) != degrees)
        composeMatrix();
}

void DisplayObject::composeMatrix()
{
    placementWillChange();
    // A given 3D matrix no longer agrees with the new scale or rotation, so it is dropped, while a
    // mere move only adjusts it.
    if (_depth)
        _depth->given.reset();
    const QPointF xAxis = direction(_rotation) * _scaleX, yAxis = direction(_rotation + _skew) * _scaleY;
    // The y axis is the direction at its angle turned a further quarter. With rotation 90, no skew
    // and scales 2 and 3, the axes are (0, 2) and (0, 3) and the matrix parts 0, 2, -3, 0.
    // Subtracting from 0 avoids a negative zero. The translation is carried over from the old
    // matrix.
    _matrix = QTransform(xAxis.x(), xAxis.y(), 0 - yAxis.y(), yAxis.x(), x(), y());
}

void DisplayObject::setMatrix(const QTransform& matrix)
{
    const double a = matrix.m11(), b = matrix.m12(), c = matrix.m21(), d = matrix.m22();
    // An equal matrix still has work to do for an object in depth, which it must bring back to the
    // plane.
    if (!std::ranges::all_of(std::array{a, b, c, d, matrix.dx(), matrix.dy()}, isSane) ||
        (matrix == _matrix && !isPlacedInDepth()))
        return;
    setMatrix3D(std::nullopt);
    placementWillChange();
    // A mere move keeps scale and rotation to the last digit.
    if (a != _matrix.m11() || b != _matrix.m12() || c != _matrix.m21() || d != _matrix.m22()) {
        // scaleX is a length and so not negative; a mirroring, shown by a negative determinant,
        // goes into scaleY. The matrix -1, 0, 0, 1 thus reads back as rotation 180, scaleX 1,
        // scaleY -1 and no skew, from which composeMatrix builds the same matrix again.
        const double mirror = a * d - b * c < 0 ? -1 : 1;
        _scaleX = std::hypot(a, b);
        _scaleY = std::hypot(c, d) * mirror;
        const double yAngle = toDegrees(std::atan2(-c * mirror, d * mirror));
        // An x axis shrunk to nothing has no angle, so the rotation is then taken from the y axis.
        _rotation = _scaleX != 0 ? toDegrees(std::atan2(b, a)) : yAngle;
        // The skew is how far the y axis is turned beyond the x axis, folded into -180..180; a y
        // axis of no length gets none.
        _skew = _scaleY != 0 ? std::remainder(yAngle - _rotation, 360) : 0;
    }
    _matrix = matrix;
}

QTransform DisplayObject::toParent() const
{
    if (const SceneCache* cache = scene())
        return cache->toParent;
    return flatToParent();
}

QTransform DisplayObject::flatToParent() const
{
    if (!_effects || !_effects->scrollRect)
        return _matrix;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
    return QTransform::fromTranslate(-_effects->scrollRect->x(), -_effects->scrollRect->y()) * _matrix;
}

QTransform DisplayObject::concatenatedMatrix() const
{
    return transformTo(nullptr);
}

QTransform DisplayObject::transformTo(const DisplayObject* space) const
{
    // Multiplies the steps upwards until it meets `space`. If that is no ancestor, the loop ends
    // above the root and the way down to `space` is the inverse of its own concatenated matrix.
    // For null the loop ends on null itself, which counts as met, so concatenatedMatrix does not
    // recurse. For the object itself the result is the identity.
    QTransform transform;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->_parent)
        transform *= object->toParent();
    return object == space ? transform : transform * space->concatenatedMatrix().inverted();
}

QTransform DisplayObject::maskTransform() const
{
    const DisplayObject& mask = *_effects->mask;
    // Requires a mask to be set. One without a parent is placed in this object's parent, so its
    // way leads there and back down through this object's inverse.
    return mask._parent ? mask.transformTo(this) : mask.toParent() * toParent().inverted();
}

double DisplayObject::width() const
{
    return boundsThrough(toParent(), true).value_or(QRectF()).width();
}

double DisplayObject::height() const
{
    return boundsThrough(toParent(), true).value_or(QRectF()).height();
}

void DisplayObject::setWidth(double width)
{
    const QRectF own = getBounds();
    const QPointF along = direction(_rotation);
    if (!(width >= 0))
        return;
    // A turned object has both its axes in its width.
    if (along.y() != 0 && DisplayObject::width() > 0) {
        // Taken once, before either setter changes the width. At exactly 90 degrees the width
        // comes from the y scale alone: a 100 by 50 object is 50 wide there, and asking for 100
        // doubles scaleY and leaves scaleX as it is.
        const double factor = width / DisplayObject::width();
        if (along.x() != 0)
            setScaleX(_scaleX * factor);
        setScaleY(_scaleY * factor);
    } else if (own.width() > 0) {
        // Also reached by a turned object whose width is 0, which no factor could enlarge. The
        // sign is kept: 100 units wide at scaleX -0.5, set to 200, gives -2.
        setScaleX(std::copysign(width / own.width(), _scaleX));
    }
}

void DisplayObject::setHeight(double height)
{
    const QRectF own = getBounds();
    const QPointF along = direction(_rotation);
    if (!(height >= 0))
        return;
    if (along.y() != 0 && DisplayObject::height() > 0) {
        // The counterpart of setWidth: at 90 degrees it is scaleX that makes the height, and
        // scaleY stays.
        const double factor = height / DisplayObject::height();
        setScaleX(_scaleX * factor);
        if (along.x() != 0)
            setScaleY(_scaleY * factor);
    } else if (own.height() > 0) {
        setScaleY(std::copysign(height / own.height(), _scaleY));
    }
}

void DisplayObject::setVisible(bool visible)
{
    if (visible == _visible)
        return;
    placementWillChange();
    _visible = visible;
}

void DisplayObject::setAlpha(double alpha)
{
    // Infinity is refused here and not clamped to 1, and NaN would pass through the clamp.
    if (!std::isfinite(alpha))
        return;
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == _alpha)
        return;
    placementWillChange();
    _alpha = alpha;
}

DisplayObject::Effects& DisplayObject::effects()
{
    // Created on the first write; readers test the pointer and fall back to defaults.
    if (!_effects)
        _effects = std::make_unique<Effects>();
    return *_effects;
}

ColorTransform DisplayObject::colorTransform() const
{
    ColorTransform colors = _effects ? _effects->colors : ColorTransform();
    // _alpha is the one that counts, and the multiplier stored with the colours is overwritten on
    // each read. setAlpha therefore need not touch the effects.
    colors.alphaMultiplier = _alpha;
    return colors;
}

void DisplayObject::setColorTransform(const ColorTransform& colors)
{
    if (colors == colorTransform())
        return;
    placementWillChange();
    effects().colors = colors;
    // The qualified call passes by an override of setAlpha. The alpha is clamped there, or left as
    // it was if not finite.
    DisplayObject::setAlpha(colors.alphaMultiplier);
}

void DisplayObject::setTint(std::optional<Rgb> color)
{
    ColorTransform colors = color ? ColorTransform::tint(*color) : ColorTransform();
    colors.alphaMultiplier = _alpha;
    setColorTransform(colors);
}

std::vector<Filter> DisplayObject::filters() const
{
    return _effects ? _effects->filters : std::vector<Filter>();
}

void DisplayObject::setFilters(std::vector<Filter> filters)
{
    if (filters == this->filters())
        return;
    contentWillChange();
    effects().filterReach = 0;
    // The reaches add up, since each filter can spread what the one before has spread: 4 and 6
    // give 10.
    for (const Filter& filter : filters)
        _effects->filterReach += filterReach(filter);
    _effects->filters = std::move(filters);
}

Ref<DisplayObject> DisplayObject::mask() const
{
    return _effects ? _effects->mask : nullptr;
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask, bool boundsSize)
{
    if (mask == this->mask() || mask == this)
        return;
    contentWillChange();
    effects().maskBoundsSize = mask && boundsSize;
    if (const Ref<DisplayObject> old = this->mask()) {
        // Ceasing to be a mask makes the old one visible again, so this is announced before the
        // link is cut.
        old->placementWillChange();
        old->_effects->masked.reset();
    }
    if (mask) {
        // A mask serves one object at a time. Its former user gives it up first, which clears
        // `masked` before it is set to this object below.
        if (const Ref<DisplayObject> other = mask->effects().masked)
            other->setMask(nullptr);
        mask->placementWillChange();
        mask->_effects->masked = this;
    }
    effects().mask = mask;
}

std::optional<QRectF> DisplayObject::scrollRect() const
{
    return _effects ? _effects->scrollRect : std::nullopt;
}

void DisplayObject::setScrollRect(std::optional<QRectF> rect)
{
    // Testing the right and bottom edges covers position and size together, as NaN in either
    // carries into the sum.
    if (rect == scrollRect() || (rect && !(isSane(rect->right()) && isSane(rect->bottom()))))
        return;
    contentWillChange();
    if (rect)
        rect->setSize(rect->size().expandedTo({0, 0}));
    effects().scrollRect = rect;
}

std::optional<QRectF> DisplayObject::scale9Grid() const
{
    return _effects ? _effects->scale9Grid : std::nullopt;
}

void DisplayObject::setScale9Grid(std::optional<QRectF> grid)
{
    contentWillChange();
    effects().scale9Grid = grid;
}

QPointF DisplayObject::localToGlobal(QPointF point) const
{
    return concatenatedMatrix().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const
{
    // Qt gives the identity for a matrix without an inverse, so under a scale of 0 the point comes
    // back unchanged.
    return concatenatedMatrix().inverted().map(point);
}

QPointF DisplayObject::mousePosition() const
{
    // Off the stage, the main stage's pointer is used; without one, the point (0, 0).
    const Ref<Stage> root = _stage ? stage() : Stage::main();
    return globalToLocal(root ? root->input().mousePosition() : QPointF());
}

const DisplayObject::Extent& DisplayObject::extent() const
{
    if (_extentKnown)
        return _extent;
    // Computing this also computes the extent of each child, so a known extent implies known ones
    // below it. dropExtent relies on that to stop early.
    Extent extent{.bounds = ownBounds(true), .weight = contentWeight(), .hasHitArea = hitAreaObject() != nullptr};
    extent.painted = extent.bounds;
    if (const DisplayObjectContainer* container = asContainer()) {
        for (const auto& child : container->_children) {
            const Extent& inner = child->extent();
            unite(extent.bounds, child->boundsThrough(child->toParent(), true));
            extent.hasHitArea |= inner.hasHitArea;
            // Hidden children count for the size and for hit areas, but not for what is painted or
            // its cost.
            if (child->_visible) {
                unite(extent.painted, inner.paintedInParent);
                // The cap keeps the sum of two capped weights, at most 1 << 30, within an int.
                extent.weight = std::min(extent.weight + inner.weight, 1 << 29);
            }
        }
    }
    // The rectangle replaces the size even where the content is smaller. It comes before the
    // filters, whose reach extends beyond the clipped edge.
    if (_effects && _effects->scrollRect)
        extent.bounds = extent.painted = _effects->scrollRect;
    if (_effects && extent.painted)
        extent.painted = grown(*extent.painted, _effects->filterReach);
    if (extent.painted)
        extent.paintedInParent = toParent().mapRect(*extent.painted);
    _extent = extent;
    _extentKnown = true;
    return _extent;
}

void DisplayObject::dropExtent()
{
    // An object whose extent is unknown has no ancestor whose extent is known.
    for (DisplayObject* object = this; object && object->_extentKnown; object = object->_parent)
        object->_extentKnown = false;
}

std::optional<QRectF> DisplayObject::boundsThrough(const QTransform& transform, bool withLines) const
{
    std::optional<QRectF> bounds = unmaskedBoundsThrough(transform, withLines);
    if (!bounds || !_effects || !_effects->mask || !_effects->maskBoundsSize)
        return bounds;
    const DisplayObject& mask = *_effects->mask;
    const auto open = mask.unmaskedBoundsThrough(maskTransform() * transform, withLines);
    // A mask without bounds opens nothing, so nothing is left.
    if (!open)
        return std::nullopt;
    const QRectF shown = bounds->intersected(*open);
    // Where the two do not overlap, an empty rectangle at the object's corner keeps its position,
    // which a default one would lose.
    return shown.isValid() ? shown : QRectF(bounds->topLeft(), QSizeF());
}

std::optional<QRectF> DisplayObject::unmaskedBoundsThrough(const QTransform& transform, bool withLines) const
{
    const auto mapped = [&](const std::optional<QRectF>& rect) { return rect ? transform.mapRect(*rect) : rect; };
    if (scrollRect())
        return mapped(scrollRect());
    // The cached box includes lines, so it cannot serve a query without them. Moved or scaled, it
    // stays an upright box and can be mapped directly.
    if (withLines && (transform.type() <= QTransform::TxScale || !asContainer()))
        return mapped(extent().bounds);
    // Turned, the children's boxes together are tighter than the box round all of them.
    std::optional<QRectF> bounds = mapped(ownBounds(withLines));
    if (const DisplayObjectContainer* container = asContainer()) {
        for (const auto& child : container->_children)
            unite(bounds, child->boundsThrough(child->toParent() * transform, withLines));
    }
    return bounds;
}

QRectF DisplayObject::getBounds(const Ref<const DisplayObject>& space) const
{
    const QTransform transform = transformTo(space ? space.get() : this);
    // Without any bounds the result is an empty rectangle where the object's origin lies in that
    // space.
    return boundsThrough(transform, true).value_or(transform.mapRect(QRectF()));
}

QRectF DisplayObject::getRect(const Ref<const DisplayObject>& space) const
{
    const QTransform transform = transformTo(space ? space.get() : this);
    return boundsThrough(transform, false).value_or(transform.mapRect(QRectF()));
}

bool DisplayObject::hitTestPoint(QPointF stagePoint, bool byShape) const
{
    if (byShape)
        return HitTester::liesOn(*this, stagePoint);
    return boundsThrough(concatenatedMatrix(), true).value_or(QRectF()).contains(stagePoint);
}

bool DisplayObject::hitTestObject(const Ref<const DisplayObject>& other) const
{
    const auto mine = boundsThrough(concatenatedMatrix(), true);
    const auto theirs = other->boundsThrough(other->concatenatedMatrix(), true);
    // Compares upright boxes on the stage, so turned objects may count as touching while their
    // shapes do not.
    return mine && theirs && touches(*mine, *theirs);
}

bool DisplayObject::hitsContent(QPointF point) const
{
    return contentBounds(true).value_or(QRectF()).contains(point);
}

QPainterPath DisplayObject::contentArea() const
{
    QPainterPath area;
    area.addRect(contentBounds(true).value_or(QRectF()));
    return area;
}

void DisplayObject::placementWillChange()
{
    // The report goes out while the old matrix, flags and cached extent still stand. Nothing
    // should ask for an extent between this call and the change, or the old values would be cached
    // again.
    Damage::willChange(*this, Damage::Change::Placement);
    dropExtent();
    sceneChanged();
}

void DisplayObject::contentWillChange()
{
    Damage::willChange(*this, Damage::Change::Content);
    dropExtent();
    sceneChanged();
}

void DisplayObject::contentChangedIn(const QRectF& part)
{
    // Unlike the two above, this follows the change and reports just the part.
    Damage::changedIn(*this, part);
    dropExtent();
    sceneChanged();
}

} // namespace vistrel
