/*
 * Builds a label in the shared interface text format, changing only its alignment, and leaves
 * children and layout to the BoxedLabel constructor.
 */
#include "widgets/ui/labels/ZdLabel.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

ZdLabel::ZdLabel(const Options& options)
    : BoxedLabel({.text = options.text,
                  .format = BaseStyles::uiTextFormat().with({.align = options.align}),
                  .size = {options.width, options.height},
                  .leftImage = options.leftImage,
                  .rightImage = options.rightImage,
                  .wrapping = options.wrapping})
{}

} // namespace vistrel
