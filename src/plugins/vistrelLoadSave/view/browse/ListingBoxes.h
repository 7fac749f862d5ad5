#pragma once

#include "plugins/vistrelLoadSave/logic/PathController.h"
#include "widgets/ui/combos/ZdComboBox.h"

namespace vistrel {

/// Switches all views between list and tiles, and follows the others that do.
Ref<ZdComboBox> createViewModeBox();
/// Lists the controller's folder again in the chosen order.
Ref<ZdComboBox> createSortBox(const Ref<PathController>& path);

} // namespace vistrel
