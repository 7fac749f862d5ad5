#pragma once

#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

class IIconsIntFace;

/// A square button that shows one white icon.
Ref<ZdButton> makeIconButton(IIconsIntFace& icons, const QString& iconName, Callback<void()> onClick);
/// The square button with a cross. Without a source it takes the program's icons, or draws the cross if there are none.
Ref<ZdButton> makeCloseButton(Callback<void()> onClick, const Ref<IIconsIntFace>& icons = {});

} // namespace vistrel
