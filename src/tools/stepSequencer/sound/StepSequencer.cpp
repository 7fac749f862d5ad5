/*
 * Drives a sequence from a repeating timer, handing the notes of the current column to the sound
 * bank at each tick. The owner fills mySequence and sequencePosition, then calls play. Reaching
 * the end does not stop the timer; that is left to the end callback.
 */
#include "tools/stepSequencer/sound/StepSequencer.h"

#include "platform/time/Timer.h"
#include "tools/stepSequencer/sound/PianoSoundBank.h"

#include <algorithm>
#include <chrono>

namespace vistrel {

StepSequencer::StepSequencer(Callback<void(int)> onStep, Callback<void()> onEnd)
    : _onStep(std::move(onStep)), _onEnd(std::move(onEnd))
{}

void StepSequencer::preloadSamples(const Callback<void(double)>& onProgress, const QString& location)
{
    if (!_soundbank)
        _soundbank = make<PianoSoundBank>();
    _soundbank->preloadSamples(onProgress, location);
}

void StepSequencer::play()
{
    if (_playing)
        return;
    _playing = true;
    _timer = make<Timer>(std::chrono::milliseconds(std::max(1, _period)));
    _timer->addEventListener(TimerEvent::TIMER, {this, &StepSequencer::step});
    _timer->start();
}

void StepSequencer::stop()
{
    _playing = false;
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(TimerEvent::TIMER, {this, &StepSequencer::step});
        _timer.reset();
    }
}

void StepSequencer::setTempoInMiliseconds(int milliseconds)
{
    // The timer takes its period when play creates it, hence the restart. Note lengths in
    // mySequence are in seconds and do not change with it.
    _period = std::max(1, milliseconds);
    if (_playing) {
        stop();
        play();
    }
}

void StepSequencer::step()
{
    _onStep(sequencePosition);
    if (sequencePosition >= 0 && sequencePosition < static_cast<int>(mySequence.columns.size()) && _soundbank)
        for (const auto& note : mySequence.columns.at(sequencePosition))
            _soundbank->play(note.note, note.length);
    // Advances before the end check: with a loop length of 24, column 23 sounds and position 24
    // calls _onEnd. Nothing touches the position afterwards, so the callback may set it back to 0.
    ++sequencePosition;
    if (sequencePosition >= static_cast<int>(mySequence.columns.size()) || sequencePosition >= mySequence.loopLength)
        _onEnd();
}

void StepSequencer::destroy()
{
    // Comes first, so that no tick finds the callbacks emptied.
    stop();
    mySequence = {};
    if (_soundbank)
        _soundbank->destroy();
    _onStep = nullptr;
    _onEnd = nullptr;
}

} // namespace vistrel
