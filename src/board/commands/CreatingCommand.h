#pragma once

#include "board/commands/Command.h"

namespace vistrel {

class StageObject;

/// The base of the commands that add an object to a page. Undo sends the object to the trash can and redo puts it back
/// at its place; neither does anything for an object that has been destroyed meanwhile.
class CreatingCommand : public Command {
public:
    /// The object that the command made.
    Ref<StageObject> reference() const { return _object; }

protected:
    /// Takes the new object, which has put itself into its layer or will.
    explicit CreatingCommand(const Ref<StageObject>& object) : _object(object) {}

    void apply() override;
    void revert() override;
    /// Destroys the object if it lies in the trash can.
    void release() override;

private:
    Ref<StageObject> _object;
    int _zIndex = -1;
};

} // namespace vistrel
