#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class HandleDrag;
class MouseEvent;

/// The control bar's vertical volume slider. It starts hidden, and hides again five seconds after its last use.
class SoundBar final : public Sprite {
public:
    static constexpr double WIDTH = 12, HEIGHT = 90;

    explicit SoundBar(Callback<void()> onChange);
    ~SoundBar() override;

    void show();
    void hide();

    /// From 0 at the bottom to 100 at the top. Setting it reports a change too.
    double percent() const;
    void setPercent(double percent);

    void destroy() override;

private:
    void clicked(MouseEvent& event);
    void levelChanged();
    void draw();
    void restartHideDelay();

    Callback<void()> _onChange;
    Ref<Sprite> _handle = addChild(make<Sprite>());
    Ref<HandleDrag> _drag;
};

} // namespace vistrel
