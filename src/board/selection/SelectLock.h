#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class StageObject;
class Vistrel;

/// Locks page objects, which can then be clicked but not moved. Without an object the selection is meant.
class SelectLock final : public virtual Object {
public:
    explicit SelectLock(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// The object stays selected. A multiple selection locks each member and ends.
    void lock(const Ref<StageObject>& mySel = {});
    /// Also ends its replicating, and clears the selection.
    void unlock(const Ref<StageObject>& mySel = {});

private:
    Vistrel& _mainApp;
};

} // namespace vistrel
