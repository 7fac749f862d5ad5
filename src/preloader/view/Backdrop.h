#pragma once

#include "platform/display/Sprite.h"

namespace vistrel::preloader {

/// The sky behind the start screen, which pulses slowly between two blues while it can be seen.
class Backdrop final : public Sprite {
public:
    Backdrop();
    void cover(QSizeF size);

private:
    void pulse();

    int _frames = 0;
};

} // namespace vistrel::preloader
