#include "toolFramework/TabletToolLoader.h"
#include "tools/taviroRace/tools/mathRace/MathRaceDocClass_582.h"

namespace vistrel {

void registerTaviroRace()
{
    TabletToolLoader::add<MathRaceDocClass_582>(MathRaceDocClass_582::ID);
}

} // namespace vistrel
