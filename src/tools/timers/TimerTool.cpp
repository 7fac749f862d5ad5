/*
 * Gives the timers a shared button row, a gong and a drag that follows the pointer on the stage.
 * beginDrag stores two callbacks and adds stage listeners; pointerReleased removes them and runs
 * the drop callback. destroy drops an unfinished drag without running that callback.
 */
#include "tools/timers/TimerTool.h"

#include "core/util/text/LanguageObject.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/media/Sound.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

Ref<ZdButton> TimerTool::addButton(const QString& key, const Callback<void()>& onClick, double width)
{
    constexpr double GAP = 8;
    if (!_buttons)
        _buttons = _menu->addChild(make<XRow>(0, GAP));
    return _buttons->addMC(make<ZdButton>({.label = lang->get(key), .width = width, .onClick = onClick}),
                           {.constrainWidth = width});
}

void TimerTool::showButtons(const std::vector<Ref<ZdButton>>& buttons)
{
    // The row exists only after the first addButton, so that call has to come before this one.
    for (const auto& button : _buttons->children())
        button->setVisible(std::ranges::any_of(buttons, [&](const auto& shown) { return shown == button; }));
    _buttons->positionObjects();
}

void TimerTool::playGong()
{
    _gong = sharedAssetLibrary->instanceSound("timerGongSound")->play();
}

void TimerTool::beginDrag(Event& press, const Callback<void()>& onMove, const Callback<void()>& onDrop)
{
    press.stopPropagation();
    // Ends a drag that is still open, with its own drop callback, before the new callbacks replace
    // the old.
    pointerReleased();
    _onMove = onMove;
    _onDrop = onDrop;
    listenToPointer(true);
}

void TimerTool::listenToPointer(bool state)
{
    // Over the bare stage there is no capture phase.
    for (const bool capture : {true, false}) {
        Stage::main()->setEventListener(state, MouseEvent::MOUSE_MOVE, {this, &TimerTool::pointerMoved}, {capture});
        Stage::main()->setEventListener(state, MouseEvent::MOUSE_UP, {this, &TimerTool::pointerReleased}, {capture});
    }
}

void TimerTool::pointerReleased()
{
    listenToPointer(false);
    _onMove = {};
    // The member is emptied before the call, so a drag begun inside the callback keeps its own
    // drop callback.
    std::exchange(_onDrop, {})();
}

void TimerTool::destroy()
{
    if (_onDrop)
        listenToPointer(false);
    _onMove = _onDrop = {};
    _timer->destroy();
    destroyAndReset(_gong);
    ToolAppBase::destroy();
}

} // namespace vistrel
