/*
 * Gives the start screen's forms their heading, their Enter handling and their posts to the
 * service. Every form listens on the stage for as long as it exists, and the active flag decides
 * whether a key reaches its processEnter(). A form sets its heading first and then asks
 * belowHeading() where its controls start, since that place depends on the texts.
 */
#include "preloader/forms/BaseSplashScreenForm.h"

#include "platform/data/Json.h"
#include "platform/display/Stage.h"

namespace vistrel::preloader {

BaseSplashScreenForm::BaseSplashScreenForm(const Ref<PreloaderSharedConfig>& shared, double width)
    : _shared(shared),
      _title(addChild(PreloaderStyle::paragraph(PreloaderStyle::getTextFormatTitle(), width))),
      _subTitle(addParagraph(width)),
      _width(width)
{
    // A new form is hidden and inactive. activate() here sets only the flag, so showing the form
    // is a separate step.
    setVisible(false);
    setMouseEnabled(false);
    Stage::main()->addEventListener(KeyboardEvent::KEY_UP, {this, &BaseSplashScreenForm::keyReleased});
    // The Enter of the on-screen keyboard, which closes it and is pressed only once.
    Stage::main()->addEventListener(KeyboardEvent::KEY_DOWN, {this, [this](KeyboardEvent& event) {
                                                                  constexpr int LINE_FEED = 10;
                                                                  if (_active && event.keyCode == LINE_FEED)
                                                                      processEnter();
                                                              }});
}

void BaseSplashScreenForm::keyReleased(KeyboardEvent& event)
{
    // Some keyboards report the Enter of the number pad by a code of its own.
    constexpr int NUMPAD_ENTER = 108;
    if (_active && (event.keyCode == Keyboard::ENTER || event.keyCode == NUMPAD_ENTER))
        processEnter();
}

void BaseSplashScreenForm::setHeading(const QString& title, const QString& subTitle, bool isError)
{
    _title->setText(title);
    _subTitle->setDefaultTextFormat({.color = isError ? BaseStyles::colorWrong : BaseStyles::colorBlue});
    _subTitle->setHtmlText(subTitle);
    _subTitle->setY(bottomOf(_title) + 10);
    _subTitle->setVisible(!subTitle.isEmpty());
}

double BaseSplashScreenForm::belowHeading() const
{
    // A hidden subtitle takes no room. With a title from 0 to 22.4 and a subtitle 18 high, the
    // controls begin at round(32.4 + 18 + 8) = 58, and without the subtitle at 30.
    return std::round(bottomOf(_subTitle->visible() ? _subTitle : _title) + PreloaderStyle::spacing);
}

Ref<ZdButton> BaseSplashScreenForm::addButton(double width, Callback<void()> onClick)
{
    return addChild(make<ZdButton>({.width = width, .onClick = std::move(onClick), .multiLine = false}));
}

void BaseSplashScreenForm::releaseFocus()
{
    if (contains(Stage::main()->focus()))
        Stage::main()->setFocus(nullptr);
}

void BaseSplashScreenForm::post(const QString& callPath, const QJsonObject& fields,
                                const Callback<void(const std::optional<QJsonObject>&)>& onDone)
{
    const auto answered = [onDone](const QString& text) {
        const QJsonValue reply = parseJson(text);
        // Text that does not parse, or parses to something other than an object, arrives as
        // nullopt, just as a failed transfer does.
        onDone(reply.isObject() ? std::optional(reply.toObject()) : std::nullopt);
    };
    // The earlier sender has to go before the new one starts, or its late reply could still reach
    // the form.
    destroyAndReset(_sender);
    _sender = make<PostLoader>(Callback<void(const QString&)>(this, answered),
                               Callback<void()>(this, [onDone] { onDone({}); }), true);
    _sender->load(_shared->formAddress(callPath), fields);
}

} // namespace vistrel::preloader
