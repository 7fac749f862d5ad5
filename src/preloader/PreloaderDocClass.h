#pragma once

#include "platform/display/Sprite.h"
#include "preloader/MainModule.h"

namespace vistrel {

class InvokeEvent;
class UrlMonitor;
class VirtualKeyboardManager;

namespace preloader {
class Backdrop;
}

/// The start screen: it fetches the start-up configuration and its own language, signs the user in, and starts the
/// board. With the page parameter "webMode" it starts by itself; otherwise at hostInit() or tabletInit().
class PreloaderDocClass final : public Sprite,
                                public ISplashHostDesktopBridge,
                                public ITabletInitializable,
                                public IPreloaderVistrelBridge {
public:
    static constexpr auto VERSION = "8.1";

    /// Puts itself on the stage.
    PreloaderDocClass(const Ref<Stage>& stage, QJsonObject pageParameters,
                      preloader::MainModule::Factory createMainModule);

    void hostInit(const Ref<IVistrelHostBridge>& hostBridge) override;
    void tabletInit(const QString& startupConfigBase, const Ref<IVistrelPreloaderBridge>& mainObject,
                    const QString& device) override;
    void requestClose(const Callback<void()>& onAgreed) override;

    void offerLinkLogin(int userID, const QString& userKey) override;
    void addStudentSchools(const QString& keys) override;
    void addState(const QString& state) override;
    QString version() const override { return VERSION; }

private:
    void startWeb();
    void invoked(InvokeEvent& launch);
    void loadConfig();
    void applyConfig(const QJsonValue& reply);
    void configFailed();
    void loadLanguage();
    void takeLanguage(const QJsonValue& reply);
    void ensureFirstScreen();
    void chooseScreen();
    void signedIn();
    void signedOut();
    void termsRequired();
    bool offersLocale(const QString& locale) const;
    void setUpKeyboard();
    void askLinkLogin();
    /// Tells the user of an address that was not sent their password or key, once its language is there.
    void refused(const QString& address);
    void tellRefused();
    /// Says why the services could not be reached, where their certificate was refused.
    void tellCertificateProblem();
    void askToSignInAs(const QJsonObject& reply);
    /// Tells the teacher that a link could not sign in.
    void refuseLinkLogin();
    /// Signs the user of the board out, once the board has asked, and then that user in.
    void switchTo(int userID, const QString& userKey);
    void fitToStage();

    QJsonObject _pageParameters;
    preloader::MainModule::Factory _createMainModule;
    QString _device;
    QString _configPrefix;
    QJsonObject _configuration;
    Ref<IVistrelHostBridge> _hostBridge;
    Ref<preloader::PreloaderSharedConfig> _shared = make<preloader::PreloaderSharedConfig>();
    Ref<preloader::StudentGroupController> _schools;
    Ref<preloader::LoginFlow> _logins;
    Ref<preloader::Backdrop> _backdrop;
    Ref<preloader::SplashScreen> _view;
    Ref<preloader::MainModule> _mainModule;
    Ref<UrlMonitor> _monitor;
    Ref<VirtualKeyboardManager> _keyboard;
    /// The user and key that a link named, until it can be asked whether to sign in with them.
    std::optional<std::pair<int, QString>> _linkLogin;
    QStringList _refused;
    QStringList _untold;
    /// The argument, and the folder that it is relative to.
    std::optional<std::pair<QString, QString>> _documentLaunch;
    /// Numbers the language requests, of which the latest counts.
    int _languageRequest = 0;
    /// Failed start-up configurations in a row.
    int _configFailures = 0;
    bool _firstInvokeReceived = false;
    bool _firstScreenChosen = false;
    bool _termsPending = false;
};

} // namespace vistrel
