#pragma once

#include "platform/time/EventLoop.h"
#include "tools/moviq/logic/MoviqOrders.h"

namespace vistrel {

class MoviqCharacter;
class MoviqViewController;

/// Runs a character's program over the grid, a step at a time, and says at the end how it went.
class MoviqActionController final : public virtual Object {
public:
    /// Of one step, and of one step in fast forward.
    static constexpr double PACE = 0.5;
    static constexpr double FAST_PACE = 0.12;

    explicit MoviqActionController(const Weak<MoviqCharacter>& character);

    /// Starts the run from the start tile with the program from that order on. False, with a word to the pupil, for
    /// an empty program, and while a run goes on.
    bool prepareActions(int firstOrder);
    void fastForward();
    /// Stops a run and puts the character back on the start tile.
    void resetSequence();
    bool running() const { return _running; }
    const MoviqRunPlan& plan() const { return _plan; }

    void destroy() override;

private:
    void nextStep();
    void finish();
    void stopMotion();
    Ref<MoviqViewController> controller() const;

    Weak<MoviqCharacter> _character;
    MoviqRunPlan _plan;
    std::size_t _step = 0;
    double _pace = PACE;
    bool _running = false;
    std::optional<EventLoop::CallId> _pending;
};

} // namespace vistrel
