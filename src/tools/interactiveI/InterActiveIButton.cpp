/*
 * Draws a round button from stacked discs, centres an icon on them and measures the scale at which
 * the tool appears.
 */
#include "tools/interactiveI/InterActiveIButton.h"

#include "core/style/BaseStyles.h"
#include "platform/display/DisplayObjectContainer.h"

#include <QLineF>

namespace vistrel {

namespace {

constexpr double SCALE_PROBE = 100;

} // namespace

InterActiveIButton::InterActiveIButton(double size)
{
    Graphics& graphics = this->graphics();
    // The discs go from largest to smallest, so each leaves a ring of the one before: for size 30
    // the radii are 15, 13 and 11.
    for (const auto& [inset, color] : {std::pair{0.0, BaseStyles::colorBlue_25}, std::pair{2.0, BaseStyles::colorWhite},
                                       std::pair{4.0, BaseStyles::colorBlue}}) {
        graphics.beginFill(color);
        graphics.drawCircle(0, 0, size / 2 - inset);
        graphics.endFill();
    }
    setMouseChildren(false);
    setButtonMode(true);
}

void InterActiveIButton::addIcon(const Ref<DisplayObject>& icon)
{
    _icon->removeChildren();
    _icon->addChild(icon);
    // Measuring in the holder's coordinates centres an icon whose own origin is not in its middle.
    const QRectF bounds = icon->getBounds(_icon);
    icon->setPosition(icon->position() - bounds.center());
}

double InterActiveIButton::scale() const
{
    const auto holder = parent() ? parent()->parent() : Ref<DisplayObjectContainer>();
    if (!holder)
        return 1;
    // Measures a mapped length, so rotation does not matter: 100 units that map to 150 give 1.5.
    return QLineF(holder->localToGlobal({0, 0}), holder->localToGlobal({0, SCALE_PROBE})).length() / SCALE_PROBE;
}

void InterActiveIButton::destroy()
{
    _onClick = {};
    _icon->removeChildren();
}

} // namespace vistrel
