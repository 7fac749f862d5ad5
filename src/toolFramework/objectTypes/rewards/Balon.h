#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace vistrel {

class MovieClip;

/// One reward balloon: it rises from the bottom of a tool while swaying and calls its owner back when it is pressed
/// (without a position) and when it rises past the top (with its position). The owner restarts it from that callback
/// with setStartParams. The picture needs a child "back" whose six frames are the balloon's colours.
class balon final : public Sprite, public IDestroyableComponent {
public:
    using BurstCallback = Callback<void(const Ref<balon>&, std::optional<QPointF>)>;

    explicit balon(Ref<MovieClip> picture, BurstCallback onBurst = nullptr);

    void start();
    void startAnimating();
    void stopAnimating();
    /// A new colour, speed, size and sway, back at the bottom, fading in over a second.
    void setStartParams();
    void enableClick();
    void disableClick();
    /// The x round which the balloon sways, until the next setStartParams.
    void setXPos(int x) { _swayCentre = x; }
    bool animating() const { return _animating; }
    void destroy() override;

    static constexpr int COLOURS = 6;
    static constexpr double SWAY = 55;
    double speed = 2;
    double startPosY = 520;

private:
    void tick();
    void pressed(MouseEvent& event);

    Ref<MovieClip> _picture;
    BurstCallback _onBurst;
    int _swayCentre = 200;
    double _swayPhase = 0;
    double _swayCounter = 0;
    bool _animating = false;
};

} // namespace vistrel
