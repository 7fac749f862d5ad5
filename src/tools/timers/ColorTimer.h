#pragma once

#include "tools/timers/TimerTool.h"

namespace vistrel {

class Wedge;
class WedgeDial;
struct WedgeKind;

/// A one-hour timer on which the time is planned in coloured wedges, dragged from a toolbox onto the dial. Its hand
/// runs through them to twelve.
class ColorClockDocClass_501 final : public TimerTool {
public:
    ColorClockDocClass_501();

    QString saveState() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    void buildToolBox();
    Ref<Sprite> makeSource(const WedgeKind& kind);
    Ref<Wedge> makeWedge(const WedgeKind& kind);
    void pickUp(Event& press, const Ref<Wedge>& wedge);
    void moveWedge(Wedge& wedge);
    void drop(const Ref<Wedge>& wedge);
    void chainChanged();

    void start();
    void setRunning(bool running, bool paused = false);
    void reset();
    void clear();
    void finished();
    void placeHand();
    void updateButtons();

    Ref<DisplayObject> _hand;
    Ref<WedgeDial> _dial;
    Ref<Sprite> _toolBox;
    Ref<ZdButton> _start, _pause, _resume, _reset, _clear;
    /// The seconds of the count that was started last.
    int _timeSet = 0;
    bool _paused = false;
};

} // namespace vistrel
