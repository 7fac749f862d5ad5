#include "platform/render/LayerCache.h"

#include "platform/graphics/Geometry.h"
#include "platform/render/Renderer.h"
#include "platform/render/TreePainter.h"
#include "platform/time/Clock.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {

/// The weight from which a picture pays: a few milliseconds of painting.
constexpr int HEAVY = 1500;
/// The most that is painted live where a sliding picture's overview would be too coarse.
constexpr int SLIDING_WEIGHT = 4 * HEAVY;
/// A child is restless after this many changes with no longer pause than this between them.
constexpr int RESTLESS_CHANGES = 2;
constexpr int RESTLESS_MILLIS = 1000;
/// Smaller restless children are not worth dividing a picture for: the patch under them is painted again instead.
constexpr double LARGE_PIXELS = 256 * 256;

} // namespace

void LayerCache::Slot::invalidate(const QRectF& part)
{
    sharp.invalidate(part);
    overview.invalidate(part);
}

void LayerCache::childChanged(DisplayObject& child, const QRectF& area, std::int64_t paintCount)
{
    LayerCache* cache = child._parent->_cache.get();
    if (!cache)
        return;
    cache->_childChanged = true;
    if (child._cacheSlot != NO_SLOT)
        cache->_slots[child._cacheSlot].invalidate(area);
    if (std::exchange(child._changedInPaint, paintCount) != paintCount) {
        const bool soonAfter = Clock::millis() - std::exchange(child._changedAt, Clock::millis()) < RESTLESS_MILLIS;
        child._changeStreak = std::int8_t(soonAfter ? std::min(child._changeStreak + 1, RESTLESS_CHANGES) : 1);
    }
}

void LayerCache::forgetAbove(DisplayObject& object)
{
    for (DisplayObject* node = &object; node; node = node->_parent) {
        if (DisplayObjectContainer* container = node->asContainer(); container && container->_cache)
            container->_cache->_forgotten = true;
    }
}

bool LayerCache::paint(DisplayObjectContainer& container, const PaintContext& context, Renderer& renderer)
{
    if (container.extent().weight < HEAVY || (container._cache && container._cache->_forgotten)) {
        container._cache.reset();
        if (container.extent().weight < HEAVY)
            return false;
    }
    // Pictures of the children, blended once through a soft edge, would not give the pixels of the children blended
    // one after the other.
    if (context.colors != ColorTransform() || context.slice || context.softClip)
        return false;
    if (!container._cache)
        container._cache = std::make_unique<LayerCache>();
    LayerCache& cache = *container._cache;
    // Children that are painted live may calm down with time alone, so then the slots are assigned at every paint.
    const bool settled =
        cache._allStill && !cache._childChanged && cache._assignedChildren == container._children.size();
    if (std::exchange(cache._assignedInPaint, renderer.paintCount()) != renderer.paintCount() && !settled)
        cache.assignSlots(container, context);

    const std::span<const Ref<DisplayObject>> children = container._children;
    auto& [below, above] = cache._slots;
    cache.paintSlot(below, children, context, renderer);
    TreePainter(&renderer).paintChildren(children.subspan(below.end, above.begin - below.end), context);
    cache.paintSlot(above, children, context, renderer);
    cache._lastTransform = context.transform;
    return true;
}

void LayerCache::assignSlots(const DisplayObjectContainer& container, const PaintContext& context)
{
    const auto& children = container._children;
    const int total = container.extent().weight;
    const std::int64_t now = Clock::millis();

    auto& [below, above] = _slots;
    below.end = above.begin = above.end = children.size();
    int weightAbove = 0;
    for (std::size_t index = children.size(); index-- > 0;) {
        const DisplayObject& child = *children[index];
        const DisplayObject::Extent& extent = child.extent();
        if (!child._visible || !extent.paintedInParent)
            continue;
        // A container that holds much of the weight has a cache of its own.
        bool live = child.asContainer() && extent.weight >= HEAVY && extent.weight >= total / 4;
        if (!live && child._changeStreak >= RESTLESS_CHANGES && now - child._changedAt < RESTLESS_MILLIS) {
            const QRectF pixels = context.transform.mapRect(*extent.paintedInParent);
            live = weightAbove < HEAVY || pixels.width() * pixels.height() > LARGE_PIXELS;
        }
        if (live && below.end == children.size())
            above.begin = index + 1;
        if (live)
            below.end = index;
        weightAbove += extent.weight;
    }

    for (Slot& slot : _slots) {
        int weight = 0;
        slot.area.reset();
        for (std::size_t index = slot.begin; index < slot.end; ++index) {
            if (children[index]->_visible) {
                weight += children[index]->extent().weight;
                unite(slot.area, children[index]->extent().paintedInParent);
            }
        }
        slot.weight = weight;
        slot.cached = weight >= HEAVY && slot.area;
        if (!slot.cached) {
            slot.sharp.drop();
            slot.overview.drop();
        }
    }

    _allStill = below.end == children.size();
    _childChanged = false;
    _assignedChildren = children.size();
    for (std::size_t index = 0; index < children.size(); ++index) {
        DisplayObject& child = *children[index];
        const auto slot = static_cast<std::int8_t>(index < below.end ? 0 : index >= above.begin ? 1 : NO_SLOT);
        if (slot == child._cacheSlot)
            continue;
        for (const std::int8_t changed : {std::exchange(child._cacheSlot, slot), slot}) {
            if (changed != NO_SLOT && child.extent().paintedInParent)
                // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
                _slots[changed].invalidate(*child.extent().paintedInParent);
        }
    }
}

