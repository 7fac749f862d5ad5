#pragma once

#include "platform/object/Callback.h"

namespace vistrel {

/// Switches all browser views between tiles and list together, and keeps the choice as a preference.
namespace ViewModeController {

enum Mode { TILEVIEW = 0, LISTVIEW = 1 };

Mode getViewMode();
void setViewMode(int mode);
/// For views and combo boxes: calls back at once and at every change, for as long as the owner lives.
void follow(const Callback<void(Mode)>& onChange);
/// Forgets the followers.
void clear();

} // namespace ViewModeController
} // namespace vistrel
