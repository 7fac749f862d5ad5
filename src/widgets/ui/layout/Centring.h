#pragma once

#include <cmath>

namespace vistrel {

/// Where something of that size starts in the middle of the room, on a whole pixel.
inline double centredOnPixel(double size, double room)
{
    return std::floor(std::trunc(room - size) / 2);
}

} // namespace vistrel
