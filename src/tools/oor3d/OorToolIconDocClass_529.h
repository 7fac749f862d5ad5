#pragma once

#include "toolFramework/objectTypes/appLauncher/TabletAppLauncher.h"

namespace vistrel {

/// The 3D ear app: the parts of the ear, from the outside in.
class OorToolIconDocClass_529 final : public TabletAppLauncher {
public:
    OorToolIconDocClass_529();
};

} // namespace vistrel
