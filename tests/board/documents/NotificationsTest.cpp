/*
 * Raises notifications through the controller, lets time pass with advance, and reads back what
 * the centre lists: order, hiding, progress, sizes and the link that deletes them. Notifications
 * belong to a document, so several tests switch or destroy documents to see which ones stay
 * listed. The last suite starts the board anew for several pairs of variant and locale, since the
 * width of the translated texts decides whether the panel's heading fits.
 */
#include "DocumentFixture.h"
#include "board/controller/NotificationController.h"
#include "board/view/notifications/Notification.h"
#include "board/view/notifications/NotificationCentre.h"
#include "platform/text/TextField.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

class Notifications : public DocumentFixture {
protected:
    // Title, text and document are set over whatever the options hold, so the notification belongs
    // to the document that is current at the call. A test that wants another document has to call
    // the controller itself, and one that wants another text uses changeTo afterwards.
    Ref<INotification> raise(const QString& title, NotificationOptions options = {})
    {
        options.title = title;
        options.text = "What happened";
        options.document = document();
        return app->notificationController->showSimpleNotification(options);
    }
    // Joins the titles in list order, so one comparison checks which items are shown and also
    // their order. It works because the titles used with it are single words.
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
    // Three seconds outlast the one second of "held", yet it is not used up while it is held back:
    // once changed into an error it is listed, below the urgent one but above the older two.
    advance(3s);
    EXPECT_EQ(listed(), "urgent new old");
    held->changeTo({.title = "failed", .style = NotificationStyle::Error});
    EXPECT_EQ(listed(), "urgent failed new old");

    app->myDocumentManager->newDocument();
    // The urgent notification of the first document neither appears here nor holds this one back.
    raise("global", {.isGlobalNotification = true});
    EXPECT_EQ(listed(), "global");
    // The first document goes while its notifications are still open, and clearAll takes the rest,
    // so an empty controller shows that nothing of either document is left behind.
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
    // Added after the five notifications and before the progress one, so the centre already
    // existed when the window came and still has to end up in front of it.
    const auto window = stage->addChild(make<Sprite>());
    window->graphics().fillRect({0, 0, 1000, 600}, 0xDDDDDD);
    app->notificationController
        ->showProgressNotification({.title = "Busy", .document = document(), .icon = "mcIconFilePDF"})
        ->setProgress(0.999);
    EXPECT_GT(stage->getChildIndex(app->notificationCentre), stage->getChildIndex(window))
        << "a window opened since does not hide it";
    advance(1s);
    saveScreenshot("notifications");
    // Six items, the five finished ones and "Busy", leave a width of 412; the single item left
    // after deleting gets 448.
    EXPECT_EQ(app->notificationCentre->shownItems().at(0)->width(), 412);
    EXPECT_TRUE(findByText("99%"));
    EXPECT_TRUE(findByText("Notifications (6)"));

    click(findByText(Config::text("deleteAll")));
    advance(1s);
    // A notification in progress cannot be closed, so it survives, and with nothing left to delete
    // the link goes too.
    EXPECT_EQ(listed(), "Busy");
    EXPECT_EQ(app->notificationCentre->shownItems().at(0)->width(), 448);
    EXPECT_FALSE(shows("deleteAll"));
}

TEST_F(Notifications, AnAutoHideCountsFromTheFirstListingAndAChangeSetsItAnew)
{
    const auto first = document();
    app->myDocumentManager->newDocument();
    const auto second = document();
    app->myDocumentManager->makeActiveDocument(first);
    // Raised for the second document while the first is active. Its three seconds must not start
    // yet, so the five seconds that follow do not remove it.
    const auto waiting =
        app->notificationController->showSimpleNotification({.title = "Later", .document = second, .autoHide = 3});
    const auto staying = raise("Staying", {.autoHide = 10});
    advance(5s);
    EXPECT_EQ(listed(), "Staying");
    // Changed after five of its ten seconds. The new options name no autoHide, so the old limit is
    // dropped and the notification stays to the end of the test.
    staying->changeTo({.title = "Kept"});
    const auto done = raise("Done", {.icon = "mcIconFileImage"});
    // Here the change does the opposite: it gives one second to a notification raised without a
    // limit, which is therefore gone two seconds later.
    done->changeTo({.title = "Done",
                    .text = "Saved",
                    .style = NotificationStyle::Complete,
                    .autoHide = 1,
                    .icon = "mcIconFileImage"});
    // Looked up before time moves on, because this notification is no longer listed at the next
    // check.
    const auto title = findByText("Done").as<TextField>(), text = findByText("Saved").as<TextField>();
    ASSERT_TRUE(title && text);
    EXPECT_EQ(title->getTextFormat(0, 1).color, 0x666666);
    EXPECT_EQ(text->getTextFormat(0, 1).color, 0x000000);
    advance(2s);
    EXPECT_EQ(listed(), "Kept");

    app->myDocumentManager->makeActiveDocument(second);
    // First listed only now: after two of its three seconds it is still there, after four it is
    // removed.
    advance(2s);
    EXPECT_EQ(listed(), "Later");
    advance(2s);
    EXPECT_TRUE(waiting->removed());
    app->myDocumentManager->makeActiveDocument(first);
    advance(10s);
    EXPECT_FALSE(staying->removed());
}

