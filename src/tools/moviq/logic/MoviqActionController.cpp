/*
 * Plays a run whose outcome is settled before the figure moves. prepareActions gets the full plan
 * from moviqPlan, nextStep animates one step of it at a time, and finish tells the result. The run
 * is a chain in which a delayed call starts a tween and the end of the tween sets the next delayed
 * call. Stopping it therefore means ending both kinds, and _running turns away a callback that
 * comes after the end.
 */
#include "tools/moviq/logic/MoviqActionController.h"

#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "tools/moviq/logic/MoviqCharacter.h"
#include "tools/moviq/models/MoviqGridModel.h"
#include "tools/moviq/views/MoviqGridView.h"
#include "tools/moviq/views/MoviqOrderView.h"
#include "tools/moviq/views/MoviqViewController.h"

namespace vistrel {

namespace {

Duration seconds(double value)
{
    return std::chrono::duration<double>(value);
}

} // namespace

MoviqActionController::MoviqActionController(const Weak<MoviqCharacter>& character) : _character(character) {}

Ref<MoviqViewController> MoviqActionController::controller() const
{
    const Ref<MoviqCharacter> character = _character;
    return character ? character->gridView()->viewController() : nullptr;
}

bool MoviqActionController::prepareActions(int firstOrder)
{
    const Ref<MoviqCharacter> character = _character;
    if (_running || !character)
        return false;
    const auto grid = character->gridView();
    const auto level = grid->gridModel();
    const std::vector<MoviqOrder>& all = character->orderBlock().orders();
    // Checked before the iterators below are formed. An empty program fails here too, since even 0
    // is not below its size.
    if (!level || firstOrder < 0 || firstOrder >= int(all.size())) {
        controller()->showMessage("msgEmpty", false);
        return false;
    }
    const std::vector<MoviqOrder> orders(all.begin() + firstOrder, all.end());
    _plan = moviqPlan(*level, level->start(), orders);
    // The plan counts from the first order it was given. Shifted back to places in the whole
    // program, so that the right card lights up: from order 2 on, a planned 1 becomes 3.
    for (MoviqStep& step : _plan.steps)
        step.order += firstOrder;
    controller()->clearMessage();
    grid->showStars(true);
    character->setToTile(level->start());
    _step = 0;
    // A fast forward lasts for one run only.
    _pace = PACE;
    _running = true;
    _pending = EventLoop::delayedCall(seconds(_pace / 2), {this, &MoviqActionController::nextStep});
    return true;
}

void MoviqActionController::nextStep()
{
    _pending.reset();
    const Ref<MoviqCharacter> character = _character;
    if (!_running || !character)
        return;
    // Reached after the last free step, or at once for a plan without steps, such as a program of
    // repeat cards alone. A blocked step ends the run through its own tween instead.
    if (_step >= _plan.steps.size())
        return finish();
    const MoviqStep step = _plan.steps.at(_step++);
    const auto grid = character->gridView();
    controller()->orderView()->highlight(step.order);
    const QPointF from = grid->footOf(step.from), to = grid->footOf(step.to);
    if (step.result == MoviqStep::Result::Blocked) {
        // A bump against what is in the way, and back.
        const QPointF halfway = from + (to - from) * 0.3;
        // The bump goes 30 percent of the way, so from x 100 towards 150 it turns at 115. The cell
        // stays as it was, because the figure never arrives.
        Tween::to(character->holder(), seconds(_pace / 3),
                  {.x = halfway.x(),
                   .y = halfway.y(),
                   .onComplete = {this, [this, character, from] {
                                      Tween::to(character->holder(), seconds(_pace / 3),
                                                {.x = from.x(),
                                                 .y = from.y(),
                                                 .onComplete = {this, &MoviqActionController::finish}});
                                  }}});
        return;
    }
    // Only a step to a smaller x mirrors the picture. Taking the absolute value first keeps the
    // size and stops a second step left from flipping it back.
    character->mcChar()->setScaleX(std::abs(character->mcChar()->scaleX()) * (to.x() < from.x() ? -1 : 1));
    // Walking takes 0.8 of the pace and the rest after it 0.2, so a step at PACE lasts 0.4 + 0.1 =
    // 0.5 seconds.
    Tween::to(character->holder(), seconds(_pace * 0.8),
              {.x = to.x(),
               .y = to.y(),
               .ease = Ease::quadInOut,
               .onComplete = {this, [this, character, step] {
                                  // The cell changes on arrival, so a state saved in the middle of
                                  // a step holds the last tile reached.
                                  character->setToTile(step.to);
                                  if (step.star)
                                      character->gridView()->takeStar(step.to);
                                  _pending = EventLoop::delayedCall(seconds(_pace * 0.2),
                                                                    {this, &MoviqActionController::nextStep});
                              }}});
}

void MoviqActionController::finish()
{
    if (!_running)
        return;
    // Cleared before the view hears of the end, so that a question to running() from there is
    // answered with false.
    _running = false;
    const auto view = controller();
    view->orderView()->highlight(-1);
    // The first reason that fits wins: a block outranks missing stars, and these outrank the wrong
    // last tile. Ending on the goal with 2 of 3 stars gives msgStars.
    if (_plan.success)
        view->showMessage("msgWell", true);
    else if (_plan.blocked)
        view->showMessage("msgBlocked", false);
    else if (_plan.stars < _plan.starsTotal)
        view->showMessage("msgStars", false);
    else
        view->showMessage("msgNotThere", false);
    view->actionSequenceFinished();
}

void MoviqActionController::fastForward()
{
    // Holds from the next tween or delayed call on; the one under way keeps its length.
    _pace = FAST_PACE;
}

void MoviqActionController::stopMotion()
{
    if (_pending)
        EventLoop::cancel(*_pending);
    _pending.reset();
    // During a walk or a bump the chain hangs on the tween and not on _pending.
    if (const Ref<MoviqCharacter> character = _character)
        Tween::killTweensOf(character->holder());
}

void MoviqActionController::resetSequence()
{
    stopMotion();
    const bool wasRunning = std::exchange(_running, false);
    const Ref<MoviqCharacter> character = _character;
    if (!character)
        return;
    const auto view = controller();
    // After a run that has already ended, the figure, the stars and the message stay as they are,
    // and only the view is told.
    if (wasRunning) {
        const auto level = character->gridView()->gridModel();
        if (level)
            character->setToTile(level->start());
        character->gridView()->showStars(true);
        view->orderView()->highlight(-1);
        view->clearMessage();
    }
    view->actionSequenceFinished();
}

void MoviqActionController::destroy()
{
    // Must come before the character is let go, since its tweens are reached through it.
    stopMotion();
    _running = false;
    _character.reset();
}

} // namespace vistrel
