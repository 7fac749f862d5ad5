/*
 * Lists target groups under a heading for their user type, and shows a chosen group together with
 * that heading.
 */
#include "widgets/ui/combos/UserTypeComboBox.h"

#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

void UserTypeComboBox::fill(const std::vector<TargetTypeModel>& types, const QString& placeholder)
{
    clear();
    txtLabel()->setTempText(placeholder);
    std::map<QString, Ref<ZdComboBoxTextItemCategory>> headings;
    const auto add = [this](const QString& text, const Ref<ZdComboBoxTextItemCategory>& heading, int id) {
        auto item = make<ZdComboBoxTextItemCategory>(text, _itemWidth, heading);
        addItem(item);
        item->setId(id);
        return item;
    };
    for (const TargetTypeModel& type : types) {
        // A user type seen for the first time yields a null entry, which tells that its heading is
        // still to be added. Groups of one type should come in a row: with types A, B, A the last
        // group is listed below those of B.
        auto& heading = headings[type.userTypeID];
        if (!heading)
            heading = add(type.userTypeTitle, nullptr, -1);
        add(type.targetGroupTitle, heading, type.id);
    }
}

void UserTypeComboBox::selectItem(const Ref<IZdComboBoxItem>& item, bool triggerCallback)
{
    const auto heading = item.as<ZdComboBoxTextItemCategory>()->mainItem();
    // The constructor turns updateOnSelect off, so the base leaves this text alone.
    setLabelText(heading ? heading->text() + " - " + item->text() : item->text());
    ZdComboBox::selectItem(item, triggerCallback);
}

} // namespace vistrel
