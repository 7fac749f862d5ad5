#include "core/util/display/DestroyUtil.h"

#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/object/UncaughtErrors.h"

namespace vistrel::DestroyUtil {

void deepDestroyContainer(const Ref<DisplayObjectContainer>& item)
{
    if (!item)
        return;
    for (const auto& child : item->children()) {
        // A sibling's destroy() may have taken it away.
        if (child->parent() != item)
            continue;
        deepDestroyContainer(child.as<DisplayObjectContainer>());
        // One faulty component must not leave the others running.
        guarded([&] { child->destroy(); });
        child->setFilters({});
        if (const auto bitmap = child.as<Bitmap>())
            bitmap->setBitmapData({});
    }
    item->removeChildren();
    item->setFilters({});
}

void destroyChildren(DisplayObjectContainer& container)
{
    for (const auto& child : container.children())
        child->destroy();
    container.removeChildren();
}

} // namespace vistrel::DestroyUtil
