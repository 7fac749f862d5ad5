#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/weegschaal/KitchenScale.h"

namespace vistrel {

class DragCreateObject;
class DragItem;
class XRow;
class ZdButton;
class ZdFlyoutArea;

/// A kitchen scale: fruit and vegetables are dragged from the tray onto the pan, which sinks while the needle turns
/// to their weight on a dial of 200 grams or 2 kilograms a turn; a sign warns once the needle has gone round. It
/// keeps nothing in the document: a reopened scale is empty.
class WeegschaalDocClass_449 final : public ToolAppBase {
public:
    WeegschaalDocClass_449();

    void activateListeners(bool state) override;
    void destroy() override;

    /// The grams on the pan, as the needle last moved to them.
    double total() const { return _total; }
    /// The needle's turn from the dial's zero, 0 to 360 degrees, as it stands now.
    double needleAngle() const { return _shownAngle; }

private:
    void appInit() override;
    void setupToolMenu();
    void fillTray();
    void dropMe(const Ref<DragItem>& item);
    void pickupMe(const Ref<DragItem>& item);
    void removeItem(const Ref<DragItem>& item);
    void calcValueOnStage();
    void animateToNewValue();
    void clearCounter();
    void setDial(const KitchenScale::Dial& dial);
    void schaalToGrammen() { setDial(KitchenScale::GRAMS); }
    void schaalToKilos() { setDial(KitchenScale::KILOS); }

    Ref<MovieClip> _content;
    Ref<MovieClip> _scale, _pan, _rod, _needle, _dial, _maxWeight, _tray;
    Ref<MovieClip> _hitzone;
    Ref<Sprite> _placer;
    std::vector<Ref<DragCreateObject>> _sources;
    Ref<XRow> _row;
    Ref<ZdButton> _resetButton, _maximumButton;
    Ref<ZdFlyoutArea> _dialFlyout;

    double _total = 0;
    double _maximum = KitchenScale::GRAMS.maximum;
    bool _maxReached = false;
    /// The display object keeps its rotation within half a turn either way; the dial needs the whole turn.
    double _shownAngle = 0;
};

} // namespace vistrel
