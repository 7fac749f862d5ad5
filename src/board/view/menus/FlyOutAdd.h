#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"

namespace vistrel {

class Vistrel;
class YColumn;
class ZdFlyoutArea;

/// Asks which kind of medium is to be added, and opens its browser.
class FlyOutAdd final : public IContainsLanguage {
public:
    explicit FlyOutAdd(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyOutWindow() const { return _flyout; }
    void resetLanguage() override;

private:
    Vistrel& _mainApp;
    Ref<YColumn> _column;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
