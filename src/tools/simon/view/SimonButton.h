#pragma once

#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

class SimonDocClass_591;

/// One coloured sound button. It lights up with its note when the game plays it and when a player presses it, and
/// reports presses to the game.
class SimonButton final : public ZdBaseButton {
public:
    SimonButton(const Weak<SimonDocClass_591>& main, int id, const Ref<DisplayObject>& off,
                const Ref<DisplayObject>& on, Callback<void(int)> onClick);

    int id() const { return _id; }
    bool buttonActive() const { return _buttonActive; }
    void setButtonActive(bool active);
    /// Whether the lit art shows at all.
    bool lit() const;

    void doUp() override;
    /// Lights the button with its note over half the time and dims it over the other half, while the game plays.
    void doAnimate(double seconds = 1);
    void destroy() override;

private:
    void doAnimateBack(double seconds);

    Weak<SimonDocClass_591> _main;
    int _id;
    Ref<DisplayObject> _imageOn;
    Callback<void(int)> _onClick;
    bool _buttonActive = false;
};

} // namespace vistrel
