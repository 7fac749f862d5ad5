/*
 * Adds two small colour choosers, one for each pen button, below the palette. The button's number
 * indexes both _pens and the screen's colours. A choice is written to the screen, while
 * reloadColors() reads the other way and does not trigger the choosers' callbacks.
 */
#include "widgets/ui/pickers/ZdInkoraColorPicker.h"

#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/pickers/PenSection.h"

namespace vistrel {

void ZdInkoraColorPicker::initInkora(const QString& title, const Ref<DisplayObject>& icon,
                                     const Ref<IZendrikTouchScreen>& screen)
{
    if (initedInkora())
        return;
    _screen = screen;
    const auto heading = addPenSectionTitle(*colorChooser(), title);
    colorChooser()->addChild(icon)->setPosition(10, heading->y() + heading->height() + 15);
    for (const int button : {0, 1}) {
        // Looks the pen up when called, since _pens[button] is filled only after the chooser has
        // been made with this callback.
        const auto store = [this, button] {
            if (_screen)
                _screen->colors()[button] = _pens[button]->color();
        };
        const auto pen =
            colorChooser()->addChild(make<ZdColorChooser>({.onChange = {this, store}, .closeButton = false}));
        pen->setPosition(icon->x() + icon->width() + 18, icon->y() + 3 + button * (pen->height() + 5));
        // Opening one pen's palette closes the other's: 1 - button turns 0 into 1 and 1 into 0.
        pen->setOnClick({this, [this, button] { _pens[1 - button]->mcFlyoutColor()->close(); }});
        pen->setForceOnTop(true);
        _pens[button] = pen;
    }
    reloadColors();
}

void ZdInkoraColorPicker::reloadColors()
{
    if (!initedInkora() || !_screen)
        return;
    for (const int button : {0, 1})
        _pens[button]->setColor(_screen->colors()[button]);
}

void ZdInkoraColorPicker::destroy()
{
    destroyAndReset(_pens[0], _pens[1]);
    ZdColorPicker::destroy();
}

} // namespace vistrel
