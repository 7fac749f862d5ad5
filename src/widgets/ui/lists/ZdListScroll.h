#pragma once

#include "widgets/ui/lists/ScrolledList.h"

namespace vistrel {

class ZdScrollWindow;

/// A list that scrolls up and down: with a bar beside it or, in flick mode, by dragging and throwing.
///
///     make<ZdListScroll>({.list = {.data = pages, .onSelect = {this, &Picker::choose}}, .contentHeight = 400});
class ZdListScroll final : public ScrolledList {
public:
    struct Options {
        ZdList::Options list;
        ListClass listClass = vistrel::listClass<ZdList>;
        /// The most that shows of the list.
        double contentHeight = 300;
        /// Whether there is a bar. Without one, and without flick mode, the list shows whole.
        bool scrollActive = true;
        bool iPadFlick = false;
        /// The gap between the list and the scroll window's bar.
        double scrollOffset = 2;
        /// The width of the flick area from setContentHeight() until the next fitting.
        double ipadFlickScrollWrap = 200;
        Rgb ipadFlickBackground = BaseStyles::colorWhite;
    };

    explicit ZdListScroll(const Options& options);

    /// Leaves the list where it is.
    void setContentHeight(double height);
    bool iPadFlick() const { return bool(_flickArea); }
    /// At most one of these two is there.
    const Ref<ZdThrowScroll>& myScroll() const { return _flickArea; }
    Ref<ZdScrollWindow> scrollWindow() const;
    /// Calls back whenever the list has been scrolled that much further down; never in flick mode.
    void loadExtraContentCallback(double distance, Callback<void()> callback);
    /// In flick mode the new items show from that many pixels down, as far as they reach.
    void setDataAndScrollTo(std::vector<ListItemData> data, double position);

private:
    double _flickWidth;
};

} // namespace vistrel
