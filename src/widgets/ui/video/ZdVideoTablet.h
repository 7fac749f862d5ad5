#pragma once

#include "core/interfaces/media/IVideo.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Bitmap;
class BitmapData;
class FullScreenVideoPlayer;
class HttpTransfer;
class IVideoBridge;
class VideoLinkResolver;
struct HttpReply;

/// The poster of a video. A tap with the arrow tool plays it full screen; with any other tool it reaches the page.
class ZdVideoTablet final : public Sprite, public IVideo {
public:
    enum class Type { YouTube, Mp4 };

    struct Options {
        Ref<IVideoBridge> toolsBridge;
        /// For Type::Mp4, the stream's address. Without it nothing shows.
        QString videoId;
        /// Unless given, the video site's thumbnail.
        Ref<BitmapData> thumbData;
        double width = 0;
        double height = 0;
        Type type = Type::YouTube;
        bool overlayPlayButton = true;
        /// Where given, the video plays over the box within this container, which holds the box, rather than over
        /// the whole program; `onClosed` is called when the user closes it.
        Weak<DisplayObjectContainer> playsWithin;
        Callback<void()> onClosed;
    };

    explicit ZdVideoTablet(const Options& options);
    ~ZdVideoTablet() override;

    /// Looks the stream up if need be, and plays it; a failure shows a notification.
    void playVideoFullScreen();
    /// Whether the present tool lets a tap play the video.
    bool takesTaps() const;

    /// Off, it takes no pointer input at all.
    void activateListeners(bool state) override;
    /// A video that is already playing plays on.
    void destroy() override;

private:
    void showPoster(const Ref<Bitmap>& poster);
    void tapped(Event& event);
    void playabilityAnswered(const HttpReply& reply);
    void linkResolved();
    void showFailure();

    Weak<IVideoBridge> _toolsBridge;
    QString _videoId;
    QSizeF _size;
    QString _streamAddress;
    /// What the video site has answered.
    std::optional<bool> _allowedToPlay;
    Ref<HttpTransfer> _question;
    Ref<VideoLinkResolver> _resolver;
    Weak<FullScreenVideoPlayer> _player;
    Weak<DisplayObjectContainer> _playsWithin;
    Callback<void()> _onClosed;
};

} // namespace vistrel
