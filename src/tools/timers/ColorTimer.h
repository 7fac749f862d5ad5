#pragma once

#include "tools/timers/TimerTool.h"

namespace vistrel {

class DragCreateClone;
class ICloneAble;
class PointerDrag;
class ZdValueContainerCircle;

/// A one-hour timer on which the time is planned in coloured wedges, dragged from a toolbox onto the dial. The chain
/// of wedges ends at twelve, and the hand runs through them to twelve.
class ColorClockDocClass_501 final : public TimerTool {
public:
    /// The toolbox offers wedges of these many minutes, left to right.
    static constexpr std::array<double, 7> MINUTE_SIZES{2.5, 5, 7.5, 15, 20, 25, 30};
    /// A dragged wedge fills the dial's radius at this scale.
    static constexpr double WEDGE_SCALE = 2.2;

    ColorClockDocClass_501();

    QString saveState() override;
    void destroy() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    void buildToolBox();
    void pickUp(const Ref<ICloneAble>& wedge);
    void moveWedge(const Ref<ICloneAble>& wedge);
    void drop(const Ref<ICloneAble>& wedge);
    void vanish(const Ref<ICloneAble>& wedge);
    Ref<DragCreateClone> creatorOf(double value) const;
    void updateValue();

    void start();
    void setRunning(bool running, bool paused = false);
    void reset();
    void clear();
    void finished();
    void placeHand();
    void updateButtons();
    int chainSeconds() const;

    Ref<DisplayObject> _hand;
    Ref<ZdValueContainerCircle> _dial;
    Ref<Sprite> _toolBox;
    std::vector<Ref<DragCreateClone>> _creators;
    Ref<PointerDrag> _follow;
    Ref<ZdButton> _start, _pause, _resume, _reset, _clear;
    /// The seconds of the count that was started last.
    int _timeSet = 0;
    bool _paused = false;
};

} // namespace vistrel
