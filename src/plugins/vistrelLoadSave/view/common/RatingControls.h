#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// Five stars that are lit from the left by a percentage.
class RatingBar final : public Sprite {
public:
    static constexpr QSizeF SIZE{70, 16};

    RatingBar();

    double percent() const { return _percent; }
    void setPercent(double percent);
    /// Without its box the stars are larger.
    void setVisibleBackground(bool shown);

private:
    Ref<Sprite> _dimmed = addChild(make<Sprite>());
    Ref<Sprite> _lit = addChild(make<Sprite>());
    double _percent = 0;
};

/// Five stars with which the user rates. A second click on the same star takes the rating back.
class RateSelector final : public Sprite {
public:
    explicit RateSelector(Callback<void()> onChange);

    /// 20 a star.
    int percent() const { return _stars * 20; }
    void setPercent(double percent);
    void setButtonEnabled(bool enabled);

private:
    void released();

    Callback<void()> _onChange;
    int _stars = 0;
};

} // namespace vistrel
