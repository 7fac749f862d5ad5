/*
 * Drives the image window's archive tabs through a running board, from the press on a tab to a
 * picture on the page. The base fixture starts the board and opens the window; openTab() and
 * search() then act as a user would and end in settle(), so the checks read widgets that have had
 * their replies. view() finds the archive widget of the open tab, and resultTiles() reads its
 * grid. The derived fixtures change the board's variant or locale before the same steps run. The
 * expected numbers of results depend on what the test services answer.
 */
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/plugins/PluginManager.h"
#include "board/stageObjects/StageObjectExtended.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/BoardTest.h"
#include "platform/display/Stage.h"
#include "plugins/archives/ArchiveSearchWidget.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/ui/TileGrid.h"
#include "toolFramework/ui/WidgetInfoScreen.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/lists/ZdDropDown.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QRegularExpression>

namespace vistrel::archives {
namespace {

/// The image window's archive tabs against the services' own archives.
class ArchiveTabsTest : public BoardTest {
protected:
    void SetUp() override
    {
        startBoard({.locale = locale});
        awaitReplies();
        app->menubar->openFlyoutImage();
        settle();
    }

    void settle()
    {
        // Waiting and advancing alternate because each can set off the other: a reply may build
        // tiles that ask for pictures, and passing time may start a delayed request. The rounds
        // advance 3 s in all, and the loop ends there even if something is still pending.
        for (int round = 0; round < 3; ++round) {
            awaitReplies();
            advance(1s);
        }
    }
    void openTab(const QString& title)
    {
        click(findByText(title));
        settle();
    }
    // More than one archive widget can exist at a time, so the one that has a stage is taken as
    // the open tab's. With none on the stage the result is empty; resultTiles() follows it without
    // a check, so a tab must be open first.
    Ref<ArchiveSearchWidget> view() const
    {
        for (const auto& view : findAll<ArchiveSearchWidget>())
            if (view->stage())
                return view;
        return {};
    }
    /// Through the image window's own field.
    void search(const QString& text)
    {
        const auto field = findAll<ZdInputField>().at(0);
        // Emptied first, so that a second search in the same test does not add to the text of the
        // first.
        field->setText({});
        click(field);
        type(text);
        key(Keyboard::ENTER);
        settle();
    }
    // The list is made at the moment of the call and does not follow the grid, so tests call this
    // again after each search or page.
    std::vector<Ref<ZdMediaGridTile>> resultTiles() const
    {
        std::vector<Ref<ZdMediaGridTile>> tiles;
        for (const auto& tile : view()->grid()->tiles())
            tiles.push_back(tile.as<ZdMediaGridTile>());
        return tiles;
    }
    std::size_t placed() const { return app->currentPage()->smartObjectsLayer()->listObjects().size(); }

