#pragma once

#include "platform/events/EventDispatcher.h"

namespace vistrel {

/// One playable sound of the program. It dispatches SoundEvents; times are milliseconds.
class ISound : public EventDispatcher {
public:
    virtual void play(double position = 0) = 0;
    virtual void stop(bool resetPlayTime = true) = 0;
    /// Stops and frees the loaded sound; the next play() loads it again.
    virtual void dumpMemory() = 0;

    /// Its media key.
    virtual QString soundID() const = 0;
    virtual bool playing() const = 0;
    bool stopped() const { return !playing(); }
    virtual double playTime() const = 0;
    /// Empty for no group.
    virtual QString soundGroupID() const = 0;
    /// 0 for no limit.
    virtual int maxPlayingSoundsInGroup() const = 0;
};

} // namespace vistrel
