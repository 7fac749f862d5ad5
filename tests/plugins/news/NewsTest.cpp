/*
 * Checks what the news and clip tabs put on the page. The rules tests write a player's element and
 * read it back through its layers of escaping. The window tests press texts and tiles in the
 * running board and count the objects on the page, which add up over a test. In the image window,
 * which stays open after a choice, they also check that the notice of a placement covers neither
 * the window nor the document tabs.
 */
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/notifications/NotificationCentre.h"
#include "board/view/pages/DocumentsTabBar.h"
#include "boardSupport/MediaWindowTest.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "plugins/news/NewsRules.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"
#include "widgets/ui/video/ZdVideoTablet.h"

namespace vistrel::news {
namespace {

TEST(NewsRules, ThePlayerElementCarriesTheStateEscapedOnceMore)
{
    const Xml news = Xml::parse(playerElement(newsPlayer(), newsState("ochtend nieuws")));
    EXPECT_EQ(news.attribute("id"), "512");
    EXPECT_EQ(news.attribute("locked"), "true");
    EXPECT_EQ(news.attribute("scaleX"), "0.95");
    // The state is XML kept as escaped text in the element, so it takes unescape() and a second
    // parse. Its values carry their own escaping, which this step leaves in place.
    const Xml state = Xml::parse(unescape(news.text()));
    EXPECT_EQ(state.child("jeugdjournaal").attribute("app"), "Jeugdjournaal");
    EXPECT_EQ(state.child("jeugdjournaal").attribute("type"), "ochtend%20nieuws") << "escaped inside the state too";
    EXPECT_EQ(state.child("jeugdjournaal").attribute("date"), "latest");

    const Xml seasonal = Xml::parse(playerElement(seasonalNewsPlayer(), {}));
    EXPECT_EQ(seasonal.attribute("id"), "542");
    // An empty state leaves the element without text, not with an empty XML state.
    EXPECT_TRUE(seasonal.text().isEmpty());
}

TEST(NewsRules, AClipsStateNamesItsTitleAndAddress)
{
    // Index 3 is the fourth clip. The address is built from its id, so the check on the file name
    // below ties this place in the list to one film: a changed order fails here.
    const Clip& fourth = seasonalClips().at(3);
    const Xml element = Xml::parse(
        playerElement(clipPlayer(), clipState(fourth.name, "http://s/sinterklaas/media/videos/" + fourth.id + ".mp4")));
    EXPECT_EQ(element.attribute("id"), "588");
    // Unlike the news player, a clip's player carries no such attribute at all, not even with the
    // value false.
    EXPECT_FALSE(element.hasAttribute("locked"));
    const Xml state = Xml::parse(unescape(element.text()));
    EXPECT_EQ(unescape(state.child("title").attribute("value")), fourth.name);
    EXPECT_TRUE(unescape(state.child("url").attribute("value")).endsWith("g4_sd1_lm3_v.mp4"));
}

/// The Dutch news tabs of the video window.
class NewsTabsTest : public VideoWindowTest {
protected:
    void SetUp() override { openVideoWindow(); }
};

TEST_F(NewsTabsTest, AnExamplePlacesTheLockedNewsPlayerAndClosesTheWindow)
{
    click(findByText("Jeugdjournaal"));
    settle();
    saveScreenshot("news-jeugdjournaal");
    EXPECT_TRUE(findByText("Klik hieronder op een van de voorbeelden.")) << "a tab without search asks for no search";
    click(findByText("Middag"));
    settle();
    ASSERT_EQ(placed(), 1u);
    EXPECT_FALSE(find<ZdSlideMenu>());
    EXPECT_TRUE(app->currentPage()->smartObjectsLayer()->listObjects().at(0)->locked());
    // The player shows the newest edition of that kind from the video folder.
    ASSERT_TRUE(waitFor([&] { return bool(find<ZdVideoTablet>()); }));
    saveScreenshot("news-jeugdjournaal-placed");

    // The choice closed the window, so it is opened again for the second tab.
    app->menubar->openVideoFlyOut();
    settle();
    click(findByText("Sinterklaasjournaal"));
    settle();
    saveScreenshot("news-sinterklaasjournaal");
    click(findByText("Het paard"));
    settle();
    EXPECT_EQ(placed(), 2u);
}

TEST_F(NewsTabsTest, AClipPlacesItsPlayerAndTheImageWindowStaysOpen)
{
    app->menubar->openFlyoutImage();
    settle();
    click(findByText("Sinterklaas Rekenen"));
    settle();
    saveScreenshot("news-sinterklaas-rekenen");
    std::vector<Ref<ZdMediaGridTile>> tiles;
    // Other grids may hold tiles of the same kind, so a tile counts only if its parent has exactly
    // as many children as there are seasonal clips. The parent is tested first, as a tile may have
    // none.
    for (const auto& tile : findAll<ZdMediaGridTile>())
        if (const auto parent = tile->parent(); parent && parent->numChildren() == int(seasonalClips().size()))
            tiles.push_back(tile);
    ASSERT_EQ(tiles.size(), seasonalClips().size());
    click(tiles.at(3));
    settle();
    EXPECT_EQ(placed(), 1u);
    ASSERT_TRUE(find<ZdSlideMenu>());

    // Its notice stands clear of the open window and below the document tabs, and opened it stays on the screen.
    const auto centre = app->notificationCentre;
    // Bounds are taken on the stage, so that items with different parents can be compared. The
    // window is judged by two of its texts, which must both be found and lie clear of the notice.
    // A failed ASSERT leaves only the lambda, not the test.
    const auto clearOfTheWindow = [&] {
        EXPECT_GE(centre->getBounds(stage).top(), app->mcDocumentTabBar->getBounds(stage).bottom());
        for (const QString& text : {"Afbeeldingen", "Open laten"}) {
            const auto shown = findByText(text);
            ASSERT_TRUE(shown) << text.toStdString();
            EXPECT_FALSE(centre->getBounds(stage).intersects(shown->getBounds(stage))) << text.toStdString();
        }
    };
    clearOfTheWindow();
    saveScreenshot("news-sinterklaas-rekenen-placed");
    centre->open();
    advance(1s);
    EXPECT_TRUE(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()).contains(centre->getBounds(stage)));
    centre->close();
    advance(1s);
    // The window is still open, so the tiles gathered above can be pressed again without a new
    // lookup.
    click(tiles.at(0));
    settle();
    EXPECT_EQ(placed(), 2u);

    // Opened again on this tab, whose grid reaches past the window's box, clipped.
    ZdFlyoutArea::hideAll();
    advance(1s);
    app->menubar->openFlyoutImage();
    settle();
    ASSERT_TRUE(find<ZdSlideMenu>());
    // These are the tiles gathered before the window was closed: opened again, it has to show the
    // same ones and not build others.
    click(tiles.at(1));
    settle();
    EXPECT_EQ(placed(), 3u);
    clearOfTheWindow();
}

} // namespace
} // namespace vistrel::news
