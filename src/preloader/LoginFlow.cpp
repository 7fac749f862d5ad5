/*
 * Leads a user through signing in and out, between the login form's callbacks, the remote login
 * and a listener that is told the outcome. A sign-in comes from the form, from credentials handed
 * over, or from a stored login, and succeeds through admit(), which fills the shared state before
 * it tells the listener. _repeat holds the request under way, so that it can be sent again with
 * extra fields, for instance once terms are accepted. start() must run before anything is sent, as
 * it creates _remote; credentials that arrive earlier are queued.
 */
#include "preloader/LoginFlow.h"

#include "core/config/UserConfig.h"
#include "platform/system/LocalStore.h"
#include "platform/time/EventLoop.h"

namespace vistrel::preloader {

namespace {

constexpr int REQUEST_ACCEPT_TC = 402, REQUIRES_AUTHENTICATOR = 407;

LocalStore rememberedLogin()
{
    return LocalStore::encrypted("zendrik");
}

} // namespace

LoginFlow::LoginFlow(const Ref<PreloaderSharedConfig>& shared, bool remembersLogins, Listener listener)
    : _shared(shared), _remembersLogins(remembersLogins), _listener(std::move(listener))
{
    shared->loginClickedCallback = {this, &LoginFlow::login};
    shared->studentLoginClickedCallBack = {this, &LoginFlow::loginStudent};
    // Sends the pending request again with the extra fields. With none pending, the user counts as
    // signed out.
    shared->loginExtraParametersCallBack = {
        this, [this](const QJsonObject& extra) { _repeat ? _repeat(extra) : _listener.signedOut(); }};
    shared->logoutClickedCallback = {this, &LoginFlow::logout};
    shared->verifyLoginAfterInvoke = {this, &LoginFlow::verifyHandedOver};
}

// Returns whether a sign-in is under way, not whether it succeeded; the outcome reaches the
// listener. Queued credentials win over a stored login and replace it even before they are
// verified.
bool LoginFlow::start(const QJsonObject& configuration)
{
    const auto error = [this] {
        _repeat = {};
        _shared->loginErrorCallback({});
        _listener.refused();
    };
    _remote = make<RemoteLogin>(_shared, configuration,
                                RemoteLogin::Handlers{{this, &LoginFlow::loggedIn},
                                                      {this, &LoginFlow::loginFailed},
                                                      {this, &LoginFlow::admit},
                                                      {this, &LoginFlow::verifyFailed},
                                                      {this, &LoginFlow::loggedOut},
                                                      {this, error}});

    std::optional<Credentials> known = std::exchange(_queued, {});
    if (known) {
        remember(known);
    } else if (_remembersLogins) {
        const QJsonObject stored = rememberedLogin().values();
        // A stored login counts only with both a user id other than 0 and a key.
        if (toInt(stored["userID"]) != 0 && !toText(stored["userKey"]).isEmpty())
            known = {toInt(stored["userID"]), toText(stored["userKey"])};
    }
    if (known)
        verify(*known);
    return known.has_value();
}

// Holds one pair at most: a later call replaces it, and an empty key removes it. The pair is used
// up by start() or by the answer to a logout.
void LoginFlow::queue(int userID, const QString& userKey)
{
    _queued = userKey.isEmpty() ? std::nullopt : std::optional<Credentials>({userID, userKey});
}

void LoginFlow::lookUp(int userID, const QString& userKey, const Callback<void(const QJsonObject& reply)>& onKnown)
{
    _remote->lookUp(userID, userKey, onKnown);
}

void LoginFlow::verifyHandedOver(int userID, const QString& userKey)
{
    _remote ? verify({userID, userKey}) : queue(userID, userKey);
}

QJsonObject LoginFlow::withState(QJsonObject fields) const
{
    if (!_state.isEmpty())
        fields["state"] = _state;
    return fields;
}

// The lambda keeps its own copies of name and password, since it may run again long after this
// call. The first sending is simply a repeat without extra fields.
void LoginFlow::login(const QString& userName, const QString& password, bool remember)
{
    beginSignIn();
    _rememberThisLogin = remember;
    _repeat = {this,
               [=, this](const QJsonObject& extra) { _remote->login(userName, password, remember, withState(extra)); }};
    _repeat({});
}

// Leaves nothing to repeat, so extra fields sent afterwards lead to signedOut(). With
// _rememberThisLogin off, loggedIn() clears any stored login.
void LoginFlow::loginStudent(int pupilID, const QString& password, const QString& schoolKey)
{
    beginSignIn();
    _rememberThisLogin = false;
    _repeat = {};
    _remote->loginStudent(pupilID, password, schoolKey, withState());
}

void LoginFlow::verify(const Credentials& credentials)
{
    beginSignIn();
    _repeat = {this, [=, this](const QJsonObject& extra) {
                   _remote->isLoggedIn(credentials.userID, credentials.userKey, withState(extra));
               }};
    _repeat({});
}

void LoginFlow::loggedIn(const QJsonObject& reply)
{
    const Credentials credentials{toInt(reply["result"]["id"]), toText(reply["result"]["key"])};
    // A login that is not to be remembered also wipes the one stored before, so the next start
    // does not sign in the earlier user.
    remember(_rememberThisLogin ? std::optional(credentials) : std::nullopt);
    admit(reply);
}

void LoginFlow::admit(const QJsonObject& reply)
{
    _repeat = {};
    UserConfig::fillWithJSON(reply);
    // Kept apart from UserConfig, because logout() clears that before the key is sent.
    _userKey = UserConfig::userKey;
    _shared->loggedIn = true;
    _shared->userID = UserConfig::userID;
    _shared->fullName = UserConfig::fullName;
    _shared->news = reply["result"]["news"].toObject();
    _shared->recent = reply["result"]["recent"].toArray();
    _listener.signedIn();
}

bool LoginFlow::asksForTerms(const QJsonObject& reply)
{
    // _repeat survives only this status, as the same request has to go out again when the terms
    // are accepted. For any other failure it is dropped.
    if (toInt(reply["status"]) != REQUEST_ACCEPT_TC) {
        _repeat = {};
        return false;
    }
    // Id and name are known here although the user is not signed in yet; loggedIn stays as it was.
    _shared->userID = toInt(reply["result"]["user"]["id"]);
    _shared->fullName = toText(reply["result"]["user"]["fullname"]);
    _listener.termsRequired();
    return true;
}

void LoginFlow::loginFailed(const QJsonObject& reply)
{
    if (!asksForTerms(reply))
        _shared->loginErrorCallback(reply);
}

void LoginFlow::verifyFailed(const QJsonObject& reply)
{
    if (asksForTerms(reply))
        return;
    // A request for an authenticator does not mean that the credentials are wrong, so the stored
    // login is kept. Other refusals clear it, or each start would try it again.
    if (toInt(reply["status"]) != REQUIRES_AUTHENTICATOR)
        remember({});
    _listener.refused();
}

// Signs out locally at once, while the request follows 300 ms later. The key is taken out of
// _userKey now, not when the timer fires, so a user who signs in meanwhile does not lose the new
// key to this logout.
void LoginFlow::logout()
{
    remember({});
    UserConfig::clear();
    _shared->loggedIn = false;
    _repeat = {};
    _logoutAwaited = true;
    // The preferences are saved under this key just before, and must arrive while it is still good.
    EventLoop::delayedCall(300ms, {this, [this, key = std::exchange(_userKey, {})] { _remote->logout(key); }});
}

// Marks an outstanding logout as overtaken. After logout() and then login(), _logoutAwaited is
// false and _logoutOvertaken true, so loggedOut() ignores the late answer once and resets the
// mark.
void LoginFlow::beginSignIn()
{
    if (std::exchange(_logoutAwaited, false))
        _logoutOvertaken = true;
}

void LoginFlow::loggedOut()
{
    // The login form shows as soon as the user has signed out: the answer to that logout leaves whoever has signed in
    // since alone.
    _logoutAwaited = false;
    if (std::exchange(_logoutOvertaken, false))
        return;
    _repeat = {};
    _shared->loggedIn = false;
    _listener.signedOut();
    // Credentials queued during the logout are tried now. _logoutAwaited is already false, so this
    // sign-in does not count as overtaking.
    if (const auto next = std::exchange(_queued, {}))
        verify(*next);
}

// No credentials means forget: the store is cleared. Where logins are not remembered, the store is
// not touched at all.
void LoginFlow::remember(const std::optional<Credentials>& credentials) const
{
    if (_remembersLogins && credentials)
        rememberedLogin().setValues({{"userID", credentials->userID}, {"userKey", credentials->userKey}});
    else if (_remembersLogins)
        rememberedLogin().clear();
}

} // namespace vistrel::preloader
