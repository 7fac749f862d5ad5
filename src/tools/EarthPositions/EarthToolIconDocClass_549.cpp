/*
 * Registers a launcher tool under id 549 and hands its base class the picture, the button's label
 * and width, and the picture's text.
 */
#include "tools/EarthPositions/EarthToolIconDocClass_549.h"

#include "toolFramework/TabletToolLoader.h"

namespace vistrel {

void registerEarthPositions()
{
    TabletToolLoader::add<EarthToolIconDocClass_549>(549);
}

EarthToolIconDocClass_549::EarthToolIconDocClass_549()
    : TabletAppLauncher(549, {.picture = "earth3d2d_icon_image",
                              .buttonLabel = "start",
                              .buttonWidth = 150,
                              .pictureText = {{"appTitle", "title"}}})
{}

} // namespace vistrel
