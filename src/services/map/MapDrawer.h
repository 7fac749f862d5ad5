#pragma once

// What the services see of the module that draws the street map's tiles. The module holds Mapnik and all that it
// needs, which the services load only when the first tile that is not in the cache is asked for, so that a program
// that never shows a street map never holds them.
//
// The functions return 0 on success; on failure they write a line of what went wrong into `error`.

#include <cstddef>

extern "C" {

/// A drawer of tiles 256 pixels square in the Mapnik style given as text; `base` is where the style's files lie.
int vistrel_map_open(const char* style, const char* base, void** drawer, char* error, std::size_t errorSize);
/// Draws into a PNG file the box of the web's square projection, in metres, with only the layers whose names carry
/// `letter` before their first '-'.
int vistrel_map_draw(void* drawer, char letter, const double box[4], const char* file, char* error,
                     std::size_t errorSize);
void vistrel_map_close(void* drawer);
}
