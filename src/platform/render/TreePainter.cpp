#include "platform/render/TreePainter.h"

#include "platform/display/detail/Effects.h"
#include "platform/graphics/Geometry.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/render/Damage.h"
#include "platform/render/LayerCache.h"
#include "platform/render/NineSlice.h"

#include <QPainter>

namespace vistrel {

namespace {

/// A filtered object of more pixels than this is filtered only where it is being painted.
constexpr double MAX_FILTERED_PIXELS = 6e6;
/// Far beyond any screen, and within the pixels that a clip can be rounded to.
const QRectF CLIP_REACH(-(1 << 24), -(1 << 24), 1 << 25, 1 << 25);

/// Narrows the painter's clip for as long as it lives.
class Clip {
public:
    Clip(PaintContext& context, const QPainterPath& localArea) : _painter(context.painter)
    {
        const QPainterPath area = context.transform.map(localArea);
        const QRectF bounds = area.boundingRect();
        // An area without width or height lets nothing through, not even the pixel around it.
        context.deviceClip = bounds.isEmpty() ? QRectF() : context.deviceClip & grown(bounds, 1);
        _painter.save();
        _painter.setTransform({});
        if (context.deviceClip.isEmpty())
            return;
        if (isUprightRectangle(area, bounds)) {
            // Rounded whole before it is cut to the patch, so that an edge inside a pixel falls on the same side of
            // it whichever patch is being painted.
            _painter.setClipRect((bounds & CLIP_REACH).toRect() & context.deviceClip.toAlignedRect(),
                                 Qt::IntersectClip);
        } else {
            _painter.setClipPath(area, Qt::IntersectClip);
            context.softClip = true;
        }
    }
    Clip(const Clip&) = delete;
    ~Clip() { _painter.restore(); }

private:
    bool isUprightRectangle(const QPainterPath& area, const QRectF& bounds) const
    {
        const QPolygonF corners(bounds);
        if (area.elementCount() != 5 || _painter.device()->devType() != QInternal::Image)
            return false;
        const QPolygonF points = area.toFillPolygon();
        return std::ranges::all_of(corners, [&](QPointF corner) { return points.contains(corner); });
    }

