#pragma once

#include "core/interfaces/IStageObjectCommandFactory.h"

namespace vistrel {

/// Turns media keys and addresses into page objects and backgrounds.
class StageObjectCommandFactory final : public IStageObjectCommandFactory {
    struct Permission {};

public:
    static Ref<IStageObjectCommandFactory> getInstance();
    explicit StageObjectCommandFactory(Permission) {}

private:
    void createIllustrationCommandFrom(const QString& key, double scale, const QString& fileType, int buildingBlockID,
                                       const BuildingBlockSettingsModel& settings, const QString& url) override;
    void createBitmapCommandFrom(const QString& key, double scale, const Ref<IPage>& page, int buildingBlockID,
                                 const BuildingBlockSettingsModel& settings, const QString& url) override;
    void createVideoCommandFrom(const QString& url, const QString& id) override;
    void createBackgroundFrom(const QString& keySmall, const QString& keyLarge, bool kantlijnVisible,
                              const QString& writeDirection) override;
};

} // namespace vistrel
