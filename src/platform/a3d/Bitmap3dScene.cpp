#include "platform/a3d/Bitmap3dScene.h"

#include "platform/events/InputEvents.h"

#include <QLineF>

namespace vistrel {

Bitmap3dScene::Bitmap3dScene(const Ref<Stage>& stage, QSize size)
    : Basic3DScene(stage, {}, size), _nativeSize(size.expandedTo({1, 1}))
{
    _bitmap = _content->addChild(make<Bitmap>(blank(_nativeSize)));
    view->setSize(_nativeSize);
    _content->addEventListener(MouseEvent::MOUSE_DOWN, {this, &Bitmap3dScene::pressed});
}

Ref<BitmapData> Bitmap3dScene::blank(QSize size) const
{
    // The scene's background until its first render comes, a few frames later.
    return make<BitmapData>(size.width(), size.height(), false, QRgb(view->background()) | 0xFF000000U);
}

void Bitmap3dScene::resizeHandler(Event&)
{
    if (!view)
        return;
    // Rendered at the density at which the picture is shown, whatever scales and turns the containers above give it.
    const QLineF across(_content->localToGlobal({0, 0}), _content->localToGlobal({double(_nativeSize.width()), 0}));
    double scale = across.length() / _nativeSize.width();
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1;
    const QSize pixels(std::max(1, int(_nativeSize.width() * scale)), std::max(1, int(_nativeSize.height() * scale)));
    const QSize bounded = pixels.boundedTo({BitmapData::MAX_SIDE, BitmapData::MAX_SIDE});
    _bitmap->setBitmapData(blank(bounded));
    _bitmap->setScaleX(double(_nativeSize.width()) / bounded.width());
    _bitmap->setScaleY(double(_nativeSize.height()) / bounded.height());
    view->setSize(bounded);
}

void Bitmap3dScene::showRender(const QImage& picture)
{
    if (_bitmap && picture.size() == view->size())
        _bitmap->setBitmapData(make<BitmapData>(picture));
}

void Bitmap3dScene::pressed(MouseEvent& event)
{
    if (!view || paused())
        return;
    // The bitmap's own coordinates are the render's pixels.
    view->pick(_bitmap->globalToLocal(event.stagePoint()), {this, &Bitmap3dScene::picked});
}

void Bitmap3dScene::picked(std::optional<View3D::EntityId> entity)
{
    if (entity && view)
        view->removeEntity(*entity);
}

void Bitmap3dScene::destroy()
{
    _content->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &Bitmap3dScene::pressed});
    _content->removeFromParent();
    Basic3DScene::destroy();
}

} // namespace vistrel
