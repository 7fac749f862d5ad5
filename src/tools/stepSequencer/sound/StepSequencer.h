#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/object/Callback.h"
#include "tools/stepSequencer/rules/MusicScore.h"

namespace vistrel {

class PianoSoundBank;
class Timer;

/// Walks the columns of a sequence at a steady period and plays the notes that start in each. The owner decides, in
/// the end callback, whether it starts over or stops.
class StepSequencer final : public IDestroyableComponent {
public:
    /// `onStep` hears the column about to sound; `onEnd` comes after a step once the position reaches the loop length
    /// or the end of the sequence.
    StepSequencer(Callback<void(int column)> onStep, Callback<void()> onEnd);

    void preloadSamples(const Callback<void(double share)>& onProgress, const QString& location);
    /// The first step comes one period later; playing again changes nothing.
    void play();
    /// The position stays.
    void stop();
    /// While playing, the next step comes a whole new period later, from the same position.
    void setTempoInMiliseconds(int milliseconds);
    int period() const { return _period; }
    bool playing() const { return _playing; }
    const Ref<PianoSoundBank>& soundbank() const { return _soundbank; }
    void destroy() override;

    MusicScore::Sequence mySequence;
    int sequencePosition = 0;

private:
    void step();

    Callback<void(int)> _onStep;
    Callback<void()> _onEnd;
    Ref<PianoSoundBank> _soundbank;
    Ref<Timer> _timer;
    int _period = 125;
    bool _playing = false;
};

} // namespace vistrel
