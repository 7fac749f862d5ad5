/*
 * Builds a heading in the h1 text format with the caller's alignment; wrapping is not an option
 * here and stays off.
 */
#include "widgets/ui/labels/ZdLabelH1.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

ZdLabelH1::ZdLabelH1(const Options& options)
    : HeadingLabel({.text = options.text,
                    .format = BaseStyles::h1TextFormat().with({.align = options.align}),
                    .size = {options.width, options.height},
                    .leftImage = options.leftImage,
                    .rightImage = options.rightImage})
{}

} // namespace vistrel
