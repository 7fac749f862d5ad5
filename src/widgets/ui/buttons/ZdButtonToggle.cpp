/*
 * Turns a click on the button into a flip of the switch at its right edge. The switch itself holds
 * the state that checked() and setChecked() work on.
 */
#include "widgets/ui/buttons/ZdButtonToggle.h"

#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdCheckboxToggle.h"

namespace vistrel {

ZdButtonToggle::ZdButtonToggle(const Options& options) : ZdButtonToggle(*Icons::GETICONBRIDGE, options) {}

ZdButtonToggle::ZdButtonToggle(IIconsIntFace& icons, const Options& options)
    : ZdButton({.label = options.label, .width = options.width, .height = options.height, .align = options.align}),
      _toggle(addChild(make<ZdCheckboxToggle>(icons.getIcon(Icons::ICONCHECK, BaseStyles::colorGreen),
                                              icons.getIcon(Icons::ICONCHECKDECLINE, BaseStyles::colorRed)))),
      _onChange(options.onChange)
{
    setOnClick({this, &ZdButtonToggle::flip});
    setPaddingRight(_toggle->width());
}

bool ZdButtonToggle::checked() const
{
    return _toggle->checked();
}

void ZdButtonToggle::setChecked(bool checked)
{
    _toggle->setChecked(checked);
}

void ZdButtonToggle::updateDisplayState()
{
    // Repeated at each layout, so that the switch follows the right edge when the width changes.
    placeAtRightEdge(*_toggle);
    ZdButton::updateDisplayState();
}

void ZdButtonToggle::flip()
{
    // The state changes before the report, so a callback that asks checked() gets the new value.
    setChecked(!checked());
    _onChange();
}

void ZdButtonToggle::destroy()
{
    _onChange = {};
    ZdButton::destroy();
}

} // namespace vistrel
