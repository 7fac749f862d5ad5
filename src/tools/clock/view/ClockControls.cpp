/*
 * Builds the buttons that the clock tools share. Each function makes new widgets and hands the
 * caller's callback on to them, and jumpButtons uses iconButton for its rows of a minus, a label
 * and a plus.
 */
#include "tools/clock/view/ClockControls.h"

#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

Ref<ZdButton> ClockControls::squareButton(const QString& label, const Callback<void()>& onPress)
{
    return make<ZdButton>({.label = label,
                           .width = SQUARE_SIZE,
                           .height = SQUARE_SIZE,
                           .labelY = 6,
                           .onClick = onPress,
                           .multiLine = false,
                           .callbackOnMouseUp = false,
                           .fontSize = 18});
}

// The icon is fetched at once, so the context's icons must exist when this is called. With onPress
// the callback runs when the mouse goes down, otherwise when it comes up.
Ref<ZdButton> ClockControls::iconButton(const ClockContext& context, const QString& icon, double size,
                                        const Callback<void()>& onClick, bool onPress)
{
    return make<ZdButton>({.width = size,
                           .height = size,
                           .icon = context.icons->getIcon(icon),
                           .onClick = onClick,
                           .callbackOnMouseUp = !onPress});
}

Ref<ZdButton> ClockControls::menuButton(const QString& label, const Callback<void()>& onClick)
{
    return make<ZdButton>({.label = label, .onClick = onClick, .autoSize = true, .multiLine = false});
}

Ref<YColumn> ClockControls::jumpButtons(const ClockContext& context, const Callback<void(int)>& onJump, bool onPress,
                                        double rowGap)
{
    const auto column = make<YColumn>(0, rowGap);
    for (const int step : {1, 5, 10, 15, 30, 60}) {
        // The sign of minutes chooses the icon, the first letter of the name and the direction of
        // the jump: for a step of 10 the left button is "m10" and passes -10.
        const auto button = [&](int minutes) {
            // onJump is copied into the callback, as the buttons outlive this call and its
            // reference.
            const auto made =
                iconButton(context, minutes < 0 ? Icons::ICONMINUS : Icons::ICONPLUS, ZdButton::DEFAULT_HEIGHT,
                           {column, [onJump, minutes] { onJump(minutes); }}, onPress);
            made->setName((minutes < 0 ? 'm' : 'p') + QString::number(step));
            return made;
        };
        const auto row = make<XRow>();
        row->addMC(button(-step));
        const auto label =
            make<TextField>({.text = step == 60 ? context.text("extraUur") : QString::number(step),
                             .format = {.font = BaseStyles::defaultFont, .size = 16, .align = TextAlign::Center},
                             .width = 75,
                             .height = 24});
        row->addMC(label)->setY(2);
        row->addMC(button(step));
        column->addMC(row);
    }
    return column;
}

} // namespace vistrel
