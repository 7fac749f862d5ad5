#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MoviqViewController;
class ZdLabelSizeColor;

/// The task of the level under the grid: its number, and the stars that the run has taken of those there are.
class MoviqCaseView final : public Sprite {
public:
    static constexpr double WIDTH = 64;
    static constexpr double HEIGHT = 71;

    explicit MoviqCaseView(const Weak<MoviqViewController>& controller);

    void showLevel(int number, int stars);
    /// Counts from nothing at every run.
    void resetStars();
    void starTaken();
    int starsTaken() const { return _taken; }
    void destroy() override;

private:
    void showStars();

    Weak<MoviqViewController> _controller;
    Ref<Shape> _back = addChild(make<Shape>());
    Ref<ZdLabelSizeColor> _level;
    Ref<ZdLabelSizeColor> _stars;
    Ref<Sprite> _starPicture;
    int _taken = 0;
    int _total = 0;
};

} // namespace vistrel
