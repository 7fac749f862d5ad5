/*
 * Runs a countdown that is drawn as a picture, with the drawing left to a function in the chosen
 * TimerPicture. The elapsed percentage links the parts: progressed stores it, setRunning draws
 * from it and picks the buttons by it, and reset puts it back to zero. showSetup switches between
 * digits and picture and always ends in a reset, so start calls it before it sets the span.
 */
#include "tools/timers/PictureTimer.h"

#include "platform/data/Values.h"
#include "tools/timers/TimerSetup.h"
#include "widgets/draw/DrawWedge.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <numbers>

namespace vistrel {

namespace {

constexpr QSizeF SIZE{278, 321}, SETUP_SIZE{278, 100};
constexpr double SETUP_Y = 50, BUTTON_WIDTH = 75;

void drawHourglass(Sprite& picture, double share, bool running)
{
    // The upper sand sinks slowly at first and faster towards the end: halfway it still has 0.71
    // of its height, while the lower heap has 0.5.
    picture.find("zandBoven")->setScaleY(std::cos(share * std::numbers::pi / 2));
    picture.find("zandOnder")->setScaleY(share);
    const auto stream = picture.find<MovieClip>("zandAnim");
    stream->setVisible(running);
    running ? stream->play() : stream->stop();
}

void drawRoundDial(Sprite& picture, double share, bool)
{
    constexpr Rgb GREEN = 0x9AE900, YELLOW = 0xFFC300, ORANGE_RED = 0xFF5B00;
    const Rgb color = share < 0.8 ? GREEN : (share < 0.9 ? YELLOW : ORANGE_RED);
    picture.find("wijzer")->setRotation(360 * share);
    Graphics& wedges = picture.find<Sprite>("wedges")->graphics();
    wedges.clear();
    // Angles start at three o'clock, so -90 moves the beginning to twelve. A quarter of the time
    // gives a wedge from -90 to 0 degrees. At zero nothing is drawn after the clearing.
    if (share > 0)
        DrawWedge::doDraw(wedges, {.radius = 100, .beginAngle = -90, .endAngle = 360 * share - 90, .color = color});
}

} // namespace

const TimerPicture HOURGLASS{"timerZand_content", 200, drawHourglass};
const TimerPicture ROUND_DIAL{"timerRond_content", 360, drawRoundDial};

// Keeps a reference to the look, which must therefore outlive the timer.
PictureTimer::PictureTimer(const TimerPicture& look)
    : TimerTool(SIZE, {.onCustomTick = {this, &PictureTimer::progressed}}), _look(look)
{}

void PictureTimer::appInit()
{
    _setup = _app->addChild(make<TimerSetup>({.size = SETUP_SIZE, .icons = toolBridge}));
    _setup->setY(SETUP_Y);
    _picture = _app->addChild(assetLibrary->instanceSprite(_look.symbol));
    _picture->setPosition(SIZE.width() / 2, (SIZE.height() - MENU_HEIGHT) / 2);

    _start = addButton("start", {this, &PictureTimer::start}, BUTTON_WIDTH);
    _resume = addButton("resume", {this, [this] { setRunning(true); }}, BUTTON_WIDTH);
    _pause = addButton("pause", {this, [this] { setRunning(false); }}, BUTTON_WIDTH);
    _reset = addButton("reset", {this, &PictureTimer::reset}, BUTTON_WIDTH);
    _settings = addButton("setup", {this, [this] { showSetup(true); }}, BUTTON_WIDTH);

    _setup->addEventListener(Event::CHANGE, {this, [this] { _start->setButtonEnabled(_setup->value() > 0); }});
    _setup->setValue(0);
    // Comes after the buttons are made, because it reaches setRunning, which shows them.
    showSetup(true);
}

void PictureTimer::start()
{
    showSetup(false);
    const int length = _setup->value() * 1000;
    _timer->setSpan(length);
    // The period is in whole milliseconds, rounded down: a minute on the round dial gives 60000 /
    // 360 = 166.
    _timer->setCustomPeriod(length / _look.steps);
    setRunning(true);
}

void PictureTimer::reset()
{
    // Cleared first, so that setRunning draws the picture at its beginning and offers start
    // instead of resume.
    _percentage = 0;
    setRunning(false);
}

void PictureTimer::showSetup(bool shown)
{
    _setup->setVisible(shown);
    _picture->setVisible(!shown);
    reset();
}

void PictureTimer::setRunning(bool running)
{
    running ? _timer->startCounting() : _timer->stopCounting();
    _look.draw(*_picture, _percentage / 100.0, running);
    // At 0 and at 100 percent there is nothing to resume, so a stopped timer then offers start.
    const bool underWay = _percentage > 0 && _percentage < 100;
    const Ref<ZdButton> stopped = underWay ? _resume : _start;
    showButtons({running ? _pause : stopped, _reset, _setup->visible() ? nullptr : _settings});
}

void PictureTimer::progressed(int, int percentage)
{
    // Several periods in a row can carry the same whole percentage, and these need no new drawing.
    // It also keeps a repeated 100 from sounding the gong twice.
    if (std::exchange(_percentage, percentage) == percentage)
        return;
    if (percentage < 100)
        return _look.draw(*_picture, percentage / 100.0, true);

    // The percentage is already stored as 100, so this draws the finished picture and brings back
    // the start button.
    setRunning(false);
    _gongOwed = _sleeping;
    if (!_sleeping)
        playGong();
}

void PictureTimer::closeTool()
{
    TimerTool::closeTool();
    _sleeping = true;
}

// Switching off is ignored, so the count goes on. Switching on wakes the timer and sounds an owed
// gong once.
void PictureTimer::activateListeners(bool state)
{
    if (!state)
        return;
    _sleeping = false;
    if (std::exchange(_gongOwed, false))
        playGong();
}

QString PictureTimer::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", 1}, {"time", _setup->value()}});
}

// Restores the set time in seconds; the timer stays in the setup view that appInit opened.
void PictureTimer::setLoadedData(const Xml& state)
{
    _setup->setValue(toInt(XMLtoJsonObject(state)["time"]));
}

} // namespace vistrel
