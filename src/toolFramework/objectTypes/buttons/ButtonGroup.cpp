/*
 * Lays out buttons row by row and turns mouse events on them into reports to the tool. The
 * constructor builds and places each button and hooks it up through listenTo. A click then goes
 * through choose, which darkens the other buttons, stores the choice and calls the report. The
 * handlers check `_listening` when an event comes, so activateListeners switches the grid on and
 * off without adding or removing listeners.
 */
#include "toolFramework/objectTypes/buttons/ButtonGroup.h"

#include "platform/events/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/text/TextField.h"

namespace vistrel {

ButtonGroup::Button::Button(const GridPreset& settings, const Item& entry, int index, Face face)
    : itemIndex(index), param(entry.param), _settings(settings)
{
    const double padding = settings.itemPadding;
    _area = {0, 0, settings.itemWidth + 2 * padding, settings.itemHeight + 2 * padding};
    if (face != Face::Label)
        addChild(entry.picture ? entry.picture : ClassSpace::get(entry.source).create())->setPosition(padding, padding);
    if (face != Face::Picture) {
        _label = addChild(make<TextField>({.text = entry.label,
                                           .format = settings.itemTextFormat.with({.font = BaseStyles::defaultFont}),
                                           .width = settings.itemWidth}));
        _label->setHeight(1.5 * _label->textHeight());
        // With an item height of 40 and a padding of 4, the label starts at 48 below a picture and
        // at 44 without one.
        _label->setPosition(padding, settings.itemHeight + (face == Face::PictureAndLabel ? 2 : 1) * padding);
        _area.setHeight(_label->y() + _label->height() + padding);
    }
    // Makes the button itself the target of mouse events, not the picture or label inside it.
    setMouseChildren(false);
    setButtonMode(true);
    setHighlighted(false);
}

void ButtonGroup::Button::setHighlighted(bool on)
{
    graphics().clear();
    graphics().fillRect(_area, on ? BaseStyles::defaultButtonBackgroundColorOver : BaseStyles::colorWhite);
    if (_label)
        _label->setTextColor(on ? _settings.itemTextOverColor : _settings.itemTextColor);
}

ButtonGroup::ButtonGroup(const GridPreset& settings, const std::vector<Item>& itemList, Report onClick,
                         Report onMouseDown, Face face)
    : _onClick(std::move(onClick)), _onMouseDown(std::move(onMouseDown))
{
    QPointF next;
    for (const Item& entry : itemList) {
        // A skipped entry uses up no index: when the first of three is left out, the other two
        // report 0 and 1.
        if (!entry.picture && !ClassSpace::has(entry.source))
            continue;
        const auto button = buttonGroupMC->addChild(make<Button>(settings, entry, int(_buttons.size()), face));
        _buttons.push_back(button);
        button->setPosition(next);
        // With 3 columns, the third button brings the size to 3, and 3 % 3 == 0 starts a new row.
        // The max turns a column count of 0 into one column, where the remainder would otherwise
        // divide by zero.
        if (_buttons.size() % std::max(settings.itemColumnCount, 1) == 0)
            next = {0, next.y() + button->height() + settings.betweenPadding};
        else
            next.rx() += settings.itemWidth + 2 * settings.itemPadding + settings.betweenPadding;
        listenTo(*button);
    }
}

void ButtonGroup::listenTo(Button& button)
{
    const auto on = [&](EventType<MouseEvent> type, auto action) {
        button.addEventListener(type, {this, [this, action] {
                                           if (_listening)
                                               action();
                                       }});
    };
    on(MouseEvent::MOUSE_OVER, [&button] { button.setHighlighted(true); });
    on(MouseEvent::MOUSE_OUT,
       [this, &button] { button.setHighlighted(isRadioGroup && button.itemIndex == radioSelectedItem); });
    on(MouseEvent::CLICK, [this, &button] { choose(button, _onClick); });
    if (_onMouseDown)
        on(MouseEvent::MOUSE_DOWN, [this, &button] { choose(button, _onMouseDown); });
}

// The choice is stored before the report, so the tool's callback already reads the new
// radioSelectedItem. It is stored without isRadioGroup too; that flag only decides whether the
// button stays lit when the pointer leaves.
void ButtonGroup::choose(Button& button, const Report& report)
{
    clearAllMouseOver(button.itemIndex);
    radioSelectedItem = button.itemIndex;
    report(button.itemIndex, &button);
}

// The default of -1 matches no button, so all of them go dark, the chosen one included.
// radioSelectedItem does not change.
void ButtonGroup::clearAllMouseOver(int exceptItem)
{
    for (const auto& button : _buttons)
        if (button->itemIndex != exceptItem)
            button->setHighlighted(false);
}

void ButtonGroup::destroy()
{
    // The buttons are still on display with their listeners, so this flag is what silences them.
    _listening = false;
    _buttons.clear();
}

} // namespace vistrel
