/*
 * Registers tool 529 with the loader and sets up its launcher with a picture, start label and
 * padding.
 */
#include "tools/oor3d/OorToolIconDocClass_529.h"

#include "toolFramework/TabletToolLoader.h"

namespace vistrel {

void registerOor3d()
{
    TabletToolLoader::add<OorToolIconDocClass_529>(529);
}

OorToolIconDocClass_529::OorToolIconDocClass_529()
    : TabletAppLauncher(529, {.picture = "oor3D_icon_content", .buttonLabel = "start", .labelPadding = 50})
{}

} // namespace vistrel
