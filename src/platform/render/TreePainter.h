#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/PaintContext.h"

#include <span>

namespace vistrel {

class Renderer;

/// Paints display objects with their children, masks and filters.
class TreePainter {
public:
    /// Paints the object, without its own transform, alpha and visibility, into any painter: a picture, a PDF page,
    /// a printer. `matrix` leads from the object to the painter's current coordinates.
    static void draw(QPainter& painter, const DisplayObject& object, const QTransform& matrix = {},
                     const ColorTransform& colors = {});

    /// With a renderer, heavy containers are painted through their caches.
    explicit TreePainter(Renderer* renderer = nullptr) : _renderer(renderer) {}

    /// `context` is the parent's.
    void paintChildren(std::span<const Ref<DisplayObject>> children, const PaintContext& context) const;
    /// `context` is the object's own.
    void paintObject(const DisplayObject& object, PaintContext context) const;
    /// From the object to the pixels of a screen of that ratio, as a paint finds it once the object is a child of
    /// `place`: multiplied in the same order, so that pictures made with it fit exactly.
    static QTransform transformAsChildOf(const DisplayObject& object, const DisplayObjectContainer& place,
                                         double pixelRatio);

private:
    void paintInside(const DisplayObject& object, PaintContext context) const;
    void paintFiltered(const DisplayObject& object, const PaintContext& context) const;
    /// `context` is the holder's own.
    void paintLifted(const DisplayObjectContainer& holder, const PaintContext& context) const;
    static QPainterPath maskArea(const DisplayObject& mask);

    Renderer* _renderer;
};

} // namespace vistrel
