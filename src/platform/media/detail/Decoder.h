#pragma once

#include "platform/media/detail/Samples.h"
#include "platform/time/EventLoop.h"

#include <memory>

class QAudioDecoder;

namespace vistrel::audio {

/// Decodes a compressed sound bit by bit. Both callbacks come on later turns, and hold their owner until the end.
class Decoder final : public virtual Object {
public:
    Decoder(const QByteArray& bytes, std::shared_ptr<Samples> samples, const Callback<void()>& onProgress,
            const Callback<void(bool succeeded)>& onDone);

    /// Cancels.
    void destroy() override;

private:
    void takeBuffers();
    void finish(bool succeeded);

    std::shared_ptr<Samples> _samples;
    Callback<void()> _onProgress;
    Callback<void(bool)> _onDone;
    QAudioDecoder* _decoder = nullptr;
    std::optional<EventLoop::Work> _work;
};

} // namespace vistrel::audio
