#pragma once

#include "core/models/TargetTypeModel.h"
#include "widgets/ui/combos/ZdComboBox.h"

namespace vistrel {

/// Chooses a target group under the heading of its user type. A choice has the id of its TargetTypeModel.
class UserTypeComboBox final : public ZdComboBox {
public:
    UserTypeComboBox(const Ref<DisplayObject>& arrowIcon, double width)
        : ZdComboBox({.arrowIcon = arrowIcon, .width = width, .updateOnSelect = false}), _itemWidth(width - 2)
    {}

    /// Also clears the choice.
    void fill(const std::vector<TargetTypeModel>& types, const QString& placeholder = {});

private:
    void selectItem(const Ref<IZdComboBoxItem>& item, bool triggerCallback) override;

    double _itemWidth;
};

} // namespace vistrel
