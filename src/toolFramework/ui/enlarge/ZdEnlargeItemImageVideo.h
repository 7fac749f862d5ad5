#pragma once

#include "widgets/ui/enlarge/FramedEnlargeItem.h"

namespace vistrel {

class Bitmap;
class BitmapData;
class GetImageModel;
class IDocument;
class IImageBridge;
class ISound;
class IVideoBridge;
class TextBarOverlay;
class ZdButton;
class ZdYoutubeLoader;

/// The enlarged view of a picture, which is replaced by its full resolution, or of a video. Prepare it, then pass it to
/// ZdEnlargeContent::show().
class ZdEnlargeItemImageVideo final : public FramedEnlargeItem {
public:
    struct Options {
        Weak<IDocument> document;
        /// Both are the tools bridge.
        Weak<IImageBridge> images;
        Weak<IVideoBridge> videos;
    };

    struct Subject {
        /// The thumbnail on the stage, and its pixels.
        Ref<DisplayObject> fromTarget;
        Ref<BitmapData> thumb;
        /// The picture's address or media key, or the video's id.
        QString url;
        bool isVideo = false;
        /// For a bar along the lower edge.
        QString text;
        Rgb color = DEFAULT_COLOR;
        bool loadHighResBitmap = true;
    };

    explicit ZdEnlargeItemImageVideo(const Options& options);

    /// Does nothing while the item is open.
    void setEnlargeItemBitmap(const Subject& subject);
    /// Gives the prepared picture a button that plays the sound.
    void setSoundObject(const Ref<ISound>& sound);

    void closeItem() override;
    void destroy() override;

protected:
    QSizeF enlargedSize(QSizeF area) override;
    Rgb groundColor() const override;
    bool closesAt(const MouseEvent& press) const override;
    void grown() override;
    void shrunk() override { releaseMedia(); }

private:
    void loadFullResolution();
    void imageLoaded(const Ref<GetImageModel>& answer);
    void releaseMedia();
    void showVideo(const QRectF& frame);
    void toggleSound();
    void showSoundState();

    Options _options;
    Subject _subject;
    Ref<Bitmap> _bitmap;
    Ref<Sprite> _videoHolder;
    Ref<ZdYoutubeLoader> _video;
    Ref<TextBarOverlay> _textBar;
    Ref<ZdButton> _closeButton;
    Ref<ZdButton> _soundButton;
    Ref<ISound> _sound;
    Ref<GetImageModel> _request;
    QString _heldKey;
};

} // namespace vistrel
