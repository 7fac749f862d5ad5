#pragma once

#include "preloader/forms/BaseSplashScreenForm.h"

namespace vistrel::preloader {

class FormLoggedIn;
class PreloaderWebBrowser;

enum class FormTypes {
    LOGINFORM,
    REGISTERFORM,
    FORGOTTENPASSWORDFORM,
    LOGGEDINFORM,
    UPDATEFORM,
    TERMSANDCONDITIONSFORM,
    LOGINSTUDENTFORM
};

/// Owns the forms and shows one at a time.
class FormHolder final : public Sprite {
public:
    struct Options {
        Ref<PreloaderSharedConfig> shared;
        Ref<PreloaderWebBrowser> browser;
        Callback<void()> onBackToLogin;
        /// The user goes on without the update.
        Callback<void()> onContinue;
    };

    explicit FormHolder(const Options& options);

    /// The form that is left is reset, also when it is the same one.
    void showForm(FormTypes type);
    FormTypes activeType() const { return _active; }
    Ref<BaseSplashScreenForm> activeForm() const { return _forms.at(_active); }
    Ref<FormLoggedIn> formLoggedIn() const;

private:
    std::map<FormTypes, Ref<BaseSplashScreenForm>> _forms;
    FormTypes _active = FormTypes::LOGINFORM;
};

} // namespace vistrel::preloader
