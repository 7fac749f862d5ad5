#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;
class MovieClip;

/// One answer balloon of the times-table game: it rises from below the field, swaying from side to side, fades in at
/// the bottom and out near the top, and starts again at the bottom once it has left the top. A press reports its
/// number once, until its clicks are enabled again.
class floatBalloon final : public Sprite, public virtual IDestroyableComponent {
public:
    using OnHit = Callback<void(int number, const Ref<floatBalloon>& balloon)>;

    /// The balloon clip has the text field "value" and the child "back", whose frames 3 to 6 are its colours.
    floatBalloon(const Ref<MovieClip>& clip, OnHit onHit);

    void setXPos(int x) { _xPos = x; }
    int xPos() const { return _xPos; }
    void setValueText(int number);
    int value() const { return _number; }
    const Ref<MovieClip>& ballonMC() const { return _clip; }

    void enableClick();
    void disableClick();
    bool clickable() const { return _clickable; }
    void startAnimating();
    void stopAnimating();
    bool animating() const { return _animating; }

    void destroy() override;

    double baseSpeed = 2.5;
    /// Rise a frame, at 30 frames a second.
    double speed = 2;
    double startPosY = 520;

private:
    void pressed(MouseEvent& event);
    void drawStart();
    void step();

    Ref<MovieClip> _clip;
    OnHit _onHit;
    int _xPos = 200;
    int _number = 0;
    double _phase = 0;
    double _phaseOffset = 0;
    bool _fading = false;
    bool _clickable = false;
    bool _animating = false;
};

} // namespace vistrel
