/*
 * Works out which pixels of a stage to paint again. A change comes in through willChange() or
 * changedIn(), and carryUp() takes its area from parent to parent, applying clips, masks and
 * filters and telling the caches on the way, until it joins the region of the stage's Damage.
 * take() adds the places where changed objects are now and hands the region over. An object
 * outside a stage adds no pixels of its own, but the caches from it upwards are forgotten.
 */
#include "platform/render/Damage.h"

#include "platform/display/Stage.h"
#include "platform/display/detail/Effects.h"
#include "platform/graphics/Geometry.h"
#include "platform/render/LayerCache.h"
#include "platform/render/Renderer.h"

#include <QScopedValueRollback>

namespace vistrel {

std::vector<QRect> patchesOf(const QRegion& region)
{
    constexpr qint64 COST_OF_A_PATCH = qint64{64} * 64;
    const auto size = [](const QRect& rect) { return qint64(rect.width()) * rect.height(); };
    std::vector<QRect> patches;
    for (QRect piece : region) {
        const auto worthMerging = [&](const QRect& patch) {
            // Two squares of 10 by 10 pixels that together span 60 by 60 are merged, as 3600 is at
            // most 200 * 5 / 4 + 4096 = 4346. If they span 100 by 100, they stay apart.
            return size(patch | piece) <= (size(patch) + size(piece)) * 5 / 4 + COST_OF_A_PATCH;
        };
        // A piece that has grown may now be worth merging with patches that were passed over, so
        // the search starts again from the first.
        for (auto other = patches.end(); (other = std::ranges::find_if(patches, worthMerging)) != patches.end();) {
            piece |= *other;
            patches.erase(other);
        }
        patches.push_back(piece);
    }
    return patches;
}

void Damage::tellDependants(DisplayObject& object, Change change)
{
    static bool followingMask = false;
    for (DisplayObject* node = &object; node; node = node->_parent) {
        DisplayObject::Effects* effects = node->_effects.get();
        if (!effects)
            continue;
        if (node != &object || change == Change::Content)
            effects->filtered = {};
        // The flag keeps the walk from following a mask within a mask; objects that mask each
        // other would otherwise recurse for ever.
        if (effects->masked && !followingMask) {
            const QScopedValueRollback rollback(followingMask, true);
            willChange(*effects->masked, Change::Content);
        }
    }
}

void Damage::willChange(DisplayObject& object, Change change)
{
    tellDependants(object, change);
    if (!object._stage)
        return LayerCache::forgetAbove(object);
    // The old place is already noted and the new one follows in take(), so further changes until
    // then add nothing.
    if (object._awaitsDamage)
        return;
    object._awaitsDamage = true;
    Damage& damage = object._stage->damage();
    damage._changed.emplace_back(&object);
    if (change != Change::Arrival && object.extent().painted)
        carryUp(object, *object.extent().painted); // NOLINT(bugprone-unchecked-optional-access): checked above
    damage.requestPaint();
}

void Damage::changedIn(DisplayObject& object, const QRectF& part)
{
    tellDependants(object, Change::Content);
    if (!object._stage)
        LayerCache::forgetAbove(object);
    else if (!object._awaitsDamage)
        carryUp(object, part);
}

void Damage::carryUp(DisplayObject& object, QRectF area)
{
    // Above a lifted object, no clip of an ancestor applies until its holder.
    const DisplayObject* liftedInto = nullptr;
    for (DisplayObject* node = &object; node->_parent; node = node->_parent) {
        // An object about to hide still gets past this, because willChange() runs before the
        // change.
        if (!node->_visible)
            return;
        if (node == liftedInto)
            liftedInto = nullptr;
        if (const DisplayObject::Effects* effects = node->_effects.get(); effects && !liftedInto) {
            if (effects->scale9Grid)
                area |= node->extent().painted.value_or(area);
            // Hairlines have bounds without width, which an intersection would lose.
            area = grown(area, 0.001);
            if (effects->scrollRect)
                area &= *effects->scrollRect;
            if (effects->mask && effects->filters.empty())
                area &= node->maskTransform().mapRect(effects->mask->extent().painted.value_or(QRectF()));
            if (area.isEmpty())
                return;
            // This comes after the cuts, since a filter spreads what they leave beyond their
            // edges.
            area = grown(area, effects->filterReach);
        }
        if (!liftedInto)
            liftedInto = node->liftedInto();
        area = node->toParent().mapRect(area);
        LayerCache::childChanged(*node, area, object._stage->renderer().paintCount());
    }
    object._stage->damage().add(area);
}

QRect Damage::allPixels() const
{
    return QRectF(0, 0, _stage.stageWidth() * _stage.pixelRatio(), _stage.stageHeight() * _stage.pixelRatio())
        .toAlignedRect();
}

void Damage::add(const QRectF& stageArea)
{
    const double ratio = _stage.pixelRatio();
    // The fringe is added before scaling, so at pixel ratio 2 it is 6 pixels wide.
    const QRect pixels = pixelsOf(QTransform::fromScale(ratio, ratio).mapRect(grown(stageArea, FRINGE)), allPixels());
    if (pixels.isEmpty())
        return;
    constexpr int MAX_PIECES = 64;
    _region += pixels;
    // Bounds the number of pieces, at the price of painting the space between them.
    if (_region.rectCount() > MAX_PIECES)
        _region = _region.boundingRect();
    requestPaint();
}

void Damage::addAll()
{
    _region = allPixels();
    requestPaint();
}

void Damage::requestPaint()
{
    // Without a host the flag stays clear, so that a later change can still ask for a paint.
    if (_stage.host() && !std::exchange(_requested, true))
        _stage.host()->requestPaint();
}

QRegion Damage::take()
{
    for (const auto& object : std::exchange(_changed, {})) {
        if (object && object->_stage == &_stage && std::exchange(object->_awaitsDamage, false) &&
            object->extent().painted)
            carryUp(*object, *object->extent().painted); // NOLINT(bugprone-unchecked-optional-access): checked above
    }
    // Cleared only after the loop, whose calls of add() would otherwise ask for another paint.
    _requested = false;
    // The stage may have become smaller since the pixels were added.
    return std::exchange(_region, {}) & allPixels();
}

} // namespace vistrel
