/*
 * Lays out the picture with its caption centred below, then draws the selection box round both,
 * which is why the box comes last.
 */
#include "widgets/ui/imageButtons/ZdButtonImage.h"

#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

ZdButtonImage::ZdButtonImage(const Options& options) : _onClick(options.onClick)
{
    constexpr double MARGIN = 5;
    constexpr Rgb SELECTED_COLOR = 0xFACD10;
    const auto image = addChild(options.image);
    if (!options.text.isEmpty()) {
        const auto label = addChild(make<ZdLabelSizeColor>(options.text, 10, options.textColor));
        // Negative when the caption is the wider one, and then the picture moves instead: 60
        // against 100 gives -20, so the label stays at 0 and the picture goes to 20.
        const double shift = (image->width() - label->width()) / 2;
        label->setPosition(std::max(shift, 0.0), image->height() + MARGIN);
        image->setX(std::max(-shift, 0.0));
    }
    DrawRoundedBox::doDraw(
        _selectedLayer->graphics(), {-MARGIN, -MARGIN, width() + 2 * MARGIN, height() + 2 * MARGIN},
        {.borderWidth = 1, .alpha = 0, .fillColor = SELECTED_COLOR, .rounding = BaseStyles::cornerStyle4});
    selectForce(false);
}

} // namespace vistrel
