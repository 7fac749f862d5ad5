#pragma once

#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

/// Gives the label its font size, or a smaller one where its text would be wider than the room: numbers on cards
/// shrink rather than run over their edge.
inline void fitLabel(ZdLabelSizeColor& label, double size, double room)
{
    constexpr double SMALLEST = 6;
    // The field's gutters, two pixels on either side.
    constexpr double GUTTERS = 4;
    const auto width = [&] { return label.labelTextField()->textWidth() + GUTTERS; };
    label.setSize(size);
    for (int attempt = 0; attempt < 3 && width() > room && size > SMALLEST; ++attempt) {
        size = std::max(SMALLEST, std::floor(size * room / width()));
        label.setSize(size);
    }
}

} // namespace vistrel
