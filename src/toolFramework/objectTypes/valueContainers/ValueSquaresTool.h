#pragma once

#include "toolFramework/ToolAppBase.h"

#include <vector>

namespace vistrel {

class DragCreateObject;
class DragItem;
class IValueItem;
class XRow;
class ZdButton;
class ZdValueContainerRectangle;

/// A work area over an inventory, from which the user drags bar-shaped containers of one whole and pieces that carry
/// a part of it. A container takes a piece while the pieces in it still add up to at most one whole. Its tables give
/// the pieces of each tool: the fraction squares and the percentage squares are the same workspace.
class ValueSquaresTool : public ToolAppBase {
public:
    /// One whole, in the units of the pieces' values.
    static constexpr int WHOLE = 10000;
    static constexpr double CONTAINER_WIDTH = 359, CONTAINER_HEIGHT = 61.7;
    static constexpr double WIDTH = 850, WORK_HEIGHT = 371, INVENTORY_Y = 383, INVENTORY_HEIGHT = 100, DIVIDER = 232;
    /// A stored state beyond this many items is cut off.
    static constexpr int MAX_ITEMS = 400;

    struct Piece {
        QString asset;
        int value;
    };
    struct PieceSet {
        /// The key of its button; none for a tool of one set.
        QString key;
        std::vector<std::vector<Piece>> rows;
    };
    struct Table {
        QString containerName;
        QPointF containerSource;
        /// Shown beside the container source whatever set is chosen.
        std::vector<std::pair<Piece, QPointF>> fixedPieces;
        QPointF setsOrigin;
        double rowStep = 0;
        double sourceScale = 1;
        std::vector<PieceSet> sets;
        /// Whether pieces have a text that the user can switch on and off.
        bool switchableTexts = false;
    };

    explicit ValueSquaresTool(Table table);

    QString saveState() override;
    void destroy() override;

    const std::vector<Ref<ZdValueContainerRectangle>>& containers() const { return _containers; }
    const std::vector<Ref<DragItem>>& pieces() const { return _pieces; }
    /// The source that makes what is registered under that name, if any.
    Ref<DragCreateObject> source(const QString& name) const;
    int chosenSet() const { return _chosenSet; }
    bool textsShown() const { return _textsShown; }
    /// The area into which items are dragged, and where loose ones lie.
    Ref<Sprite> itemLayer() const { return _itemLayer; }

private:
    struct Source {
        QString name;
        int value = 0;
        int set = -1;
        Ref<DragCreateObject> source;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupMenu();
    void addSource(const QString& name, int value, int set, QPointF place);
    void pickedUp(const Ref<DragItem>& item);
    void dropped(const Ref<DragItem>& item);
    void dropContainer(const Ref<ZdValueContainerRectangle>& container);
    void dropPiece(const Ref<DragItem>& piece);
    bool restsInWorkArea(const DisplayObject& item) const;
    Ref<ZdValueContainerRectangle> holderOf(const Ref<DragItem>& piece) const;
    void keepPiece(const Ref<DragItem>& piece);
    void shrinkAway(const Ref<DragItem>& item);
    void refresh();
    void chooseSet(int set);
    void showTexts(bool shown);
    void setTextOf(const Ref<DragItem>& piece) const;
    void clearSilently();
    Ref<DragItem> makePiece(const QString& asset, int value);

    Table _table;
    Ref<Sprite> _itemLayer;
    std::vector<Source> _sources;
    std::vector<Ref<ZdValueContainerRectangle>> _containers;
    std::vector<Ref<DragItem>> _pieces;
    Ref<XRow> _row;
    Ref<ZdButton> _refreshButton, _textsButton;
    std::vector<Ref<ZdButton>> _setButtons;
    int _chosenSet = 0;
    bool _textsShown = true;
};

} // namespace vistrel
