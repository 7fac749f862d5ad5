#pragma once

#include "platform/object/Callback.h"
#include <QJsonObject>
#include <QString>

namespace vistrel {

class IVistrelHostBridge;

/// What the start screen calls on the main object.
class IVistrelPreloaderBridge : public virtual Object {
public:
    /// Starts the main program. There is a host bridge on desktops only.
    virtual void initFromPreloader(const QString& device, const QJsonObject& startupConfig,
                                   const Ref<IVistrelHostBridge>& hostBridge) = 0;
    virtual void loadFileFromPreloader(const QString& fileID) = 0;
    /// The type is "Presentation", "Tool", "WebNewWindow" or "WebSameWindow".
    virtual void clickLink(const QString& type, const QString& link) = 0;
    /// Asks the user, and calls back only if they agree.
    virtual void requestClose(const Callback<void()>& onAgreed) = 0;
    /// Logs the user out once they agree, so that another can sign in; `onRefused` when they do not.
    virtual void logoutForAnotherUser(const Callback<void()>& onRefused) = 0;
    /// Logs the user out at once, closing whatever the board holds of theirs, and reports "VistrelLogout".
    virtual void logoutNow() = 0;
};

/// What the main object calls on the start screen.
class IPreloaderVistrelBridge : public virtual Object {
public:
    /// A link asks to sign in with this key: the user is told whose it is, and it is used only if they agree.
    virtual void offerLinkLogin(int userID, const QString& userKey) = 0;
    virtual void addStudentSchools(const QString& keys) = 0;
    virtual void addState(const QString& state) = 0;
    virtual QString version() const = 0;
};

/// The start screen on a tablet, where the main object comes first.
class ITabletInitializable : public virtual Object {
public:
    virtual void tabletInit(const QString& startupConfigBase, const Ref<IVistrelPreloaderBridge>& mainObject,
                            const QString& device) = 0;
};

/// What the desktop's host shell calls on the start screen.
class ISplashHostDesktopBridge : public virtual Object {
public:
    virtual void hostInit(const Ref<IVistrelHostBridge>& hostBridge) = 0;
    /// Calls back at once unless a user is at work, who is then asked.
    virtual void requestClose(const Callback<void()>& onAgreed) = 0;
};

} // namespace vistrel
