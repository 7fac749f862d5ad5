#pragma once

#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// One choice in a picker's grid. The picker draws it.
class PickerSlot final : public ZdBaseButton {
public:
    explicit PickerSlot(Callback<void()> onChosen) : _onChosen(std::move(onChosen)) {}

    void doUp() override { _onChosen(); }

private:
    Callback<void()> _onChosen;
};

} // namespace vistrel
