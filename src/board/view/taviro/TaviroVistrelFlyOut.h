#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"

namespace vistrel {

class ITaviroVistrelLogic;
class Vistrel;
class ZdFlyoutArea;

/// The flyout behind the classroom button of the main menu bar, titled with the classroom's icon. What it shows is
/// the logic's: the column of the group's state and buttons.
class TaviroVistrelFlyOut final : public IContainsLanguage {
public:
    /// Needs the main object's classroom logic.
    explicit TaviroVistrelFlyOut(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    void resetLanguage() override;

private:
    Weak<ITaviroVistrelLogic> _logic;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
