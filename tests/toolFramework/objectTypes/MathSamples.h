#pragma once

#include "platform/system/Paths.h"
#include "toolFramework/AssetLibraryLoader.h"

#include <QFile>

namespace vistrel {

inline Ref<AssetLibraryLoader> builtLibrary(const char* name)
{
    QFile file(Paths::resolve(QString("/tablet_assets/assetLibrary/") + name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string(name) + " is not built");
    return make<AssetLibraryLoader>(file.readAll());
}

/// The art that the math widgets are shown with until their tools bring their own.
inline Ref<AssetLibraryLoader> mathSamples()
{
    return builtLibrary("mathWidgetSamples.svg");
}

/// The value table's arrows, from the linear formulas tool that shows the table.
inline Ref<AssetLibraryLoader> tableArrows()
{
    return builtLibrary("lineaireFormules_assets.svg");
}

} // namespace vistrel
