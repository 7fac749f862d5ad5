/*
 * Keeps one view mode in the preferences and tells a shared list of followers when it changes. A
 * new follower is called at once with the current mode, so it needs no separate first read.
 */
#include "plugins/vistrelLoadSave/logic/ViewModeController.h"

#include "core/config/PreferenceManager.h"
#include "platform/data/Values.h"

namespace vistrel::ViewModeController {

namespace {

constexpr auto PREFERENCE = "viewMode";

std::vector<Callback<void(Mode)>> followers;

} // namespace

Mode getViewMode()
{
    return toInt(PreferenceManager::getInstance()->getProperty(PREFERENCE)) == LISTVIEW ? LISTVIEW : TILEVIEW;
}

void setViewMode(int mode)
{
    if (mode == getViewMode())
        return;
    PreferenceManager::getInstance()->setProperty(PREFERENCE, mode, true);
    // Runs over a copy, since a follower may call follow() or clear() and change the list
    // meanwhile.
    for (const auto& follower : std::vector(followers))
        follower(getViewMode());
}

void follow(const Callback<void(Mode)>& onChange)
{
    std::erase_if(followers, [](const auto& follower) { return !follower; });
    followers.push_back(onChange);
    onChange(getViewMode());
}

void clear()
{
    followers.clear();
}

} // namespace vistrel::ViewModeController
