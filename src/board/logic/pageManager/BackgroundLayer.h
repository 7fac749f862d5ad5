#pragma once

#include "core/interfaces/document/IBackgroundLayer.h"
#include "platform/display/Sprite.h"

#include <limits>

namespace vistrel {

class Page;
struct PageBackground;

/// Repeats a page's background image over the whole canvas, under the slant pattern and margin lines of writing paper.
/// It draws what it is given: the canvas engine chooses and loads the image. Dispatches BackgroundEvents.
class BackgroundLayer final : public Sprite, public IBackgroundLayer {
public:
    /// The nine sectors with a margin round them.
    static constexpr QRectF AREA{-1280, -1024, 3584, 2816};

    explicit BackgroundLayer(const Ref<Page>& page);

    Ref<Page> page() const { return _page; }

    /// Replaces the drawing, from the settings below. Without an image the layer is left empty and reports nothing.
    void drawBackground(const Ref<BitmapData>& image);
    /// Removes the background and lets go of its image in the media store.
    void clear(bool dispatchUpdateEvent = true);
    void dispatchUpdate();
    Ref<BitmapData> bmpData() const override { return _image; }

    /// Announces a thumbnail for that sector size. It is drawn when bmpThumb() first asks for it.
    void createThumbnail(int canvasWidth, int canvasHeight, bool is4KMode);
    Ref<BitmapData> bmpThumb() const override;

    PageBackground settings() const;
    /// The media key of the image for this kind of screen.
    QString keyInUse() const;

    void destroy() override;

    // What the document file keeps of a background.
    /// The number of a built-in background; 0 for none.
    int id = 0;
    QString keySmall;
    QString keyLarge;
    /// Not a number until the page has had a background.
    double scale = std::numeric_limits<double>::quiet_NaN();
    bool sideLine = false;
    /// Where the margin line of the middle sectors runs.
    int sideLineOffset = 0;
    /// "right" and "left" draw a slant pattern; "null" until the page has had a direction.
    QString writingDirection = "null";

private:
    void drawGuideLines();
    void erase();

    Weak<Page> _page;
    Ref<BitmapData> _image;
    QSize _thumbnailSector;
    double _thumbnailScale = 0;
    mutable Ref<BitmapData> _thumbnail;
};

} // namespace vistrel
