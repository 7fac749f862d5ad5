/*
 * Declares the flyout that the menu bar places by its button; the bar also passes on changes of
 * full screen, since the toggle's label has to follow them.
 */
#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"

namespace vistrel {

class Vistrel;
class YColumn;
class ZdButton;
class ZdFlyoutArea;

/// Offers full screen and the presentation mode.
class FlyoutViewModes final : public IContainsLanguage {
public:
    explicit FlyoutViewModes(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    void setFullScreen(bool fullScreen);
    void resetLanguage() override;

private:
    Vistrel& _mainApp;
    Ref<YColumn> _column;
    Ref<ZdFlyoutArea> _flyout;
    Ref<ZdButton> _fullScreenButton;
    Ref<ZdButton> _presentButton;
};

} // namespace vistrel
