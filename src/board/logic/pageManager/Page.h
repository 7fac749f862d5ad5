#pragma once

#include "core/interfaces/document/IPage.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class BackgroundLayer;
class Bitmap;
class Document;
class PageManager;
class PageThumbnail;
class SmartObjectsLayer;
class Vistrel;
struct PageBackground;

/// One page of a document: a background under a layer of objects.
class Page final : public Sprite, public IPage {
public:
    struct Rendering {
        /// The area to draw, in page coordinates. Without it, the bounds of the objects.
        std::optional<QRectF> forcedRectangle;
        /// Without a forced area: the middle sector if all objects lie in it, else all nine.
        bool middleSectorOrFullCanvas = false;
        /// Without the background, the picture is see-through where no object is.
        bool includeBackground = true;
    };

    Page(Vistrel& mainApp, const Ref<PageManager>& pageManager);

    /// Both are empty once the page is destroyed.
    Ref<BackgroundLayer> backgroundLayer() const { return _backgroundLayer; }
    Ref<SmartObjectsLayer> smartObjectsLayer() const { return _smartObjectsLayer; }
    Ref<Document> document() const;

    /// Has the canvas engine load and draw that background, or remove the page's own.
    void changeBackground(const PageBackground& background);

    bool active() const override { return _active; }
    void setActive(bool active);
    /// False while the page is still to be built from a file.
    bool loaded() const { return _loaded; }
    void setLoaded(bool loaded);
    /// The page's index before the latest change of order, kept by the link manager.
    int oldIndex() const { return _oldIndex; }
    void setOldIndex(int index) { _oldIndex = index; }

    /// 250 by 140, or 188 by 140 on a 4:3 canvas. It is drawn anew only when it is asked for or can be seen.
    Ref<BitmapData> thumbnail() override;
    /// Shows that picture until the page next changes.
    void setThumbnail(const Ref<BitmapData>& picture);
    /// Keeps the view showing the page's thumbnail, up to date whenever the view can be seen.
    void showThumbnailIn(const Ref<Bitmap>& view);
    /// True if the thumbnail was made for another canvas height, and has now been made anew.
    bool checkThumbnailSize();
    void smartObjectLayerContentChanged();

    /// A new picture with the area at its top left, as large as fits. A size of 0 by 0 means that of the canvas; a
    /// single 0 throws.
    Ref<BitmapData> renderPageToBitmap(int toWidth, int toHeight, const Rendering& rendering);
    Ref<BitmapData> renderPageToBitmap(int toWidth, int toHeight) { return renderPageToBitmap(toWidth, toHeight, {}); }

    /// The size of one sector, and the area of all nine.
    QSize sectorSize() const;
    QRectF fullCanvas() const;

    bool destroyed() const override { return _destroyed; }
    void destroy() override;

private:
    QRectF areaToRender(const Rendering& rendering) const;
    void backgroundChanged();
    void createBackgroundThumbnail();

    Vistrel& _mainApp;
    Weak<PageManager> _pageManager;
    Ref<BackgroundLayer> _backgroundLayer;
    Ref<SmartObjectsLayer> _smartObjectsLayer;
    Ref<PageThumbnail> _thumbnail;
    int _oldIndex = 0;
    bool _active = false;
    bool _loaded = true;
    bool _destroyed = false;
};

} // namespace vistrel
