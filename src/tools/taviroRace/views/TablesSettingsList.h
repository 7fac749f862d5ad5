#pragma once

#include "tools/taviroRace/interfaces/IRaceViews.h"
#include "widgets/ui/lists/ZdList.h"

namespace vistrel {

class AssetLibraryLoader;
class ZdCheckbox;

/// A themed race's settings page: its list of big buttons and any check boxes, which it switches and lets go of.
class RaceButtonsSettingsView final : public IRaceSettingsView {
public:
    void activateListeners(bool on) override;
    void destroy() override;

    Ref<ZdList> list;
    std::vector<Ref<ZdCheckbox>> boxes;
};

/// The multi-select list of big buttons on a themed race's settings page, each a clip of the library with its two
/// looks.
Ref<ZdList> makeRaceButtonList(const Ref<AssetLibraryLoader>& library, const QString& clip, const QStringList& texts,
                               QSizeF itemSize, Callback<void(int, const QString&)> onSelect);

} // namespace vistrel
