#pragma once

#include "core/interfaces/document/IUndoableCommand.h"

#include <deque>

namespace vistrel {

class Vistrel;

/// The history of one document's changes.
class UndoQueue final : public virtual Object {
public:
    static constexpr int MAX_UNDO_COUNT = 20;

    explicit UndoQueue(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Records a command that has already run and gives it back; gives nothing while recording is off.
    Ref<IUndoableCommand> addCommand(const Ref<IUndoableCommand>& command);
    /// Both clear the selection first.
    void undo();
    void redo();
    void clearUndoQueue();
    /// Grows with every change of the lesson that is made, undone or redone, whether it is recorded or not; a change of
    /// the view is none.
    int changeCount() const { return _changeCount; }

    /// Whether commands are recorded. Those recorded earlier can be undone either way.
    bool undoQueueActive() const { return _undoQueueActive; }
    void setUndoQueueActive(bool active) { _undoQueueActive = active; }

    void destroy() override { clearUndoQueue(); }

private:
    Vistrel& _mainApp;
    std::deque<Ref<IUndoableCommand>> _commands;
    /// The commands before this index can be undone, the others redone.
    std::size_t _doneCount = 0;
    int _changeCount = 0;
    bool _undoQueueActive = true;
};

} // namespace vistrel
