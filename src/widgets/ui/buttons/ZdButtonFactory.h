#pragma once

#include "widgets/ui/buttons/ZdButton.h"

/// Makes the buttons of the drawing toolbar, which look the same on every device.
namespace vistrel::ZdButtonFactory {

/// When a tool button fires, in place of the options' `callbackOnMouseUp`.
enum class Fires { OnPress, OnRelease };

Ref<ZdButton> getToolButton(ZdButton::Options options, Fires fires = Fires::OnPress);
/// For the toolbar's flyouts.
Ref<ZdButton> getToolSubButton(ZdButton::Options options, Fires fires = Fires::OnPress);
/// A button whose backgrounds are the pictures, in the order out, over, disabled. An empty size keeps their own.
Ref<ZdButton> getBitmapButton(const std::vector<Ref<BitmapData>>& pictures, QSizeF size, ZdButton::Options options,
                              Fires fires = Fires::OnPress);

} // namespace vistrel::ZdButtonFactory
