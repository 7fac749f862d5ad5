#pragma once

#include "widgets/ui/combos/ZdComboBox.h"

namespace vistrel {

/// A combo box whose value can also be typed. txtLabel() holds the typed or chosen text.
class ZdComboBoxEditable final : public ZdComboBox {
public:
    enum Restriction { RESTRICT_ALL, RESTRICT_NUMERIC, RESTRICT_ALPHA, RESTRICT_ALPHANUMERIC };

    explicit ZdComboBoxEditable(const Options& options, const QString& tempText = {}, bool openCloseOnTextFocus = true);

    void restrict(Restriction restriction);
    using ZdComboBox::deselect;
    /// Called after every choice from the list, reported or not.
    void setOnSelectCallBack(Callback<void()> onSelect) { _onSelect = std::move(onSelect); }
    void setLabelText(const QString& text) override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void selectItem(const Ref<IZdComboBoxItem>& item, bool triggerCallback) override;
    void typed();

    Ref<ZdInputField> _value;
    Callback<void()> _onSelect;
};

} // namespace vistrel
