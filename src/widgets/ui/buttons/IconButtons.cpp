/*
 * Builds square buttons around a white icon, which comes from an icon source or, for the close
 * button, from strokes drawn here when there is no source.
 */
#include "widgets/ui/buttons/IconButtons.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

namespace {

constexpr double SIDE = ZdButton::DEFAULT_HEIGHT;

Ref<Sprite> drawCross()
{
    constexpr double NEAR = 6.3, FAR = SIDE - NEAR;
    auto cross = make<Sprite>();
    Graphics& graphics = cross->graphics();
    // The clear square gives the cross the full size of the button. Measured by its strokes alone,
    // it would be centred as a smaller picture and sit off the middle.
    graphics.fillRect({0, 0, SIDE, SIDE}, BaseStyles::colorWhite, 0);
    graphics.lineStyle(5, BaseStyles::colorWhite);
    graphics.moveTo(NEAR, NEAR);
    graphics.lineTo(FAR, FAR);
    graphics.moveTo(FAR, NEAR);
    graphics.lineTo(NEAR, FAR);
    return cross;
}

} // namespace

Ref<ZdButton> makeIconButton(IIconsIntFace& icons, const QString& iconName, Callback<void()> onClick)
{
    return make<ZdButton>({.width = SIDE, .icon = icons.getIcon(iconName), .onClick = std::move(onClick)});
}

Ref<ZdButton> makeCloseButton(Callback<void()> onClick, const Ref<IIconsIntFace>& icons)
{
    // A source that is handed in goes before the shared one, which may be empty.
    const auto source = icons ? icons : Ref<IIconsIntFace>(Icons::GETICONBRIDGE);
    const auto button = source ? makeIconButton(*source, Icons::ICONCLOSE, std::move(onClick))
                               : make<ZdButton>({.width = SIDE, .icon = drawCross(), .onClick = std::move(onClick)});
    // Every close button goes by one name, wherever it stands.
    button->setName("closeButton");
    return button;
}

} // namespace vistrel
