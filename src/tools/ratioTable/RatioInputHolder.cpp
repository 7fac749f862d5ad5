/*
 * Turns a release on the background into a selectField call, and does nothing once the table is
 * gone.
 */
#include "tools/ratioTable/RatioInputHolder.h"

#include "tools/ratioTable/RatioTableDocClass_594.h"

namespace vistrel {

void RatioInputHolder::doUp()
{
    if (const Ref<RatioTableDocClass_594> table = _table) {
        const QPointF point = mousePosition();
        table->selectField(point.x(), point.y());
    }
}

} // namespace vistrel
