#include "widgets/ui/combos/ZdComboBoxEditable.h"

#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

ZdComboBoxEditable::ZdComboBoxEditable(const Options& options, const QString& tempText, bool openCloseOnTextFocus)
    : ZdComboBox(options), _value(addChild(make<ZdInputField>(QString(), tempText, options.width - 25)))
{
    _value->setShowBorder(false);
    _value->setOnChange({this, &ZdComboBoxEditable::typed});
    if (openCloseOnTextFocus)
        _value->setOnFocusCallback({this, [this] { toggle(); }});
}

void ZdComboBoxEditable::restrict(Restriction restriction)
{
    static const std::optional<QString> characters[] = {std::nullopt, "0-9", "a-zA-Z", "a-zA-Z0-9"};
    _value->textField()->setRestrict(characters[restriction]);
}

void ZdComboBoxEditable::setLabelText(const QString& text)
{
    _value->setText(text);
    ZdComboBox::setLabelText(text);
}

void ZdComboBoxEditable::selectItem(const Ref<IZdComboBoxItem>& item, bool triggerCallback)
{
    ZdComboBox::selectItem(item, triggerCallback);
    _onSelect();
}

void ZdComboBoxEditable::typed()
{
    deselect();
    ZdComboBox::setLabelText(_value->text());
    reportChange();
}

void ZdComboBoxEditable::activateListeners(bool state)
{
    _value->activateListeners(state);
    ZdComboBox::activateListeners(state);
}

void ZdComboBoxEditable::destroy()
{
    ZdComboBox::destroy();
    _value->destroy();
}

} // namespace vistrel
