/*
 * Keeps the group's pupils in a list ordered by first joining, with names as their identity and
 * session ids as what changes on each return. add() revives an entry that remove() left behind as
 * gone, so a pupil who reconnects keeps the same model. forgetLongestGone() depends on the list's
 * order, so entries are appended at the end and never sorted in place; sorted views are copies.
 */
#include "board/taviro/_logic/TaviroUserController.h"

#include "platform/time/Clock.h"

#include <algorithm>

namespace vistrel {

// Matches the exact name. If "Ann" is listed with session "5", add("9", "Ann") gives her model the
// id "9" and marks it reconnected, and objects that hold the model see the change. A new name is
// appended, with reconnected left as the model made it.
Ref<TaviroUserModel> TaviroUserController::add(const QString& sessionID, const QString& name)
{
    Ref<TaviroUserModel> user;
    for (const auto& tracking : _users) {
        if (tracking->user()->name != name)
            continue;
        tracking->user()->reconnected = true;
        tracking->user()->setSessionID(sessionID);
        tracking->setLastSeen(Clock::now().toMSecsSinceEpoch());
        user = tracking->user();
    }
    if (!user) {
        user = make<TaviroUserModel>(sessionID, name);
        _users.push_back(make<UserTracking>(user));
    }
    user->connected = true;
    return user;
}

// Returns the pupil's model even when the entry is dropped, so the caller can still report who
// left; the result is empty when nobody has the name. Without removePermanent the entry keeps its
// place in the list, where add() finds it again.
Ref<TaviroUserModel> TaviroUserController::remove(const QString& name, bool removePermanent)
{
    Ref<TaviroUserModel> found;
    std::vector<Ref<UserTracking>> kept;
    for (const auto& tracking : _users) {
        if (tracking->user()->name == name) {
            if (!removePermanent)
                tracking->setInactive();
            tracking->user()->connected = !tracking->inactive();
            found = tracking->user();
            if (removePermanent)
                continue;
        }
        kept.push_back(tracking);
    }
    _users = std::move(kept);
    return found;
}

Ref<TaviroUserModel> TaviroUserController::getUser(const QString& sessionID) const
{
    for (const auto& tracking : _users) {
        if (tracking->user()->sessionID() == sessionID)
            return tracking->user();
    }
    return {};
}

Ref<TaviroUserModel> TaviroUserController::getUserByName(const QString& name) const
{
    const auto tracking = findTrackingByName(name);
    return tracking ? tracking->user() : Ref<TaviroUserModel>();
}

Ref<UserTracking> TaviroUserController::findTrackingByName(const QString& name) const
{
    const auto found = std::find_if(_users.begin(), _users.end(),
                                    [&](const auto& tracking) { return tracking->user()->name == name; });
    return found == _users.end() ? Ref<UserTracking>() : *found;
}

Ref<TaviroUserModel> TaviroUserController::findLookAlike(const QString& name) const
{
    // Folds case and drops blanks, inner ones too: "Ann Lee", "ann lee" and "ANNLEE" all become
    // "annlee".
    const auto key = [](const QString& text) {
        QString folded = text.toCaseFolded();
        folded.removeIf([](QChar c) { return c.isSpace(); });
        return folded;
    };
    const QString wanted = key(name);
    for (const auto& tracking : _users) {
        const auto& user = tracking->user();
        // The identical spelling is passed over because that is the same pupil coming back, which
        // add() handles. A pupil whose device has gone does not block a similar name.
        if (user->connected && user->name != name && key(user->name) == wanted)
            return user;
    }
    return {};
}

Ref<TaviroUserModel> TaviroUserController::forgetLongestGone()
{
    // The first match in list order wins. With Ann gone, Ben present and Cid gone, Ann is
    // forgotten, even if Cid dropped out before her.
    const auto gone =
        std::find_if(_users.begin(), _users.end(), [](const auto& tracking) { return !tracking->user()->connected; });
    if (gone == _users.end())
        return {};
    auto user = (*gone)->user();
    _users.erase(gone);
    return user;
}

std::vector<ITaviroUserController::Item> TaviroUserController::getActiveUsersOrderByName() const
{
    std::vector<Item> items;
    for (const auto& [name, user] : getActiveUsers())
        items.push_back({.key = name, .name = name, .model = user});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return orderByName(a, b) < 0; });
    return items;
}

// Entries are not filtered by their connected flag, so a pupil whose device has gone stays in the
// result until removed for good.
std::map<QString, Ref<TaviroUserModel>> TaviroUserController::getActiveUsers() const
{
    std::map<QString, Ref<TaviroUserModel>> users;
    for (const auto& tracking : _users)
        users.emplace(tracking->user()->name, tracking->user());
    return users;
}

void TaviroUserController::setMasterID(const QString& sessionID)
{
    // An existing record is updated rather than replaced, so references to it that others hold
    // stay valid.
    if (!_masterModel)
        _masterModel = make<TaviroUserModel>(sessionID, "Vistrel");
    else
        _masterModel->setSessionID(sessionID);
}

void TaviroUserController::clear()
{
    _users.clear();
    _mainUserDetails.reset();
    _masterModel.reset();
}

// Capitals sort before small letters: "Zoe" comes before "ann", since Z is 90 and a is 97.
int TaviroUserController::orderByName(const Item& a, const Item& b)
{
    // QString compares by UTF-16 units, without the locale.
    const int order = QString::compare(a.name, b.name, Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace vistrel
