/*
 * Moves the canvas and the menu bar up when a tablet keyboard would cover the focused text field,
 * and back when the keyboard or the focus goes. The first showing only starts timed probes of the
 * keyboard's height, and keyboardShown runs again after each of them until a height is stored.
 * _restingY holds the canvas's y from before the slide until the canvas is sent back, so while it
 * is empty there is nothing to undo.
 */
#include "board/text/SoftKeyboardManager.h"

#include "board/Vistrel.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/system/SoftKeyboard.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr Duration PROBE_INTERVAL = 100ms;
constexpr int MOST_PROBES = 5;
/// Of the stage's height, for a keyboard that never tells its own.
constexpr double ASSUMED_SHARE = 0.7;
constexpr double HEIGHT_MARGIN = 1.1;
constexpr double FIELD_GAP = 10;

} // namespace

SoftKeyboardManager::SoftKeyboardManager(Vistrel& mainApp) : _mainApp(mainApp)
{
    const auto keyboard = SoftKeyboard::getInstance();
    keyboard->addEventListener(SoftKeyboard::SHOWN, {this, &SoftKeyboardManager::keyboardShown});
    keyboard->addEventListener(SoftKeyboard::HIDDEN, {this, &SoftKeyboardManager::keyboardHidden});
    const auto stage = Stage::main();
    stage->addEventListener(FocusEvent::FOCUS_IN, {this, &SoftKeyboardManager::focusArrived}, {.capture = true});
    stage->addEventListener(FocusEvent::FOCUS_OUT, {this, &SoftKeyboardManager::keyboardHidden}, {.capture = true});
    for (const auto type : {Event::ACTIVATE, Event::DEACTIVATE})
        Application::getInstance()->addEventListener(type, {this, &SoftKeyboardManager::snapBack});
}

void SoftKeyboardManager::keyboardShown()
{
    if (!Config::tabletVersion)
        return;
    if (!_keyboardHeight) {
        const Callback<void()> probe{this, &SoftKeyboardManager::probeHeight};
        EventLoop::cancel(probe);
        EventLoop::delayedCall(PROBE_INTERVAL, probe);
        return;
    }
    const auto stage = Stage::main();
    const auto field = stage->focus();
    // A field above the canvas, such as the text editor's, would not move with it.
    if (!field || !field->acceptsText() || !_mainApp.contains(field))
        return;
    const auto canvas = _mainApp.mainSystemHolder;
    _restingY = _restingY.value_or(canvas->y());
    // With a stage 1000 high, a stored keyboard height of 330 and a field that ends at 700, the
    // overlap is 30 and the shift -40.
    const double overlap = field->getBounds(stage).bottom() - (stage->stageHeight() - *_keyboardHeight);
    if (overlap <= 0)
        return;
    const double shift = -std::trunc(overlap + FIELD_GAP);
    Tween::to(canvas, 500ms, {.y = canvas->y() + shift});
    _mainApp.menubar->moveMenuBar(shift);
}

void SoftKeyboardManager::probeHeight()
{
    // Five probes, 100 ms apart, ask the keyboard itself, and a height of zero leads to the next
    // one. The sixth assumes a share of the stage: 700 of 1000, stored as 770 with the margin.
    const double height =
        ++_probes > MOST_PROBES ? Stage::main()->stageHeight() * ASSUMED_SHARE : SoftKeyboard::getInstance()->height();
    if (height > 0)
        _keyboardHeight = height * HEIGHT_MARGIN;
    keyboardShown();
}

void SoftKeyboardManager::keyboardHidden()
{
    const auto canvas = _mainApp.mainSystemHolder;
    // A slide that has just begun can still have y at its resting value, so a running tween also
    // counts as moved.
    if (!_restingY || (canvas->y() == *_restingY && !Tween::isTweening(canvas)))
        return;
    Tween::to(canvas, 300ms, {.y = std::exchange(_restingY, {})});
    _mainApp.menubar->moveMenuBar(0);
}

void SoftKeyboardManager::focusArrived(FocusEvent& event)
{
    if (!event.target.is<TextField>())
        keyboardHidden();
}

void SoftKeyboardManager::snapBack()
{
    if (!_restingY)
        return;
    // A tween left running would go on changing y after it is set here.
    Tween::killTweensOf(_mainApp.mainSystemHolder);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
    _mainApp.mainSystemHolder->setY(*std::exchange(_restingY, {}));
    _mainApp.menubar->moveMenuBar(0);
}

} // namespace vistrel
