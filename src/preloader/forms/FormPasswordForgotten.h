/*
 * Offers one field for the address and, once the request is accepted, a single button that leads
 * back.
 */
#pragma once

#include "preloader/forms/BaseSplashScreenForm.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel::preloader {

/// Asks the service for a new password by e-mail address.
class FormPasswordForgotten final : public BaseSplashScreenForm {
public:
    using OnInactive = Callback<void(int userID, const QString& userKey)>;

    // onBack serves two buttons: the one that gives up and the one that confirms the end.
    FormPasswordForgotten(const Ref<PreloaderSharedConfig>& shared, const Callback<void()>& onBack,
                          OnInactive onInactive);
    void reset() override;
    void updateLang() override;

private:
    enum class State { Entry, Refused, Done };

    void send();
    // An empty optional means that no usable reply came.
    void answered(const std::optional<QJsonObject>& reply);
    void setState(State state);

    OnInactive _onInactive;
    State _state = State::Entry;
    Ref<ZdInputField> _email = addChild(make<ZdInputField>(QString(), text("inputEmail"), 250));
    Ref<TextField> _explanation = addParagraph(250);
    Ref<ZdButton> _continue = addButton(120, {this, &FormPasswordForgotten::send});
    // This and _ok are created in the constructor, because their callback is its parameter.
    Ref<ZdButton> _back;
    Ref<ZdButton> _ok;
};

} // namespace vistrel::preloader
