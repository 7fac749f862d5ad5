#pragma once

#include "core/interfaces/notifications/INotificationController.h"

#include <vector>

namespace vistrel {

class INotificationView;
class Notification;
class Vistrel;

/// Keeps the live notifications of all documents, and hands the view those of the current one and the global ones.
class NotificationController final : public INotificationController {
public:
    NotificationController(Vistrel& mainApp, const Ref<INotificationView>& view);

    Ref<INotification> showSimpleNotification(const NotificationOptions& options) override;
    Ref<INotificationProgress> showProgressNotification(const NotificationOptions& options) override;
    Ref<INotification> showError(const NotificationOptions& options) override;
    void clearAll() override;
    void clearAllFromDocument(const Ref<IDocument>& document) override;

    /// Call when another document has become the current one.
    void updateAfterDocumentChange();
    /// In the order of their making, shown or not.
    const std::vector<Ref<Notification>>& notifications() const { return _notifications; }

private:
    void add(const Ref<Notification>& notification);
    void notificationRemoved(const Ref<Notification>& notification);
    void notificationChanged(const Ref<Notification>& notification);
    Ref<IDocument> currentDocument() const;

    Vistrel& _mainApp;
    Ref<INotificationView> _view;
    std::vector<Ref<Notification>> _notifications;
};

} // namespace vistrel
