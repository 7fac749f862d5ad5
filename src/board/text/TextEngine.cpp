/*
 * Turns presses on the canvas into text editing while the tool is on. A press on a page text opens
 * that text; a press on empty canvas either ends the editing or creates a text through the undo
 * queue, and a flag kept between presses decides which. At most one text is held as the edited
 * one, and switching to another through a press ends the old one first.
 */
#include "board/text/TextEngine.h"

#include "board/Vistrel.h"
#include "board/commands/objects/AddObjectCommands.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/text/ITextEditor.h"
#include "board/view/MainSystemHolder.h"
#include "core/input/MouseInputControler.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

// Listens in the capture phase, so the press arrives here before the objects under it get it.
// Turning on clears the flag, so that the first press on empty canvas creates a text; turning off
// ends any editing.
void TextEngine::setCreateTextActive(bool active)
{
    _mainApp.mainSystemHolder->setEventListener(active, MouseEvent::MOUSE_DOWN, {this, &TextEngine::pressed},
                                                {.capture = true});
    MouseInputControler::getInstance()->setPreventModeActive(!active);
    if (active)
        _justLeftTextField = false;
    else
        disableLastStageObjectText();
    _active = active;
}

void TextEngine::enableNewStageObjectText(const Ref<StageObjectText>& text)
{
    if (text == _text) {
        _justLeftTextField = true;
        return;
    }
    _text = text;
    text->focusIn();
    _mainApp.myTextEditor->focusOnStageObjectText(text);
}

void TextEngine::enableStageObjectText(const Ref<TextField>& field)
{
    const auto owner = field->parent().as<StageObjectText>();
    if (!owner || owner == _text)
        return;
    disableLastStageObjectText();
    enableNewStageObjectText(owner);
}

void TextEngine::disableLastStageObjectText()
{
    // The reference is emptied before focusOut runs, so a call that comes back here meanwhile
    // finds nothing left to end.
    if (const Ref<StageObjectText> text = std::exchange(_text, {}))
        text->focusOut();
}

Ref<TextField> TextEngine::pageTextFieldAt(QPointF stagePoint) const
{
    Ref<TextField> topmost;
    for (const auto& object : _mainApp.mainSystemHolder->getObjectsUnderPoint(stagePoint)) {
        // The last match wins, which is the topmost one only while the list runs from the bottom
        // up.
        if (object.is<TextField>() && object->parent().is<StageObjectText>())
            topmost = object.as<TextField>();
    }
    return topmost;
}

void TextEngine::createText(QPointF stagePoint)
{
    const QPointF at = _mainApp.mainSystemHolder->mouseLayer()->globalToLocal(stagePoint);
    const auto command = make<CommandText>(_mainApp, _mainApp.currentPage(), at.x(), at.y());
    if (_mainApp.currentDocument()->undoQueue()->addCommand(command) && command->textObjectReference())
        enableNewStageObjectText(command->textObjectReference());
}

void TextEngine::pressed(MouseEvent& event)
{
    ZdFlyoutArea::hideAll();
    if (const auto field = pageTextFieldAt(event.stagePoint())) {
        enableStageObjectText(field);
        _mainApp.stage()->setFocus(field);
        _justLeftTextField = true;
        return;
    }
    // After a press on a text, the first press on empty canvas finds the flag set and only ends
    // the editing; the second creates a text and sets the flag again.
    const bool creates = !_justLeftTextField;
    _mainApp.stage()->setFocus({});
    disableLastStageObjectText();
    if (creates)
        createText(event.stagePoint());
    _justLeftTextField = creates;
}

} // namespace vistrel
