#pragma once

namespace vistrel {

struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1, only left, to 1, only right.
    double pan = 0;
};

} // namespace vistrel
