#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Vistrel;
class YColumn;
class ZdButton;
class ZdFlyoutArea;

/// The commands for the selection: transparency, order, alignment, grouping, cropping, replicating and the clipboard.
/// Whoever opens the window also scales and anchors it.
class FlyoutAdjust final : public IContainsLanguage {
public:
    explicit FlyoutAdjust(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    /// Brings the buttons in line with the selection and the clipboard.
    void setButtonStates();
    void resetLanguage() override;

private:
    struct Submenu {
        Ref<YColumn> column;
        Ref<ZdFlyoutArea> flyout;
    };

    void buildMain();
    void buildOrder();
    void buildAlign();
    Ref<ZdButton> addButton(YColumn& column, const char* key, const char* icon, const Callback<void()>& onClick,
                            double iconScale = 1);
    Ref<ZdButton> addSubmenu(Submenu& menu, const char* key, const char* icon);
    void closeSubmenus();
    void toggleReplicate();
    void visibilityChanged();

    Vistrel& _mainApp;
    Ref<Sprite> _content = make<Sprite>();
    Ref<YColumn> _column;
    Ref<ZdFlyoutArea> _flyout;
    Submenu _orderMenu, _alignMenu;
    Ref<ZdButton> _transparency, _order, _align, _group, _ungroup, _crop, _replicate, _duplicate, _copy, _cut, _paste;
    /// Each is named by the key of its label.
    std::vector<Ref<ZdButton>> _buttons;
};

} // namespace vistrel
