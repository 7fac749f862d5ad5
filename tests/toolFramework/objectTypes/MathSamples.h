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

/// The blot and the show icon of the sum rows, from the worksheet maker that shows them.
inline Ref<AssetLibraryLoader> mathSamples()
{
    return builtLibrary("sommenmaker_assets.svg");
}

/// The value table's arrows, from the linear formulas tool that shows the table.
inline Ref<AssetLibraryLoader> tableArrows()
{
    return builtLibrary("lineaireFormules_assets.svg");
}

} // namespace vistrel
