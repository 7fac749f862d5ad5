#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

/// An unseen layer over the whole stage, which keeps hover, release and click from everything while a drag lasts.
class PointerShield final : public Sprite {
public:
    PointerShield();

    /// Goes on top of the stage, until it is removed from there.
    void cover(Stage& stage);
};

} // namespace vistrel
