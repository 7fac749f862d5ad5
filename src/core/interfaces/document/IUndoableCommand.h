#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

/// A change that the user can take back. A command does its work when it is made; its maker then records it.
class IUndoableCommand : public virtual Object {
public:
    /// Makes the change again.
    virtual void execute() = 0;
    virtual void undo() = 0;
    /// The name of the command's class.
    virtual QString getType() const = 0;
    /// Whether it changes what the lesson's file holds; one of the view only does not.
    virtual bool changesLesson() const { return true; }
    /// The command leaves the history: it lets go of what it holds and does nothing from now on.
    virtual void destroyCommand() = 0;
};

} // namespace vistrel
