/*
 * Adds the four race classes to TabletToolLoader, each under the ID that its own class declares,
 * so a further race needs its header included above and a line of its own in registerTaviroRace().
 */
#include "toolFramework/TabletToolLoader.h"
#include "tools/taviroRace/tools/mathRace/MathRaceDocClass_582.h"
#include "tools/taviroRace/tools/miceRace/MiceRaceDocClass_535.h"
#include "tools/taviroRace/tools/monkeyRace/MonkeyRaceDocClass_543.h"
#include "tools/taviroRace/tools/spaceRace/SpaceRaceDocClass_544.h"

namespace vistrel {

void registerTaviroRace()
{
    TabletToolLoader::add<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
    TabletToolLoader::add<MiceRaceDocClass_535>(MiceRaceDocClass_535::ID);
    TabletToolLoader::add<MonkeyRaceDocClass_543>(MonkeyRaceDocClass_543::ID);
    TabletToolLoader::add<SpaceRaceDocClass_544>(SpaceRaceDocClass_544::ID);
}

} // namespace vistrel
