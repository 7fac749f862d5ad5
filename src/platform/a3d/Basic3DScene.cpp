/*
 * Drives a 3D view from the stage's events. A resize passes the stage's size to the view, and a
 * frame asks for a render only when the view has changed, then calls the per-frame objects. The
 * picture comes back later through `showRender`, so a frame never waits for it.
 */
#include "platform/a3d/Basic3DScene.h"

#include "platform/display/Bitmap.h"
#include "platform/events/Event.h"

namespace vistrel {

Basic3DScene::Basic3DScene(const Ref<Stage>& stage, const Ref<DisplayObjectContainer>& target, QSize size)
    : view(make<View3D>(size)), _stage(stage)
{
    view->setCameraPosition({0, 0, -500});
    view->lookAt({0, 0, 0});
    view->setBackground(0x666666);
    if (target)
        _picture = target->addChild(make<Bitmap>());
}

void Basic3DScene::addListeners()
{
    const Ref<Stage> stage = _stage;
    if (_listening || !stage)
        return;
    _listening = true;
    stage->addEventListener(Event::RESIZE, {this, &Basic3DScene::resizeHandler});
    // The handler is run once by hand, so the view has the stage's size before the first frame
    // rather than after the first real resize.
    Event resized(Event::RESIZE);
    resizeHandler(resized);
    stage->addEventListener(Event::ENTER_FRAME, {this, &Basic3DScene::renderHandler});
}

void Basic3DScene::renderHandler(Event&)
{
    if (_paused || !view)
        return;
    if (view->changed())
        view->render({this, &Basic3DScene::showRender});
    // Loops over a copy, so an `update` that adds an object or destroys the scene does not upset
    // the loop.
    for (const auto& item : std::vector(_updatables))
        item->update();
}

void Basic3DScene::resizeHandler(Event&)
{
    const Ref<Stage> stage = _stage;
    if (stage && view)
        view->setSize({stage->stageWidth(), stage->stageHeight()});
}

void Basic3DScene::showRender(const QImage& picture)
{
    if (_picture)
        _picture->setBitmapData(make<BitmapData>(picture));
}

void Basic3DScene::destroy()
{
    if (const Ref<Stage> stage = _stage) {
        stage->removeEventListener(Event::RESIZE, {this, &Basic3DScene::resizeHandler});
        stage->removeEventListener(Event::ENTER_FRAME, {this, &Basic3DScene::renderHandler});
    }
    _listening = false;
    if (_picture)
        _picture->removeFromParent();
    _picture.reset();
    _updatables.clear();
    if (view)
        view->destroy();
    view.reset();
    Object::destroy();
}

} // namespace vistrel
