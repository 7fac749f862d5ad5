#include "widgets/ui/video/LargePlayButton.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

Ref<ZdButton> createLargePlayButton(IIconsIntFace& icons, QSizeF area, const Callback<void()>& onClick)
{
    constexpr double SIDE = ZdButton::DEFAULT_HEIGHT, SCALE = 4;
    const auto button =
        make<ZdButton>({.width = SIDE, .icon = icons.getIcon(Icons::ICONPLAYROUNDED), .onClick = onClick});
    button->setRadius(SIDE);
    button->setScale(SCALE);
    button->setPosition((area.width() - SIDE * SCALE) / 2, (area.height() - SIDE * SCALE) / 2);
    button->setMouseEnabled(bool(onClick));
    return button;
}

} // namespace vistrel
