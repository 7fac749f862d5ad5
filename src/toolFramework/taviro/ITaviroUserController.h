#pragma once

#include "toolFramework/taviro/TaviroUserModel.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vistrel {

/// The pupils of the current group, keyed by their names. "Active" in the names of the operations means listed: a
/// pupil whose connection dropped is still counted and listed, with `connected` false.
class ITaviroUserController : public virtual Object {
public:
    struct Item {
        QString key;
        QString name;
        Ref<TaviroUserModel> model;
    };

    /// A pupil joined under that name; a listed name takes the new session id and counts as joined again.
    virtual Ref<TaviroUserModel> add(const QString& sessionID, const QString& name) = 0;
    /// The pupil's connection dropped (it stays listed), or with `removePermanent` it left. Empty for an unknown name.
    virtual Ref<TaviroUserModel> remove(const QString& name, bool removePermanent) = 0;
    virtual Ref<TaviroUserModel> getUser(const QString& sessionID) const = 0;
    virtual Ref<TaviroUserModel> getUserByName(const QString& name) const = 0;
    /// By name, compared by their UTF-16 units: upper case before lower case, no locale rules.
    virtual std::vector<Item> getActiveUsersOrderByName() const = 0;
    virtual std::map<QString, Ref<TaviroUserModel>> getActiveUsers() const = 0;
    virtual int getNROfActiveUsers() const = 0;
    /// The listed pupils whose devices are connected now, that is, who are in the group.
    int getNROfConnectedUsers() const
    {
        const auto users = getActiveUsers();
        return int(std::count_if(users.begin(), users.end(), [](const auto& user) { return user.second->connected; }));
    }
    /// The teacher's own record, from connecting until the connection is taken down.
    virtual Ref<TaviroUserModel> mainUserDetails() const = 0;
    /// The group's master, named "Vistrel", once its id is known.
    virtual Ref<TaviroUserModel> masterModel() const = 0;
};

} // namespace vistrel
