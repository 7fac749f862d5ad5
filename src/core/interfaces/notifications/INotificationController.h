#pragma once

#include "core/interfaces/notifications/INotification.h"

namespace vistrel {

/// Tells the user of work in progress, finished work and failures:
/// `showError({.title = title, .text = text, .document = document, .autoHide = 5, .forceOpen = true})`.
class INotificationController : public virtual Object {
public:
    virtual Ref<INotification> showSimpleNotification(const NotificationOptions& options) = 0;
    virtual Ref<INotificationProgress> showProgressNotification(const NotificationOptions& options) = 0;
    virtual Ref<INotification> showError(const NotificationOptions& options) = 0;
    virtual void clearAll() = 0;
    /// Removes the document's notifications, and those that are neither global nor of any document.
    virtual void clearAllFromDocument(const Ref<IDocument>& document) = 0;
};

} // namespace vistrel
