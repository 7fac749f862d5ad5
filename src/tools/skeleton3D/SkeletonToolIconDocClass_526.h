#pragma once

#include "toolFramework/objectTypes/appLauncher/TabletAppLauncher.h"

namespace vistrel {

/// The 3D skeleton app: the bones of the body to turn and take apart.
class SkeletonToolIconDocClass_526 final : public TabletAppLauncher {
public:
    SkeletonToolIconDocClass_526();
};

} // namespace vistrel