    // Read when SetUp() starts the board, so a derived fixture has to set it before it calls the
    // base SetUp().
    QString locale = "en_GB";
};

// Writes the base steps out instead of calling them: the variant has to go to startBoard(), and
// the base SetUp() would start a board without it.
class TabletArchiveTabsTest : public ArchiveTabsTest {
protected:
    void SetUp() override
    {
        startBoard({.variant = Variant::Tablet, .locale = locale});
        awaitReplies();
        app->menubar->openFlyoutImage();
        settle();
    }
};

TEST_F(TabletArchiveTabsTest, ResultsFillTheWholeWindowInTilesOfItsSize)
{
    openTab("NASA");
    saveScreenshot("archive-tablet-start");
    search("messier");
    const auto tiles = resultTiles();
    ASSERT_GT(tiles.size(), 8u);
    saveScreenshot("archive-tablet-results");
    // Index 1 has to be the plugin of the tab opened above, so this line depends on the order in
    // which getPlugins() returns the tabs.
    const QSizeF size =
        app->myPluginManager->getPlugins(PluginTypes::MEDIABROWSERIMAGE).at(1)->mediaBrowserSettings()->itemSize;
    // Tiles take a whole number as width: an item size of 210.6 would give 210.
    EXPECT_EQ(tiles.at(0)->width(), std::floor(size.width()));
    // Counts the tiles that share the first one's y and stops at the first on another row. The
    // size check ends the loop if all results fit on one row. More than 4 means at least five
    // tiles side by side.
    std::size_t row = 0;
    while (row < tiles.size() && tiles.at(row)->y() == tiles.at(0)->y())
        ++row;
    EXPECT_GT(row, 4u) << "the wider window holds more tiles a row";
    // Placed at the origin, because the buttons' bounds below are measured in the view's own
    // coordinates.
    const QRectF content(
        {},
        app->myPluginManager->getPlugins(PluginTypes::MEDIABROWSERIMAGE).at(1)->mediaBrowserSettings()->contentSize);
    for (const auto& button : {view()->previousButton(), view()->nextButton()})
        EXPECT_TRUE(content.contains(button->getBounds(view().get())))
            << "a paging button stands inside the window: " << button->getBounds(view().get()).bottom();
}

class GermanArchiveTabsTest : public ArchiveTabsTest {
protected:
    void SetUp() override
    {
        locale = "de_DE";
        ArchiveTabsTest::SetUp();
    }
};

TEST_F(GermanArchiveTabsTest, EveryTabSpeaksGerman)
{
    struct Case {
        QString tab;
        QString example;
        QString about;
    };
    for (const Case& c : {Case{"Flickr The Commons", "Marienkäfer", "Wähle unter Commons ein Archiv"},
                          Case{"NASA", "Orionnebel", "Fotos von Nebeln, Galaxien und Sternhaufen"},
                          Case{"Rijksmuseum", "Löwe", "Vorschläge erscheinen beim Tippen"}}) {
        openTab(c.tab);
        // The first word in lower case names the screenshots: "Flickr The Commons" gives "flickr".
        const QString name = c.tab.section(' ', 0, 0).toLower();
        saveScreenshot("archive-de-" + name);
        EXPECT_TRUE(findByText("Klicke unten auf eines der Beispiele.")) << c.tab.toStdString();
        EXPECT_TRUE(findByText(c.example)) << "the examples are named in German too";
        const auto start = find<WidgetInfoScreen>();
        const auto buttons = findAll<ZdButton>();
        // The first button inside the start screen is taken as the one for the about text. It is
        // pressed again at the end of the round, before the next tab is opened.
        const auto info = std::ranges::find_if(buttons, [&](const auto& button) { return start->contains(button); });
        ASSERT_NE(info, buttons.end()) << "each archive has an about text";
        click(*info);
        settle();
        EXPECT_TRUE(std::ranges::any_of(shownTexts(), [&](const QString& text) { return text.contains(c.about); }))
            << c.tab.toStdString();
        // Like every tool, the window says "du" to the teacher.
        static const QRegularExpression formal(R"(\b(Sie|Ihr\w*|Ihnen)\b)");
        // The match is case-sensitive and on whole words: "Sie" and "Ihre" fail, "sie" and "ihr"
        // pass. A sentence that begins with "Sie" in the sense of "they" fails too, so the German
        // texts have to do without it.
        for (const QString& text : shownTexts())
            EXPECT_FALSE(formal.match(text).hasMatch()) << text.toStdString();
        saveScreenshot("archive-de-" + name + "-about");
        click(*info);
        settle();
    }
    openTab("NASA");
    search("messier");
    saveScreenshot("archive-de-results");
    EXPECT_TRUE(findByText("Weiter") || findByText(Config::text("next")));
    EXPECT_THAT(shownTexts(),
                testing::Each(testing::Truly([](const QString& text) { return !text.contains("/!\\"); })));
}

TEST_F(ArchiveTabsTest, TheSpaceArchiveSearchesPagesAndPlacesThePicture)
{
    // The positions are compared as a list, so their order counts as well: the same tabs returned
    // as 11, 10, 12 would fail.
    std::vector<int> positions;
    for (const auto& plugin : app->myPluginManager->getPlugins(PluginTypes::MEDIABROWSERIMAGE))
        positions.push_back(plugin->mediaBrowserSettings()->menuPosition);
    EXPECT_EQ(positions, (std::vector<int>{10, 11, 12})) << "each tab has its place from the configuration";

    openTab("NASA");
    ASSERT_TRUE(view());
    EXPECT_TRUE(view()->startScreenShown());
    saveScreenshot("archive-nasa-start");

    search("messier");
    EXPECT_FALSE(view()->startScreenShown());
    ASSERT_EQ(resultTiles().size(), 24u);
    // The first page is full and more follow, so only the button forward can be pressed.
    EXPECT_FALSE(view()->previousButton()->buttonEnabled());
    EXPECT_TRUE(view()->nextButton()->buttonEnabled());
    saveScreenshot("archive-nasa-results");

    click(view()->nextButton());
    settle();
    // Pages count from 0, so the second page is 1.
    EXPECT_EQ(view()->pageIndex(), 1);
    EXPECT_TRUE(view()->previousButton()->buttonEnabled());

    search("zzzz");
    EXPECT_TRUE(findByText(Config::text("geen_resultaten_gevonden")));
    // Without results the button is hidden, not just disabled.
    EXPECT_FALSE(view()->nextButton()->visible());

    search("Messier 42");
    ASSERT_FALSE(resultTiles().empty());
    click(resultTiles().at(0));
    settle();
    EXPECT_EQ(placed(), 1u);
    EXPECT_FALSE(find<ZdSlideMenu>()) << "the window closes after a choice";
}

TEST_F(ArchiveTabsTest, AFailedPageKeepsWhatIsShownAndTheNextPressGoesOnFromThere)
{
    openTab("NASA");
    search("messier");
    click(view()->nextButton());
    settle();
    ASSERT_EQ(view()->pageIndex(), 1);
    // From here on requests fail, while page 1 and its tiles are on show.
    services.stop();
    click(view()->nextButton());
    settle();
    EXPECT_EQ(view()->pageIndex(), 1);
    // The requested page goes back to 1 after the failure, so the next press asks for page 2
    // again. Had it stayed at 2, that press would ask for page 3 and skip one.
    EXPECT_EQ(view()->requestedPage(), 1) << "not the page that failed";
    EXPECT_EQ(resultTiles().size(), 24u);
    EXPECT_TRUE(findByText(Config::text("not_title_search")));
}

TEST_F(ArchiveTabsTest, TheCommonsSearchOneAccountOnceItIsChosen)
{
    openTab("Flickr The Commons");
    search("flower");
    const auto all = resultTiles().size();
    EXPECT_GE(all, 2u) << "before a choice every account is searched";

    click(view()->chooser());
    settle();
    saveScreenshot("archive-commons-accounts");
    click(findByText("National Library of Scotland"));
    settle();
    // Nothing was typed since the choice: choosing an account repeats the search for the text that
    // is already there.
    EXPECT_TRUE(findByText(Config::text("geen_resultaten_gevonden"))) << "that account holds no flowers";
    search("dune");
    // The chosen account still holds for a new search text.
    EXPECT_EQ(resultTiles().size(), 1u);
    saveScreenshot("archive-commons-results");
}

TEST_F(ArchiveTabsTest, TheMuseumHasItsOwnFieldWithHints)
{
    openTab("Rijksmuseum");
    const auto field = view()->searchField();
    ASSERT_TRUE(field && field->stage());
    click(field->inputField());
    type("ori");
    // Gives the field time after the last key to ask for its hints, before settle() waits for the
    // reply.
    advance(1s);
    settle();
    ASSERT_TRUE(findByText("Orion")) << "a hint";
    saveScreenshot("archive-museum-hints");
    click(findByText("Orion"));
    settle();
    // The choice of a hint searches at once, without Enter or the search button.
    ASSERT_EQ(resultTiles().size(), 1u);
    saveScreenshot("archive-museum-results");

    click(view()->searchButton());
    settle();
    EXPECT_EQ(resultTiles().size(), 1u) << "the same text is not searched twice";
}

} // namespace
} // namespace vistrel::archives
