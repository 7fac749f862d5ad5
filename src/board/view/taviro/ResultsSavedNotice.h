#pragma once

#include "board/Vistrel.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

/// Says that a classroom activity's results are saved on the page, in place of the notice that `notice` holds from an
/// earlier save. It has no veil: the bar stays at hand under it, so that a second press saves again.
inline void showResultsSaved(Vistrel& mainApp, Weak<AlertPair>& notice, Duration shown)
{
    if (const Ref<AlertPair> earlier = notice)
        ZdAlert::removeAlert(earlier);
    notice = ZdAlert::show({.stage = mainApp.stage(),
                            .title = Config::text("resultsSaved"),
                            .timeVisible = shown,
                            .titleIcon = mainApp.getIcon(Icons::ICONCHECK, BaseStyles::colorGreen),
                            .veil = false});
}

} // namespace vistrel
