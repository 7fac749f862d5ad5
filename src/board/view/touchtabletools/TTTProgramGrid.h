#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class TTTRotatingButton;
class Vistrel;
class ZdThrowScroll;
struct TouchTableCategory;
struct TouchTableProgram;

/// The programs of one category, five to a row, which scroll when the stage has no room for all.
class TTTProgramGrid final : public Sprite {
public:
    TTTProgramGrid(Vistrel& mainApp, const TouchTableCategory& category,
                   const Callback<void(const TouchTableProgram&)>& onChosen);

    /// Centres the grid.
    void layOut(QSizeF stageSize, double scale);
    void destroy() override;

private:
    void setTurning(bool turning);
    void drawShadows(QSizeF area);

    Ref<Sprite> _holder = make<Sprite>();
    std::vector<Ref<TTTRotatingButton>> _buttons;
    Ref<ZdThrowScroll> _scroll;
};

} // namespace vistrel
