/*
 * Runs a countdown between two digit views in the same place, one for setting the time and one for
 * showing it. The buttons lead to start, reset or settings, which prepare the timer and the views
 * and then call enter, where the phase, the count and the visible buttons change together.
 * showSetup has to come before enter, because enter reads which view is visible. The set time
 * stays in the setup view during a count, so a reset or a new start can return to it.
 */
#include "tools/timers/DigitalTimer.h"

#include "platform/data/Values.h"
#include "tools/timers/TimerSetup.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

using Self = DigitalTimerDocClass_419;

constexpr int VERSION = 2;
constexpr QSizeF SIZE{418, 355}, DISPLAY_SIZE{418, 125};
constexpr double DISPLAY_Y = 50, DISPLAY_MARGIN = 9;

// Times are saved in milliseconds and divided by 1000 again on loading.
QJsonObject stateOf(const TimerSetup& view)
{
    return {{"time", view.value() * 1000}, {"visible", view.visible()}};
}

} // namespace

DigitalTimerDocClass_419::DigitalTimerDocClass_419()
    : TimerTool(
          SIZE,
          {.onTick = {this, &Self::ticked}, .onSecond = {this, &Self::blink}, .onFinish = {this, &Self::finished}})
{}

void Self::appInit()
{
    _display = _app->addChild(make<TimerSetup>({.size = DISPLAY_SIZE, .margin = DISPLAY_MARGIN}));
    _setup = _app->addChild(make<TimerSetup>({.size = DISPLAY_SIZE, .margin = DISPLAY_MARGIN, .icons = toolBridge}));
    _display->setY(DISPLAY_Y);
    _setup->setY(DISPLAY_Y);

    _start = addButton("start", {this, &Self::start});
    _pause = addButton("pause", {this, [this] { enter(Phase::Paused); }});
    _resume = addButton("resume", {this, [this] { enter(Phase::Started); }});
    _reset = addButton("reset", {this, &Self::reset});
    _settings = addButton("setup", {this, &Self::settings});

    // A time of zero cannot be started.
    _setup->addEventListener(Event::CHANGE, {this, [this] { _start->setButtonEnabled(_setup->value() > 0); }});
    _setup->setValue(0);
    settings();
}

void Self::start()
{
    // The display cuts to whole seconds: with one more it shows the set time for a full second, and 0 for the last.
    _timer->setSpan((_setup->value() + 1) * 1000);
    _display->setValue(_setup->value());
    showSetup(false);
    enter(Phase::Started);
}

// In the setup view this clears the set time; in the count view it keeps it and shows it again in
// full.
void Self::reset()
{
    if (_setup->visible())
        _setup->setValue(0);
    _timer->setSpan(0);
    _display->setValue(_setup->value());
    enter(Phase::NotStarted);
}

void Self::settings()
{
    _timer->setSpan(0);
    showSetup(true);
    enter(Phase::NotStarted);
}

void Self::ticked(int milliseconds, int)
{
    // Caps the extra second that start adds. For 5 seconds the span is 6000: at 6000 the cut gives
    // 6, shown as 5; 5999 gives 5, and 999 gives 0.
    _display->setValue(std::min(milliseconds / 1000, _setup->value()));
}

void Self::blink()
{
    // Flips the colons while counting; otherwise they stay lit.
    _display->digits()->setColonsLit(!_timer->isCounting() || !_display->digits()->colonsLit());
}

void Self::finished()
{
    playGong();
    enter(Phase::NotStarted);
}

void Self::showSetup(bool shown)
{
    _setup->setVisible(shown);
    _display->setVisible(!shown);
}

void Self::enter(Phase phase)
{
    _phase = phase;
    phase == Phase::Started ? _timer->startCounting() : _timer->stopCounting();
    _display->digits()->setColonsLit(true);
    // The array follows the order of Phase: start for NotStarted, pause for Started, resume for
    // Paused. The settings button is left out while the setup view is open.
    showButtons({std::array{_start, _pause, _resume}.at(int(phase)), _reset, _setup->visible() ? nullptr : _settings});
}

QString Self::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION},
                                             {"timer", _timer->saveState()},
                                             {"setupView", stateOf(*_setup)},
                                             {"view", stateOf(*_display)},
                                             {"spcButtonState", _start->buttonEnabled()},
                                             {"spcState", int(_phase)}});
}

void Self::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (toInt(data["version"]) != VERSION)
        return;
    // Clamped to the known phases, since enter uses the number as an array index.
    const auto phase = Phase(std::clamp(toInt(data["spcState"]), 0, int(Phase::Paused)));
    _timer->loadState(data["timer"].toObject());
    _setup->setValue(toInt(data["setupView"]["time"]) / 1000);
    _display->setValue(toInt(data["view"]["time"]) / 1000);
    // A count that was reset but not sent back to the settings reopens in the count view. A
    // started or paused one also does, whatever the state says of the views.
    showSetup(phase == Phase::NotStarted && !toBool(data["view"]["visible"]));
    enter(phase);
}

} // namespace vistrel
