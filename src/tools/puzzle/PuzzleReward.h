#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class AssetLibraryLoader;

/// The reward over a finished puzzle: a cup that grows in the middle and a burst of stars around it. It takes no
/// input, so the picture below can still be dragged.
class PuzzleReward final : public Sprite {
public:
    static constexpr int STAR_COUNT = 14;

    explicit PuzzleReward(const Ref<AssetLibraryLoader>& assets);
    void destroy() override;
};

} // namespace vistrel