void LayerCache::paintSlot(Slot& slot, std::span<const Ref<DisplayObject>> children, const PaintContext& context,
                           Renderer& renderer)
{
    children = children.subspan(slot.begin, slot.end - slot.begin);
    if (!slot.cached)
        return TreePainter(&renderer).paintChildren(children, context);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): a cached slot has an area

    const QRect screen = renderer.image().rect();
    const QRectF shown = grown(context.transform.mapRect(*slot.area), 8 * context.pixelRatio);
    PaintContext inside = context;
    inside.deviceClip &= shown;
    if (inside.deviceClip.isEmpty())
        return;

    const bool moved = slot.sharp.transform() != context.transform;
    if (slot.sharp.rect() != screen || (moved && renderer.isSharpening()))
        slot.sharp.reset(screen.size(), context.transform);
    if (slot.sharp.transform() == context.transform)
        return slot.sharp.paint(children, inside);

    renderer.sharpenLater(shown, context.transform != _lastTransform);
    const QTransform toScreen = slot.sharp.transform().inverted() * context.transform;
    const QRect reached = toScreen.type() <= QTransform::TxScale
                              ? pixelsOf(grown(toScreen.mapRect(QRectF(screen)), -1), screen)
                              : QRect();
    const QRegion beyond = QRegion(pixelsOf(inside.deviceClip, screen)) - reached;
    const auto paintIn = [&](CachedPicture& picture, const QRect& part) {
        PaintContext clipped = inside;
        clipped.deviceClip &= QRectF(part);
        context.painter.save();
        context.painter.setTransform({});
        context.painter.setClipRect(part, Qt::IntersectClip);
        picture.paint(children, clipped);
        context.painter.restore();
    };
    paintIn(slot.sharp, reached);
    if (beyond.isEmpty())
        return;

    if (!slot.overview.exists() ||
        !QRectF(slot.overview.rect()).contains(slot.overview.transform().mapRect(*slot.area))) {
        const QRectF whole = grown(*slot.area, std::max(slot.area->width(), slot.area->height()) / 20 + 1);
        const double scale = std::min(screen.width() / whole.width(), screen.height() / whole.height());
        slot.overview.reset(screen.size(), QTransform::fromScale(scale, scale).translate(-whole.x(), -whole.y()));
    }
    // A long strip that slides along, such as a road scrolling by, reaches far beyond the screen: its overview is too
    // coarse to stand in for what comes into view, which is then painted live, as long as that is cheap enough.
    const double coarseness = std::sqrt(std::abs(context.transform.determinant())) /
                              std::sqrt(std::abs(slot.overview.transform().determinant()));
    const bool slides = toScreen.type() <= QTransform::TxTranslate;
    for (const QRect& part : beyond) {
        if (slides && coarseness > 2 && slot.weight <= SLIDING_WEIGHT) {
            PaintContext clipped = inside;
            clipped.deviceClip &= QRectF(part);
            context.painter.save();
            context.painter.setTransform({});
            context.painter.setClipRect(part, Qt::IntersectClip);
            TreePainter(&renderer).paintChildren(children, clipped);
            context.painter.restore();
        } else {
            paintIn(slot.overview, part);
        }
    }
    // NOLINTEND(bugprone-unchecked-optional-access)
}

} // namespace vistrel
