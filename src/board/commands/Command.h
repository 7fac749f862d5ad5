#pragma once

#include "core/interfaces/document/IUndoableCommand.h"

namespace vistrel {

/// The base of the undoable commands: once destroyed, a command does nothing.
class Command : public IUndoableCommand {
public:
    void execute() final
    {
        if (!_destroyed)
            apply();
    }
    void undo() final
    {
        if (!_destroyed)
            revert();
    }
    void destroyCommand() final
    {
        if (!std::exchange(_destroyed, true))
            release();
    }

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;
    /// Lets go of what the command holds.
    virtual void release() {}

private:
    bool _destroyed = false;
};

} // namespace vistrel
