#pragma once

#include "platform/object/Object.h"

#include <vector>

namespace vistrel {

class IDocument;
class Notification;

/// Where the notification controller shows its notifications.
class INotificationView : public virtual Object {
public:
    /// Shows the notification, or holds it back for more important ones.
    virtual void addItem(const Ref<Notification>& notification) = 0;
    virtual void removeItem(const Ref<Notification>& notification) = 0;
    /// Keeps, of all live notifications, just those of the document and the global ones.
    virtual void repopulate(const std::vector<Ref<Notification>>& notifications, const Ref<IDocument>& document) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    /// Lays out again after a notification has changed.
    virtual void update() = 0;
};

} // namespace vistrel
