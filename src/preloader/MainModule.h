#pragma once

#include "core/interfaces/startUp/StartUpBridges.h"
#include "platform/display/Stage.h"
#include "preloader/PreloaderSharedConfig.h"

namespace vistrel {
struct VistrelLoadEvent;
}

namespace vistrel::preloader {

class LoginFlow;
class SplashScreen;

/// Starts the board behind the start screen, reports its progress, and changes between the two.
class MainModule final : public virtual Object {
public:
    struct Start {
        QString device;
        QJsonObject configuration;
        Ref<IVistrelHostBridge> hostBridge;
    };
    /// Makes the main object that is installed with the program.
    using Factory = Callback<Ref<IVistrelPreloaderBridge>()>;

    /// The user and key that a link named, while the board was at work.
    using OnLinkLogin = Callback<void(int userID, const QString& userKey)>;

    /// `startScreen` is what is hidden while the board shows.
    MainModule(const Ref<DisplayObject>& startScreen, const Ref<SplashScreen>& view,
               const Ref<PreloaderSharedConfig>& shared, const Ref<LoginFlow>& logins, OnLinkLogin onLinkLogin);

    /// Starts the board for the signed-in user, or reloads it after a logout.
    void load(const Factory& create, const Start& start);
    bool exists() const { return bool(_board); }
    void show();
    void hide();
    void requestClose(const Callback<void()>& onAgreed);
    /// Has the board log its user out, once they agree.
    void logoutForAnotherUser(const Callback<void()>& onRefused);

private:
    void signOut();
    void showLateProgress();
    void ready();
    void enter();
    void failed(VistrelLoadEvent& event);
    void loggedOut();
    void openRecent(int fileID);
    void followLink(const QString& type, const QString& link);

    Weak<DisplayObject> _startScreen;
    Ref<SplashScreen> _view;
    Ref<PreloaderSharedConfig> _shared;
    Ref<LoginFlow> _logins;
    Ref<IVistrelPreloaderBridge> _board;
    OnLinkLogin _onLinkLogin;
    /// The board also reloads by itself, after a change of profile.
    bool _awaited = false;
};

} // namespace vistrel::preloader
