/*
 * Makes the heading as a text field that takes no selection or mouse input, so it cannot catch
 * presses meant for the controls around it.
 */
#include "tools/taviroRace/views/RaceHeading.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

Ref<TextField> makeRaceHeading(const QString& text, Rgb color, double width)
{
    // The height below stays 36 for every text.
    constexpr double SIZE = 25;
    return make<TextField>(
        TextField::Options{.text = text,
                           .format = {.font = BaseStyles::defaultFont, .size = SIZE, .color = color, .bold = true},
                           .width = width,
                           .height = 36,
                           .selectable = false,
                           .mouseEnabled = false});
}

} // namespace vistrel