    QPainter& _painter;
};

} // namespace

void TreePainter::draw(QPainter& painter, const DisplayObject& object, const QTransform& matrix,
                       const ColorTransform& colors)
{
    const QTransform base = painter.worldTransform();
    QRectF clip = painter.window();
    if (painter.hasClipping())
        clip &= base.mapRect(painter.clipBoundingRect());
    const QPointF scroll = object.scrollRect().value_or(QRectF()).topLeft();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    TreePainter().paintObject(
        object, {painter, QTransform::fromTranslate(-scroll.x(), -scroll.y()) * matrix * base, colors, clip});
    painter.restore();
}

void TreePainter::paintChildren(std::span<const Ref<DisplayObject>> children, const PaintContext& context) const
{
    const QRectF clip =
        context.transform.inverted().mapRect(grown(context.deviceClip, Damage::FRINGE * context.pixelRatio));
    for (const auto& each : children) {
        const DisplayObject& child = *each;
        if (!child._visible || child._alpha <= 0 || (child._effects && child._effects->masked) || child.liftedInto())
            continue;
        const auto& area = child.extent().paintedInParent;
        if (!area || (!context.slice && !touches(*area, clip)))
            continue;
        PaintContext inner = context;
        inner.transform = child.toParent() * context.transform;
        inner.colors = context.colors.after(child.colorTransform());
        paintObject(child, inner);
    }
}

void TreePainter::paintObject(const DisplayObject& object, PaintContext context) const
{
    if (!context.transform.isInvertible())
        return;
    const DisplayObject::Effects* effects = object._effects.get();
    std::optional<Clip> masked;
    if (effects && effects->mask)
        masked.emplace(context, object.maskTransform().map(maskArea(*effects->mask)));
    if (context.deviceClip.isEmpty())
        return;
    if (effects && !effects->filters.empty())
        paintFiltered(object, context);
    else
        paintInside(object, context);
}

QTransform TreePainter::transformAsChildOf(const DisplayObject& object, const DisplayObjectContainer& place,
                                           double pixelRatio)
{
    std::vector<const DisplayObject*> chain{&object};
    for (const DisplayObject* node = &place; node->_parent; node = node->_parent)
        chain.push_back(node);
    QTransform transform = QTransform::fromScale(pixelRatio, pixelRatio);
    for (auto node = chain.rbegin(); node != chain.rend(); ++node)
        transform = (*node)->toParent() * transform;
    return transform;
}

void TreePainter::paintInside(const DisplayObject& object, PaintContext context) const
{
    std::optional<Clip> scrolled;
    if (const auto rect = object.scrollRect()) {
        QPainterPath area;
        area.addRect(*rect);
        scrolled.emplace(context, area);
        if (context.deviceClip.isEmpty())
            return;
    }
    std::optional<NineSlice> slice;
    if (const auto grid = object.scale9Grid())
        context.slice =
            &slice.emplace(object.getRect(), *grid, QSizeF(object._scaleX, object._scaleY), context.transform);

    context.painter.setTransform(context.transform);
    if (object.showsContent())
        guarded([&] { object.paintContent(context); });

    DisplayObjectContainer* container = object.asContainer();
    if (container && !(_renderer && LayerCache::paint(*container, context, *_renderer)))
        paintChildren(container->_children, context);
    if (container && container->_holdsLifted)
        paintLifted(*container, context);
}

void TreePainter::paintLifted(const DisplayObjectContainer& holder, const PaintContext& context) const
{
    for (const DisplayObject* object : holder.liftedShown()) {
        std::vector<const DisplayObject*> chain;
        for (const DisplayObject* node = object; node != &holder; node = node->_parent)
            chain.push_back(node);
        PaintContext inner = context;
        bool seen = true;
        for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
            inner.transform = (*node)->toParent() * inner.transform;
            inner.colors = inner.colors.after((*node)->colorTransform());
            seen = seen && (*node)->_alpha > 0;
        }
        const auto& area = object->extent().painted;
        if (!seen || !area || !inner.transform.isInvertible())
            continue;
        if (!context.slice && !touches(*area, inner.transform.inverted().mapRect(
                                                  grown(context.deviceClip, Damage::FRINGE * context.pixelRatio))))
            continue;
        paintObject(*object, inner);
    }
}

void TreePainter::paintFiltered(const DisplayObject& object, const PaintContext& context) const
{
    DisplayObject::Effects& effects = *object._effects;
    if (!object.extent().painted)
        return;
    const QTransform& transform = context.transform;
    const double scale =
        std::min(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
    QRectF area = grown(transform.mapRect(*object.extent().painted), 1);
    const bool whole = area.width() * area.height() <= MAX_FILTERED_PIXELS;
    if (!whole)
        area &= grown(context.deviceClip, std::min(effects.filterReach * scale, 512.0));
    const QRect pixels = pixelsOf(area, QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21));
    const QTransform intoPicture = transform * QTransform::fromTranslate(-pixels.x(), -pixels.y());

    QImage picture = effects.filtered;
    if (picture.isNull() || !qFuzzyCompare(intoPicture, effects.filteredTransform)) {
        picture = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull())
            return;
        picture.fill(0);
        {
            QPainter painter(&picture);
            painter.setRenderHints(context.painter.renderHints());
            TreePainter().paintInside(object, {painter, intoPicture, {}, picture.rect(), context.pixelRatio});
        }
        for (const Filter& filter : effects.filters)
            applyFilter(picture, filter, scale);
        if (whole && _renderer) {
            effects.filtered = picture;
            effects.filteredTransform = intoPicture;
        }
    }
    context.painter.setTransform({});
    context.drawImage(pixels, picture);
}

QPainterPath TreePainter::maskArea(const DisplayObject& mask)
{
    QPainterPath area = mask.contentArea();
    if (const DisplayObjectContainer* container = mask.asContainer()) {
        for (const auto& child : container->_children) {
            const QPainterPath part = child->_visible ? child->toParent().map(maskArea(*child)) : QPainterPath();
            area = area.isEmpty() ? part : area.united(part);
        }
    }
    return area;
}

} // namespace vistrel
