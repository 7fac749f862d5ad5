#pragma once

#include "core/models/BuildingBlockSettingsModel.h"
#include "platform/object/Object.h"

namespace vistrel {

class IPage;

/// Places media in the current document, each as an undo step.
class IStageObjectCommandFactory : public virtual Object {
public:
    /// "svg" is fetched from the address, "swf" by the key, "png" and "jpg" as pictures; other types are ignored.
    virtual void createIllustrationCommandFrom(const QString& key, double scale, const QString& fileType,
                                               int buildingBlockID = 0, const BuildingBlockSettingsModel& settings = {},
                                               const QString& url = {}) = 0;
    /// Scale 0 fits the picture. Without a page, or for one that is gone, it lands on the current page.
    virtual void createBitmapCommandFrom(const QString& key, double scale, const Ref<IPage>& page = {},
                                         int buildingBlockID = 0, const BuildingBlockSettingsModel& settings = {},
                                         const QString& url = {}) = 0;
    virtual void createVideoCommandFrom(const QString& url, const QString& id) = 0;
    /// Sets the current page's background, which is no undo step.
    virtual void createBackgroundFrom(const QString& keySmall, const QString& keyLarge, bool kantlijnVisible,
                                      const QString& writeDirection) = 0;
};

} // namespace vistrel
