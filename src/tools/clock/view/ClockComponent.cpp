/*
 * Holds one time and pushes it to whichever displays the current layout has built. The one-second
 * timer, the spinners, a dragged hand and load all end in changed(), which redraws before it
 * dispatches TIMECHANGED; settings such as the words mode only redraw. A drag starts in grab, is
 * followed frame by frame and ends with the release or with a new layout, since setLayout destroys
 * the displays and builds them again.
 */
#include "tools/clock/view/ClockComponent.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "tools/clock/view/ClockControls.h"

namespace vistrel {

namespace {

constexpr int WORDS_MODES = 4;

} // namespace

// The tick comes first, so that the start time is taken from the current time and the first layout
// already draws it.
ClockComponent::ClockComponent(const ClockContext& context, const Layout& layout) : _context(context)
{
    tick();
    storeCurrentTime();
    setLayout(layout);
    _ticker->addEventListener(TimerEvent::TIMER, {this, &ClockComponent::tick});
    _ticker->start();
}

template <class Part>
Ref<Part> ClockComponent::addPart(const Ref<Part>& part, const Place& place)
{
    part->setPosition(place.x, place.y);
    part->setScale(place.scale);
    return addChild(part);
}

// Ends a drag before the dial goes, since followPointer reads _dial on each frame. The time and
// the settings stay, and a display without a place is left null, which redraw skips.
void ClockComponent::setLayout(const Layout& layout)
{
    endDrag();
    DestroyUtil::deepDestroyContainer(this);
    destroyAndReset(_dial, _digital, _toggle, _words, _sky, _partOfDay);
    if (layout.dial)
        addDial(layout);
    if (layout.digital)
        _digital = addPart(make<DigitalDisplay>(layout.displaySymbol, layout.digitColor), *layout.digital);
    // The spinners are added to the digital display, so a layout that asks for them must place
    // that display too.
    if (layout.spinners)
        _digital->addSpinners(_context, {this, &ClockComponent::spin});
    if (layout.toggle)
        _toggle = addPart(ClockControls::squareButton("12", {this, [this] { set12hourClock(!_twelveHours); }}),
                          *layout.toggle);
    if (layout.words) {
        const auto nextMode = [this] { setWordsMode(WordsMode((int(_wordsMode) + 1) % WORDS_MODES)); };
        _words = addPart(make<WordsDisplay>(_context, Callback<void()>(this, nextMode)), *layout.words);
    }
    if (layout.sky)
        _sky = addPart(make<SkyWindow>(), *layout.sky);
    if (layout.partOfDay) {
        const TextFormat format{.font = BaseStyles::defaultFont, .size = 24, .color = BaseStyles::colorBlueDark};
        _partOfDay = addPart(make<TextField>({.format = format, .autoSize = AutoSize::Left}), *layout.partOfDay);
    }
    redraw();
}

void ClockComponent::addDial(const Layout& layout)
{
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): called only for a layout with a dial
    _dial = addPart(make<ClockDial>(layout.dialSymbol), *layout.dial);
    // A new dial knows nothing of the numbering chosen earlier, so it is handed over again.
    _dial->setNumbering(_numbering);
    if (!layout.draggable)
        return;
    for (const Hand hand : {Hand::Hour, Hand::Minute}) {
        const auto view = hand == Hand::Hour ? _dial->hourHand() : _dial->minuteHand();
        view->setButtonMode(true);
        view->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, hand](MouseEvent& press) { grab(hand, press); }});
    }
}

// The timer keeps running while the clock is set to a time of its own; its ticks are then ignored.
// In real time each tick dispatches TIMECHANGED, also when only the seconds moved.
void ClockComponent::tick()
{
    if (!_realTime)
        return;
    const QTime now = Clock::now().time();
    _time = {now.hour(), now.minute()};
    _seconds = now.second();
    changed();
}

// Switching on takes the current time at once instead of waiting for the next tick. Switching off
// keeps the time shown, so it redraws without an event.
void ClockComponent::setRealTime(bool on)
{
    _realTime = on;
    _seconds = 0;
    on ? tick() : redraw();
}

void ClockComponent::setTime(ClockTime time)
{
    _realTime = false;
    _seconds = 0;
    _time = time;
    changed();
}

void ClockComponent::set12hourClock(bool on)
{
    _twelveHours = on;
    redraw();
}

void ClockComponent::setWordsMode(WordsMode mode)
{
    _wordsMode = mode;
    redraw();
}

// Kept even without a dial, for a later layout that has one. A number outside the range goes to
// the nearest end: 0 becomes 1 and 9 becomes 4.
void ClockComponent::changeCijfers(int numbering)
{
    _numbering = std::clamp(numbering, 1, ClockDial::NUMBERINGS);
    if (_dial)
        _dial->setNumbering(_numbering);
}

void ClockComponent::changed()
{
    redraw();
    dispatchEvent(Event(TIMECHANGED));
}

void ClockComponent::redraw()
{
    if (_dial) {
        _dial->showHands(_time.hourHandAngle(), _time.minuteHandAngle());
        _dial->showSeconds(_realTime ? std::optional(_seconds) : std::nullopt);
    }
    // The colon stands still on a set clock and blinks in real time: shown at 10 seconds, gone at
    // 11.
    if (_digital)
        _digital->show(_time, _twelveHours, !_realTime || _seconds % 2 == 0);
    if (const QString otherMode = _twelveHours ? "24" : "12"; _toggle && _toggle->text() != otherMode)
        _toggle->setText(otherMode);
    if (_words)
        _words->setText(_context.words().sentence(_time, _wordsMode, _twelveHours));
    if (_sky)
        _sky->show(_time);
    if (_partOfDay)
        _partOfDay->setText(_context.words().partOfDay(_time));
}