TEST_F(Notifications, ProgressIsShownInWholePercentsWithinItsBounds)
{
    const auto busy = app->notificationController->showProgressNotification({.title = "Busy", .document = document()});
    // Values outside 0 to 1 are held at the bounds. 0.999 must not round up to 100%, while 0.29
    // needs care the other way: 0.29 * 100 is slightly below 29 in a double, so merely cutting off
    // the fraction would show 28%.
    for (const auto& [progress, shown] : {std::pair(1.7, "100%"), {-0.2, "0%"}, {0.999, "99%"}, {0.29, "29%"}}) {
        busy->setProgress(progress);
        advance(1s);
        EXPECT_TRUE(findByText(shown)) << progress;
    }
    EXPECT_FALSE(shows("deleteAll")) << "nothing can be closed";
    busy->remove();
    advance(1s);
    // Calls on a removed notification must be harmless and must not bring the centre back.
    busy->setProgress(0.5);
    busy->changeTo({.title = "Again"});
    EXPECT_TRUE(busy->removed());
    EXPECT_FALSE(app->notificationCentre->visible());
}

TEST_F(Notifications, ALongTextWrapsAndItsPanelGrowsToShowItWhole)
{
    // The path has no spaces, which leaves the wrapping few places to break the text.
    const QString folder = "/home/margaretha.vandenberghe-oosterhuis/.local/share/Zendrik/Vistrel/recovery/"
                           "c8ae351d426799ffe69dc1e7/unreadable";
    const QString longText = "A kept copy of a lesson cannot be read. It has been put aside in " + folder + ".";
    raise("short", {.forceOpen = true});
    const auto wrapped = raise("long", {.forceOpen = true});
    // The long text has to come through changeTo, because raise puts its own text over any given
    // one.
    wrapped->changeTo({.title = "long", .text = longText});
    advance(1s);
    saveScreenshot("notification-long-text");
    const auto& items = app->notificationCentre->shownItems();
    ASSERT_EQ(items.size(), 2U);
    // The newest item comes first, so "first" is the long one and "second" the short one.
    const auto& [first, second] = std::pair(items.at(0), items.at(1));
    EXPECT_EQ(second->fullHeight(), Notification::HEIGHT) << "one line as before";
    EXPECT_GT(first->fullHeight(), Notification::HEIGHT + 20) << "three lines";
    const auto field = findByText(longText).as<TextField>();
    ASSERT_TRUE(field);
    // The text is shown whole when its field is as tall as the text, the field ends within its
    // item, and the next item starts below that.
    EXPECT_GE(field->height(), field->textHeight());
    EXPECT_LE(field->getBounds(first).bottom(), first->fullHeight());
    EXPECT_GE(second->y(), first->y() + first->fullHeight());

    // Taller together than the list, they scroll.
    raise("more", {.forceOpen = true})->changeTo({.title = "more", .text = longText});
    raise("again", {.forceOpen = true})->changeTo({.title = "again", .text = longText});
    advance(1s);
    EXPECT_EQ(items.at(0)->width(), 412);

    // The height must also shrink again, not only grow.
    wrapped->changeTo({.title = "long", .text = "Short again"});
    advance(1s);
    EXPECT_EQ(wrapped.as<Notification>()->fullHeight(), Notification::HEIGHT);
}

class NotificationsInEachLanguage : public Notifications,
                                    public testing::WithParamInterface<std::pair<Variant, const char*>> {
protected:
    // Replaces the inherited SetUp, as variant and locale are given when the board starts.
    void SetUp() override { startBoard({.variant = GetParam().first, .locale = GetParam().second}); }
};

INSTANTIATE_TEST_SUITE_P(Locales, NotificationsInEachLanguage,
                         testing::Values(std::pair(Variant::Desktop, "da_DK"), std::pair(Variant::Desktop, "de_DE"),
                                         std::pair(Variant::Desktop, "en_GB"), std::pair(Variant::Desktop, "nb_NO"),
                                         std::pair(Variant::Desktop, "nl_NL"), std::pair(Variant::Desktop, "sv_SE"),
                                         std::pair(Variant::Tablet, "de_DE"), std::pair(Variant::Tablet, "nl_NL")));

TEST_P(NotificationsInEachLanguage, TheDeleteLinkIsNeverCutByTheArrowOrThePanelsEdge)
{
    const auto& centre = app->notificationCentre;
    raise("Done", {.forceOpen = true});
    advance(1s);
    const auto link = findByText(Config::text("deleteAll")).as<TextField>();
    ASSERT_TRUE(link);
    // The configured title holds a # where the count goes, here 1.
    const auto title = findByText(QString(Config::text("notifications")).replace('#', "1"));
    ASSERT_TRUE(title);
    // From left to right come title, link and arrow, and none may overlap. Frames in which the
    // link's parent is hidden are passed over, so the test must check at the end that it is
    // visible, or nothing might have been measured.
    const auto shownWhole = [&](const char* when) {
        if (!link->parent()->visible())
            return;
        const QRectF shown = link->getBounds(stage);
        // Half a pixel is allowed for rounding.
        EXPECT_GE(link->width() + 0.5, link->textWidth()) << when;
        EXPECT_LE(shown.right(), centre->closeButton()->getBounds(stage).left()) << when << ": clear of the arrow";
        EXPECT_GE(shown.left(), title->getBounds(stage).right()) << when << ": clear of the title";
        EXPECT_LE(shown.right(), centre->getBounds(stage).right()) << when << ": inside the panel";
    };
    // Frame by frame, as the panel opens and folds again.
    for (const bool opening : {false, true}) {
        // Folding comes first, so the panel ends open for the screenshot and the last check. Each
        // way is followed for 20 frames of 40 ms, or 800 ms.
        opening ? centre->open() : centre->close();
        for (int frame = 0; frame < 20; ++frame) {
            advance(40ms);
            shownWhole(opening ? "opening" : "folding");
        }
    }
    saveScreenshot(QString("notifications-%1-%2").arg(GetParam().second).arg(int(GetParam().first)));
    EXPECT_TRUE(link->parent()->visible());
    shownWhole("open");
}

} // namespace vistrel
