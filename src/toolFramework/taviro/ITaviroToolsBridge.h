#pragma once

#include "toolFramework/taviro/ITaviroTool.h"
#include "toolFramework/taviro/ITaviroUserController.h"

namespace vistrel {

class DisplayObject;
class ITaviroMenu;

/// How tools take part in the classroom connection.
///
/// A tool registers its model once. To start an activity it forms a new tool state id and asks for activation; if
/// the model's `taviroActive` is then true it starts at once, otherwise when onTaviroChanged() finds it true. A tool
/// that needs pupils (`requireMembersToStart`) waits while none is listed, and the teacher is shown so.
class ITaviroToolsBridge : public virtual Object {
public:
    virtual void registerTool(const Ref<TaviroToolModel>& model) = 0;
    /// Takes the model out; if its tool is the active one, there is no active tool any more, without a call.
    virtual void unRegisterTool(const Ref<TaviroToolModel>& model) = 0;
    virtual Ref<ITaviroUserController> users() const = 0;
    /// Makes the model the active one, ending another tool's activity first, and asks for a group where there is
    /// none yet.
    virtual void activateTaviro(const Ref<TaviroToolModel>& model) = 0;
    /// Ends the activity of whichever tool is active.
    virtual void deactivateTaviro(const Ref<TaviroToolModel>& model) = 0;
    /// The tool has left the page, deleted or its placing undone: when the active tool lies in it and still waits,
    /// for the group or for pupils, it waits no more, and what the board showed for that wait goes with it.
    virtual void toolLeft(const DisplayObject& /*tool*/) {}
    /// Publishes the tool's message, only while connected. "toolID", "toolStateId" and "sessionID" (the teacher's)
    /// are written into `message` itself. It goes to the master alone, or to `users`, or with neither to everybody.
    virtual void sendToolMessage(const QString& toolID, const QString& toolStateId, QJsonObject& message,
                                 const std::vector<Ref<TaviroUserModel>>& users = {},
                                 bool onlySendToMaster = false) = 0;
    /// The classroom's slide-out bar, for the tool's own content.
    virtual Ref<ITaviroMenu> menu() const = 0;
    /// The bytes of messages that were sent and have not gone out to the network yet, so that a tool can wait with
    /// a large one until the link is free and then send it once to everybody who needs it.
    virtual std::int64_t queuedBytes() const { return 0; }
    /// Whether a group is open, with a code that pupils can join with.
    virtual bool hasRoom() const { return true; }
};

} // namespace vistrel
