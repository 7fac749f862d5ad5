#include "DocumentFixture.h"
#include "board/controller/NotificationController.h"
#include "board/view/notifications/Notification.h"
#include "board/view/notifications/NotificationCentre.h"

namespace vistrel {

class Notifications : public DocumentFixture {
protected:
    Ref<INotification> raise(const QString& title, NotificationOptions options = {})
    {
        options.title = title;
        options.text = "What happened";
        options.document = document();
        return app->notificationController->showSimpleNotification(options);
    }
    QString listed() const
    {
        QStringList titles;
        for (const auto& item : app->notificationCentre->shownItems())
            titles.append(item->title());
        return titles.join(' ');
    }
};

TEST_F(Notifications, ImportantOnesHoldOthersBackInTheirOwnDocumentOnly)
{
    const auto first = document();
    raise("old");
    raise("new");
    raise("urgent", {.priority = 1});
    const auto held = raise("held", {.autoHide = 1});
    advance(3s);
    EXPECT_EQ(listed(), "urgent new old");
    held->changeTo({.title = "failed", .style = NotificationStyle::Error});
    EXPECT_EQ(listed(), "urgent failed new old");

    app->myDocumentManager->newDocument();
    raise("global", {.isGlobalNotification = true});
    EXPECT_EQ(listed(), "global");
    app->myDocumentManager->destroyDocument(first);
    app->notificationController->clearAll();
    advance(1s);
    EXPECT_TRUE(app->notificationController->notifications().empty());
    EXPECT_FALSE(app->notificationCentre->visible());
}

TEST_F(Notifications, DeleteAllLeavesWorkInProgress)
{
    for (int count = 0; count < 5; ++count)
        raise("Done", {.icon = "mcIconFileImage", .forceOpen = true});
    app->notificationController
        ->showProgressNotification({.title = "Busy", .document = document(), .icon = "mcIconFilePDF"})
        ->setProgress(0.999);
    advance(1s);
    saveScreenshot("notifications");
    EXPECT_EQ(app->notificationCentre->shownItems().at(0)->width(), 412);
    EXPECT_TRUE(findByText("99%"));
    EXPECT_TRUE(findByText("Notifications (6)"));

    click(findByText(Config::text("deleteAll")));
    advance(1s);
    EXPECT_EQ(listed(), "Busy");
    EXPECT_EQ(app->notificationCentre->shownItems().at(0)->width(), 448);
    EXPECT_FALSE(shows("deleteAll"));
}

} // namespace vistrel
