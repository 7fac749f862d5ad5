#pragma once

#include <QJsonObject>

#include "platform/data/Values.h"
#include "widgets/ui/choices/ZdCheckbox.h"

namespace vistrel {

/// Ticks `box` as a saved state has it under `key`; a state that lost the key, or holds null under it, leaves the box
/// as it is.
inline void tickAsStored(ZdCheckbox& box, const QJsonObject& state, const char* key)
{
    if (const QJsonValue value = state[key]; !value.isUndefined() && !value.isNull())
        box.setSelected(toBool(value));
}

} // namespace vistrel
