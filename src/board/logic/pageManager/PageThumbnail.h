#pragma once

#include "platform/display/Bitmap.h"

namespace vistrel {

class Page;

/// A page's small picture. A change only marks it as stale: it is drawn when it is asked for, or in the next frame in
/// which one of its views can be seen.
class PageThumbnail final : public EventDispatcher {
public:
    /// Twice the size of the page sorter's items.
    static constexpr QSize WIDE_SIZE{250, 140};
    static constexpr QSize NARROW_SIZE{188, 140};

    explicit PageThumbnail(const Ref<Page>& page) : _page(page) {}

    Ref<BitmapData> picture();
    void setPicture(const Ref<BitmapData>& picture);
    void showIn(const Ref<Bitmap>& view);
    /// Makes the picture anew if the canvas has another height now, and tells whether it had.
    bool checkSize();
    void pageChanged();

    void destroy() override;

private:
    void markStale();
    void fitToCanvas();
    void redrawIfSeen();

    Weak<Page> _page;
    Ref<BitmapData> _picture;
    std::vector<Weak<Bitmap>> _views;
    int _sectorHeight = 0;
    bool _stale = true;
};

} // namespace vistrel
