/*
 * Ties one number, the seconds left, to a dial's hand and wedge, a digital display and the start
 * button, which setTimeLeft updates together. A drag of the hand reaches it through secondsAt, and
 * a running count through ticked. setRunning turns the seconds left into a new span and swaps the
 * two centre buttons. saveState stores _timeSet, so a run in progress is saved with the time it
 * started from.
 */
#include "tools/timers/TimeTimer.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Geometry.h"
#include "tools/timers/TimerSetup.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawWedge.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

using Self = TimeTimerDocClass_507;

constexpr QSizeF SIZE{280, 300}, DISPLAY_SIZE{100, 40};
constexpr int HOUR = 3600;
constexpr int SECONDS_PER_DEGREE = HOUR / 360;
constexpr double WEDGE_RADIUS = 80;

} // namespace

TimeTimerDocClass_507::TimeTimerDocClass_507()
    : TimerTool(SIZE, {.onTick = {this, &Self::ticked}, .onFinish = {this, &Self::finished}})
{
    _loadLanguage = false;
    useMenuBar = false;
}

int Self::secondsAt(QPointF point)
{
    constexpr int STEP_DEGREES = 3;
    // atan2 gives 0 at three o'clock; adding 450 moves zero to twelve and keeps the sum positive.
    // A point straight to the right gives 450 % 360 = 90, so 3600 - 900 = 2700 seconds. Straight
    // up gives the full hour, and the last step, 357, gives 30 seconds.
    const int clockwise = int(toDegrees(std::atan2(point.y(), point.x())) + 450) % 360;
    return HOUR - clockwise / STEP_DEGREES * STEP_DEGREES * SECONDS_PER_DEGREE;
}

void Self::appInit()
{
    _dial = _app->addChild(assetLibrary->instanceSprite("clockView"));
    _dial->setPosition(SIZE.width() / 2, int(_dial->height() / 2));
    _display =
        _app->addChild(make<TimerSetup>({.size = DISPLAY_SIZE, .margin = 5, .largest = SegmentDigits::Unit::Minutes}));
    _display->setPosition(_dial->x() - DISPLAY_SIZE.width() / 2, int(_dial->height() - DISPLAY_SIZE.height() / 3));

    _hand = _dial->addChild(assetLibrary->instanceSprite("clockHand"));
    _hand->setName("hand");
    _hand->setButtonMode(true);
    _hand->setMouseChildren(false);
    _start = addCenterButton(Icons::ICONPLAY, {this, [this] { setRunning(true); }});
    _pause = addCenterButton(Icons::ICONPAUSE, {this, [this] { setRunning(false); }});
    setTimeLeft(0);
    setRunning(false);
}

Ref<ZdButton> Self::addCenterButton(const char* icon, const Callback<void()>& onClick)
{
    constexpr double SIDE = ZdButton::DEFAULT_HEIGHT;
    auto button = make<ZdButton>({.width = SIDE, .icon = toolBridge->getIcon(icon), .onClick = onClick});
    button->setName(icon);
    button->setPosition(-SIDE / 2, -SIDE / 2);
    return _dial->addChild(button);
}

void Self::activateListeners(bool state)
{
    _hand->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &Self::handPressed});
}

void Self::handPressed(MouseEvent& event)
{
    beginDrag(event, {this, [this] { setTimeLeft(secondsAt(_dial->mousePosition())); }},
              {this, [this] { _timeSet = _timeLeft; }});
}

void Self::setRunning(bool running)
{
    // The count starts afresh from the whole seconds shown: a pause at 61200 ms shows 62, and the
    // next start counts from 62000.
    _timeSet = _timeLeft;
    _timer->setSpan(_timeSet * 1000);
    running ? _timer->startCounting() : _timer->stopCounting();
    _hand->setMouseEnabled(!running);
    _start->setVisible(!running);
    _pause->setVisible(running);
}

void Self::setTimeLeft(int seconds)
{
    _timeLeft = seconds;
    const double degrees = double(seconds) / SECONDS_PER_DEGREE;
    // The wedge belongs to the hand and turns with it: 2700 seconds put the hand at -360 and the
    // wedge's end at 270 - 360 = -90, twelve o'clock.
    _hand->setRotation(-degrees - 90);
    _hand->graphics().clear();
    if (seconds > 0)
        DrawWedge::doDraw(
            _hand->graphics(),
            {.radius = WEDGE_RADIUS, .endAngle = degrees, .color = BaseStyles::colorBlue_50, .alpha = 0.5});
    _display->setValue(seconds);
    _start->setButtonEnabled(seconds > 0);
}

void Self::ticked(int milliseconds, int)
{
    // Rounding up keeps 1 on show until the last millisecond is gone.
    if (const int seconds = (milliseconds + 999) / 1000; seconds != _timeLeft)
        setTimeLeft(seconds);
}

void Self::finished()
{
    playGong();
    // The lesson keeps the time that was set, for the next class.
    const int timeSet = _timeSet;
    setTimeLeft(0);
    setRunning(false);
    // setRunning has just copied _timeLeft, now 0, over this value.
    _timeSet = timeSet;
}

QString Self::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", 1}, {"timer", _timeSet}});
}

void Self::setLoadedData(const Xml& state)
{
    // The timer's span needs no change here, as setRunning takes it from _timeLeft.
    _timeSet = std::clamp(toInt(XMLtoJsonObject(state)["timer"]), 0, HOUR);
    setTimeLeft(_timeSet);
}

} // namespace vistrel
