/*
 * Declares the factory through which media are placed on pages; callers obtain it with getInstance
 * and work through the interface, as the overrides are private.
 */
#pragma once

#include "core/interfaces/document/IStageObjectCommandFactory.h"

namespace vistrel {

class Vistrel;

/// Turns media keys and addresses into page objects and backgrounds.
class StageObjectCommandFactory final : public IStageObjectCommandFactory {
public:
    /// The one that the main object has made.
    static Ref<IStageObjectCommandFactory> getInstance();
    // Makes this the factory that getInstance returns, in place of an earlier one.
    explicit StageObjectCommandFactory(Vistrel& mainApp);

private:
    // A file type other than svg, swf, png or jpg does nothing.
    void createIllustrationCommandFrom(const QString& key, double scale, const QString& fileType, int buildingBlockID,
                                       const BuildingBlockSettingsModel& settings, const QString& url) override;
    // A null page stands for the current one.
    void createBitmapCommandFrom(const QString& key, double scale, const Ref<IPage>& page, int buildingBlockID,
                                 const BuildingBlockSettingsModel& settings, const QString& url) override;
    void createVideoCommandFrom(const QString& url, const QString& id) override;
    void createBackgroundFrom(const QString& keySmall, const QString& keyLarge, bool kantlijnVisible,
                              const QString& writeDirection) override;

    Vistrel& _mainApp;
};

} // namespace vistrel
