/*
 * Repaints one rounded rectangle whenever the pointer or the checked state changes it.
 */
#include "widgets/ui/imageButtons/ZdMouseOverArea.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

ZdMouseOverArea::ZdMouseOverArea(QSizeF size, Callback<void()> onClick) : _size(size), _onClick(std::move(onClick))
{
    draw(false);
}

void ZdMouseOverArea::setChecked(bool checked)
{
    _checked = checked;
    draw(false);
}

void ZdMouseOverArea::draw(bool hovered)
{
    graphics().clear();
    // Checked wins over hovering: yellow is opaque either way, while blue has alpha 1 under the
    // pointer and 0 at rest.
    graphics().beginFill(_checked ? BaseStyles::colorYellow : BaseStyles::colorBlue_25, _checked || hovered ? 1 : 0);
    graphics().drawRoundRect(0, 0, _size.width(), _size.height(), 8);
    graphics().endFill();
}

void ZdMouseOverArea::destroy()
{
    _onClick = {};
    removeChildren();
}

} // namespace vistrel
