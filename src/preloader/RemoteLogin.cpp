/*
 * Sends the sign-in, verification, code exchange and logout calls through the LoaderPool and turns
 * their replies into callbacks. Both logins meet in sendLogin(), which adds the stored device key,
 * and loginAnswered() stores the key that comes back under the same account. Logins, verifications
 * and logouts report through the shared handlers, while lookUp() and exchangeCode() report only to
 * the callbacks passed to them, so neither changes the login state by itself.
 */
#include "preloader/RemoteLogin.h"

#include "core/loaders/LoaderPool.h"
#include "core/log/Logger.h"
#include "platform/data/Json.h"
#include "platform/system/LocalStore.h"

namespace vistrel::preloader {
namespace {

/// The keys by which the services know this device for each account that signed in on it: a device that signed in
/// before is not locked out by wrong passwords that others behind the same address tried.
LocalStore deviceKeys()
{
    return LocalStore::encrypted("signInDevices");
}

} // namespace

void RemoteLogin::login(const QString& userName, const QString& password, bool remember, QJsonObject extra)
{
    if (userName.trimmed().isEmpty() || password.trimmed().isEmpty())
        return _handlers.error();
    extra["username"] = userName;
    extra["password"] = password;
    extra["remember"] = int(remember);
    // The account name is trimmed and put in lower case, so " Anna" and "anna" find the same
    // device key, while the service gets the name as it was typed.
    sendLogin(toText(_configuration["loginCall"]), extra, userName.trimmed().toLower());
}

void RemoteLogin::loginStudent(int pupilID, const QString& password, const QString& schoolKey, QJsonObject extra)
{
    if (password.trimmed().isEmpty())
        return _handlers.error();
    extra["user_id"] = pupilID;
    extra["password"] = password;
    extra["remember"] = 0;
    extra["schoolkey"] = schoolKey;
    // The prefix keeps pupil 12 apart from a user whose name is "12" in the device key store.
    sendLogin("/user/studentLogin", extra, "pupil " + QString::number(pupilID));
}

void RemoteLogin::sendLogin(const QString& callPath, QJsonObject fields, const QString& account)
{
    // Kept before the upload, because loginAnswered() receives only the reply's text and needs the
    // account to file the device key.
    _account = account;
    if (const auto known = toText(deviceKeys().value(account)); !known.isEmpty())
        fields["device_key"] = known;
    LoaderPool::getInstance()->uploadData(HttpRequest::post(_shared->address(callPath), fields), LoaderPool::TEXT,
                                          {this, &RemoteLogin::loginAnswered}, _handlers.error);
}

void RemoteLogin::loginAnswered(const QString& text)
{
    const QJsonValue reply = parseJson(text);
    if (!reply.isObject())
        return _handlers.error();
    // Success alone does not admit: the account must also be active, unless it is a student's.
    // With success and "active" false, type "student" goes to loggedIn and type "teacher" to
    // loginFailed.
    const bool admitted = toBool(reply["success"]) &&
                          (toBool(reply["result"]["active"]) || toText(reply["result"]["type"]).toUpper() == "STUDENT");
    // Stored for any successful reply that carries a key, even if the account is not admitted. An
    // empty key leaves the stored one as it was.
    if (const auto device = toText(reply["result"]["deviceKey"]); toBool(reply["success"]) && !device.isEmpty())
        deviceKeys().setValue(_account, device);
    (admitted ? _handlers.loggedIn : _handlers.loginFailed)(reply.toObject());
}

void RemoteLogin::isLoggedIn(int userID, const QString& userKey, QJsonObject extra)
{
    if (userKey.isEmpty())
        return _handlers.error();
    extra["id"] = userID;
    extra["key"] = userKey;
    // This call goes to the base address without the locale that address() would add. A failed
    // transfer counts as logged out, whereas a reply that is no JSON object counts as an error.
    LoaderPool::getInstance()->uploadData(
        HttpRequest::post(_shared->baseURL + toText(_configuration["verifyCall"]), extra), LoaderPool::TEXT,
        {this, &RemoteLogin::verifyAnswered}, _handlers.loggedOut);
}

void RemoteLogin::lookUp(int userID, const QString& userKey, const OnReply& onKnown)
{
    if (userID == 0 || userKey.isEmpty())
        return;
    const auto answered = [onKnown](const QString& text) {
        const QJsonValue reply = parseJson(text);
        // Only a JSON true counts here, not 1 or "true", and a result that is no object is dropped
        // as well. The caller then hears nothing, as it does when the transfer fails.
        if (reply["success"] == QJsonValue(true) && reply["result"].isObject())
            onKnown(reply.toObject());
    };
    LoaderPool::getInstance()->uploadData(
        HttpRequest::post(_shared->baseURL + toText(_configuration["verifyCall"]), {{"id", userID}, {"key", userKey}}),
        LoaderPool::TEXT, {this, answered});
}

void RemoteLogin::exchangeCode(const QString& code, const OnExchanged& onExchanged, const Callback<void()>& onRefused)
{
    if (code.isEmpty())
        return onRefused();
    const auto answered = [onExchanged, onRefused](const QString& text) {
        const QJsonValue reply = parseJson(text);
        const int userID = toInt(reply["result"]["id"]);
        const QString userKey = toText(reply["result"]["key"]);
        // A usable key needs both parts, so a successful reply with id 0 or an empty key is
        // refused like a failed one.
        if (reply["success"] == QJsonValue(true) && userID != 0 && !userKey.isEmpty())
            return onExchanged(userID, userKey);
        onRefused();
    };
    LoaderPool::getInstance()->uploadData(HttpRequest::post(_shared->address("/user/exchangeCode"), {{"code", code}}),
                                          LoaderPool::TEXT, {this, answered}, onRefused);
}

void RemoteLogin::verifyAnswered(const QString& text)
{
    const QJsonValue reply = parseJson(text);
    if (!reply.isObject())
        return _handlers.error();
    (toBool(reply["success"]) ? _handlers.verified : _handlers.verifyFailed)(reply.toObject());
}

void RemoteLogin::logout(const QString& userKey)
{
    // A logout that fails on the way ends in loggedOut too, but only an answered one is logged.
    const auto answered = [this] {
        Logger::logLogout("RemoteLogin::onLogOut");
        _handlers.loggedOut();
    };
    LoaderPool::getInstance()->uploadData(
        HttpRequest::get(_shared->address(toText(_configuration["logoutCall"])), {{"user_key", userKey}}),
        LoaderPool::JSON, {this, answered}, _handlers.loggedOut);
}

} // namespace vistrel::preloader
