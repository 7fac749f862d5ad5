#pragma once

#include "widgets/ui/lists/ZdList.h"

namespace vistrel {

class AssetLibraryLoader;

/// The multi-select list of big buttons on a themed race's settings page, each a clip of the library with its two
/// looks.
Ref<ZdList> makeRaceButtonList(const Ref<AssetLibraryLoader>& library, const QString& clip, const QStringList& texts,
                               QSizeF itemSize, Callback<void(int, const QString&)> onSelect);

} // namespace vistrel
