/*
 * Turns the caption's options into the box that BoxedLabel lays out.
 */
#include "widgets/ui/labels/LabelColorSize.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

// The font and the bold weight are fixed here, while size, colour and alignment come from the
// caller. The base constructor already adds the children and does the first layout.
LabelColorSize::LabelColorSize(const Options& options)
    : BoxedLabel({.text = options.text,
                  .format = {.font = BaseStyles::defaultFont,
                             .size = options.size,
                             .color = options.color,
                             .bold = true,
                             .align = options.align},
                  .size = {options.width, options.height},
                  .leftImage = options.leftImage,
                  .rightImage = options.rightImage,
                  .wrapping = options.wrapping})
{}

} // namespace vistrel
