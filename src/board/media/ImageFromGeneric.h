#pragma once

#include "core/models/StageImageDataType.h"
#include "platform/object/Callback.h"

namespace vistrel {

class DisplayObject;

/// Loads a picture file, an SVG drawing or a graphics module as pixels that fit a box. Each load ends in one call of
/// `onComplete` or `onError`.
class ImageFromGeneric final : public virtual Object {
public:
    struct Options {
        Callback<void(const Ref<BitmapData>&)> onComplete;
        Callback<void()> onError;
        Callback<void(double)> onProgress;
        QSize box{1280, 720};
    };

    explicit ImageFromGeneric(const Options& options) : _options(options) {}

    // A width or height other than 0 takes the place of the box; one alone makes it square.
    /// Cut to what is drawn.
    void loadSVG(const QString& url, double width = 0, double height = 0);
    /// On a white ground.
    void loadGraphic(const QString& url, double width = 0, double height = 0);
    /// What turns out to be a graphics module is treated as one.
    void loadOnlineImage(const QString& url, double width = 0, double height = 0);

    void destroy() override { _options = {}; }

private:
    /// Turns a loaded drawing into pixels; empty if it shows nothing.
    using Rasterizer = Ref<BitmapData> (*)(const Ref<DisplayObject>&);

    void load(const QString& url, double width, double height, Rasterizer rasterize);

    Options _options;
};

namespace BitmapToStageImageData {
/// The record that places the picture, shrunk to the box. Unless `customScaler` says otherwise, its longer side shows
/// at most 450 long.
StageImageDataType convert(const Ref<BitmapData>& picture, const QString& mimeType = StageImageDataType::JPEG,
                           int maxWidth = 1920, int maxHeight = 1080, double customScaler = 1,
                           const QString& style = FrameStyles::FRAMEPICTURESIMPLE);
} // namespace BitmapToStageImageData

} // namespace vistrel
