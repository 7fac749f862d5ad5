/*
 * Takes a name and password, hands them to the shared login callback and turns the reply into one
 * of four states. processEnter() serves both the button and the Enter key, and processResult()
 * receives the outcome. setState() sets marks, buttons and visibility for a state and ends in
 * updateLang(), which writes the texts and lays the form out again.
 */
#include "preloader/forms/FormLogin.h"

#include "platform/display/Stage.h"

namespace vistrel::preloader {

FormLogin::FormLogin(const Ref<PreloaderSharedConfig>& shared, Callback<void()> onPasswordForgotten)
    : BaseSplashScreenForm(shared, 250),
      _forgotten(addChild(make<ZdTextLinkSimple>({.onClick = std::move(onPasswordForgotten)})))
{
    _password->setDisplayAsPassword(true);
    _forgotten->changeTextFormat(PreloaderStyle::getTextFormatTextLink(), BaseStyles::colorBlue_75,
                                 BaseStyles::colorBlue);
    _login->setName("login");
    setState(State::Entry);
}

void FormLogin::processEnter()
{
    // The disabled login button also marks a try that is still running, so pressing Enter again
    // does not send a second one.
    if (_state == State::NotActivated || !_login->buttonEnabled())
        return;
    // Enter in the address field goes on to the password while that is still to be typed.
    if (const auto focus = Stage::main()->focus();
        focus && focus == _userName->textField() && _password->text().trimmed().isEmpty()) {
        Stage::main()->setFocus(_password->textField());
        return;
    }
    // While this try runs, nothing says that the last one found no one; what was typed stays.
    if (_state == State::Unreachable)
        setState(State::Entry);
    // Has to come after setState(), which enables the button. It stays disabled until the next
    // setState().
    _login->setButtonEnabled(false);
    _shared->loginClickedCallback(_userName->text(), _password->text(), _remember->selected());
}

// An empty reply counts as no answer. A successful reply for an active account changes nothing
// here, so the login button stays disabled until the form is reset.
void FormLogin::processResult(const QJsonObject& reply)
{
    // No answer at all: what was typed stays, so that the next try is one press away. A field left blank, which
    // is why nothing was asked, is marked and gets the focus.
    if (reply.isEmpty())
        _userName->text().trimmed().isEmpty() || _password->text().trimmed().isEmpty() ? markBlankFields()
                                                                                       : setState(State::Unreachable);
    else if (!toBool(reply["success"]))
        setState(State::Refused);
    else if (!toBool(reply["result"]["active"]))
        showReactivateForm(toInt(reply["result"]["id"]), toText(reply["result"]["key"]));
}

// Also called from outside when the forgotten password form meets an inactive account. The account
// is stored for reactivate() to send.
void FormLogin::showReactivateForm(int userID, const QString& userKey)
{
    _inactiveAccount = {{"id", userID}, {"key", userKey}};
    setState(State::NotActivated);
}

void FormLogin::reactivate() // NOLINT(bugprone-virtual-near-miss): reactivates an account
{
    _reactivate->setButtonEnabled(false);
    // The callback is reset(), so afterwards the fields are empty and the form is back at Entry.
    post(_shared->reactivateCall, _inactiveAccount, {this, &FormLogin::reset});
}

void FormLogin::markBlankFields()
{
    // Comes first because setState() clears the error marks that are set below.
    setState(State::Entry);
    const bool nameBlank = _userName->text().trimmed().isEmpty();
    _userName->showError(nameBlank);
    _password->showError(_password->text().trimmed().isEmpty());
    // With both fields blank, the name gets the focus.
    Stage::main()->setFocus((nameBlank ? _userName : _password)->textField());
}

void FormLogin::reset()
{
    _userName->setText({});
    _password->setText({});
    _remember->setSelected(false);
    setState(State::Entry);
}

void FormLogin::setState(State state)
{
    // Done before the fields are hidden below, so that no hidden field keeps the focus.
    if (state == State::NotActivated)
        releaseFocus();
    _state = state;
    // Each change of state ends the wait for an answer, so both buttons can be pressed again.
    _login->setButtonEnabled(true);
    _reactivate->setButtonEnabled(true);
    // Only a refusal marks the fields. It marks both, since the reply's success flag does not tell
    // which one was wrong.
    _userName->showError(state == State::Refused);
    _password->showError(state == State::Refused);
    setAllVisible({_userName, _password, _remember, _login, _forgotten}, state != State::NotActivated);
    setAllVisible({_reactivate, _back}, state == State::NotActivated);
    updateLang();
}

void FormLogin::updateLang()
{
    const QString message = _state == State::Refused        ? text("loginError")
                            : _state == State::Unreachable  ? text("connectionError")
                            : _state == State::NotActivated ? text("subTitleNotActivated")
                                                            : QString();
    setHeading(text("titleLogin"), message, true);
    _userName->setTempText(text("inputUsername"));
    _password->setTempText(text("inputPassword"));
    _remember->setLabel(text("rememberLogin"));
    _login->setText(text("btnLogin"));
    _forgotten->setText(text("passwordForgotten"));
    _reactivate->setText(text("btnReactivate"));
    _back->setText(text("btnBack"));

    // Read after setHeading(), because the room the heading takes depends on its message.
    _userName->setY(belowHeading());
    stack({_userName, _password, _remember, _login, _forgotten});
    _reactivate->setY(std::round(bottomOf(_subTitle) + 44));
    stack({_reactivate, _back});
}

} // namespace vistrel::preloader
