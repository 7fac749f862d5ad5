#include "widgets/ui/enlarge/ZdEnlargeContent.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

class Viewer final : public Sprite {
public:
    void show(const Ref<IEnlargeItem>& next);
    void close();

    Ref<IEnlargeItem> item;

private:
    void drawVeil();
    void resized();
    void dropItem();

    Ref<Sprite> _veil = addChild(make<Sprite>());
    bool _open = false;
};

Viewer& viewer()
{
    static const auto instance = make<Viewer>();
    return *instance;
}

void Viewer::show(const Ref<IEnlargeItem>& next)
{
    if (item && item != next && _open)
        item->closeItem();
    dropItem();
    item = next;
    _open = true;
    drawVeil();
    item->enlargeStage()->addChild(this);
    _veil->setAlpha(0);
    Tween::to(_veil, ZdEnlargeContent::FADE_TIME, {.alpha = 1, .overwriteAll = true});
    _veil->addEventListener(MouseEvent::MOUSE_DOWN, {this, &Viewer::close});
    parent()->addEventListener(Event::RESIZE, {this, &Viewer::resized});
    addChild(item->content());
    item->openItem();
}

void Viewer::close()
{
    if (!std::exchange(_open, false))
        return;
    Tween::to(_veil, ZdEnlargeContent::FADE_TIME,
              {.alpha = 0, .overwriteAll = true, .onComplete = {this, &Viewer::dropItem}});
    item->closeItem();
}

void Viewer::drawVeil()
{
    _veil->graphics().clear();
    _veil->graphics().fillRect({{}, ZdEnlargeContent::areaOf(item->enlargeStage())}, BaseStyles::colorWhite, 0.5);
}

void Viewer::resized()
{
    drawVeil();
    item->resize();
}

void Viewer::dropItem()
{
    if (parent())
        parent()->removeEventListeners(this);
    if (const auto old = std::exchange(item, {}))
        removeChild(old->content());
    removeFromParent();
}

} // namespace

void ZdEnlargeContent::show(const Ref<IEnlargeItem>& item)
{
    viewer().show(item);
}

void ZdEnlargeContent::close()
{
    viewer().close();
}

Ref<IEnlargeItem> ZdEnlargeContent::currentItem()
{
    return viewer().item;
}

QSizeF ZdEnlargeContent::areaOf(const Ref<DisplayObjectContainer>& container)
{
    if (const auto stage = container.as<Stage>())
        return QSizeF(stage->stageWidth(), stage->stageHeight());
    return container->getBounds().size();
}

} // namespace vistrel
