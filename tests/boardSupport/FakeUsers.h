/*
 * Keeps pupils in a map from name to model, so the name is a pupil's identity and the session ID
 * just an attribute that may change. Adding and removing work on the same shared models that the
 * lookups hand out, so a holder of a model sees its session and connection change.
 */
#pragma once

#include "toolFramework/taviro/ITaviroUserController.h"
#include "toolFramework/taviro/TaviroUserModel.h"

#include <map>

namespace vistrel::test {

/// The pupil list, by name.
class FakeUsers final : public ITaviroUserController {
public:
    Ref<TaviroUserModel> add(const QString& sessionID, const QString& name) override
    {
        // Indexing creates an empty entry for a new name, which is filled at once. A known name
        // keeps its model and takes the new session ID, as when a pupil comes back.
        auto& user = pupils[name];
        if (!user)
            user = make<TaviroUserModel>(sessionID, name);
        user->setSessionID(sessionID);
        user->connected = true;
        return user;
    }
    Ref<TaviroUserModel> remove(const QString& name, bool removePermanent) override
    {
        const auto found = pupils.find(name);
        if (found == pupils.end())
            return {};
        auto user = found->second;
        user->connected = false;
        // Without removePermanent the pupil stays in the map, marked as not connected, and is
        // still found, listed and counted.
        if (removePermanent)
            pupils.erase(found);
        return user;
    }
    Ref<TaviroUserModel> getUser(const QString& sessionID) const override
    {
        // The map is keyed by name, so a session ID takes a walk through all entries.
        for (const auto& [name, user] : pupils) {
            if (user->sessionID() == sessionID)
                return user;
        }
        return {};
    }
    Ref<TaviroUserModel> getUserByName(const QString& name) const override
    {
        return pupils.contains(name) ? pupils.at(name) : Ref<TaviroUserModel>();
    }
    std::vector<Item> getActiveUsersOrderByName() const override
    {
        std::vector<Item> items;
        items.reserve(pupils.size());
        // The map's own order serves as the sorting. It compares case-sensitively, so "Zoe" comes
        // before "ann".
        for (const auto& [name, user] : pupils)
            items.push_back({name, name, user});
        return items;
    }
    std::map<QString, Ref<TaviroUserModel>> getActiveUsers() const override { return pupils; }
    int getNROfActiveUsers() const override { return int(pupils.size()); }
    Ref<TaviroUserModel> mainUserDetails() const override { return {}; }
    Ref<TaviroUserModel> masterModel() const override { return {}; }

    std::map<QString, Ref<TaviroUserModel>> pupils;
};

} // namespace vistrel::test
