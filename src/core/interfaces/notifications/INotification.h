#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Callback.h"

#include <QString>

#include <optional>

namespace vistrel {

class IDocument;

enum class NotificationStyle { Default, Complete, Error };

/// What a new notification shows. Title and text are markup: pass outside text through TextField::escapeHtml().
struct NotificationOptions {
    QString title;
    QString text;
    /// It is shown only while this document is the current one, unless it is global.
    Weak<IDocument> document;
    bool isGlobalNotification = false;
    /// Smaller comes first. While one of 0 or 1 shows, new ones of 2 or more are held back unless they are errors.
    int priority = 2;
    /// Seconds from its first showing until it goes; 0 keeps it. A progress notification ignores this.
    int autoHide = 0;
    QString icon;
    /// Unless set, the house blue; red for an error.
    std::optional<Rgb> iconColor;
    /// For a progress notification: asked in every frame for a value from 0 to 1.
    Callback<double()> progressFunction;
    /// Unfolds the notification centre.
    bool forceOpen = false;
    /// Unless set, the user may close any but a progress notification.
    std::optional<bool> closeEnabled;
    /// Called when the user closes it before any change, as with a cancel button; not when it goes otherwise.
    Callback<void()> onClose;
};

/// What a notification turns into.
struct NotificationChange {
    QString title;
    QString text;
    NotificationStyle style = NotificationStyle::Default;
    /// Seconds from now until it goes; 0 keeps it.
    int autoHide = 0;
    bool closeEnabled = false;
    bool forceOpen = false;
    /// Whether the text takes the place of a progress bar.
    bool hideProgress = true;
    QString icon;
    Rgb iconColor = 0xFF0000;
};

/// One message in the notification centre. Once it is removed, every operation does nothing.
class INotification : public virtual Object {
public:
    virtual Ref<IDocument> document() const = 0;
    virtual bool isGlobalNotification() const = 0;
    virtual int priority() const = 0;
    virtual QString title() const = 0;
    virtual QString text() const = 0;
    virtual NotificationStyle style() const = 0;
    virtual bool forceOpen() const = 0;
    virtual bool closeEnabled() const = 0;
    virtual void setCloseEnabled(bool enabled) = 0;

    virtual void changeTo(const NotificationChange& change) = 0;
    /// Collapses the panel; removed() is true once that has ended.
    virtual void remove() = 0;
    virtual bool removed() const = 0;
};

/// A notification with a progress bar in the place of its text.
class INotificationProgress : public virtual INotification {
public:
    /// From 0 to 1; anything beyond counts as that end.
    virtual void setProgress(double progress) = 0;
};

} // namespace vistrel
