/*
 * Keeps login and reactivation in one form, where _state decides which set of fields and buttons
 * is visible. Both sets exist from construction on, so switching only shows and hides them.
 */
#pragma once

#include "preloader/forms/BaseSplashScreenForm.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/links/ZdTextLinkSimple.h"

namespace vistrel::preloader {

/// Name and password; or, for an account that is not activated, the offer to send the activation again.
class FormLogin final : public BaseSplashScreenForm {
public:
    FormLogin(const Ref<PreloaderSharedConfig>& shared, Callback<void()> onPasswordForgotten);

    void showReactivateForm(int userID, const QString& userKey);
    void processResult(const QJsonObject& reply) override;
    void reset() override;
    void updateLang() override;

private:
    // Refused means that the service answered no and the fields are marked. Unreachable means that
    // no answer came, and what was typed stays unmarked.
    enum class State { Entry, Refused, Unreachable, NotActivated };

    void processEnter() override;
    void setState(State state);
    void markBlankFields();
    void reactivate();

    State _state = State::Entry;
    // The id and key of the inactive account, in the shape in which reactivate() posts them.
    QJsonObject _inactiveAccount;
    Ref<ZdInputField> _userName = addChild(make<ZdInputField>(QString(), text("inputUsername"), 250));
    Ref<ZdInputField> _password = addChild(make<ZdInputField>(QString(), text("inputPassword"), 250));
    Ref<ZdCheckbox> _remember = addChild(make<ZdCheckbox>());
    Ref<ZdButton> _login = addButton(250, {this, &FormLogin::processEnter});
    Ref<ZdTextLinkSimple> _forgotten;
    Ref<ZdButton> _reactivate = addButton(250, {this, &FormLogin::reactivate});
    // Going back is a full reset: it clears the typed name and password too.
    Ref<ZdButton> _back = addButton(250, {this, &FormLogin::reset});
};

} // namespace vistrel::preloader
