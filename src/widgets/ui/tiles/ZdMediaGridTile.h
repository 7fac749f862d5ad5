#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/interfaces/media/IMediaGridTile.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class PictureArea;
class ZdLabelSizeColor;

/// The tile of every media grid: a thumbnail in a white box over a title, yellow while it is pressed.
///
///     make<ZdMediaGridTile>({.title = title, .imageUrl = url, .onTileClick = {this, [this, index] { open(index); }}});
class ZdMediaGridTile : public Sprite,
                        public virtual IActivateListeners,
                        public virtual IDestroyableComponent,
                        public virtual IMouseInputControlable,
                        public virtual IMediaGridTile {
public:
    static constexpr int DEFAULT_WIDTH = 136, DEFAULT_HEIGHT = 180;

    struct Options {
        /// Fractions are cut off. The picture box grows and shrinks with the tile.
        double width = DEFAULT_WIDTH;
        double height = DEFAULT_HEIGHT;
        QString title;
        QString imageUrl;
        Callback<void()> onTileClick;
        /// False leaves the first load() to the owner.
        bool autoLoad = true;
        /// One of these ends every load, unless the tile is destroyed first.
        Callback<void()> onLoadComplete;
        Callback<void()> onLoadError;
    };

    explicit ZdMediaGridTile(const Options& options);

    void load() override;
    /// A thumbnail that is on its way still shows.
    void destroyThumb() override;

    void doOver() override {}
    void doOut() override { reDraw(false); }
    void doDown() override { reDraw(true); }
    void doUp() override;
    /// Only takes the highlight off: all input comes from the router.
    void activateListeners(bool) override { reDraw(false); }
    void destroy() override;

protected:
    struct Layout {
        /// The white box; without one the title moves up.
        QSize box;
        /// The foot of the box that the thumbnail leaves free.
        int footHeight = 0;
        /// False for a tile that writes its own.
        bool hasTitle = true;
    };

    ZdMediaGridTile(const Options& options, const Layout& layout);

    /// The box of a tile of that size.
    static QSize boxOf(const Options& options);
    QSize pictureBox() const { return _box; }
    bool isDestroyed() const { return _destroyed; }

private:
    void addTitle();
    void fitLongestWord(ZdLabelSizeColor& title) const;
    void showThumbnail(const Ref<DisplayObject>& picture);
    void loadFailed();
    void reDraw(bool highlighted);

    Options _options;
    QSize _size;
    QSize _box;
    Ref<PictureArea> _picture;
    bool _destroyed = false;
};

} // namespace vistrel
