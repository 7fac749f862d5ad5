/*
 * Shows the terms that a user must accept before the sign-in can go on, with a notice, a
 * description, links to three documents and a tick box. updateLang() fills in the texts and then
 * places the parts from top to bottom. Accepting does not sign in here: it hands one more field to
 * the shared callback, which repeats the call that asked for the terms.
 */
#include "preloader/forms/FormAcceptTermsAndConditions.h"

#include "preloader/view/PreloaderWebBrowser.h"

namespace vistrel::preloader {

FormAcceptTermsAndConditions::FormAcceptTermsAndConditions(const Ref<PreloaderSharedConfig>& shared,
                                                           const Ref<PreloaderWebBrowser>& browser,
                                                           Callback<void()> onCancel)
    : WelcomingForm(shared, 600, -10), _browser(browser), _cancel(addButton(120, std::move(onCancel)))
{
    graphics().beginFill(BaseStyles::colorBlue_7);
    graphics().drawRoundRectComplex(0, 180, 600, 250, 0, 0, 5, 0);
    StyleSheet styles;
    BaseStyles::setHtmlCssStyle(styles).parseCSS(
        "a { color: #2266AF } a:link { color: #2266AF; text-decoration: underline } "
        "a:hover { color: #FCC300; text-decoration: underline }");
    for (const auto& field : {_notice, _description, _documents})
        field->setStyleSheet(styles);
    _subTitle->setDefaultTextFormat({.align = TextAlign::Center});
    _notice->setDefaultTextFormat({.align = TextAlign::Center});
    _documents->setDefaultTextFormat({.leading = 5});
}

void FormAcceptTermsAndConditions::accept()
{
    // Disabled before the call goes out, so a second click cannot send the acceptance twice.
    _accept->setButtonEnabled(false);
    _shared->loginExtraParametersCallBack({{"accept_tc", 1}});
}

void FormAcceptTermsAndConditions::updateLang()
{
    WelcomingForm::updateLang();
    const QJsonObject& lang = _shared->lang();
    QStringList documents;
    for (const char* key :
         {"termsAndConditionsProcessingAgreement", "termsAndConditionsPrivacyPolicy", "termsAndConditionsTermsOfUse"}) {
        // Tested first because text() would return the missing marker, which would then stand in
        // the list as if it were a document.
        if (lang.contains(key))
            documents.append("&#8226;  " + text(key));
    }
    _subTitle->setText(text("termsAndConditionsTitle"));
    // Read from the language data directly, so a missing notice gives an empty text and not the
    // marker.
    _browser->showLinksOf(*_notice, lang["termsAndConditionsChangeLink"].toString());
    _description->setHtmlText(text("termsAndConditionsDescription"));
    // The documents are shown all together or not at all: if one of the three keys is missing, the
    // list has two entries and the field is emptied.
    _browser->showLinksOf(*_documents, documents.size() == 3 ? documents.join("<br/>") : QString());
    _agree->setLabel(text("termsAndConditionsAccept"));
    // New texts need a new agreement, so an earlier tick does not outlast a change of language.
    _agree->setSelected(false);
    ticked();
    _accept->setText(text("btnAccept"));
    _cancel->setText(text("btnCancel"));

    // Placed only after all texts are set, since each position rests on the height of the part
    // above. If the documents end at 330.5, the tick box goes to round(350.5) = 351.
    _subTitle->setY(bottomOf(_welcome) + 14);
    _notice->setY(bottomOf(_subTitle) + 10);
    _description->setPosition(50, 200);
    _documents->setPosition(50, bottomOf(_description) + 20);
    _agree->setPosition(50, std::round(bottomOf(_documents) + 20));
    _accept->setPosition(50, std::round(bottomOf(_agree) + 10));
    _cancel->setPosition(180, _accept->y());
}

} // namespace vistrel::preloader
