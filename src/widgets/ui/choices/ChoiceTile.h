#pragma once

#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

/// The look that tiles share: yellow with blue text when selected, else pale blue with white text.
namespace ChoiceTile {

inline constexpr double TEXT_SIZE = BaseStyles::fontSize18;

inline Rgb textColor(bool selected)
{
    return selected ? BaseStyles::colorBlue : BaseStyles::colorWhite;
}

inline void draw(Graphics& graphics, QSizeF size, bool selected)
{
    DrawRoundedBox::drawContentBox(
        graphics, {{}, size},
        {.color = selected ? BaseStyles::colorYellow : BaseStyles::colorBlue_50, .borderWidth = 0});
}

} // namespace ChoiceTile

} // namespace vistrel
