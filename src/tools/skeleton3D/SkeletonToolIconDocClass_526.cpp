/*
 * Registers the launcher of tool 526 and passes the base launcher its number, picture name, button
 * label and label padding.
 */
#include "tools/skeleton3D/SkeletonToolIconDocClass_526.h"

#include "toolFramework/TabletToolLoader.h"

namespace vistrel {

void registerSkeleton3D()
{
    TabletToolLoader::add<SkeletonToolIconDocClass_526>(526);
}

SkeletonToolIconDocClass_526::SkeletonToolIconDocClass_526()
    : TabletAppLauncher(526,
                        {.picture = "skeletonToolIcon_imgSkelet", .buttonLabel = "buttonTekst", .labelPadding = 20})
{}

} // namespace vistrel
