#pragma once

#include "tools/clock/view/ClockContext.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

/// The buttons that several clock tools have.
namespace ClockControls {

inline constexpr double SQUARE_SIZE = 37;

/// With a short label, and acting on the press.
Ref<ZdButton> squareButton(const QString& label, const Callback<void()>& onPress);
Ref<ZdButton> iconButton(const ClockContext& context, const QString& icon, double size, const Callback<void()>& onClick,
                         bool onPress);
/// As wide as its label, for the menu strip.
Ref<ZdButton> menuButton(const QString& label, const Callback<void()>& onClick);
/// A minus and a plus button for each of 1, 5, 10, 15 and 30 minutes and an hour. Each is named after its jump, from
/// "m60" to "p60".
Ref<YColumn> jumpButtons(const ClockContext& context, const Callback<void(int minutes)>& onJump, bool onPress,
                         double rowGap);

} // namespace ClockControls

} // namespace vistrel
