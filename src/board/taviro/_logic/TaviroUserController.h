#pragma once

#include "board/taviro/_models/UserTracking.h"
#include "toolFramework/taviro/ITaviroUserController.h"

namespace vistrel {

/// The pupils of the current group in the order they first joined, with the teacher's own record and the master's.
/// Pupils change state only when the broker reports something; nothing expires by time.
class TaviroUserController final : public ITaviroUserController {
public:
    Ref<TaviroUserModel> add(const QString& sessionID, const QString& name) override;
    Ref<TaviroUserModel> remove(const QString& name, bool removePermanent) override;
    Ref<TaviroUserModel> getUser(const QString& sessionID) const override;
    Ref<TaviroUserModel> getUserByName(const QString& name) const override;
    std::vector<Item> getActiveUsersOrderByName() const override;
    std::map<QString, Ref<TaviroUserModel>> getActiveUsers() const override;
    int getNROfActiveUsers() const override { return int(_users.size()); }
    Ref<TaviroUserModel> mainUserDetails() const override { return _mainUserDetails; }
    Ref<TaviroUserModel> masterModel() const override { return _masterModel; }

    Ref<UserTracking> findTrackingByName(const QString& name) const;
    /// A pupil in the group whose name reads as `name`, by case and blanks, but is not spelt the same.
    Ref<TaviroUserModel> findLookAlike(const QString& name) const;
    /// Forgets the listed pupil who first joined of those whose devices have gone; empty when none has gone.
    Ref<TaviroUserModel> forgetLongestGone();
    void setMainUserDetails(const Ref<TaviroUserModel>& user) { _mainUserDetails = user; }
    /// Makes the master's record, named "Vistrel", or gives it the new id; an empty id keeps the old one.
    void setMasterID(const QString& sessionID);
    /// Forgets every pupil, the teacher's record and the master's.
    void clear();

    /// -1, 0 or 1 by the names' UTF-16 units.
    static int orderByName(const Item& a, const Item& b);

private:
    std::vector<Ref<UserTracking>> _users;
    Ref<TaviroUserModel> _mainUserDetails;
    Ref<TaviroUserModel> _masterModel;
};

} // namespace vistrel
