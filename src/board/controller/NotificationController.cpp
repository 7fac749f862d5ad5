/*
 * Makes notifications, keeps them in one list and passes to the view those that belong to the
 * current document. Each notification reports back through two callbacks: one takes it out of the
 * list and the view, the other refreshes the view. After a change of document the view is filled
 * again from the full list.
 */
#include "board/controller/NotificationController.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/view/notifications/INotificationView.h"
#include "board/view/notifications/Notification.h"

namespace vistrel {

NotificationController::NotificationController(Vistrel& mainApp, const Ref<INotificationView>& view)
    : _mainApp(mainApp), _view(view)
{}

Ref<INotification> NotificationController::showSimpleNotification(const NotificationOptions& options)
{
    auto notification = make<Notification>(options, NotificationStyle::Default, &_mainApp);
    add(notification);
    return notification;
}

Ref<INotificationProgress> NotificationController::showProgressNotification(const NotificationOptions& options)
{
    auto notification = make<NotificationProgress>(options, &_mainApp);
    add(notification);
    return notification;
}

Ref<INotification> NotificationController::showError(const NotificationOptions& options)
{
    auto notification = make<Notification>(options, NotificationStyle::Error, &_mainApp);
    add(notification);
    return notification;
}

void NotificationController::add(const Ref<Notification>& notification)
{
    _notifications.push_back(notification);
    // The callbacks are set before the view gets the notification, so a change made from there on
    // reaches the controller.
    notification->setCallbacks({this, &NotificationController::notificationRemoved},
                               {this, &NotificationController::notificationChanged});
    // One for another document only waits in the list until updateAfterDocumentChange hands the
    // list to the view.
    if (notification->belongsTo(currentDocument()))
        _view->addItem(notification);
}

void NotificationController::notificationRemoved(const Ref<Notification>& notification)
{
    std::erase(_notifications, notification);
    notification->destroy();
    // The view is asked even if the notification belongs to another document than the current one.
    _view->removeItem(notification);
}

void NotificationController::notificationChanged(const Ref<Notification>& notification)
{
    if (!notification->belongsTo(currentDocument()))
        return;
    // An error is handed to the view again at each change, before open and update, so that both
    // act on a view that has it.
    if (notification->style() == NotificationStyle::Error)
        _view->addItem(notification);
    if (notification->forceOpen())
        _view->open();
    _view->update();
}

void NotificationController::clearAll()
{
    for (const auto& notification : _notifications)
        notification->remove();
}

void NotificationController::clearAllFromDocument(const Ref<IDocument>& document)
{
    for (const auto& notification : _notifications) {
        const auto owner = notification->document();
        // With an owner, the document decides; without one, anything but a global notification is
        // picked, whichever document was given.
        if (owner ? owner == document : !notification->isGlobalNotification())
            notification->remove();
    }
}

void NotificationController::updateAfterDocumentChange()
{
    _view->repopulate(_notifications, currentDocument());
}

Ref<IDocument> NotificationController::currentDocument() const
{
    // Notifications can be made before there is a document manager; the current document is then
    // null.
    return _mainApp.myDocumentManager ? _mainApp.myDocumentManager->currentDocument() : nullptr;
}

} // namespace vistrel
