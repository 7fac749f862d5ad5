#pragma once

#include "platform/object/Callback.h"
#include "toolFramework/taviro/IWidget.h"

#include <QString>

namespace vistrel {

class ITaviroMenu;
class ITaviroVistrelLogic;
class ZdFlyoutArea;

/// The column behind the classroom button of the main menu bar, as the logic drives it.
class ITaviroFlyOutContent : public virtual IWidget {
public:
    /// The flyout that shows the content.
    virtual void setFlyOut(const Ref<ZdFlyoutArea>& flyOut) = 0;
    /// The flyout opened: shows the mode of the group's state and arms the buttons.
    virtual void openWelcomePage() = 0;
    /// The flyout closed: disarms the buttons.
    virtual void onClose() = 0;
    /// Set false, it has the logic leave the group; either way it shows the matching mode.
    virtual void setRoomIsActive(bool active) = 0;
    /// The group code, shown on the group button while a group is active.
    virtual void setCurrentRoomID(const QString& code) = 0;
    /// The getting-started wizard, which must be stepped through; `onComplete` runs once it has closed.
    virtual void showWelcomeWizard(const Callback<void()>& onComplete) = 0;
};

/// The modal window in which the teacher follows a group from request to end.
class ITaviroConnectionDialog : public virtual Object {
public:
    static inline const QString PAGEGETCONNECTION = QStringLiteral("pageGetConnection");
    static inline const QString PAGEMASTERGROUPCREATED = QStringLiteral("pageMasterGroupCreated");
    static inline const QString PAGENOCONNECTIONPOSSIBLE = QStringLiteral("pageNoConnectionPossible");
    static inline const QString PAGEGROUPCLOSED = QStringLiteral("pageGroupClosed");
    static inline const QString PAGENOMEMBERS = QStringLiteral("pageNoMembers");

    /// The logic's answers to the dialog's buttons and window.
    struct Callbacks {
        /// The stop buttons of the waiting pages.
        Callback<void()> onStop;
        /// Again, and restarting a closed group.
        Callback<void()> onRestart;
        /// The window opened.
        Callback<void()> onOpen;
        /// The window closed, but for the no-members page's cancel.
        Callback<void()> onClose;
    };

    virtual void openWindow(const QString& page) = 0;
    virtual void closeWindow() = 0;
    /// Shows the code on the group-created page, which becomes the page; a closed window stays closed.
    virtual void roomCreated(const QString& code) = 0;
    /// Opens the page of a tool that waits for pupils; its start button runs `onStart`.
    virtual void openNoMembersPage(const Callback<void()>& onStart) = 0;
    /// The number of listed pupils, for the no-members page.
    virtual void updateUserCount(int count) = 0;
    /// Closes the window where it waits for a group being made or for pupils, without starting a tool.
    virtual void closeWaitingPage() {}
};

/// The teacher's view of the pupils, which pauses, resumes and disconnects them.
class ITaviroUserManagement : public virtual Object {
public:
    virtual void open() = 0;
    /// The group has ended.
    virtual void clear() = 0;
};

/// The window of the send-screen activity, which the logic makes on first use and keeps.
class ITaviroSendScreenWindow : public virtual Object {
public:
    /// Shows the activity's bar, before the first send.
    virtual void openWindow() = 0;
    /// Closes the bar and the results; sending goes on and the screens stay.
    virtual void reset() = 0;
};

/// The vote window with the vote behind it, made on first use and kept for the whole run.
class ITaviroVote : public virtual Object {
public:
    /// Shows the window in the classroom bar.
    virtual void openWindow() = 0;
};

/// Makes the teacher's classroom screens for the logic, which keeps them for the whole run. The flyout content is
/// made first, so that at logout its reset (which ends a running group) comes before the dialog's.
class ITaviroScreens : public virtual Object {
public:
    virtual Ref<ITaviroFlyOutContent> makeFlyOutContent(ITaviroVistrelLogic& logic) = 0;
    virtual Ref<ITaviroConnectionDialog> makeConnectionDialog(const Ref<ITaviroFlyOutContent>& content,
                                                              const ITaviroConnectionDialog::Callbacks& callbacks) = 0;
    /// The one slide-out bar that classroom activities fill.
    virtual Ref<ITaviroMenu> makeMenuBar() = 0;
    /// Asked on first use.
    virtual Ref<ITaviroUserManagement> makeUserManagement(ITaviroVistrelLogic& logic) = 0;
    /// The send-screen activity with its window; asked on first use.
    virtual Ref<ITaviroSendScreenWindow> makeSendScreen(ITaviroVistrelLogic& logic) = 0;
    /// Asked on first use: the vote and its window.
    virtual Ref<ITaviroVote> makeVote(ITaviroVistrelLogic& logic) = 0;
};

} // namespace vistrel
