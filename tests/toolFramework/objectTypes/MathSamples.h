#pragma once

#include "platform/system/Paths.h"
#include "toolFramework/AssetLibraryLoader.h"

#include <QFile>

namespace vistrel {

/// The art that the math widgets are shown with until their tools bring their own.
inline Ref<AssetLibraryLoader> mathSamples()
{
    QFile file(Paths::resolve("/tablet_assets/assetLibrary/mathWidgetSamples.svg"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the samples of the math widgets are not built");
    return make<AssetLibraryLoader>(file.readAll());
}

} // namespace vistrel
