#pragma once

#include "widgets/ui/lists/ZdList.h"

namespace vistrel {

class ClassicScrollWindow;
class ZdThrowScroll;

/// What the scrolling list and the horizontal slide share: a list under a scroll window, a throw-scroll area, both or
/// neither, which is shown as high as it is, plus a margin, up to a content height. It starts disarmed.
class ScrolledList : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    const Ref<ZdList>& list() const { return _list; }
    const std::vector<ListItemData>& data() const { return _list->data(); }

    // These three go back to the list's start.
    void setData(std::vector<ListItemData> data);
    void filterTo(const QString& text);
    /// Fits the scrollers to the list.
    void updateScrollBar();

    bool scrollBarVisible() const;

    void activateListeners(bool state) override;
    void destroy() override;

protected:
    ScrolledList(const Ref<ZdList>& list, double contentHeight, double scrollOffset);

    /// How wide the scroll window and the throw-scroll area are.
    virtual double windowWidth() const { return _list->width(); }
    void resizeScrollers(double flickWidth, double height);

    Ref<ZdList> _list;
    Ref<ZdThrowScroll> _flickArea;
    Ref<ClassicScrollWindow> _window;
    double _contentHeight;

private:
    double _scrollOffset;
};

} // namespace vistrel
