/*
 * Builds one form for each type, wires the callbacks that lead from one form to another, and
 * switches between them. A switch clears the form that is left before it touches the next, and
 * _active decides which of the two activeForm() means at each step.
 */
#include "preloader/forms/FormHolder.h"

#include "platform/display/Stage.h"
#include "preloader/forms/FormAcceptTermsAndConditions.h"
#include "preloader/forms/FormLoggedIn.h"
#include "preloader/forms/FormLogin.h"
#include "preloader/forms/FormPasswordForgotten.h"
#include "preloader/forms/FormRegister.h"
#include "preloader/forms/FormUpdate.h"
#include "preloader/pupils/FormLoginStudent.h"

namespace vistrel::preloader {

using enum FormTypes;

FormHolder::FormHolder(const Options& options)
{
    constexpr double WIDTH = 600;
    const auto& shared = options.shared;
    const auto login = make<FormLogin>(shared, Callback<void()>(this, [this] { showForm(FORGOTTENPASSWORDFORM); }));
    // The raw pointer stays valid because _forms holds the login form. showForm() has to come
    // first: if the login form were already active, showForm() would reset it and wipe the offer.
    const auto offerActivation = [this, login = login.get()](int userID, const QString& userKey) {
        showForm(LOGINFORM);
        login->showReactivateForm(userID, userKey);
    };
    _forms = {
        {LOGINFORM, login},
        {REGISTERFORM, make<FormRegister>(shared, options.browser)},
        {FORGOTTENPASSWORDFORM, make<FormPasswordForgotten>(shared, options.onBackToLogin,
                                                            FormPasswordForgotten::OnInactive(this, offerActivation))},
        {LOGGEDINFORM, make<FormLoggedIn>(shared)},
        {UPDATEFORM, make<FormUpdate>(shared, options.onContinue)},
        {TERMSANDCONDITIONSFORM, make<FormAcceptTermsAndConditions>(shared, options.browser, options.onBackToLogin)},
        {LOGINSTUDENTFORM, make<FormLoginStudent>(shared)}};
    for (const auto& [type, form] : _forms) {
        addChild(form);
        // A form 250 wide gets x = 175 and one 530 wide gets x = 35; a form of 600 or more keeps
        // its position.
        if (form->getWidth() < WIDTH)
            form->setPosition(std::floor((WIDTH - form->getWidth()) / 2), 30);
    }
}

void FormHolder::showForm(FormTypes type)
{
    // Out of sight first, so that what serves its focused field goes with it.
    activeForm()->setVisible(false);
    activeForm()->releaseFocus();
    activeForm()->deactivate();
    activeForm()->reset();
    _active = type;
    // Runs before the form is seen, since texts and layout are set here. The student form also
    // builds its first view here, having dropped the old one in deactivate().
    activeForm()->updateLang();
    activeForm()->activate();
    activeForm()->setVisible(true);
}

Ref<FormLoggedIn> FormHolder::formLoggedIn() const
{
    return _forms.at(LOGGEDINFORM).as<FormLoggedIn>();
}

} // namespace vistrel::preloader
