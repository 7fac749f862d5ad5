#pragma once

#include "toolFramework/objectTypes/appLauncher/TabletAppLauncher.h"

namespace vistrel {

/// The app about positions on the earth: latitude, longitude, day and night.
class EarthToolIconDocClass_549 final : public TabletAppLauncher {
public:
    EarthToolIconDocClass_549();
};

} // namespace vistrel
