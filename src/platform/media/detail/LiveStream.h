#pragma once

#include <QImage>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>

using GstElement = struct _GstElement;
using GstMessage = struct _GstMessage;
using GstPad = struct _GstPad;
using GstSample = struct _GstSample;

namespace vistrel::video {

/// A stream that a streaming server sends by rtmp, played as it comes. Each of its tracks plays from the moment it
/// appears: a live stream tells nobody whether sound will follow its pictures (or pictures its sound), and waiting to
/// learn that would hold a camera without a microphone back for seconds.
class LiveStream final {
public:
    /// Each comes on the thread that made the stream, on a later turn, and never after the stream has gone.
    struct Notices {
        /// A new picture, the first also while paused.
        std::function<void(const QImage&)> picture;
        /// The first sound has come, which a stream without pictures shows by nothing else.
        std::function<void()> sounding;
        /// The server has ended the stream.
        std::function<void()> ended;
        /// The server does not answer, or refuses the stream.
        std::function<void()> failed;
    };

    /// Connects at once, and plays as soon as the stream comes in.
    LiveStream(const QString& address, Notices notices);
    ~LiveStream();
    LiveStream(const LiveStream&) = delete;
    LiveStream& operator=(const LiveStream&) = delete;

    /// Holds the present picture; the stream waits where it is.
    void pause();
    void resume();
    /// Milliseconds since the start.
    double time() const;
    void setVolume(double volume);

private:
    /// The pipeline's calls, on its own threads.
    struct Calls;
    void trackAdded(GstPad* pad);
    void showPicture(GstSample* sample);
    void busMessage(GstMessage* message);
    void notify(std::function<void()> notice);

    Notices _notices;
    GstElement* _pipeline = nullptr;
    std::mutex _lock;
    /// Under the lock: the sound track's volume, once it has come.
    GstElement* _loudness = nullptr;
    double _volume = 1;
    std::atomic<bool> _failed = false;
    std::atomic<bool> _shown = false;
    /// Last, so that no notice arrives once the rest has gone.
    QObject _receiver;
};

} // namespace vistrel::video
