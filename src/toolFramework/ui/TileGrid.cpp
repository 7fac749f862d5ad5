/*
 * Lays tiles out in a grid inside a scroll area, and hides that area behind a centred text when
 * there is nothing to show. show() and resize() lay out the grid before they update the scroll
 * around it.
 */
#include "toolFramework/ui/TileGrid.h"

#include "core/config/Config.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

// Five tiles of 60 with a gap of 5 need 325, which an area of 320 gives as 320 + 5.
TileGrid::TileGrid(QSizeF area, QSizeF tileSize, double gap)
    // The last tile of a row needs no gap, and must not wrap for a rounding error.
    : _gap(gap),
      _grid(make<ZdGridLayout>(
          {.size = area.width() + gap, .forceWidth = tileSize.width(), .forceHeight = tileSize.height()})),
      _scroll(addChild(make<ZdThrowScroll>({.content = _grid, .bounds = {{}, area}, .useScrollBar = true})))
{
    _grid->setMargin(0, gap, gap, 0);
    _scroll->showTopAndBottomDivider(true, GAP);
}

void TileGrid::show(const std::vector<Ref<DisplayObject>>& tiles)
{
    removeChild(std::exchange(_noResults, nullptr));
    // The old tiles are destroyed here, so the list passed in must not hold tiles that are still
    // in the grid, such as those from tiles().
    _grid->removeAndDestroyChildren();
    for (const auto& tile : tiles)
        _grid->addChild(tile);
    _grid->positionItems();
    _scroll->setVisible(true);
    _scroll->positionContent();
    _scroll->update();
}

void TileGrid::showNoResults(double fontSize, Rgb color, const QString& text)
{
    // clear() also takes away an earlier text and makes the scroll visible, so hiding it has to
    // come after.
    clear();
    _scroll->setVisible(false);
    _noResults = addChild(
        make<ZdLabelSizeColor>(text.isEmpty() ? Config::text("geen_resultaten_gevonden") : text, fontSize, color));
    _noResults->setPosition((_scroll->bounds().center() - _noResults->getBounds().center()).toPoint());
}

std::vector<Ref<DisplayObject>> TileGrid::tiles() const
{
    return _grid->children();
}

void TileGrid::resize(QSizeF area)
{
    _grid->setSize(area.width() + _gap);
    _grid->positionItems();
    _scroll->updateDimensions({{}, area});
    _scroll->update();
}

void TileGrid::setTileSize(QSizeF size)
{
    _grid->setForceWidth(size.width());
    _grid->setForceHeight(size.height());
    _grid->positionItems();
}

void TileGrid::activateListeners(bool state)
{
    _scroll->activateListeners(state);
}

void TileGrid::destroy()
{
    _grid->destroy();
    _scroll->destroy();
}

} // namespace vistrel
