#pragma once

#include "core/interfaces/media/IEnlargeItem.h"
#include "platform/time/Clock.h"

#include <QSizeF>

namespace vistrel {

/// Shows one item large, over a white veil on the item's container. A press on the veil closes it.
namespace ZdEnlargeContent {

/// Of the veil's fade, and of an item's growing and shrinking.
inline constexpr Duration FADE_TIME = 0.6s;

/// Replaces the item that is showing.
void show(const Ref<IEnlargeItem>& item);
void close();
/// Empty once the closing fade has ended.
Ref<IEnlargeItem> currentItem();
/// The size of the area that the view covers in that container.
QSizeF areaOf(const Ref<DisplayObjectContainer>& container);

} // namespace ZdEnlargeContent

} // namespace vistrel
