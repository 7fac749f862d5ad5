/*
 * Answers requests for icons and bitmaps with new blank objects, so the plug-in gets something to
 * work with rather than an empty reference.
 */
#include "toolFramework/plugins/PluginBridgeDummy.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"

namespace vistrel {

Ref<Sprite> PluginBridgeDummy::getIcon(const QString& name, Rgb color)
{
    return make<Sprite>();
}

Ref<BitmapData> PluginBridgeDummy::currentSectorAsBitmapData(int width, int height)
{
    constexpr int SECTOR_WIDTH = 1024, SECTOR_HEIGHT = 512;
    return make<BitmapData>(SECTOR_WIDTH, SECTOR_HEIGHT, false, 0xFFFFFFFF);
}

} // namespace vistrel
