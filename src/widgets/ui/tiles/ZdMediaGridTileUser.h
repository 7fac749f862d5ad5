#pragma once

#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// A school, class or pupil in the pupil login: an avatar over a name.
class ZdMediaGridTileUser final : public ZdBaseButton {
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
    void doOver() override;
    void doOut() override;
    void doUp() override { _options.onTileClick(); }

private:
    void draw(Rgb background);

    Options _options;
};

} // namespace vistrel
