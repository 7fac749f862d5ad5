#pragma once

#include <array>
#include <vector>

#include "platform/graphics/Color.h"

namespace vistrel {

/// A block of time that the colour timer offers.
struct WedgeKind {
    int seconds;
    Rgb color;

    double degrees() const { return seconds / 10.0; }
};

inline constexpr int SECONDS_ON_DIAL = 3600;
inline constexpr std::array<WedgeKind, 7> WEDGE_KINDS{{{150, 0xFF0000},
                                                       {300, 0x5EC858},
                                                       {450, 0x00ACEF},
                                                       {900, 0xFF6602},
                                                       {1200, 0xFAA50A},
                                                       {1500, 0xA3195B},
                                                       {1800, 0xFCE610}}};

/// The rules of a chain of wedges that runs clockwise and ends at twelve o'clock.
namespace WedgeChain {

int totalSeconds(const std::vector<WedgeKind>& chain);
bool fits(const std::vector<WedgeKind>& chain, const WedgeKind& wedge);
/// Where the wedge goes for a pointer at that many degrees clockwise from twelve.
int placeFor(const std::vector<WedgeKind>& chain, const WedgeKind& wedge, double pointerDegrees);

} // namespace WedgeChain

} // namespace vistrel
