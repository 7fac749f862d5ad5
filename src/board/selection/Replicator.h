#pragma once

#include "platform/events/InputEvents.h"

namespace vistrel {

class StageObject;
class Vistrel;

/// Makes a locked object a stamp: each press on it drags off a free copy, which is no undo step.
class Replicator final : public virtual Object {
public:
    explicit Replicator(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Without an object the selection is meant. Kinds that cannot replicate are left alone.
    void addReplicator(const Ref<StageObject>& object = {}) { mark(object, true); }
    void removeReplicator(const Ref<StageObject>& object = {}) { mark(object, false); }
    /// The copy follows the pointer until that is released or leaves the window.
    void replicateObjectMouseDown(const Ref<StageObject>& stamp);

private:
    void mark(const Ref<StageObject>& object, bool replicates);
    void pointerMoved(MouseEvent& event);
    void drop();

    Vistrel& _mainApp;
    Ref<StageObject> _replicatedObject;
};

} // namespace vistrel
