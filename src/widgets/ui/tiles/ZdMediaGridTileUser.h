#pragma once

#include "widgets/ui/tiles/ZdMediaGridTile.h"

namespace vistrel {

/// A school, class or pupil in the pupil login: an avatar over a name.
class ZdMediaGridTileUser final : public ZdMediaGridTile {
public:
    struct Options {
        double width = 110;
        double height = 140;
        QString title;
        int id = 0;
        QString avatar;
        Callback<void()> onTileClick;
    };

    explicit ZdMediaGridTileUser(const Options& options);
};

} // namespace vistrel
