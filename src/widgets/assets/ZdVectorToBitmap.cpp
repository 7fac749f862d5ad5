/*
 * Draws a display object into a pixel buffer enlarged by a factor, then shows that buffer at the
 * drawing's natural size and position.
 */
#include "widgets/assets/ZdVectorToBitmap.h"

#include <QtMath>

namespace vistrel {

Ref<Bitmap> ZdVectorToBitmap::createBitmap(const Ref<DisplayObject>& vectorClip, double scaleFactor,
                                           const ColorTransform& colors)
{
    vectorClip->setScale(1);
    const QRectF drawn = vectorClip->getBounds(vectorClip);
    auto pixels = make<BitmapData>(qCeil(drawn.width() * scaleFactor), qCeil(drawn.height() * scaleFactor));
    // The shift comes first, then the scaling: at factor 2, a drawing from -10 to 30 fills pixels
    // 0 to 80.
    pixels->draw(vectorClip,
                 QTransform::fromTranslate(-drawn.left(), -drawn.top()) *
                     QTransform::fromScale(scaleFactor, scaleFactor),
                 colors);
    auto bitmap = make<Bitmap>(pixels);
    bitmap->setWidth(drawn.width());
    bitmap->setHeight(drawn.height());
    bitmap->setPosition(drawn.topLeft());
    return bitmap;
}

} // namespace vistrel
