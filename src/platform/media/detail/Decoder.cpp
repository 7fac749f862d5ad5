#include "platform/media/detail/Decoder.h"

#include "platform/system/Paths.h"

#include <QAudioDecoder>
#include <QCoreApplication>
#include <QTemporaryFile>

#include <cstdlib>
#include <string>

namespace vistrel::audio {

namespace {

/// The system's decoders also follow playlists and manifests to other files and addresses, so only what begins like a
/// sound file is handed to them.
bool looksLikeSound(const QByteArray& bytes)
{
    constexpr qsizetype TAG_HEADER = 10;
    qsizetype start = 0;
    while (bytes.mid(start, 3) == "ID3" && start + TAG_HEADER <= bytes.size()) {
        qsizetype size = 0;
        for (const char digit : bytes.mid(start + 6, 4))
            size = size << 7 | (digit & 0x7F);
        start += TAG_HEADER + size;
    }
    if (bytes.mid(start + 4, 4) == "ftyp")
        return true;
    while (start < bytes.size() && bytes[start] == 0)
        ++start;
    const QByteArray head = bytes.mid(start, 4);
    const bool frameSync = head.size() == 4 && quint8(head[0]) == 0xFF && quint8(head[1]) >= 0xE0;
    return frameSync || head == "RIFF" || head == "OggS" || head == "fLaC" || head == "FORM";
}

/// Of the system's MP3 decoders of equal rank, the first by name is taken, which is the one of the big codec
/// collection: loading it brings some sixty libraries of video codecs and filters, 25 MB, for the short sounds of the
/// tools. The MP3 library's decoder does the same work alone. The ranks are read when the media framework starts,
/// which is later than any static set-up of the program; a rank that the user sets still wins, coming later.
[[maybe_unused]] const bool mp3DecoderPreferred = [] {
    std::string ranks = "mpg123audiodec:MAX";
    if (const char* own = std::getenv("GST_PLUGIN_FEATURE_RANK"); own && *own)
        ranks += std::string(",") + own;
    return setenv("GST_PLUGIN_FEATURE_RANK", ranks.c_str(), 1) == 0;
}();

/// Left to itself, the decoder fails on formats that keep their channels apart, MP3 among them.
QAudioFormat decodedFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

Decoder::Decoder(const QByteArray& bytes, std::shared_ptr<Samples> samples, const Callback<void()>& onProgress,
                 const Callback<void(bool)>& onDone)
    : _samples(std::move(samples)), _onProgress(onProgress.held()), _onDone(onDone.held())
{
    const auto finishLater = [this](bool succeeded) {
        const EventLoop::Turn turn;
        EventLoop::post({this, [this, succeeded] { finish(succeeded); }});
    };
    auto file = std::make_unique<QTemporaryFile>(Paths::cacheFolder() + "/sound-XXXXXX");
    if (!looksLikeSound(bytes) || !file->open() || file->write(bytes) != bytes.size() || !file->flush()) {
        finishLater(false);
        return;
    }

    _work.emplace();
    _decoder = new QAudioDecoder(QCoreApplication::instance());
    // destroy() disconnects, and the held owner keeps this object until then.
    QObject::connect(_decoder, &QAudioDecoder::bufferReady, _decoder, [this] { takeBuffers(); });
    QObject::connect(_decoder, &QAudioDecoder::finished, _decoder, [finishLater] { finishLater(true); });
    QObject::connect(_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), _decoder,
                     [finishLater] { finishLater(false); });
    _decoder->setAudioFormat(decodedFormat());
    _decoder->setSource(QUrl::fromLocalFile(file->fileName()));
    file.release()->setParent(_decoder);
    _decoder->start();
    if (_decoder->error() != QAudioDecoder::NoError)
        finishLater(false);
}

void Decoder::takeBuffers()
{
    const EventLoop::Turn turn;
    while (_decoder && _decoder->bufferAvailable()) {
        const QAudioBuffer buffer = _decoder->read();
        if (!buffer.isValid())
            break;
        const std::span values(buffer.constData<std::int16_t>(), buffer.byteCount() / sizeof(std::int16_t));
        if (!_samples->append(values, buffer.format().channelCount(), buffer.format().sampleRate()))
            return finish(false);
    }
    _onProgress();
}

void Decoder::finish(bool succeeded)
{
    if (succeeded)
        takeBuffers();
    const auto onDone = _onDone;
    destroy();
    onDone(succeeded && _samples->milliseconds() > 0);
}

void Decoder::destroy()
{
    EventLoop::cancelAll(this);
    if (QAudioDecoder* decoder = std::exchange(_decoder, nullptr)) {
        decoder->disconnect(decoder);
        decoder->deleteLater();
    }
    _onProgress = nullptr;
    _onDone = nullptr;
    _work.reset();
}

} // namespace vistrel::audio
