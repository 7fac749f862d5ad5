#pragma once

#include "board/view/toolbars/FloatingBar.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"

namespace vistrel {

class FlyoutNavigate;
class XRow;
class ZdBarGroup;
class ZdButton;
struct ToolModeChangeChangedEvent;

/// All that is left of the menus while presenting: pages, the navigator, pencil, arrow and hand, and the way back.
class PresentMenuBar final : public FloatingBar, public virtual IActivateListeners {
public:
    explicit PresentMenuBar(Vistrel& mainApp);

    /// Shows the bar in the bottom right corner.
    void openPresentBar();
    void closePresentBar();
    void activateListeners(bool state) override;
    void presentbarUpdateDisplayState();
    /// Presses the control at that x of the stage. Beside them it selects the arrow.
    void onExternalClick(QPointF stagePoint);

protected:
    /// Let go over the edge it would be out of reach, and with it the way back out of presenting.
    bool comesBackWhenLetGo() const override { return true; }

private:
    Ref<ZdButton> addButton(const char* icon, const Callback<void()>& onClick);
    void pageGroupClicked(int index);
    void toolModeChanged(ToolModeChangeChangedEvent& event);
    void pressed();

    Ref<XRow> _row;
    Ref<ZdBarGroup> _pageGroup;
    Ref<FlyoutNavigate> _navigator;
    std::vector<std::pair<QString, Ref<ZdButton>>> _modeButtons;
};

} // namespace vistrel
