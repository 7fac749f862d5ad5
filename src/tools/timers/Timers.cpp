/*
 * Makes five timer classes known to TabletToolLoader, each under the number that its class name
 * ends in.
 */
#include "toolFramework/TabletToolLoader.h"
#include "tools/timers/ColorTimer.h"
#include "tools/timers/DigitalTimer.h"
#include "tools/timers/PictureTimer.h"
#include "tools/timers/TimeTimer.h"

namespace vistrel {

void registerTimers()
{
    TabletToolLoader::add<DigitalTimerDocClass_419>(419);
    TabletToolLoader::add<TimerRoundDocClass_420>(420);
    TabletToolLoader::add<HourglassTimerDocClass_421>(421);
    TabletToolLoader::add<ColorClockDocClass_501>(501);
    TabletToolLoader::add<TimeTimerDocClass_507>(507);
}

} // namespace vistrel
