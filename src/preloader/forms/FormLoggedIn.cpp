/*
 * Greets the user and shows the start of the board as a progress bar that gives way to a start and
 * a logout button. Everything visible follows from _state, _otherServer and _failedAt, and
 * setState() derives it. The public methods store what they need first and then call setState(),
 * and updateLang() calls it with the unchanged state to renew the texts.
 */
#include "preloader/forms/FormLoggedIn.h"

#include "core/config/UserConfig.h"

namespace vistrel::preloader {

namespace {

constexpr double BUTTONS_TOP = 90;

} // namespace

WelcomingForm::WelcomingForm(const Ref<PreloaderSharedConfig>& shared, double width, double top)
    : BaseSplashScreenForm(shared, width),
      _welcome(
          addChild(make<TextField>({.format = PreloaderStyle::getTextFormatWelcome(), .width = width, .height = 38})))
{
    _avatar->setPosition((width - 60) / 2, top);
    _welcome->setY(top + 68);
}

void WelcomingForm::updateLang()
{
    QString welcome = text("welcome");
    const QString marker = "$username";
    // Replaces the first marker by its position, so a name that itself contains the marker is not
    // searched again.
    if (const qsizetype place = welcome.indexOf(marker); place >= 0)
        welcome.replace(place, marker.size(), _shared->fullName);
    _welcome->setText(welcome);
    // The first round always applies size 28. Each further round takes 2 off while the text is
    // wider than the form less 10, which is 520 for a form of 530. The smallest size applied is
    // 14, as the loop ends at 12.
    for (double size = 28; size == 28 || (size > 12 && _welcome->textWidth() > getWidth() - 10); size -= 2)
        _welcome->applyFormat({.size = size});
    _avatar->updateAvatar(_shared->fullName, _shared->userID, UserConfig::avatar);
}

FormLoggedIn::FormLoggedIn(const Ref<PreloaderSharedConfig>& shared) : WelcomingForm(shared, 530, -40)
{
    _progress->textfield()->setVisible(false);
    _progress->setPosition(80, 90);
    _start->setPosition(131, BUTTONS_TOP);
    _logout->setPosition(269, BUTTONS_TOP);
    _subTitle->setDefaultTextFormat({.color = BaseStyles::colorWrong, .align = TextAlign::Center});
    _subTitle->setY(66);
    setState(State::Loading);
}

void FormLoggedIn::setProgress(int percentage, Duration time)
{
    // At 100 the state stays as it is; only showReady() brings the buttons for entering the board.
    if (percentage < 100)
        setState(State::Loading);
    _progress->animateToProgress(percentage, time);
}

void FormLoggedIn::showReady()
{
    _start->setOnClick(_shared->startVistrelCallback);
    setState(State::Ready);
}

void FormLoggedIn::showError(const Callback<void()>& onRetry, const QString& otherServer, const QString& failedAt)
{
    // Both are stored before setState(), which builds the message from them. A call without them
    // empties them, so nothing of an earlier failure is shown.
    _otherServer = otherServer;
    _failedAt = failedAt;
    _start->setOnClick(onRetry);
    setState(State::Failed);
}

void FormLoggedIn::setState(State state)
{
    _state = state;
    // Empties the bar while it is hidden, so that another try starts from zero.
    if (state != State::Loading)
        _progress->setProgress(0);
    _progress->setVisible(state == State::Loading);
    setAllVisible({_start, _logout}, state != State::Loading);
    _start->setText(text(state == State::Failed ? "btnRetry" : "btnStart"));
    QString failure =
        _otherServer.isEmpty() ? text("loadError") : text("loadErrorOtherServer").replace("%1", _otherServer);
    // What could not be loaded, for whoever looks after the school's server or the installation.
    if (_otherServer.isEmpty() && !_failedAt.isEmpty())
        failure += '\n' + _failedAt;
    _subTitle->setText(state == State::Failed ? failure : QString());
    // The buttons make room for the lines of the message past its first.
    const int lines = state == State::Failed ? std::max(1, _subTitle->numLines()) : 1;
    // Three lines with a total height of 54 move the buttons down by 54 * 2 / 3 = 36, to 126. With
    // one line they stay at 90.
    const double buttonsTop = BUTTONS_TOP + std::round(_subTitle->textHeight() * (lines - 1) / lines);
    _start->setY(buttonsTop);
    _logout->setY(buttonsTop);
}

void FormLoggedIn::logout()
{
    // Stays disabled until reset(), so a second press cannot ask for another logout.
    _logout->setButtonEnabled(false);
    _shared->logoutClickedCallback();
}

void FormLoggedIn::reset()
{
    _logout->setButtonEnabled(true);
    _progress->setProgress(0);
    setState(State::Loading);
}

void FormLoggedIn::updateLang()
{
    WelcomingForm::updateLang();
    _logout->setText(text("btnLogout"));
    setState(_state);
}

} // namespace vistrel::preloader
