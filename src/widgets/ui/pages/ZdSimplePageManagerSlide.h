#pragma once

#include "platform/time/Clock.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"

namespace vistrel {

/// A page manager that slides the old page out and the new one in.
class ZdSimplePageManagerSlide final : public ZdSimplePageManager {
public:
    struct Options {
        double pageWidth = 0;
        Duration slideTime{};
        /// Whether going back slides the other way.
        bool slideLeftAndRight = false;
        /// Called when the old page is out, and again when the new one is in.
        Callback<void()> onSlideComplete;
    };

    explicit ZdSimplePageManagerSlide(const Options& options) : _options(options) {}

    /// Hides the page. Without an index it is appended.
    void registerPage(const Ref<DisplayObject>& page, const QString& name = {}, std::optional<std::size_t> index = {});

    /// Does nothing for the active page, for one that is still sliding out, and for an index without a page.
    void setActivePage(int index) override { slideTo(index, _options.slideTime); }
    void activePageDontAnimate(int index) { slideTo(index, {}); }
    /// Reverses the direction of the next change, so that going round looks like going on.
    void setContinueScrollingToOneDirection(bool reverse) { _reversesOnce = reverse; }
    void setPageWidth(double width) { _options.pageWidth = width; }
    /// "2/ 5"
    QString getPagesOfText() const;

    /// Destroys the pages and starts afresh.
    void reload();
    void destroy() override;

private:
    void slideTo(int index, Duration time);
    void arrived();

    Options _options;
    /// The page that was left last; once a slide has ended, the active one.
    std::optional<int> _previous;
    bool _reversesOnce = false;
};

} // namespace vistrel
