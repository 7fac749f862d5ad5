#pragma once

#include "platform/graphics/Color.h"

#include <vector>

namespace vistrel {

/// Rows from the top, each of palette indices from the left.
using MozaiekImage = std::vector<std::vector<int>>;

/// One built-in picture of the mosaic: a square of dots, each a colour of a small palette.
struct MozaiekPicture {
    std::vector<Rgb> paletColors;
    /// The colour of the empty grid, one of the palette's.
    int backIndex = 0;
    /// One digit per dot.
    std::vector<const char*> rows;

    int size() const { return int(rows.size()); }
    Rgb backColor() const { return paletColors.at(std::size_t(backIndex)); }
    MozaiekImage image() const;
};

namespace MozaiekPictures {

inline constexpr int COUNT = 10;
/// The ten pictures of 10 by 10 dots for 10, else those of 16 by 16.
const std::vector<MozaiekPicture>& set(int size);

} // namespace MozaiekPictures

} // namespace vistrel
