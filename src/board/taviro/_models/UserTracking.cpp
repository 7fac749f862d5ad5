/*
 * Keeps when a pupil was last seen: a new entry starts from the clock, and a later time revives
 * it.
 */
#include "board/taviro/_models/UserTracking.h"

#include "platform/time/Clock.h"

namespace vistrel {

UserTracking::UserTracking(Ref<TaviroUserModel> user)
    : _user(std::move(user)), _lastSeen(Clock::now().toMSecsSinceEpoch())
{}

void UserTracking::setLastSeen(std::int64_t time)
{
    _lastSeen = time;
    _inactive = false;
    _user->connected = true;
}

} // namespace vistrel
