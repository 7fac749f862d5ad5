/*
 * Makes a row of buttons act as one choice. A click on an enabled button runs clicked, which looks
 * up its position and passes it to setSelectedItem; that checks this button and unchecks the
 * others.
 */
#include "widgets/ui/choices/ZdCheckButtonGroup.h"

#include "platform/events/InputEvents.h"

namespace vistrel {

void ZdCheckButtonGroup::registerButton(const Ref<ZdButton>& button)
{
    _buttons.push_back(button);
    button->setEventListener(_listensAtOnce, MouseEvent::CLICK, {this, &ZdCheckButtonGroup::clicked});
}

void ZdCheckButtonGroup::registerList(const std::vector<Ref<ZdButton>>& buttons)
{
    for (const auto& button : buttons)
        registerButton(button);
}

void ZdCheckButtonGroup::setSelectedItem(int index)
{
    _selectedIndex = index;
    // The index is kept even when it matches no button: with three buttons, 3 is stored and the
    // checks stay as they were.
    if (index < 0 || index >= std::ssize(_buttons))
        return;
    for (const auto& button : _buttons)
        button->setChecked(button == _buttons[index]);
}

void ZdCheckButtonGroup::deselectAll()
{
    _selectedIndex = -1;
    for (const auto& button : _buttons)
        button->setChecked(false);
}

void ZdCheckButtonGroup::clicked(Event& event)
{
    const auto button = event.currentTargetAs<ZdButton>();
    if (button->buttonEnabled())
        setSelectedItem(int(std::find(_buttons.begin(), _buttons.end(), button) - _buttons.begin()));
}

void ZdCheckButtonGroup::activateListeners(bool state)
{
    for (const auto& button : _buttons)
        button->setEventListener(state, MouseEvent::CLICK, {this, &ZdCheckButtonGroup::clicked});
}

void ZdCheckButtonGroup::destroy()
{
    // The listeners come off before the list is emptied, since activateListeners finds the buttons
    // through it.
    activateListeners(false);
    _buttons.clear();
}

} // namespace vistrel
