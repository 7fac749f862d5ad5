/*
 * Greets the user, shows the notice, the description and the documents, and lets the login go on
 * only through a button that depends on the checkbox.
 */
#pragma once

#include "preloader/forms/FormLoggedIn.h"
#include "widgets/ui/choices/ZdCheckbox.h"

namespace vistrel::preloader {

class PreloaderWebBrowser;

/// The changed terms, which the user accepts before the login goes on.
class FormAcceptTermsAndConditions final : public WelcomingForm {
public:
    FormAcceptTermsAndConditions(const Ref<PreloaderSharedConfig>& shared, const Ref<PreloaderWebBrowser>& browser,
                                 Callback<void()> onCancel);
    void updateLang() override;

private:
    void accept();
    // Runs on the checkbox's click, so the button follows the box in both directions: unticking
    // disables it again.
    void ticked() { _accept->setButtonEnabled(_agree->selected()); }

    Ref<PreloaderWebBrowser> _browser;
    Ref<TextField> _notice = addParagraph(600);
    Ref<TextField> _description = addParagraph(500);
    Ref<TextField> _documents = addParagraph(500);
    // Initialized before _accept, which its callback changes, so the callback may run only once
    // the form is fully built.
    Ref<ZdCheckbox> _agree =
        addChild(make<ZdCheckbox>(ZdCheckbox::Options{.onClick = {this, &FormAcceptTermsAndConditions::ticked}}));
    Ref<ZdButton> _accept = addButton(120, {this, &FormAcceptTermsAndConditions::accept});
    Ref<ZdButton> _cancel;
};

} // namespace vistrel::preloader
