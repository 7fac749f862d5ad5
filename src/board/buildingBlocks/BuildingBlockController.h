#pragma once

#include "core/models/BuildingBlockSettingsModel.h"
#include "platform/object/Object.h"

namespace vistrel {

class IBuildingBlockable;
class Vistrel;

/// Turns the id of a building block, as menus and documents name it, into a block on an object.
class BuildingBlockController final : public virtual Object {
public:
    explicit BuildingBlockController(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Replaces the object's block. An unknown id does nothing.
    void addBuildingBlock(int id, const Ref<IBuildingBlockable>& target,
                          const BuildingBlockSettingsModel& settings = {});

private:
    Vistrel& _mainApp;
};

} // namespace vistrel
