#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {
class Shape;
}

namespace vistrel::preloader {

/// The sky behind the start screen, which pulses slowly between two blues while it can be seen.
class Backdrop final : public Sprite {
public:
    Backdrop();
    /// Sky over all of that size but the hole, which the panel hides: only what can be seen is painted at each pulse.
    void cover(QSizeF size, const QRectF& hole);

private:
    void pulse();

    /// Above, below, left and right of the hole.
    std::array<Ref<Shape>, 4> _strips;
    int _frames = 0;
};

} // namespace vistrel::preloader
