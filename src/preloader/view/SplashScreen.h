#pragma once

#include "core/interfaces/controls/IInputArea.h"
#include "platform/time/Clock.h"
#include "preloader/PreloaderSharedConfig.h"
#include "preloader/PreloaderStyle.h"

namespace vistrel::preloader {

class FormHolder;
class LanguagePicker;
class NewsHolder;
class RecentFilesHolder;
class SingleSignOnButtonHolder;
class StudentGroupManagement;
class TabBar;
enum class FormTypes;

/// The start screen's panel, with everything on it. Every action leaves it through the shared state's callbacks.
class SplashScreen final : public Sprite, public IInputArea {
public:
    enum class Mode { Starting, NoConnection, Update, Login, LoggedIn, Terms };

    /// With the footer. The panel itself begins at the margin.
    static constexpr QSizeF SIZE{924, 600};
    static constexpr QSizeF MARGIN{24, 20};
    static constexpr QRectF PANEL{24, 20, 900, 550};
    static constexpr double PANEL_CORNER = 5;

    explicit SplashScreen(const Ref<PreloaderSharedConfig>& shared);

    Mode mode() const { return _mode; }
    /// `afterUpdate` is where the user goes on to from an update that is only offered.
    void setMode(Mode mode, Mode afterUpdate = Mode::Login);
    /// Brings what shows in line with the mode and the shared state.
    void update();
    void updateLang();
    /// Of the board's start.
    void setProgress(int percentage, Duration time);
    /// With the host that the configuration names for the calls, when that is not the services' own.
    void showLoadError(const Callback<void()>& onRetry, const QString& otherServer = {}, const QString& failedAt = {});
    /// A line in the middle of the panel.
    void showError(const QString& message);
    /// What keeps the services out of reach, in place of the offline message; empty for that message again.
    void showConnectionProblem(const QString& problem);
    /// The form's side of the panel while the news shows beside it, else the whole panel.
    QRectF inputArea() const override;

private:
    void build();
    FormTypes formOfMode() const;
    void showNoConnection();
    void showPicture(const QString& name, QPointF center);
    void tabChanged();
    void languageChosen();

    Ref<PreloaderSharedConfig> _shared;
    Mode _mode = Mode::Starting;
    QString _connectionProblem;
    Mode _afterUpdate = Mode::Login;
    Ref<TextField> _footer;
    Ref<TextField> _message;
    Ref<Sprite> _picture;
    Ref<LanguagePicker> _languages;

    // Empty until there is language data.
    Ref<TabBar> _tabs;
    Ref<RecentFilesHolder> _recent;
    Ref<SingleSignOnButtonHolder> _signOn;
    Ref<NewsHolder> _news;
    Ref<FormHolder> _forms;
    Ref<StudentGroupManagement> _schools;
};

} // namespace vistrel::preloader
