#pragma once

#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"

/// Moves, fits and decorates display objects.
namespace vistrel::DisplayUtil {

/// The object's origin stays on the same stage point. The parents' scales and rotations are not made up for.
void reParentSprite(const Ref<DisplayObject>& object, const Ref<DisplayObjectContainer>& newParent);
void orderToFront(const Ref<DisplayObject>& object);
/// Raises the object's parent too.
void orderToFront2(const Ref<DisplayObject>& object);

/// Scales the content in proportion, up or down, until it just fits. Centring takes its origin for its corner.
void fitToRectangle(const Ref<DisplayObject>& content, const QRectF& box, bool centerContent = true);
void fitToSprite(const Ref<DisplayObject>& content, const Ref<DisplayObject>& holder, bool centerContent = true);

Ref<Sprite> createDivider(double thickness, Rgb color, QPointF from, QPointF to);

struct Panel {
    QRectF box{0, 0, 115, 315};
    /// Of the outline.
    double alpha = 1;
    std::optional<Rgb> fillColor;
    Rgb lineColor = BaseStyles::colorBlue;
    /// The size of the corners' ellipse.
    double radius = 8;
    bool shadow = false;
};
Ref<Sprite> createPanel(const Panel& panel = {});

} // namespace vistrel::DisplayUtil
