/*
 * Describes the registration form, whose inputs sit together in _entry so that success can hide
 * them at once. The member initializers build most of the form, so the order of declaration
 * matters.
 */
#pragma once

#include "preloader/forms/BaseSplashScreenForm.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/combos/UserTypeComboBox.h"
#include "widgets/ui/info/ZdSimpleMessage.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel::preloader {

class PreloaderWebBrowser;

/// Creates an account.
class FormRegister final : public BaseSplashScreenForm {
public:
    FormRegister(const Ref<PreloaderSharedConfig>& shared, const Ref<PreloaderWebBrowser>& browser);
    /// Keeps what was typed.
    void reset() override;
    void updateLang() override;

private:
    // Creates an input in _entry and records it for translation. It is called from member
    // initializers.
    Ref<ZdInputField> addInput(const QString& placeholderKey, double width = 250);
    void layOut();
    void send();
    /// The names, as the service has them, of the entries that cannot be right. Day, month and year go by their own.
    QStringList faultyEntries() const;
    void answered(const std::optional<QJsonObject>& reply);
    void showError(const QString& key, const QStringList& entries);
    void showPasswordHint(const Ref<ZdInputField>& field);

    Ref<PreloaderWebBrowser> _browser;
    // True once the account is created; layOut() then shows only the success heading. reset()
    // clears it.
    bool _done = false;
    // The text key of the current error, empty when there is none. Keeping the key rather than the
    // text lets a language change translate the message.
    QString _errorKey;
    // Exists only while one of the password fields has the focus.
    Ref<ZdSimpleMessage> _passwordHint;
    // This and _entry must be declared before the inputs, because addInput() uses both while the
    // members are being initialized.
    std::vector<std::pair<Ref<ZdInputField>, QString>> _placeholderKeys;
    Ref<Sprite> _entry = addChild(make<Sprite>());
    Ref<ZdInputField> _firstName = addInput("inputFirstname"), _insertion = addInput("inputInsertion"),
                      _lastName = addInput("inputLastname");
    Ref<ZdInputField> _day = addInput("inputDay", 40), _month = addInput("inputMonth", 40),
                      _year = addInput("inputYear");
    Ref<ZdInputField> _email = addInput("inputEmail"), _password = addInput("inputPassword"),
                      _repeat = addInput("inputPasswordRepeat");
    Ref<TextField> _dateLabel =
        _entry->addChild(make<TextField>({.format = BaseStyles::uiTextFormat(), .autoSize = AutoSize::Left}));
    Ref<ZdCheckbox> _terms = _entry->addChild(make<ZdCheckbox>());
    // Moved into _entry, as is the button below, so that it disappears with the inputs.
    Ref<TextField> _termsText = _entry->addChild(addParagraph(505));
    Ref<ZdCheckbox> _newsletter = _entry->addChild(make<ZdCheckbox>());
    Ref<ZdButton> _continue = _entry->addChild(addButton(110, {this, &FormRegister::send}));
    Ref<UserTypeComboBox> _userType = _entry->addChild(make<UserTypeComboBox>(PreloaderStyle::icon("ArrowDown"), 250));
};

} // namespace vistrel::preloader
