/*
 * Posts an e-mail address and shows whether the request was taken. send() disables the button and
 * posts, answered() picks the next state, and setState() applies it and renews texts and layout.
 * An inactive account leaves this form through _onInactive instead.
 */
#include "preloader/forms/FormPasswordForgotten.h"

namespace vistrel::preloader {

FormPasswordForgotten::FormPasswordForgotten(const Ref<PreloaderSharedConfig>& shared, const Callback<void()>& onBack,
                                             OnInactive onInactive)
    : BaseSplashScreenForm(shared, 250),
      _onInactive(std::move(onInactive)),
      _back(addButton(120, onBack)),
      _ok(addButton(250, onBack))
{
    _continue->setX(130);
    setState(State::Entry);
}

void FormPasswordForgotten::send()
{
    // Only the @ is checked here; whether the address is known is for the service to say.
    if (!_email->text().contains('@'))
        return setState(State::Refused);
    _continue->setButtonEnabled(false);
    post(_shared->passwordForgottenCall, {{"email", _email->text()}}, {this, &FormPasswordForgotten::answered});
}

void FormPasswordForgotten::answered(const std::optional<QJsonObject>& reply)
{
    // The user may have left the form while the request ran. A late answer must not change it, nor
    // pull the user to another form through _onInactive.
    if (!visible())
        return;
    // No answer and a refusal end alike, with the field marked and the button enabled again.
    if (!reply || !toBool(reply->value("success")))
        return setState(State::Refused);
    const QJsonValue result = reply->value("result");
    toBool(result["active"]) ? setState(State::Done) : _onInactive(toInt(result["id"]), toText(result["key"]));
}

void FormPasswordForgotten::reset()
{
    _email->setText({});
    setState(State::Entry);
}

void FormPasswordForgotten::setState(State state)
{
    // Comes before the address field is hidden.
    if (state == State::Done)
        releaseFocus();
    _state = state;
    _continue->setButtonEnabled(true);
    _email->showError(state == State::Refused);
    setAllVisible({_email, _explanation, _back, _continue}, state != State::Done);
    _ok->setVisible(state == State::Done);
    updateLang();
}

void FormPasswordForgotten::updateLang()
{
    const char* subTitle = _state == State::Entry  ? "subTitlePasswordForgotten"
                           : _state == State::Done ? "subTitlePasswordForgotten1"
                                                   : "invalidMail";
    setHeading(text("titlePasswordForgotten"), text(subTitle), _state == State::Refused);
    _email->setTempText(text("inputEmail"));
    _explanation->setHtmlText(text("passwordForgottenText1"));
    _back->setText(text("btnBack"));
    _continue->setText(text("btnContinue"));
    _ok->setText(text("btnOK"));
    _email->setY(belowHeading());
    stack({_email, _explanation, _back});
    // These share the row of _back; _ok is never visible together with the other two.
    _continue->setY(_back->y());
    _ok->setY(_back->y());
}

} // namespace vistrel::preloader
