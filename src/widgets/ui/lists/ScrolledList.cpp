/*
 * Keeps a list and its optional scrollers in step. Every change of content goes to the list first
 * and then through updateScrollBar(), which measures the list's new height and resizes whichever
 * scrollers exist. Both scroller pointers may be null, so each use is guarded.
 */
#include "widgets/ui/lists/ScrolledList.h"

#include "widgets/ui/scrolling/ClassicScrollWindow.h"
#include "widgets/ui/scrolling/ThinScrollBar.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

ScrolledList::ScrolledList(const Ref<ZdList>& list, double contentHeight, double scrollOffset)
    : _list(addChild(list)), _contentHeight(contentHeight), _scrollOffset(scrollOffset)
{}

void ScrolledList::setData(std::vector<ListItemData> data)
{
    _list->setData(std::move(data));
    updateScrollBar();
}

void ScrolledList::filterTo(const QString& text)
{
    _list->filterTo(text);
    updateScrollBar();
}

void ScrolledList::updateScrollBar()
{
    constexpr double BOTTOM_MARGIN = 5;
    // With a content height of 200, a list 120 high gets a view of 125, and one 300 high gets 200.
    resizeScrollers(windowWidth(), std::min(_list->height() + BOTTOM_MARGIN, _contentHeight));
    if (_flickArea)
        _flickArea->positionContent();
    if (_window) {
        // The window returns to the top before it positions its content, so an old scroll position
        // does not outlast a shorter list.
        _window->toTop();
        _window->positionContent();
    }
}

void ScrolledList::resizeScrollers(double flickWidth, double height)
{
    if (_flickArea)
        _flickArea->updateDimensions({0, 0, flickWidth, height});
    // The given width is for the throw-scroll area alone; the window takes its own from
    // windowWidth().
    if (_window)
        _window->updateDimensions({0, 0, windowWidth(), height}, _scrollOffset);
}

bool ScrolledList::scrollBarVisible() const
{
    // When both scrollers exist, the window's answer counts.
    if (_window)
        return _window->scrollBarVisible();
    return _flickArea && _flickArea->scrollBar() && _flickArea->scrollBar()->active();
}

void ScrolledList::activateListeners(bool state)
{
    if (_flickArea)
        _flickArea->activateListeners(state);
    if (_window)
        _window->activateListeners(state);
    _list->activateListeners(state);
}

void ScrolledList::destroy()
{
    _list->destroy();
    // Resetting the pointers as well lets the null checks above hold after destruction.
    destroyAndReset(_flickArea, _window);
    removeChildren();
}

} // namespace vistrel
