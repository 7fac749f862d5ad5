#pragma once

#include "platform/object/Object.h"

#include <QJsonObject>

#include <vector>

namespace vistrel {

class ITaviroMenu;
class ITaviroToolsBridge;
class Sprite;
class TaviroUserModel;
class ZdFlyoutArea;

/// The teacher's side of the classroom connection, as the rest of the board and the classroom screens use it: it
/// starts and ends the group, opens the teacher's classroom activities and hands tools the connection.
class ITaviroVistrelLogic : public virtual Object {
public:
    /// What the classroom flyout of the main menu bar shows.
    virtual Ref<Sprite> getMainMenuUI() const = 0;
    /// The flyout that shows it.
    virtual void setMainMenuFlyOut(const Ref<ZdFlyoutArea>& flyOut) = 0;
    /// The classroom flyout opened: its content shows the group's state, and the arrow tool is chosen.
    virtual void onOpenWidget() = 0;
    /// The classroom flyout closed.
    virtual void onCloseWidget() = 0;

    /// Starts a group, or shows the running one. The getting-started wizard comes first while the preference asks.
    virtual void requestRoom() = 0;
    /// Ends a started group: the connection dialog tells that it closed. Nothing when none was started.
    virtual void leaveRoom() = 0;
    virtual void activateVote() = 0;
    /// The window that sends the page to the pupils.
    virtual void buttonScreenHandler() = 0;
    /// Opens the teacher's view of the pupils.
    virtual void openUserManagement() = 0;
    /// The teacher cleared the current page.
    virtual void clearTaviro() = 0;

    /// A controller message to `users` alone, or with none to everybody, or to the group's master alone. While the link
    /// is down it waits, and goes out after the next welcome.
    virtual void sendControllerMessage(const QJsonObject& message, const std::vector<Ref<TaviroUserModel>>& users = {},
                                       bool onlySendToMaster = false) = 0;
    /// The broker has welcomed the teacher, and the link has not been lost since.
    virtual bool hasConnection() const = 0;
    /// The group code as people read it, with a blank after the fourth character.
    virtual QString groupCode() const = 0;
    /// What the tool framework hands to classroom tools.
    virtual Ref<ITaviroToolsBridge> taviroToolsBridge() const = 0;
    /// The one slide-out bar of the classroom activities.
    virtual Ref<ITaviroMenu> menu() const = 0;
};

} // namespace vistrel