// The event goes out first, while realTime() still tells what the clock did before; addToTime then
// ends the real time.
void ClockComponent::spin(int minutes)
{
    dispatchEvent(Event(TIMEMODECHANGED));
    addToTime(minutes);
}

void ClockComponent::grab(Hand hand, Event& press)
{
    press.stopPropagation();
    if (_realTime)
        dispatchEvent(Event(TIMEMODECHANGED));
    setRealTime(false);
    _dragged = hand;
    _pointerAngle = int(_time.minuteHandAngle());
    _dragStage = stage();
    addEventListener(Event::ENTER_FRAME, {this, &ClockComponent::followPointer});
    // Capturing too, since whatever the release lands on may stop it.
    for (const bool capture : {true, false})
        _dragStage->addEventListener(MouseEvent::MOUSE_UP, {this, &ClockComponent::endDrag}, {.capture = capture});
}

void ClockComponent::followPointer()
{
    // A minute is 6 degrees, so a step of 5 minutes is 30. The division below rounds down: a
    // pointer at 100 degrees gives 100 / 30 * 30 / 6 = 15 minutes.
    const int angle = _dial->pointerAngle(), snap = 6 * _snapMinutes;
    ClockTime time = _time;
    if (_dragged == Hand::Hour) {
        time = _time.withHourHandAt(angle);
    } else {
        // The hour goes along when the pointer passes twelve: a hand that moves in large steps may jump more than
        // half the dial at once, and then its own jump does not tell which way it was turned.
        const int turn = angle - _pointerAngle;
        // From 350 to 10 degrees the turn is -340, so the hour goes up by one; from 10 to 350 it
        // goes down by one.
        time = ClockTime(_time.hours() + (turn < -180 ? 1 : turn > 180 ? -1 : 0), angle / snap * snap / 6);
        _pointerAngle = angle;
    }
    if (time != _time)
        setTime(time);
}

// Can run without a drag, as setLayout does. The stage is taken out of _dragStage first, so a
// second call finds none.
void ClockComponent::endDrag()
{
    _dragged = Hand::None;
    removeEventListener(Event::ENTER_FRAME, {this, &ClockComponent::followPointer});
    if (const auto dragStage = std::exchange(_dragStage, {}))
        dragStage->removeEventListeners(this);
}

// Some values, such as digitalHours, tijdInTekst and the rotations, are derived from the state,
// and load does not read them. The hour is saved as on the dial, with add12 for the half of the
// day.
QJsonObject ClockComponent::save() const
{
    QJsonObject data{{"timeInMinutes", _time.minutes()},
                     {"timeInHours", _time.dialHours()},
                     {"realTimeInSeconds", _seconds},
                     {"add12", _time.afternoon()},
                     {"snapMinutesTo", _snapMinutes},
                     {"startTimeInMinutes", _startTime.minutes()},
                     {"startTimeInHours", _startTime.dialHours()},
                     {"start_add12", _startTime.afternoon()},
                     {"lopendeTijdActive", _realTime},
                     {"digitalHours", _twelveHours ? _time.dialHours() : _time.hours()},
                     {"digitalMinutes", _time.minutes()},
                     {"tijdInTekst", _context.words().sentence(_time, _wordsMode, _twelveHours)},
                     {"vorigeRotatieGrootSeconden", _time.minuteHandAngle()},
                     {"vorigUur", _time.dialHours()},
                     {"showTimeInTekstMode", int(_wordsMode)},
                     {"use12hourClock", _twelveHours}};
    if (_dial) {
        data["cijferFrame"] = _numbering;
        data["clockRotationArrowLarge"] = _dial->minuteHand()->rotation();
        data["clockRotationArrowSmall"] = _dial->hourHand()->rotation();
        data["clockRotationSecond"] = _dial->secondHand()->rotation();
        data["clockRotationSecondsVisible"] = _dial->secondHand()->visible();
    }
    return data;
}

int ClockComponent::snapStepOf(const QJsonValue& saved)
{
    // At least a minute and at most a whole round of the dial, the nearest of those to what was saved; what cannot
    // be read as a number is a minute.
    constexpr double WHOLE_ROUND = 60;
    // Clamped before the cast, so that a huge number cannot overflow the int: 7.6 gives 8, 0.2
    // gives 1 and 500 gives 60.
    return int(std::clamp(std::round(toNumber(saved)), 1.0, WHOLE_ROUND));
}

// Fills the fields directly and calls changed() once at the end, so listeners do not hear of a
// half-loaded clock. Going through setTime would also end the real time.
void ClockComponent::load(const QJsonObject& data)
{
    _time = ClockTime::onDial(toInt(data["timeInHours"]), toInt(data["timeInMinutes"]), toBool(data["add12"]));
    _startTime = ClockTime::onDial(toInt(data["startTimeInHours"]), toInt(data["startTimeInMinutes"]),
                                   toBool(data["start_add12"]));
    _seconds = std::clamp(toInt(data["realTimeInSeconds"]), 0, 59);
    _snapMinutes = snapStepOf(data["snapMinutesTo"]);
    _realTime = toBool(data["lopendeTijdActive"]);
    _wordsMode = WordsMode(std::clamp(toInt(data["showTimeInTekstMode"]), 0, WORDS_MODES - 1));
    if (data.contains("use12hourClock"))
        _twelveHours = toBool(data["use12hourClock"]);
    if (const int numbering = toInt(data["cijferFrame"]))
        changeCijfers(numbering);
    changed();
}

void ClockComponent::destroy()
{
    _ticker->stop();
    setLayout({});
}

} // namespace vistrel
