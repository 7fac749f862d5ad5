#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class CopyPageFlyout;
class PageManager;
class PageSorterItemView;
class Vistrel;
class ZdButton;
class ZdFlyoutArea;
class ZdThrowScroll;

/// The pages of the current document as a strip of pictures, to pick, add, duplicate, delete and reorder them. None of
/// that can be undone. It follows the document while it is active. Dragging is in PageSorterDrag.cpp.
class PageSorterView final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr double THUMBWIDTH169 = 125, THUMBWIDTH43 = 94, THUMBHEIGHT = 70;
    static constexpr double LIST_WIDTH = 161;

    PageSorterView(Vistrel& mainApp, double listHeight);

    QSizeF size() const;
    /// The flyout around the view, which must stay open under a question.
    void setFoPageSorter(const Ref<ZdFlyoutArea>& flyout);
    void activateListeners(bool state) override;

private:
    using Item = Ref<PageSorterItemView>;
    struct Drag {
        Item item;
        double startY = 0;
        bool scrollsUp = false, scrollsDown = false;
        Item target;
        bool above = true;
    };

    void buildButtons();
    Ref<PageManager> pages() const;
    void pagesChanged();
    /// Brings entries, layout and buttons in line with the document.
    void refresh();
    void matchItems();
    void removePageItems();
    void positionPages();
    void focusOn(const Item& item, double listContentHeight);
    void updateButtons();

    void selectPage(const Item& item);
    void addPage();
    void duplicatePage();
    void askToDelete();
    void moveCurrentPage(int step);
    void swapPage(const Item& item, const Item& target, bool above);

    void itemPickup(const Item& item);
    void followDrag();
    void autoScroll();
    void findDropTarget();
    void itemDropped();
    void endDrag();

    Vistrel& _mainApp;
    double _listHeight;
    bool _active = false;
    Weak<ZdFlyoutArea> _flyout;
    std::vector<Item> _items;
    std::optional<Drag> _drag;

    Ref<Sprite> _list = make<Sprite>();
    Ref<ZdThrowScroll> _scroll;
    Ref<ZdButton> _add, _duplicate, _delete, _moveUp, _moveDown;
    Ref<CopyPageFlyout> _copyTo;
    Ref<Sprite> _dropMarker = make<Sprite>();
};

} // namespace vistrel
