#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Bitmap;
class Page;
class ZdLabelSizeColor;
class ZdProgressBarCircle;

/// One entry of the page sorter: a page's live picture and its number. A tap selects it, a long press lifts it.
class PageSorterItemView final : public Sprite, public virtual IDestroyableComponent, public IMouseInputControlable {
public:
    static constexpr double WIDTH = 157, HEIGHT = 80;

    struct Callbacks {
        Callback<void(const Ref<PageSorterItemView>&)> select;
        Callback<void(const Ref<PageSorterItemView>&)> pickup;
        Callback<bool()> askLongPressPermission;
    };

    PageSorterItemView(const Ref<Page>& page, Callbacks callbacks);

    Ref<Page> page() const { return _page; }
    bool selectedPage() const { return _selectedBox->visible(); }
    void setSelectedPage(bool selected) { _selectedBox->setVisible(selected); }
    /// Counted from 0.
    void setCurrentIndex(int index);
    /// Follows a change of the canvas's format.
    void checkThumbnailSize();
    /// Ends a press or a lift.
    void cancelPickup();

    void doOver() override {}
    void doOut() override {}
    void doDown() override;
    void doUp() override;
    void destroy() override;

private:
    void applyNewSnapshot();
    void pointerMoved();
    void pickup();
    void endPress();

    Weak<Page> _page;
    Callbacks _callbacks;
    Ref<Sprite> _selectedBox = addChild(make<Sprite>());
    Ref<Sprite> _shadow = addChild(make<Sprite>());
    Ref<Sprite> _frame = addChild(make<Sprite>());
    Ref<Bitmap> _snapshot;
    Ref<ZdLabelSizeColor> _number;
    Ref<ZdProgressBarCircle> _indicator;
    QPointF _pressPoint;
    int _currentIndex = -1;
};

} // namespace vistrel
