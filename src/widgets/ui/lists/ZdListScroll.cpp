/*
 * Scrolls a list vertically, by a throw-scroll area or by a scroll window. The constructor makes
 * at most one of them around the list, and later calls act on whichever exists.
 */
#include "widgets/ui/lists/ZdListScroll.h"

#include "widgets/ui/scrolling/ZdScrollWindow.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

ZdListScroll::ZdListScroll(const Options& options)
    : ScrolledList(options.listClass(options.list), options.contentHeight, options.scrollOffset),
      _flickWidth(options.ipadFlickScrollWrap)
{
    if (options.iPadFlick) {
        _flickArea = addChild(make<ZdThrowScroll>({.content = _list,
                                                   .bounds = {0, 0, _flickWidth, _contentHeight},
                                                   .backColor = options.ipadFlickBackground,
                                                   .useScrollBar = options.scrollActive}));
        // Armed at once, whereas the scroll window below is made without listeners.
        _flickArea->activateListeners(true);
    } else if (options.scrollActive) {
        _window = addChild(make<ZdScrollWindow>({.content = _list, .addListeners = false}));
    }
    updateScrollBar();
}

void ZdListScroll::setContentHeight(double height)
{
    _contentHeight = height;
    resizeScrollers(_flickWidth, height);
}

Ref<ZdScrollWindow> ZdListScroll::scrollWindow() const
{
    return _window.as<ZdScrollWindow>();
}

void ZdListScroll::loadExtraContentCallback(double distance, Callback<void()> callback)
{
    // Without a scroll window the callback is dropped.
    if (_window)
        _window->loadExtraContentCallback(distance, std::move(callback));
}

void ZdListScroll::setDataAndScrollTo(std::vector<ListItemData> data, double position)
{
    // The new data goes in first, because the limit below depends on the height of the new list.
    setData(std::move(data));
    if (_flickArea)
        _flickArea->setContentY(-qBound(0.0, position, std::max(0.0, _list->height() - _contentHeight)));
}

} // namespace vistrel
