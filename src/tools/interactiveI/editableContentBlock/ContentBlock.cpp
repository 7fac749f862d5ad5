/*
 * Keeps display objects in a grid of rows and places them from left to right and top to bottom
 * whenever the layout width is set. Items go into the last row, so the grid has to hold at least
 * one row. Adding items does not place them; render() or setLayoutWidth() does.
 */
#include "tools/interactiveI/editableContentBlock/ContentBlock.h"

namespace vistrel {

ContentBlock::ContentBlock(const Weak<AddFlyOut>& addFlyOut) : _addFlyOut(addFlyOut) {}

void ContentBlock::reset()
{
    _grid = {{}};
}

void ContentBlock::addRow()
{
    _grid.emplace_back();
}

void ContentBlock::addPreparedContent(ContentContainer container)
{
    _grid.back().push_back(std::move(container));
}

void ContentBlock::setLayoutWidth(double width)
{
    _width = width;
    render();
}

void ContentBlock::render()
{
    double rowTop = 0;
    for (const auto& row : _grid) {
        double free = _width;
        int growing = 0;
        for (const auto& item : row) {
            if (const double width = item.reportedWidth(); width > 0)
                free -= width + GAP;
            else
                ++growing;
        }
        if (growing > 0) {
            // With a width of 300, one fixed item of 50 and two growing ones, free is 300 - 55 =
            // 245 and each share is floor((245 - 5) / 2) = 120.
            const double share = std::floor((free - (growing - 1) * GAP) / growing);
            for (const auto& item : row) {
                if (item.grows)
                    item.widthController(share);
            }
        }
        double x = 0;
        double tallest = 0;
        for (const auto& item : row) {
            item.dp->setX(x);
            x += item.dp->width() + GAP;
            // Heights are read after the controllers ran, as a new width may change them.
            tallest = std::max(tallest, item.dp->height());
            _content->addChild(item.dp);
        }
        const double bottom = rowTop + tallest + GAP;
        for (const auto& item : row)
            item.dp->setY(bottom - item.dp->height() - GAP);
        rowTop = bottom;
    }
}

void ContentBlock::destroy()
{
    for (auto& row : _grid) {
        for (auto& item : row) {
            if (auto destroyable = item.dp.as<IDestroyableComponent>())
                destroyable->destroy();
            item.dp->removeFromParent();
        }
    }
    _grid = {{}};
    _content->removeChildren();
    _addFlyOut.reset();
    Sprite::destroy();
}

} // namespace vistrel
