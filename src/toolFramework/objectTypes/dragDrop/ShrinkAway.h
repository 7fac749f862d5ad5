#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

/// A piece let go where it may not lie: it takes no more presses, shrinks to nothing while it fades out over half a
/// second, leaves its parent and then calls `gone`.
void shrinkAway(const Ref<Sprite>& piece, const Callback<void()>& gone = {});

} // namespace vistrel
