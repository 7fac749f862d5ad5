#pragma once

#include "platform/events/EventDispatcher.h"

#include <QImage>

#include <memory>

namespace vistrel {

/// A video that plays, with its sound, while it comes in; a Video shows it. It dispatches Event::CHANGE for every new
/// picture and Event::COMPLETE at its end, and plays for as long as something owns it. Times are milliseconds.
class VideoStream final : public EventDispatcher {
public:
    /// The duration is known.
    static constexpr EventType<Event> META_DATA{"metaData"};
    /// The address does not answer, or holds no video.
    static constexpr EventType<Event> IO_ERROR{"ioError"};
    /// Playing has caught up with what has come in, and waits for more.
    static constexpr EventType<Event> BUFFER_EMPTY{"bufferEmpty"};
    /// Enough has come in again to play on.
    static constexpr EventType<Event> BUFFER_FULL{"bufferFull"};

    /// How the film comes: a file fetched by http or https, or a stream that a streaming server sends by rtmp, often
    /// live and of no known length.
    enum class Delivery { Download, Streaming };

    VideoStream();
    ~VideoStream() override;

    /// Starts the address from its beginning; an address of another kind than the delivery fails.
    void play(const QString& address, Delivery delivery = Delivery::Download);
    void pause();
    /// After the end it starts over.
    void resume();
    void seek(double position);

    bool paused() const { return _paused; }
    double time() const;
    double duration() const;
    /// The part of the film that has come in, from 0 to 1.
    double loaded() const;
    /// From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);
    /// The present picture; null before the first.
    QImage picture() const;

    /// Closes the stream.
    void destroy() override;

private:
    struct Player;
    struct Live;

    void playLive(const QString& address);
    void dispatchLater(EventType<Event> type);
    void endOpeningOnceShown();

    std::unique_ptr<Player> _player;
    /// In place of the player, for a stream from a streaming server.
    std::unique_ptr<Live> _live;
    double _volume = 1;
    bool _paused = true;
};

} // namespace vistrel
