#pragma once

#include "platform/display/Sprite.h"

namespace vistrel::moment {

class ArmView;

/// The metre scale over the arm's bar, with each knob's distance from the pivot.
class RulerView final : public Sprite {
public:
    RulerView(const Ref<Sprite>& drawing, const Ref<ArmView>& arm, const QString& unit);
};

/// The position numbers 1 to 8 either side of the pivot.
class MarkerView final : public Sprite {
public:
    MarkerView(const Ref<Sprite>& drawing, const Ref<ArmView>& arm);
};

/// A post under one end of the arm, on which it rests while an exercise is open. It sinks out of sight when lowered.
class PillarView final : public Sprite {
public:
    static constexpr double SLIDE_SECONDS = 0.5;

    explicit PillarView(const Ref<Sprite>& drawing);

    void show(bool animated = false);
    void hide(bool animated = true);
    /// Shown or on its way up.
    bool raised() const { return _raised; }

private:
    Ref<Sprite> _post;
    Ref<Sprite> _mask;
    bool _raised = false;
};

} // namespace vistrel::moment
