#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

class ZdButton;
class ZdGridLayout;

/// A few texts as a grid of buttons in a flyout, for picking one, several or a range. It is not shown itself: its owner
/// adds, anchors and opens flyout().
class ZdListArea final : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    enum class Mode {
        /// A pick closes the flyout.
        Single,
        /// Every click toggles.
        Multiple,
        /// Two clicks mark the ends.
        Range,
    };

    struct Options {
        QStringList list;
        double itemWidth = 50;
        double itemHeight = 27;
        /// The width of the buttons of one row, without their gaps.
        double areaSize = 150;
        Callback<void(int index)> callBack;
        bool isVertical = false;
        double paddingX = 5;
        double paddingY = 5;
        ZdFlyoutArea::Direction preferredDirection = ZdFlyoutArea::Direction::Up;
        /// Gives the flyout a title bar with a close button.
        bool closeButtonActive = false;
        QString title;
        Mode mode = Mode::Single;
    };

    explicit ZdListArea(const Options& options);

    const Ref<ZdFlyoutArea>& flyout() const { return _flyout; }
    const Ref<ZdGridLayout>& grid() const { return _grid; }

    /// The button that was picked or set last; at first 0, though none is marked then.
    int selectedItem() const { return _selected; }
    /// Does not call back, and ignores an index outside the buttons.
    void setSelectedItem(int index);
    QString selectedItemText() const { return _options.list.value(_selected); }
    /// The active buttons of a multiple or range choice, ascending.
    std::vector<int> selectedItems() const;
    /// Activates the buttons whose flag is 1 and leaves the others. No flags at all clear every button.
    void setSelectedItems(const std::vector<int>& flags);

    /// Opening and closing the flyout do this too.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    struct Entry {
        Ref<ZdButton> button;
        bool active = false;
    };

    void pick(int index);
    void extendRange(int index);
    void setActive(int index, bool active);
    void mark(int index, bool marked);

    Options _options;
    std::vector<Entry> _entries;
    Ref<ZdGridLayout> _grid;
    Ref<ZdFlyoutArea> _flyout;
    int _selected = 0;
};

} // namespace vistrel
