#pragma once

#include "preloader/forms/BaseSplashScreenForm.h"
#include "widgets/ui/progress/ZdProgressBarSimple.h"
#include "widgets/ui/tiles/ZdAvatarHolder.h"

namespace vistrel::preloader {

/// A form that greets the shared state's user, with their avatar.
class WelcomingForm : public BaseSplashScreenForm {
public:
    void updateLang() override;

protected:
    WelcomingForm(const Ref<PreloaderSharedConfig>& shared, double width, double top);

    Ref<TextField> _welcome;

private:
    Ref<ZdAvatarHolder> _avatar = addChild(make<ZdAvatarHolder>(60, 60));
};

/// The progress of the board's start, and then the buttons to enter it or to log out.
class FormLoggedIn final : public WelcomingForm {
public:
    explicit FormLoggedIn(const Ref<PreloaderSharedConfig>& shared);

    void setProgress(int percentage, Duration time);
    void showReady();
    /// Says that the board could not be loaded, and what it could not load, or which other server its configuration
    /// names, and offers another try.
    void showError(const Callback<void()>& onRetry, const QString& otherServer = {}, const QString& failedAt = {});
    void reset() override;
    void updateLang() override;

private:
    enum class State { Loading, Ready, Failed };

    void setState(State state);
    void logout();

    State _state = State::Loading;
    QString _otherServer;
    QString _failedAt;
    Ref<ZdProgressBarSimple> _progress = addChild(make<ZdProgressBarSimple>(370, 14));
    Ref<ZdButton> _start = addButton(130, {});
    Ref<ZdButton> _logout = addButton(130, {this, &FormLoggedIn::logout});
};

} // namespace vistrel::preloader
