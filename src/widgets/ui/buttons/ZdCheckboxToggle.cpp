/*
 * Draws a switch from a track, a knob and two icons. Each icon is fitted once to its own knob
 * position; setChecked() then swaps their visibility and repaints the shapes.
 */
#include "widgets/ui/buttons/ZdCheckboxToggle.h"

#include "core/util/display/DisplayUtil.h"
#include "platform/graphics/Geometry.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

namespace {

constexpr QRectF TRACK(0, 0, 38, 21);
constexpr QRectF KNOB_OFF(2, 2, 17, 17);
// The knob spans 2 to 19 when off and 19 to 36 when on, leaving a margin of 2 at either end of the
// track.
constexpr QRectF KNOB_ON = KNOB_OFF.translated(17, 0);
constexpr double ICON_INSET = 3;

void showInKnob(const Ref<DisplayObject>& icon, const QRectF& knob)
{
    DisplayUtil::fitToRectangle(icon, grown(knob, -ICON_INSET));
}

} // namespace

ZdCheckboxToggle::ZdCheckboxToggle(const Ref<DisplayObject>& onIcon, const Ref<DisplayObject>& offIcon)
    : _onIcon(addChild(onIcon)), _offIcon(addChild(offIcon))
{
    setMouseChildren(false);
    showInKnob(_onIcon, KNOB_ON);
    showInKnob(_offIcon, KNOB_OFF);
    // Gives the first look: before this call no track is drawn and neither icon has been hidden.
    setChecked(false);
}

void ZdCheckboxToggle::setChecked(bool checked)
{
    _checked = checked;
    _onIcon->setVisible(checked);
    _offIcon->setVisible(!checked);
    // Without this, each flip would pile new shapes on the old ones. The track is drawn first
    // because the knob lies on it.
    graphics().clear();
    DrawRoundedBox::drawContentBox(graphics(), TRACK,
                                   {.color = checked ? BaseStyles::colorActiveGreen : BaseStyles::colorBlue_50,
                                    .outlineColor = BaseStyles::colorWhite,
                                    .rounding = TRACK.height()});
    DrawRoundedBox::drawContentBox(graphics(), checked ? KNOB_ON : KNOB_OFF,
                                   {.rounding = KNOB_ON.height(), .borderWidth = 0});
}

} // namespace vistrel
