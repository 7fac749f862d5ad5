#pragma once

#include "preloader/PreloaderSharedConfig.h"

namespace vistrel::preloader {

/// The calls to the account service on which signing in rests.
class RemoteLogin final : public virtual Object {
public:
    using OnReply = Callback<void(const QJsonObject& reply)>;
    using OnExchanged = Callback<void(int userID, const QString& userKey)>;
    struct Handlers {
        OnReply loggedIn, loginFailed, verified, verifyFailed;
        /// Also when a verification or a logout does not reach the service.
        Callback<void()> loggedOut;
        /// A blank field, a reply that cannot be read, or a login that does not reach the service.
        Callback<void()> error;
    };

    RemoteLogin(const Ref<PreloaderSharedConfig>& shared, QJsonObject configuration, Handlers handlers)
        : _shared(shared), _configuration(std::move(configuration)), _handlers(std::move(handlers))
    {}

    // `extra` holds further form fields.
    void login(const QString& userName, const QString& password, bool remember, QJsonObject extra);
    void loginStudent(int pupilID, const QString& password, const QString& schoolKey, QJsonObject extra);
    void isLoggedIn(int userID, const QString& userKey, QJsonObject extra);
    /// Asks who holds the key, without letting them in: a handed-over key is named to the user before it is used.
    void lookUp(int userID, const QString& userKey, const OnReply& onKnown);
    /// Trades a code of the services' own sign-on, which serves once for a minute, for a sign-in key. `onRefused` comes
    /// for any other text, and when the services cannot be reached.
    void exchangeCode(const QString& code, const OnExchanged& onExchanged, const Callback<void()>& onRefused);
    /// The key lets the service end that very login.
    void logout(const QString& userKey);
    void destroy() override { _handlers = {}; }

private:
    /// Signs in to that account, with the key by which the services know this device when it signed in there before.
    void sendLogin(const QString& callPath, QJsonObject fields, const QString& account);
    void loginAnswered(const QString& text);
    void verifyAnswered(const QString& text);

    Ref<PreloaderSharedConfig> _shared;
    QJsonObject _configuration;
    Handlers _handlers;
    /// The account of the sign-in under way, whose device key its reply carries.
    QString _account;
};

} // namespace vistrel::preloader
