/*
 * Registers three chart tool classes with the tablet loader, each under the number in its class
 * name.
 */
#include "toolFramework/TabletToolLoader.h"
#include "tools/grafiek/chart/BarChartTool.h"
#include "tools/grafiek/simple/GrafiekSimpleDocClass_366.h"

namespace vistrel {

void registerGrafiek()
{
    TabletToolLoader::add<GrafiekVistrelDocClass_290>(290);
    TabletToolLoader::add<GrafiekComponentDocClass_374>(374);
    TabletToolLoader::add<GrafiekSimpleDocClass_366>(366);
}

} // namespace vistrel
