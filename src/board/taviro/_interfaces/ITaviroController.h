#pragma once

#include "board/taviro/websocket/IWebsocketFactory.h"
#include "platform/object/Callback.h"
#include "toolFramework/taviro/ITaviroUserController.h"
#include "toolFramework/taviro/TaviroMessageModel.h"
#include "toolFramework/taviro/TaviroToolModel.h"

namespace vistrel {

/// The teacher's side of the classroom connection: the link to the broker, the group and its pupils.
class ITaviroController : public virtual Object {
public:
    /// Starts the link; the teacher always claims the master role, whatever `master` says.
    virtual void connect(const TaviroIPModel& server, const QString& userName, bool master) = 0;
    /// Leaves the group, ends the active tool's activity, closes the link and forgets the pupils.
    virtual void disconnect() = 0;
    /// Always false: the board is never a pupil.
    virtual bool isMaster() const = 0;
    /// The broker has welcomed the teacher, and the link has not been lost since.
    virtual bool hasConnection() const = 0;
    virtual bool hasRoom() const = 0;
    /// With the empty text, asks the broker for a new group. Nothing while a group is held.
    virtual void joinRealm(const QString& room) = 0;
    /// The group code as people read it: four characters, a blank, the next five. A blank without a group.
    virtual QString roomID() const = 0;
    virtual void showNoUserMessage(const Callback<void()>& onStart) = 0;
    virtual void requestRoom() = 0;
    virtual void requestToolActivation(const TaviroMessageModel& message) = 0;
    virtual void registerTool(const Ref<TaviroToolModel>& model) = 0;
    /// Starts the active tool where it can: asks for a group where there is none, and shows that pupils are missing
    /// to a tool that needs them.
    virtual void activateTool() = 0;
    virtual void sendMessage(TaviroMessageModel& message) = 0;
    virtual Ref<ITaviroUserController> users() const = 0;
};

} // namespace vistrel
