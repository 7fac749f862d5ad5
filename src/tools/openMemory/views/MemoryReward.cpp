#include "tools/openMemory/views/MemoryReward.h"

#include "core/util/text/LanguageObject.h"
#include "platform/tween/Tween.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::openMemory {

MemoryReward::MemoryReward(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang)
{
    _burst = addChild(tool.assetLibrary->instanceSprite("MemoryReward_burst"));
    _cheer = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("wellDone"),
                                                                       .size = 30,
                                                                       .color = 0xFFFFFF,
                                                                       .width = 360,
                                                                       .autoSize = AutoSize::None,
                                                                       .align = TextAlign::Center}));
    _cheer->setPosition(-180, -100);
    _guy = addChild(tool.assetLibrary->instanceSprite("MemoryReward_guy"));
    setMouseChildren(false);
    setMouseEnabled(false);
    hide();
}

void MemoryReward::animate()
{
    hide();
    setVisible(true);
    _burst->setVisible(true);
    _burst->setScale(0);
    _burst->setRotation(-30);
    Tween::to(_burst, 800ms, {.scale = 0.85, .rotation = 0, .ease = Ease::backOut});
    _cheer->setVisible(true);
    _cheer->setAlpha(0);
    Tween::to(_cheer, 500ms, {.alpha = 1, .delay = 600ms});
}

void MemoryReward::showGuy()
{
    _guy->setVisible(true);
    _guy->setY(60);
    _guy->setScale(0.2);
    _guy->setAlpha(0);
    Tween::to(_guy, 700ms, {.y = 0, .scale = 1, .alpha = 1, .ease = Ease::backOut});
    Tween::to(_cheer, 400ms, {.alpha = 0});
}

void MemoryReward::hide()
{
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(_burst), Ref<DisplayObject>(_cheer), Ref<DisplayObject>(_guy)}) {
        Tween::killTweensOf(part);
        part->setVisible(false);
    }
    setVisible(false);
}

void MemoryReward::destroy()
{
    hide();
    removeChildren();
}

} // namespace vistrel::openMemory
