#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"

namespace vistrel {

class PageSorterView;
class Vistrel;
class ZdFlyoutArea;

/// The page sorter in its window above the menu bar's page button.
class FlyoutPageSorter final : public IContainsLanguage {
public:
    explicit FlyoutPageSorter(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    void resetLanguage() override;

private:
    Ref<PageSorterView> _sorter;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
