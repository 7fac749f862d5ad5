/*
 * Keeps one document's commands in a single list that a done count splits into undoable and
 * redoable ones. Undo and redo move that split by one and run the command they pass; a new command
 * cuts off what lies after it.
 */
#include "board/logic/UndoQueue.h"

#include "board/Vistrel.h"
#include "board/selection/SelectAndTransform.h"

namespace vistrel {

Ref<IUndoableCommand> UndoQueue::addCommand(const Ref<IUndoableCommand>& command)
{
    if (command->changesLesson())
        ++_changeCount;
    if (!_undoQueueActive)
        return {};
    // Undone commands are dropped without being released: an older command may still bring their objects back.
    _commands.resize(_doneCount);
    _commands.push_back(command);
    _doneCount = _commands.size();
    // The 21st command pushes out the first: the count falls back to 20, and the command that can
    // no longer be undone releases what it holds.
    if (_doneCount > MAX_UNDO_COUNT) {
        const auto oldest = _commands.front();
        _commands.pop_front();
        --_doneCount;
        oldest->destroyCommand();
    }
    return command;
}

void UndoQueue::undo()
{
    _mainApp.mySat->transformToolSetTarget(nullptr);
    if (_doneCount > 0) {
        const auto& command = _commands.at(--_doneCount);
        _changeCount += int(command->changesLesson());
        command->undo();
    }
}

void UndoQueue::redo()
{
    _mainApp.mySat->transformToolSetTarget(nullptr);
    if (_doneCount < _commands.size()) {
        const auto& command = _commands.at(_doneCount++);
        _changeCount += int(command->changesLesson());
        command->execute();
    }
}

void UndoQueue::clearUndoQueue()
{
    _doneCount = 0;
    // The list is emptied before the commands are destroyed.
    for (const auto& command : std::exchange(_commands, {}))
        command->destroyCommand();
}

} // namespace vistrel
