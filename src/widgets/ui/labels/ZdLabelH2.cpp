/*
 * Builds a heading in the h2 text format with the caller's alignment; wrapping is not an option
 * here and stays off.
 */
#include "widgets/ui/labels/ZdLabelH2.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

ZdLabelH2::ZdLabelH2(const Options& options)
    : HeadingLabel({.text = options.text,
                    .format = BaseStyles::h2TextFormat().with({.align = options.align}),
                    .size = {options.width, options.height},
                    .leftImage = options.leftImage,
                    .rightImage = options.rightImage})
{}

} // namespace vistrel
