#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class ZdGridLayout;
class ZdLabelSizeColor;
class ZdThrowScroll;

/// The scrolling rows of tiles of a media window, or the text that nothing was found.
class TileGrid final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr double GAP = 5;

    /// The gap stands right of and below each tile.
    TileGrid(QSizeF area, QSizeF tileSize, double gap = GAP);

    /// Destroys the earlier tiles, and scrolls to the top.
    void show(const std::vector<Ref<DisplayObject>>& tiles);
    void clear() { show({}); }
    /// The program's own words unless a text is given.
    void showNoResults(double fontSize, Rgb color, const QString& text = {});
    std::vector<Ref<DisplayObject>> tiles() const;
    /// The rows wrap anew at the area's width.
    void resize(QSizeF area);
    /// For the tiles that come next, and those shown.
    void setTileSize(QSizeF size);

    void activateListeners(bool state) override;
    void destroy() override;

private:
    double _gap;
    Ref<ZdGridLayout> _grid;
    Ref<ZdThrowScroll> _scroll;
    Ref<ZdLabelSizeColor> _noResults;
};

} // namespace vistrel
