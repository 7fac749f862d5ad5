#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class Bitmap;
class BitmapData;
class ISoundController;
class ZdSoundControlBar;

/// The box that shows a file: its picture, perhaps under the grid of a page's nine sectors, or its icon, and a sound
/// bar.
class FilePreview final : public Sprite {
public:
    enum class Grid {
        None,
        OverPicture,
        /// For an old document, whose picture is the middle sector alone.
        AroundPicture,
    };

    FilePreview(QSizeF size, const Ref<ISoundController>& sounds);

    /// These three replace what shows; a picture that is still on its way is dropped.
    void loadPreview(const QString& url, Grid grid = Grid::None);
    void updatePreview(const Ref<BitmapData>& pixels, Grid grid = Grid::None);
    void showIcon(const QString& name);
    /// The bar starts stopped.
    void showSoundController(const QString& key, double duration);
    /// Empty while no picture shows.
    const Ref<BitmapData>& bitmapData() const { return _pixels; }

    void clear();
    void destroy() override { clear(); }

private:
    void showPicture(const Ref<BitmapData>& pixels, Grid grid);

    QSizeF _size;
    Weak<ISoundController> _sounds;
    Ref<BitmapData> _pixels;
    Ref<ZdSoundControlBar> _soundBar;
    int _generation = 0;
};

} // namespace vistrel
