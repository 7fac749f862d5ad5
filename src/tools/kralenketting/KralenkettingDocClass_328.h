#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/kralenketting/KralenkettingState.h"

namespace vistrel {

class PointerDrag;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;

/// A bead string of up to five rows of twenty: ten red beads and ten yellow ones a row. Children push beads along
/// their row to split it into groups, show the beads' numbers and mark the beads in fives.
class KralenkettingDocClass_328 final : public ToolAppBase {
public:
    KralenkettingDocClass_328();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const Ref<MovieClip>& bead(int index) const { return _gBeadArray.at(std::size_t(index)); }
    bool labelShown(int index) const;
    int kralenCount() const { return _kralenCount; }
    void setKralenCount(int rows);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildMenu();
    void pressed(MouseEvent& event);
    void moved();
    void released();
    void restart();
    void labelsClicked();
    void vijfstructuurVisibleCBclicked();
    void showAllLabels(bool shown);
    kralenketting::Saved current() const;

    Ref<MovieClip> _content;
    std::vector<Ref<MovieClip>> _gBeadArray;
    int _kralenCount = kralenketting::ROWS;
    Ref<ZdButton> _opnieuwButton;
    Ref<ZdButton> _maxKralenButton;
    Ref<ZdCheckbox> _labelsVisibleCB;
    Ref<ZdCheckbox> _vijfstructuurVisibleCB;
    Ref<YColumn> _flyoutColumn;
    Ref<ZdFlyoutArea> _maxKralenFlyout;
    std::vector<Ref<ZdButton>> _countButtons;
    Ref<PointerDrag> _drag;
    bool _listening = false;

    // The bead in the hand.
    int _held = -1;
    double _grip = 0;
    double _pressX = 0;
    double _lastPointerX = 0;
    bool _firstMove = true;
    bool _heldMoved = false;
    /// The beads of the held bead's row that were on their way home at the press. The press stops the whole row, and a
    /// tap lets them all go on together, so that none slides into a neighbour left standing on the way.
    std::vector<int> _rowWasSliding;

    QJsonObject _loadedState;
};

} // namespace vistrel
