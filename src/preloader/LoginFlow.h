#pragma once

#include "preloader/RemoteLogin.h"

namespace vistrel::preloader {

/// Signs users in and out: by form, by remembered or handed-over key, and again after new terms were accepted.
class LoginFlow final : public virtual Object {
public:
    struct Listener {
        /// UserConfig and the shared state hold the user.
        Callback<void()> signedIn;
        Callback<void()> signedOut;
        Callback<void()> termsRequired;
        /// An attempt has ended without any of these.
        Callback<void()> refused;
    };

    /// A web page remembers no login.
    LoginFlow(const Ref<PreloaderSharedConfig>& shared, bool remembersLogins, Listener listener);

    /// Takes the start-up configuration, and verifies a login if one is known. Gives whether it does.
    bool start(const QJsonObject& configuration);
    /// The login is verified at the start, or after the next logout. An empty key forgets the one queued.
    void queue(int userID, const QString& userKey);
    /// Whether the configuration is there, so that keys can be looked up.
    bool started() const { return bool(_remote); }
    /// Asks the service whose key it is, letting nobody in.
    void lookUp(int userID, const QString& userKey, const Callback<void(const QJsonObject& reply)>& onKnown);
    /// Trades a one-time code of the services' own sign-on for a key; see RemoteLogin.
    void exchangeCode(const QString& code, const RemoteLogin::OnExchanged& onExchanged,
                      const Callback<void()>& onRefused)
    {
        _remote->exchangeCode(code, onExchanged, onRefused);
    }
    /// Lets in the holder of a looked-up key, as the user agreed. The key is not remembered.
    void admitLookedUp(const QJsonObject& reply) { admit(reply); }
    /// The same, but at once where the configuration is there.
    void verifyHandedOver(int userID, const QString& userKey);
    /// A value that goes with every login and verification.
    void setState(const QString& state) { _state = state; }
    void logout();

private:
    struct Credentials {
        int userID = 0;
        QString userKey;
    };

    void login(const QString& userName, const QString& password, bool remember);
    void loginStudent(int pupilID, const QString& password, const QString& schoolKey);
    void verify(const Credentials& credentials);
    QJsonObject withState(QJsonObject fields = {}) const;
    void loggedIn(const QJsonObject& reply);
    void admit(const QJsonObject& reply);
    void loginFailed(const QJsonObject& reply);
    void verifyFailed(const QJsonObject& reply);
    bool asksForTerms(const QJsonObject& reply);
    void loggedOut();
    void remember(const std::optional<Credentials>& credentials) const;
    void beginSignIn();

    Ref<PreloaderSharedConfig> _shared;
    bool _remembersLogins;
    Listener _listener;
    Ref<RemoteLogin> _remote;
    QString _state;
    QString _userKey;
    bool _rememberThisLogin = false;
    /// A logout has been sent and not answered yet; overtaken, when a sign-in has begun since.
    bool _logoutAwaited = false;
    bool _logoutOvertaken = false;
    std::optional<Credentials> _queued;
    /// Sends the latest attempt again. It holds that attempt's password or key, so it goes as soon as it has ended.
    Callback<void(const QJsonObject& extra)> _repeat;
};

} // namespace vistrel::preloader
