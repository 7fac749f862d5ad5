#include "widgets/assets/ZdVectorToBitmap.h"

#include <QtMath>

namespace vistrel {

Ref<Bitmap> ZdVectorToBitmap::createBitmap(const Ref<DisplayObject>& vectorClip, double scaleFactor,
                                           const ColorTransform& colors)
{
    auto pixels = make<BitmapData>(qCeil(vectorClip->width() * scaleFactor), qCeil(vectorClip->height() * scaleFactor));
    pixels->draw(vectorClip, QTransform::fromScale(scaleFactor, scaleFactor), colors);
    vectorClip->setScale(1);
    auto bitmap = make<Bitmap>(pixels);
    bitmap->setWidth(vectorClip->width());
    bitmap->setHeight(vectorClip->height());
    return bitmap;
}

} // namespace vistrel
