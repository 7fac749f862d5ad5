/*
 * Works out how much of the hour a chain fills and where a further wedge would go, without keeping
 * any state.
 */
#include "tools/timers/WedgeChain.h"

#include <cmath>

namespace vistrel::WedgeChain {

int totalSeconds(const std::vector<WedgeKind>& chain)
{
    int total = 0;
    for (const WedgeKind& wedge : chain)
        total += wedge.seconds;
    return total;
}

bool fits(const std::vector<WedgeKind>& chain, const WedgeKind& wedge)
{
    return totalSeconds(chain) + wedge.seconds <= SECONDS_ON_DIAL;
}

int placeFor(const std::vector<WedgeKind>& chain, const WedgeKind& wedge, double pointerDegrees)
{
    const double length = 360.0 * (totalSeconds(chain) + wedge.seconds) / SECONDS_ON_DIAL;
    // Degrees past the beginning of the chain as it would be with the new wedge. With 900 seconds
    // in the chain and 900 new, length is 180: a pointer at 200 gives 20 and place 0, one at 300
    // gives 120 and place 1.
    const double along = std::fmod(pointerDegrees + length + 720, 360);
    // Over the empty part of the dial the nearer end counts.
    if (along > (length + 360) / 2)
        return 0;

    int place = 0;
    double middle = wedge.degrees() / 2;
    for (const WedgeKind& passed : chain) {
        // The limit lies halfway between the new wedge's middle before and after the passed one.
        if (along < middle + passed.degrees() / 2)
            break;
        middle += passed.degrees();
        ++place;
    }
    return place;
}

} // namespace vistrel::WedgeChain
