#pragma once

#include "platform/object/Callback.h"
#include "toolFramework/taviro/TaviroMessageModel.h"

namespace vistrel {

class ITaviroMenu;

/// What the owner of the classroom controller hears and is asked for.
class ITaviroControllerModel : public virtual Object {
public:
    /// TaviroConnectionConstants: "CONNECTED" or "CONNECTIONERROR".
    virtual void onConnectionUpdate(const QString& state) = 0;
    /// TaviroRoomConstants: "ROOMJOINED", "ROOMJOINERROR", "ROOMLEFT", "ROOMCLOSED" or "ROOMMASTERDISCONNECTED".
    virtual void onRoomUpdate(const QString& state) = 0;
    /// The action of a controller message from the broker.
    virtual void onControllerMessage(const QString& action) = 0;
    /// A tool is to start while there is no connection or no group.
    virtual void requestRoom() = 0;
    /// A pupil's tool message has reached the active tool.
    virtual void requestToolActivation(const TaviroMessageModel& message) = 0;
    /// The group has no pupils yet; `onStart` is for when the teacher starts all the same.
    virtual void showNoUserMessage(const Callback<void()>& onStart) = 0;
    virtual Ref<ITaviroMenu> menu() const = 0;
    /// The tool that waited for the group, or for its pupils, has gone: nothing shown for that wait stays.
    virtual void toolWithdrawn() {}
};

} // namespace vistrel
