/*
 * Makes small sound and film files for tests and looks after the sounds that are playing. The WAV
 * file is written byte by byte, while MP3 and MP4 come from a GStreamer pipeline run as a separate
 * program.
 */
#include "support/TestMedia.h"

#include "platform/media/Sound.h"
#include "platform/system/Files.h"

#include <QDataStream>
#include <QProcess>
#include <QTemporaryDir>

namespace vistrel {

namespace {

QByteArray encoded(const QString& pipeline)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("encoded");
    // The pipeline is split at each space, so no element may contain one; the path is added
    // afterwards and stays whole.
    QProcess::execute("gst-launch-1.0", ("-q " + pipeline + " ! filesink").split(' ') << "location=" + path);
    return Files::read(path).value();
}

QString tone(int seconds)
{
    return QString("audiotestsrc samplesperbuffer=44100 num-buffers=%1 ! audioconvert").arg(seconds);
}

} // namespace

QByteArray waveFile(int milliseconds, std::int16_t value)
{
    constexpr qint32 RATE = 8000;
    // Eight frames a millisecond: 100 ms give 800 frames, 1600 bytes of samples and a RIFF size of
    // 1636.
    const qint32 frames = milliseconds * (RATE / 1000);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writes, as the stream operator would put a length before the text.
    out.writeRawData("RIFF", 4);
    out << 36 + 2 * frames;
    out.writeRawData("WAVEfmt ", 8);
    out << qint32(16) << qint16(1) << qint16(1) << RATE << 2 * RATE << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << 2 * frames;
    for (int frame = 0; frame < frames; ++frame)
        out << value;
    return bytes;
}

QByteArray mp3File(int seconds)
{
    return encoded(tone(seconds) + " ! lamemp3enc ! id3v2mux");
}

QByteArray mp4File(int seconds)
{
    // Ten pictures a second match the frame rate, so film and tone end at about the same time.
    return encoded(tone(seconds) + QString(" ! avenc_aac ! queue ! film. videotestsrc pattern=red num-buffers=%1 ! "
                                           "video/x-raw,width=160,height=90,framerate=10/1 ! jpegenc ! queue ! "
                                           "qtmux name=film faststart=true")
                                       .arg(10 * seconds));
}

QStringList soundingFiles()
{
    QStringList names;
    for (const auto& channel : SoundChannel::active())
        if (channel->playing())
            names.append(channel->sound()->url().section('/', -1).section('?', 0, 0));
    return names;
}

void hushSounds()
{
    for (const auto& channel : SoundChannel::active())
        channel->stop();
}

} // namespace vistrel
