#include "toolFramework/TabletToolLoader.h"
#include "tools/grafiek/simple/GrafiekSimpleDocClass_366.h"

namespace vistrel {

void registerGrafiek()
{
    TabletToolLoader::add<GrafiekSimpleDocClass_366>(366);
}

} // namespace vistrel
