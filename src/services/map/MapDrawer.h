#pragma once

// How the services speak with the program that draws the street map's tiles. That program holds Mapnik and all that
// it needs, and the map data that Mapnik reads whole, some hundred megabytes; the services start it with the first
// tile that is not in the cache and end it once no tile has been asked for a moment, so that a map at rest holds
// none of it.
//
// It is started with the folder of the style's files as its one argument. On its standard input it takes the length
// of the style in bytes on a line of its own, then the style, then a line for each tile: the letter of the layers to
// draw (those whose names carry it before their first '-'), the box of the web's square projection in metres (left,
// bottom, right, top) and, after one space, the PNG file to write up to the end of the line. It answers each tile
// with a line "ok", or "error " and what went wrong, and ends at the end of its input.

namespace vistrel::services::mapDrawer {

/// Where the program lies below the folder above the services', in the build folder as in the installed prefix.
constexpr auto PROGRAM = "lib/vistrel-program/vistrel-map";
constexpr auto DONE = "ok";
constexpr auto FAILED = "error ";

} // namespace vistrel::services::mapDrawer
