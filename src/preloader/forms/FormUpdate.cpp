/*
 * Shows the update message with one or two buttons, depending on whether the shared state calls
 * the update required.
 */
#include "preloader/forms/FormUpdate.h"

namespace vistrel::preloader {

FormUpdate::FormUpdate(const Ref<PreloaderSharedConfig>& shared, Callback<void()> onContinue)
    : BaseSplashScreenForm(shared, 530), _continue(addButton(250, std::move(onContinue)))
{}

void FormUpdate::updateLang()
{
    const QJsonObject& lang = _shared->lang();
    const bool required = _shared->updateType == PreloaderSharedConfig::Update::Required;
    // Above the one centred button, the heading is centred too.
    for (const auto& line : {_title, _subTitle})
        line->setDefaultTextFormat({.align = required ? TextAlign::Center : TextAlign::Left});
    // These texts have English fallbacks, so the message can be read even when the language data
    // lacks them.
    setHeading(lang["titleUpdate"].toString("Update necessary"),
               lang["updateMessage"].toString("You have to update the application to continue"));
    _update->setText(lang["btnUpdate"].toString("Update"));
    _continue->setText(lang["btnContinue"].toString());
    // Alone, the button is centred: (530 - 250) / 2 = 140. Otherwise the two stand at 0 and 280,
    // with 30 between them.
    _update->setPosition(required ? 140 : 0, belowHeading());
    _continue->setPosition(280, belowHeading());
    _continue->setVisible(!required);
}

} // namespace vistrel::preloader
