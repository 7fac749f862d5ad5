/*
 * Shows the closing reward of a memory game in two steps: animate() grows the burst and fades in
 * the cheer, then showGuy() lets the figure rise while the cheer fades out. The parts are built
 * once in the constructor and stay children until destroy(); in between only visibility, scale,
 * alpha, rotation and position change. hide() is the common reset: the constructor, animate() and
 * destroy() all go through it, so no tween of an earlier showing runs on into the next.
 */
#include "tools/openMemory/views/MemoryReward.h"

#include "core/util/text/LanguageObject.h"
#include "platform/tween/Tween.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel::openMemory {
namespace {

constexpr double BURST_SCALE = 1;
/// The teal disc of the burst, on which the cheer stands in white.
constexpr double DISC_RADIUS = 118 * BURST_SCALE;
/// The cheer's line stands above the middle, where the cups grow, and keeps this much teal on either side.
constexpr double CHEER_TOP = -82, CHEER_BOTTOM = -44, CHEER_MARGIN = 10;
constexpr double CHEER_SIZE = 30, SMALLEST_CHEER = 16;

} // namespace

MemoryReward::MemoryReward(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang)
{
    _burst = addChild(tool.assetLibrary->instanceSprite("MemoryReward_burst"));
    _cheer = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("wellDone"),
                                                                       .size = 30,
                                                                       .color = 0xFFFFFF,
                                                                       .width = 360,
                                                                       .autoSize = AutoSize::None,
                                                                       .align = TextAlign::Center}));
    // The disc is narrowest at the line's top; a long cheer takes a smaller size until it fits there.
    const double room = 2 * std::sqrt(DISC_RADIUS * DISC_RADIUS - CHEER_TOP * CHEER_TOP) - 2 * CHEER_MARGIN;
    // At the top of the line the room is 2 * sqrt(118² - 82²) - 20, about 149.7. The width is
    // measured again after each step down, and the loop ends at size 16 even if the text is still
    // too wide.
    for (double size = CHEER_SIZE; size > SMALLEST_CHEER && _cheer->labelTextField()->textWidth() > room; --size)
        _cheer->setSize(size - 1);
    // The x of -180 is half the label's width of 360, which centres the cheer on the burst. The y
    // puts the middle of the text at -63: a text 30 high starts at -78.
    _cheer->setPosition(-180, (CHEER_TOP + CHEER_BOTTOM - _cheer->labelTextField()->textHeight()) / 2);
    _guy = addChild(tool.assetLibrary->instanceSprite("MemoryReward_guy"));
    setMouseChildren(false);
    setMouseEnabled(false);
    hide();
}

// Can be called again at any moment, since hide() first stops what still runs. The cheer starts at
// 600ms, while the burst is in its last 200ms, and is full at 1100ms.
void MemoryReward::animate()
{
    hide();
    setVisible(true);
    _burst->setVisible(true);
    _burst->setScale(0);
    _burst->setRotation(-30);
    Tween::to(_burst, 800ms, {.scale = BURST_SCALE, .rotation = 0, .ease = Ease::backOut});
    _cheer->setVisible(true);
    _cheer->setAlpha(0);
    Tween::to(_cheer, 500ms, {.alpha = 1, .delay = 600ms});
}

// Relies on animate() having run: hide() makes the whole sprite invisible, and here only the
// figure is made visible again.
void MemoryReward::showGuy()
{
    _guy->setVisible(true);
    _guy->setY(60);
    _guy->setScale(0.2);
    _guy->setAlpha(0);
    Tween::to(_guy, 700ms, {.y = 0, .scale = 1, .alpha = 1, .ease = Ease::backOut});
    Tween::to(_cheer, 400ms, {.alpha = 0});
}

// Leaves alpha, scale and rotation wherever the tweens stopped; animate() and showGuy() therefore
// set their own starting values.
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
