/*
 * Sizes an invisible sheet to the stage afresh at each cover() and adds it last, above the other
 * children.
 */
#include "widgets/ui/scrolling/PointerShield.h"

#include "platform/display/Stage.h"

namespace vistrel {

PointerShield::PointerShield()
{
    setButtonMode(true);
    setUseHandCursor(false);
}

void PointerShield::cover(Stage& stage)
{
    graphics().clear();
    graphics().fillRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight()), 0, 0);
    stage.addChild(this);
}

} // namespace vistrel
