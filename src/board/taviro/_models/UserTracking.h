#pragma once

#include "toolFramework/taviro/TaviroUserModel.h"

namespace vistrel {

/// The pupil list's entry for one pupil.
class UserTracking final : public virtual Object {
public:
    /// Seen now.
    explicit UserTracking(Ref<TaviroUserModel> user);

    const Ref<TaviroUserModel>& user() const { return _user; }
    /// The pupil's connection dropped without the pupil leaving the group.
    bool inactive() const { return _inactive; }
    void setInactive() { _inactive = true; }
    /// Milliseconds since 1970.
    std::int64_t lastSeen() const { return _lastSeen; }
    /// Also makes the entry active and the pupil connected.
    void setLastSeen(std::int64_t time);

private:
    Ref<TaviroUserModel> _user;
    bool _inactive = false;
    std::int64_t _lastSeen = 0;
};

} // namespace vistrel
