#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class DragCreateObject;
class DragItem;
class XRow;
class ZdButton;

/// A board on which numbers, sums and comparisons are laid with tiles drawn from a palette of digits and signs. Tiles
/// snap into the cells of the dotted zone, and shrink away anywhere else.
class CijferPlankjeDocClass_430 final : public ToolAppBase {
public:
    CijferPlankjeDocClass_430();

    QString saveState() override;
    void destroy() override;

    const std::vector<Ref<DragCreateObject>>& palette() const { return _palette; }
    /// The tiles on the board, in the order in which they were first placed.
    const std::vector<Ref<DragItem>>& boardTiles() const { return _arrItems; }
    const Ref<MovieClip>& zone() const { return _zone; }
    const Ref<Sprite>& tileLayer() const { return _tileLayer; }
    const Ref<ZdButton>& resetButton() const { return _opnieuwButton; }
    static QString textOf(const Ref<DragItem>& tile);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildPalette();
    Ref<DragItem> makeTile() const;
    void dropped(const Ref<DragItem>& tile);
    void snapToGrid(const Ref<DragItem>& tile, QPointF position);
    /// Shrinks a tile away and destroys it.
    void letGo(const Ref<DragItem>& tile);
    void clearCounter();

    Ref<MovieClip> _content;
    Ref<MovieClip> _zone;
    Ref<Sprite> _tileLayer;
    Ref<XRow> _buttonRow;
    Ref<ZdButton> _opnieuwButton;
    std::vector<Ref<DragCreateObject>> _palette;
    std::vector<Ref<DragItem>> _arrItems;
};

} // namespace vistrel
