/*
 * Sets two clocks side by side with an arrow between them, and asks for the time from the left one
 * to the right one. The base class adds the answer line, the menu and the explanation window, and
 * recalculates the answer when a clock changes. Saving covers both clocks, the window and whether
 * the answer is shown, but not the answer itself.
 */
#include "tools/clock/lessons/TwoClockLesson.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

namespace {

// Repeats five values of a clock's saved state under other names. They are written for both
// clocks, and load doesn't read them back.
QJsonObject timeReport(const QJsonObject& clock)
{
    return {{"hours12", clock["timeInHours"]},
            {"minutes12", clock["timeInMinutes"]},
            {"add12", clock["add12"]},
            {"digitalHours", clock["digitalHours"]},
            {"digitalMinutes", clock["digitalMinutes"]}};
}

} // namespace

TimeDifference::TimeDifference(const ClockContext& context, const Variant& variant) : TwoClockLesson(context)
{
    _left = addClock(variant.layout);
    _right = addClock(variant.layout, {AREA.width() / 2, 0});
    const auto arrow = addChild(context.icons->getIcon(Icons::ICONARROWFORWARD, 0xF07D00));
    arrow->setScale(2);
    arrow->setPosition((AREA.width() - arrow->width()) / 2, 210 - arrow->height() / 2);

    // Needs both clocks, and makes the window whose clock is set up below.
    finishBuilding("genereerVerschil", variant.explanationFace);
    for (const auto& clock : {_left, _right, _window->clock()})
        clock->set12hourClock(variant.layout.digital && context.startsWith12Hours());
}

void TimeDifference::generate()
{
    // Sorted, so that a new question never passes midnight; two equal times give 0 minutes. Once
    // the clocks are changed by hand it can: from 23:00 to 1:00 is 120 minutes.
    const int first = randomUpTo(ClockTime::MINUTES_PER_DAY - 1), second = randomUpTo(ClockTime::MINUTES_PER_DAY - 1);
    _left->setTime(ClockTime(std::min(first, second)));
    _right->setTime(ClockTime(std::max(first, second)));
}

void TimeDifference::save(QJsonObject& state) const
{
    const QJsonObject left = _left->save(), right = _right->save();
    state = {{"version", VERSION},
             {"leftClock", left},
             {"rightClock", right},
             {"leftClockTimeObject", timeReport(left)},
             {"rightClockTimeObject", timeReport(right)},
             {"explanationClock", _window->clock()->save()},
             {"explanationClockVisibility", _window->windowIsOpen()},
             {"explanationWindowTimeText", _window->addedTimeText()},
             {"explanationClockState", int(_window->face())},
             {"timeDiffVisible", _answerShown}};
}

void TimeDifference::load(const QJsonObject& state)
{
    if (!hasKnownVersion(state))
        return;
    // The explanation clock comes after the other two, and its face and text later still, because
    // a change of the left or right clock resets the window.
    for (const auto& [key, clock] :
         {std::pair{"leftClock", _left}, {"rightClock", _right}, {"explanationClock", _window->clock()}}) {
        if (state.contains(key))
            clock->load(state[key].toObject());
    }
    if (state.contains("explanationClockState"))
        _window->setFace(ExplanationWindow::Face(toInt(state["explanationClockState"])));
    if (state.contains("explanationWindowTimeText"))
        _window->setAddedTimeText(toText(state["explanationWindowTimeText"]));
    _window->setShown(toBool(state["explanationClockVisibility"]));
    // Works out the answer from the loaded clocks. Unlike update, it leaves the restored window
    // alone.
    showAnswer(toBool(state["timeDiffVisible"]));
}

} // namespace vistrel
