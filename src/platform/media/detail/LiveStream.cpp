/*
 * Builds a GStreamer pipeline that receives a live stream and grows a decoding branch for each
 * picture or sound track that the demuxer announces. Pictures come back through the appsink's
 * callbacks, sound goes straight to the audio output, and the end and errors come as bus messages.
 * These calls run on pipeline threads, so they reach the owner only through notify(), which queues
 * them for the thread that made the object. The volume is shared by both sides under the lock.
 */
#include "platform/media/detail/LiveStream.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

namespace vistrel::video {
namespace {

/// Each track of the stream decodes behind a queue of its own, so that one that waits holds the other up in nothing.
constexpr const char* PICTURE_TRACK = "queue name=input ! decodebin ! videoconvert ! video/x-raw,format=BGRx ! "
                                      "appsink name=pictures sync=true max-buffers=2 drop=true";
constexpr const char* SOUND_TRACK =
    "queue name=input ! decodebin ! audioconvert ! audioresample ! volume name=loudness ! "
    "autoaudiosink";

bool started()
{
    static const bool ready = gst_init_check(nullptr, nullptr, nullptr);
    return ready;
}

/// A copy of the sample's picture; the pipeline reuses its buffers.
QImage pictureOf(GstSample* sample)
{
    QImage picture;
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    const GstStructure* format = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    int width = 0;
    int height = 0;
    GstMapInfo map;
    if (format && buffer && gst_structure_get_int(format, "width", &width) &&
        gst_structure_get_int(format, "height", &height) && width > 0 && height > 0 &&
        gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // BGRx takes four bytes a pixel, which in little-endian memory is the layout of
        // Format_RGB32. A picture of 640 by 480 has lines of 2560 bytes and needs 1228800 in all;
        // a smaller buffer gives a null picture. The copy comes before the unmap, since the first
        // QImage only wraps the mapped memory.
        const qsizetype line = qsizetype(width) * 4;
        if (map.size >= gsize(line * height))
            picture = QImage(map.data, width, height, line, QImage::Format_RGB32).copy();
        gst_buffer_unmap(buffer, &map);
    }
    // The caller's reference is taken over, so the sample is released on the failing paths too.
    gst_sample_unref(sample);
    return picture;
}

} // namespace

struct LiveStream::Calls {
    static void trackAdded(GstElement*, GstPad* pad, gpointer self) { static_cast<LiveStream*>(self)->trackAdded(pad); }
    // Runs on the thread that posts the message. Nothing here reads the bus queue, so dropping
    // each message keeps the queue from filling up.
    static GstBusSyncReply busMessage(GstBus*, GstMessage* message, gpointer self)
    {
        static_cast<LiveStream*>(self)->busMessage(message);
        return GST_BUS_DROP;
    }
    // Removing the probe after the first buffer makes the notice come once for a sound track.
    static GstPadProbeReturn sounding(GstPad*, GstPadProbeInfo*, gpointer self)
    {
        auto* stream = static_cast<LiveStream*>(self);
        stream->notify(stream->_notices.sounding);
        return GST_PAD_PROBE_REMOVE;
    }
    /// Only the first picture shows while paused: one that comes after a pause waits for the stream to go on.
    static GstFlowReturn preroll(GstAppSink* sink, gpointer self)
    {
        auto* stream = static_cast<LiveStream*>(self);
        GstSample* sample = gst_app_sink_pull_preroll(sink);
        if (!stream->_shown.exchange(true))
            stream->showPicture(sample);
        else if (sample)
            gst_sample_unref(sample);
        return GST_FLOW_OK;
    }
    static GstFlowReturn sample(GstAppSink* sink, gpointer self)
    {
        auto* stream = static_cast<LiveStream*>(self);
        // Set here as well, so that a preroll after a later pause is not shown.
        stream->_shown = true;
        stream->showPicture(gst_app_sink_pull_sample(sink));
        return GST_FLOW_OK;
    }
};

LiveStream::LiveStream(const QString& address, Notices notices) : _notices(std::move(notices))
{
    GstElement* source = started() ? gst_element_factory_make("rtmp2src", nullptr) : nullptr;
    GstElement* demuxer = source ? gst_element_factory_make("flvdemux", nullptr) : nullptr;
    if (!demuxer) {
        // A new element has a floating reference; sinking it first lets the unref free it.
        // _pipeline stays null, which the other methods check for.
        if (source)
            gst_object_unref(gst_object_ref_sink(source));
        notify(_notices.failed);
        return;
    }
    _pipeline = gst_pipeline_new(nullptr);
    g_object_set(source, "location", address.toUtf8().constData(), nullptr);
    gst_bin_add_many(GST_BIN(_pipeline), source, demuxer, nullptr);
    gst_element_link(source, demuxer);
    // Both handlers are in place before the pipeline starts, or early tracks and errors could be
    // missed.
    g_signal_connect(demuxer, "pad-added", G_CALLBACK(&Calls::trackAdded), this);
    GstBus* bus = gst_element_get_bus(_pipeline);
    gst_bus_set_sync_handler(bus, &Calls::busMessage, this, nullptr);
    gst_object_unref(bus);
    // A failing start may also post an error on the bus; whichever sets the flag first sends the
    // notice.
    if (gst_element_set_state(_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE && !_failed.exchange(true))
        notify(_notices.failed);
}

LiveStream::~LiveStream()
{
    if (!_pipeline)
        return;
    // Stopping waits for the pipeline's threads; none of them calls back after this.
    gst_element_set_state(_pipeline, GST_STATE_NULL);
    if (_loudness)
        gst_object_unref(_loudness);
    gst_object_unref(_pipeline);
}

void LiveStream::pause()
{
    if (_pipeline)
        gst_element_set_state(_pipeline, GST_STATE_PAUSED);
}

void LiveStream::resume()
{
    if (_pipeline)
        gst_element_set_state(_pipeline, GST_STATE_PLAYING);
}

double LiveStream::time() const
{
    gint64 position = 0;
    if (!_pipeline || !gst_element_query_position(_pipeline, GST_FORMAT_TIME, &position) || position < 0)
        return 0;
    // GStreamer counts in nanoseconds: 2500000000 becomes 2500.
    return double(position) / GST_MSECOND;
}

void LiveStream::setVolume(double volume)
{
    const std::scoped_lock lock(_lock);
    // Kept even without a sound track, so that trackAdded() can apply it to one that comes later.
    _volume = volume;
    if (_loudness)
        g_object_set(_loudness, "volume", _volume, nullptr);
}

/// On a thread of the pipeline, as the stream shows a track: it plays from here, whatever else comes.
void LiveStream::trackAdded(GstPad* pad)
{
    gchar* name = gst_pad_get_name(pad);
    const bool pictures = g_str_has_prefix(name, "video");
    const bool sound = g_str_has_prefix(name, "audio");
    g_free(name);
    if (!pictures && !sound)
        return;
    // The decoder's output links once it knows its format; only the queue takes the track.
    GstElement* track = gst_parse_bin_from_description(pictures ? PICTURE_TRACK : SOUND_TRACK, FALSE, nullptr);
    if (!track)
        return;
    GstElement* queue = gst_bin_get_by_name(GST_BIN(track), "input");
    GstPad* queueInput = gst_element_get_static_pad(queue, "sink");
    gst_element_add_pad(track, gst_ghost_pad_new("sink", queueInput));
    gst_object_unref(queueInput);
    gst_object_unref(queue);
    gst_bin_add(GST_BIN(_pipeline), track);
    if (pictures) {
        GstElement* sink = gst_bin_get_by_name(GST_BIN(track), "pictures");
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = &Calls::preroll;
        callbacks.new_sample = &Calls::sample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
        gst_object_unref(sink);
    } else {
        // Only the first sound track takes the volume control. The reference from the lookup is
        // kept until the destructor, and the volume is applied under the lock that setVolume()
        // takes, so no change is lost between them.
        const std::scoped_lock lock(_lock);
        if (!_loudness) {
            _loudness = gst_bin_get_by_name(GST_BIN(track), "loudness");
            g_object_set(_loudness, "volume", _volume, nullptr);
        }
    }
    GstPad* input = gst_element_get_static_pad(track, "sink");
    // The probe goes on before the link, so that it sees the first buffer.
    if (sound)
        gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_BUFFER, &Calls::sounding, this, nullptr);
    // A new bin starts out stopped; it takes on the pipeline's state before the link, or its queue
    // would refuse the data.
    gst_element_sync_state_with_parent(track);
    gst_pad_link(pad, input);
    gst_object_unref(input);
}

void LiveStream::showPicture(GstSample* sample)
{
    if (!sample)
        return;
    QImage picture = pictureOf(sample);
    if (!picture.isNull())
        notify([this, picture] { _notices.picture(picture); });
}

void LiveStream::busMessage(GstMessage* message)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS)
        notify(_notices.ended);
    // One failure is enough to tell: the rest of the pipeline fails after it.
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR && !_failed.exchange(true))
        notify(_notices.failed);
}

void LiveStream::notify(std::function<void()> notice)
{
    // The queued call runs on the thread that _receiver lives in, even if made from there, so no
    // notice runs inside the constructor. Calls still waiting are dropped when _receiver is
    // destroyed.
    QMetaObject::invokeMethod(&_receiver, std::move(notice), Qt::QueuedConnection);
}

} // namespace vistrel::video
