/*
 * Walks the display tree from parent to child and carries the point along in each object's own
 * coordinates. pick() finds the target of a pointer event, covers() only tells whether a shape is
 * hit, and collect() gathers the objects whose content lies there. They consult isClippedAway(),
 * which calls covers() in turn for the mask, with a depth count that ends circles of masks.
 * pointIn() leaves lifted objects out; they are met through the container that holds them.
 */
#include "platform/input/HitTester.h"

#include "platform/display/detail/Effects.h"
#include "platform/graphics/Geometry.h"

namespace vistrel {

namespace {

/// Masks can be made to mask each other.
constexpr int MAX_MASK_DEPTH = 8;

std::optional<QPointF> mapBack(const QTransform& transform, QPointF point)
{
    // A transform that flattens the object, such as a scale of 0, has no inverse, and then no
    // point lies in it.
    bool invertible = false;
    const QTransform inverse = transform.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QPointF inside = inverse.map(point);
    // In perspective, a point on the line of sight behind the viewer is not there.
    if (transform.type() == QTransform::TxProject &&
        transform.m13() * inside.x() + transform.m23() * inside.y() + transform.m33() <= 0)
        return std::nullopt;
    return inside;
}

} // namespace

Ref<InteractiveObject> HitTester::targetAt(DisplayObjectContainer& root, QPointF stagePoint)
{
    return pick(root, root.globalToLocal(stagePoint)).target;
}

std::vector<Ref<DisplayObject>> HitTester::objectsAt(const DisplayObjectContainer& root, QPointF stagePoint)
{
    std::vector<Ref<DisplayObject>> found;
    collect(root, root.globalToLocal(stagePoint), found);
    return found;
}

bool HitTester::liesOn(const DisplayObject& object, QPointF stagePoint)
{
    // Goes past pointIn() with the object's full matrix, so its own visibility plays no part,
    // while its children are still checked there.
    const auto point = mapBack(object.concatenatedMatrix(), stagePoint);
    return point && covers(object, *point);
}

std::optional<QPointF> HitTester::pointIn(const DisplayObject& child, QPointF parentPoint)
{
    // A lifted object is found above everything else in its holder, and not where it lies.
    if (!child._visible || (child._effects && child._effects->masked) || child.liftedInto())
        return {};
    const DisplayObject::Extent& extent = child.extent();
    // The painted bounds, one unit wider, reject most misses before a matrix has to be inverted.
    // An extent with a hit area skips this test, since that area may lie outside what is painted.
    if (!extent.hasHitArea && !(extent.paintedInParent && grown(*extent.paintedInParent, 1).contains(parentPoint)))
        return {};
    return mapBack(child.toParent(), parentPoint);
}

bool HitTester::isClippedAway(const DisplayObject& object, QPointF point, int maskDepth)
{
    if (!object._effects)
        return false;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
    if (object._effects->scrollRect && !object._effects->scrollRect->contains(point))
        return true;
    // At the depth limit the mask is left out and the point counts as not clipped, so two objects
    // that mask each other come to an end.
    if (!object._effects->mask || maskDepth >= MAX_MASK_DEPTH)
        return false;
    const auto inMask = mapBack(object.maskTransform(), point);
    return !inMask || !covers(*object._effects->mask, *inMask, maskDepth + 1);
}

bool HitTester::coversArea(const DisplayObject& object, const DisplayObject& area, QPointF point)
{
    // An area without a parent is placed by its own matrix, as if it lay inside the object. One
    // that is in a tree is mapped through its real position.
    const auto inArea = mapBack(area._parent || &area == &object ? area.transformTo(&object) : area.toParent(), point);
    return inArea && covers(area, *inArea, 0, true);
}

bool HitTester::covers(const DisplayObject& object, QPointF point, int maskDepth, bool byHitArea)
{
    if (isClippedAway(object, point, maskDepth))
        return false;
    // A hit area stands for the object's shape, also where the object is only part of a larger target.
    if (const DisplayObject* area = object.hitAreaObject(); byHitArea && area && area != &object)
        return coversArea(object, *area, point);
    if (const DisplayObjectContainer* container = object.asContainer()) {
        for (const DisplayObject* lifted : container->liftedShown()) {
            if (const auto inner = mapBack(lifted->transformTo(container), point);
                inner && covers(*lifted, *inner, maskDepth, byHitArea))
                return true;
        }
        // One covering child is enough for a yes, so the order of the children does not matter
        // here as it does in pick().
        for (const auto& child : container->_children) {
            if (const auto inner = pointIn(*child, point); inner && covers(*child, *inner, maskDepth, byHitArea))
                return true;
        }
    }
    return object.showsContent() && object.hitsContent(point);
}

// Gives one of three answers: a target, covered without a target, which leaves the choice to the
// ancestors, or nothing, which lets the search go on behind. Children are asked from the last,
// which is in front, to the first.
HitTester::Hit HitTester::pick(DisplayObject& object, QPointF point)
{
    if (isClippedAway(object, point))
        return {};
    const DisplayObject* area = object.hitAreaObject();
    const DisplayObjectContainer* container = object.asContainer();
    bool covered = false;
    if (container && container->holdsLifted()) {
        const Hit lifted = pickLifted(*container, point);
        if (lifted.target)
            return lifted;
        covered = lifted.covered;
    }
    // Starting at -1 skips the children: a lifted object already covers the point, and this
    // enabled container without a hit area will take it.
    for (int index = container && !(covered && container->mouseEnabled() && !area) ? container->numChildren() - 1 : -1;
         index >= 0; --index) {
        DisplayObject& child = *container->_children[index];
        const auto inner = pointIn(child, point);
        if (!inner)
            continue;
        // Children that take no pointer input are just shape.
        const Hit hit = container->mouseChildren() ? pick(child, *inner) : Hit{covers(child, *inner, 0, true)};
        if (hit.target)
            return hit;
        covered |= hit.covered;
        // The shape in front belongs to this container, which therefore comes before the children
        // behind it. If it is disabled or has a hit area, those children may still be the target.
        if (covered && container->mouseEnabled() && !area)
            break;
    }
    if (area) {
        // The hit area overrules whatever shapes the children showed. A child that became the
        // target has been returned above.
        covered = coversArea(object, *area, point);
    } else {
        covered = covered || (object.showsContent() && object.hitsContent(point));
    }
    // An object that is not interactive can only report that it covers the point.
    auto* interactive = covered ? dynamic_cast<InteractiveObject*>(&object) : nullptr;
    if (!interactive)
        return {covered};
    // What is switched off lets the pointer through to whatever lies under it.
    return interactive->mouseEnabled() ? Hit{true, interactive} : Hit();
}

HitTester::Hit HitTester::pickLifted(const DisplayObjectContainer& holder, QPointF point)
{
    const std::vector<DisplayObject*> lifted = holder.liftedShown();
    for (auto each = lifted.rbegin(); each != lifted.rend(); ++each) {
        DisplayObject& object = **each;
        const auto inner = mapBack(object.transformTo(&holder), point);
        if (!inner)
            continue;
        Hit hit = pick(object, *inner);
        if (!hit.covered)
            continue;
        // The ancestors decide as they would where it lies: one that keeps the pointer from its children takes it,
        // and what no enabled object under the point takes goes to the nearest enabled ancestor.
        DisplayObject* from = &object;
        if (!holder.mouseChildren())
            return {true};
        // There is no break, so of several ancestors that keep the pointer from their children,
        // the one nearest the holder decides.
        for (DisplayObjectContainer* node = object._parent; node && node != &holder; node = node->_parent) {
            if (!node->mouseChildren()) {
                hit.target = nullptr;
                from = node;
            }
        }
        for (DisplayObject* node = from; !hit.target && node && node != &holder; node = node->_parent) {
            auto* interactive = dynamic_cast<InteractiveObject*>(node);
            if (interactive && interactive->mouseEnabled())
                hit.target = interactive;
        }
        // If no target was found, covered still holds, and pick() can let the holder take the
        // point.
        return hit;
    }
    return {};
}

void HitTester::collect(const DisplayObjectContainer& container, QPointF point, std::vector<Ref<DisplayObject>>& found)
{
    // Adds an object before its children and goes from back to front, with lifted objects last.
    // The container that the search starts from is not added itself.
    for (const auto& child : container._children) {
        const auto inner = pointIn(*child, point);
        if (!inner || isClippedAway(*child, *inner))
            continue;
        if (child->showsContent() && child->hitsContent(*inner))
            found.push_back(child);
        if (child->asContainer())
            collect(*child->asContainer(), *inner, found);
    }
    for (const DisplayObject* lifted : container.liftedShown()) {
        const auto inner = mapBack(lifted->transformTo(&container), point);
        if (!inner || isClippedAway(*lifted, *inner))
            continue;
        if (lifted->showsContent() && lifted->hitsContent(*inner))
            found.emplace_back(const_cast<DisplayObject*>(lifted));
        if (lifted->asContainer())
            collect(*lifted->asContainer(), *inner, found);
    }
}

} // namespace vistrel
