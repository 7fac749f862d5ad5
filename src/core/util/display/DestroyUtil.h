#pragma once

#include "platform/display/DisplayObjectContainer.h"

/// Takes views down.
namespace vistrel::DestroyUtil {

/// Destroys everything below the container from the leaves upwards, empties it and clears its filters. The container
/// itself is not destroyed and stays where it is. An empty reference does nothing.
void deepDestroyContainer(const Ref<DisplayObjectContainer>& item);

/// Destroys the children, but not what lies below them, and removes them.
void destroyChildren(DisplayObjectContainer& container);

/// Detaches each object that is there, and destroys nothing.
template <class... Pointers>
void removeChildrenFromParent(const Pointers&... items)
{
    ((items ? items->removeFromParent() : void()), ...);
}

} // namespace vistrel::DestroyUtil
