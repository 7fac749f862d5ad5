/*
 * Counts down by comparing the clock with a start time, and draws the remaining share as a bar
 * with the remaining time beside it. setTime() gives the total, startTimer() begins, and a frame
 * listener then runs tick() until the total is reached, which switches the timer off and calls
 * onFinished. Pausing keeps the elapsed time, and continueTimer() derives a new start time from
 * it. The background and labels are redrawn only when the written time changes, the bar on every
 * update.
 */
#include "widgets/ui/media/ZdTimeBar.h"

#include "core/util/data/DataHelper.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Shape.h"
#include "platform/time/Clock.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double HEIGHT = 27;
constexpr int SECOND = 1000;
constexpr int BOX_COUNT = 3;
/// The first digit box, from the bar's end.
constexpr QRectF DIGIT_BOX(10, 3, 21, 20);
constexpr double BOX_STEP = 30;

void drawBox(Graphics& graphics, const QRectF& box, Rgb fill)
{
    DrawRoundedBox::doDraw(graphics, box, {.borderWidth = 1, .fillColor = fill, .rounding = BaseStyles::cornerStyle2});
}

/// Minutes and seconds, with hours before them if there are any.
QStringList partsOf(std::int64_t milliseconds)
{
    // NOLINTNEXTLINE(bugprone-integer-division): half a second is exact
    QStringList parts = DataHelper::getTimeString(double(milliseconds + SECOND / 2)).split(':');
    // A leading "00" is dropped, so 00:01:05 becomes 01:05 and fills two boxes, while a time with
    // hours fills all three.
    if (parts.first() == "00")
        parts.removeFirst();
    return parts;
}

} // namespace

ZdTimeBar::ZdTimeBar(const Options& options) : _options(options)
{
    const auto addLabel = [this](const QString& text, double x) {
        const auto label = addChild(make<ZdLabelSizeColor>(
            {.text = text, .size = BaseStyles::fontSize16, .font = BaseStyles::defaultFontRegular, .bold = false}));
        label->setPosition(_options.width + x, 2);
        return label;
    };
    for (int box = 0; box < BOX_COUNT; ++box) {
        _digits.push_back(addLabel("00", DIGIT_BOX.left() + box * BOX_STEP));
        // Colons stand between boxes, so there is one fewer, and the colon before box n has index
        // n - 1. They lie 32 and 62 past the bar's end.
        if (box > 0)
            _colons.push_back(addLabel(":", DIGIT_BOX.right() + 1 + (box - 1) * BOX_STEP));
    }
    _plainLabel = addChild(make<ZdLabelSizeColor>(QString(), BaseStyles::fontSize12));
    _plainLabel->setPosition(_options.width + 5, 5);
    _bar = addChild(make<Shape>());
    // Labels count in the size even when hidden.
    if (!_options.showTime) {
        // The labels leave the display list but stay in their members. writeTime() returns before
        // it touches them in this mode.
        removeChildren();
        addChild(_bar);
    }
    writeTime(0);
}

ZdTimeBar::~ZdTimeBar() = default;

void ZdTimeBar::setTime(int total)
{
    drawRemaining(0);
    _total = total;
}

void ZdTimeBar::updateTimebar()
{
    // A late frame can push the elapsed time past the total, so the remainder is held at 0.
    writeTime(std::max<std::int64_t>(_total - _elapsed, 0));
    // With a total of 60,000 and 15,000 elapsed the share is 0.75, or 528.75 of the default width
    // of 705. A total of 0 draws no bar.
    drawRemaining(_total > 0 ? 1 - double(_elapsed) / double(_total) : 0);
}

void ZdTimeBar::drawRemaining(double share)
{
    _bar->graphics().clear();
    if (share > 0)
        drawBox(_bar->graphics(), {0, 0, _options.width * std::min(share, 1.0), HEIGHT}, BaseStyles::defaultColorBlue);
}

void ZdTimeBar::writeTime(std::int64_t remaining)
{
    const QStringList parts = partsOf(remaining);
    // The comparison is on the split text, so several calls within one displayed second cost no
    // drawing. The first call finds an empty list and always draws.
    if (std::exchange(_shownParts, parts) == parts)
        return;
    graphics().clear();
    drawBox(graphics(), {0, 0, _options.width, HEIGHT}, BaseStyles::colorBlue_15);
    if (!_options.showTime)
        return;

    _plainLabel->setVisible(_boxLess);
    if (_boxLess)
        _plainLabel->setText(parts.join(':'));
    // The loop covers all the boxes and not just the parts in use, so that the third one is hidden
    // when the hours run out.
    for (int box = 0; box < BOX_COUNT; ++box) {
        const bool shown = !_boxLess && box < parts.size();
        _digits.at(box)->setVisible(shown);
        if (box > 0)
            _colons.at(box - 1)->setVisible(shown);
        if (!shown)
            continue;
        _digits.at(box)->setText(parts.at(box));
        drawBox(graphics(), DIGIT_BOX.translated(_options.width + box * BOX_STEP, 0), BaseStyles::colorWhite);
    }
}

void ZdTimeBar::startTimer(int elapsed)
{
    // Stopping first matters: continueTimer() returns at once on an active timer and would keep
    // the old start time.
    setActive(false);
    _elapsed = elapsed;
    _lastWholeSecond = 0;
    if (_elapsed >= _total) {
        writeTime(0);
        drawRemaining(1);
        _options.onFinished();
        return;
    }
    updateTimebar();
    continueTimer();
}

void ZdTimeBar::stopTimer(bool reset)
{
    // The last frame may be a while ago, so the elapsed time is brought up to now. On a paused
    // timer this would wrongly count the pause.
    if (_active)
        _elapsed = Clock::millis() - _startTime;
    setActive(false);
    if (reset) {
        _elapsed = _lastWholeSecond = 0;
        updateTimebar();
    }
}

void ZdTimeBar::continueTimer()
{
    if (_active)
        return;
    // The start is moved back by what has already elapsed, which leaves pauses out. At clock
    // 90,000 with 5,000 elapsed it becomes 85,000.
    _startTime = Clock::millis() - _elapsed;
    setActive(true);
}

void ZdTimeBar::setTimeElapsed(int elapsed)
{
    setActive(false);
    _elapsed = elapsed;
}

void ZdTimeBar::setBoxLess(bool boxLess)
{
    _boxLess = boxLess;
    // Emptying the list forces a redraw in the new style even if the text is the same. The time
    // reads zero until the next update.
    _shownParts.clear();
    writeTime(0);
}

void ZdTimeBar::setActive(bool active)
{
    // The flag and the frame listener are changed together here, so `active()` tells whether ticks
    // arrive.
    _active = active;
    setEventListener(active, Event::ENTER_FRAME, {this, &ZdTimeBar::tick});
}

void ZdTimeBar::tick()
{
    _elapsed = Clock::millis() - _startTime;
    const bool finished = _elapsed >= _total;
    const bool newSecond = _elapsed - _lastWholeSecond > SECOND;
    // Rounds down to a whole second, so the steps do not drift with the frame rate. At 2,500
    // elapsed after a mark of 1,000 the new mark is 2,000, and the next step comes just after
    // 3,000.
    if (newSecond)
        _lastWholeSecond = (_elapsed - 1) / SECOND * SECOND;
    if (finished || newSecond || !_options.updatePerSecond)
        updateTimebar();
    if (finished) {
        // Switching off before the callback lets the owner start the timer again from inside it;
        // the other order would stop the new run.
        setActive(false);
        _options.onFinished();
    }
}

void ZdTimeBar::destroy()
{
    setActive(false);
    _options.onFinished = nullptr;
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
