#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

class Event;

/// Keeps the push button that was clicked last checked, and the others not. The buttons stay their owner's.
class ZdCheckButtonGroup final : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// With `addListeners` a button is listened to as soon as it is registered.
    explicit ZdCheckButtonGroup(bool addListeners = true) : _listensAtOnce(addListeners) {}

    void registerButton(const Ref<ZdButton>& button);
    void registerList(const std::vector<Ref<ZdButton>>& buttons);

    /// The index that was set or clicked last. Setting one outside the list leaves the buttons as they are.
    int selectedItem() const { return _selectedIndex; }
    void setSelectedItem(int index);
    void deselectAll();

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void clicked(Event& event);

    std::vector<Ref<ZdButton>> _buttons;
    int _selectedIndex = 0;
    bool _listensAtOnce;
};

} // namespace vistrel
