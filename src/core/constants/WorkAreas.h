#pragma once

namespace vistrel {

/// The numbers of the canvas's nine sectors.
namespace WorkAreas {
inline constexpr int TOPLEFT = 0, TOPCENTER = 1, TOPRIGHT = 2;
inline constexpr int MIDDLELEFT = 3, MIDDLECENTER = 4, MIDDLERIGHT = 5;
inline constexpr int BOTTOMLEFT = 6, BOTTOMCENTER = 7, BOTTOMRIGHT = 8;
} // namespace WorkAreas

} // namespace vistrel
