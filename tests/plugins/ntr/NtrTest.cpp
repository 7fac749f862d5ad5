/*
 * Checks the school-TV browser from the addresses it asks for up to the card on the page. The
 * rules tests need no board and cover addresses, the cut in long replies, the age groups, the
 * limits of paging and the state saved with a player. The window tests open the tab on a desktop
 * or a tablet board and follow the path from age button or search to tiles and a placed card. Two
 * tests instead put a browser of their own on the stage, to control its address or its age groups,
 * and destroy it afterwards.
 */
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/plugins/PluginManager.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/FaultyProxy.h"
#include "boardSupport/MediaWindowTest.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/text/TextField.h"
#include "plugins/ntr/NTRVideoBrowser.h"
#include "plugins/ntr/NtrRules.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/ui/TileGrid.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/tiles/ZdMediaGridTileNtr.h"

#include <QJsonDocument>

namespace vistrel::ntr {
namespace {

TEST(NtrRules, RequestsSendTheAgeGroupTheQueryAndThePage)
{
    // Pages count from 0, and both an age group and a search start there. A request for a later
    // page repeats the group and the query, and sends the query even when it is empty.
    EXPECT_EQ(ageGroupAddress("B/", 0), "B/toolschooltv/search?agegroup=0&sort=1&page=0");
    // Here é becomes its two UTF-8 bytes, %C3%A9, and & becomes %26, so that the text stays one
    // field.
    EXPECT_EQ(searchAddress("B/", "ijs & café"), "B/toolschooltv/search?sort=1&page=0&query=ijs%20%26%20caf%C3%A9");
    EXPECT_EQ(pageAddress("B/", 0, "zee", 2), "B/toolschooltv/search?agegroup=0&sort=1&query=zee&page=2");
    EXPECT_EQ(pageAddress("B/", 3, "", 1), "B/toolschooltv/search?agegroup=3&sort=1&query=&page=1");
}

// Each card and each age button fetches its picture at once: replies of thousands give a few of them.
TEST(NtrRules, RepliesOfThousandsOfProgrammesOrAgeGroupsGiveAPageOfThem)
{
    QJsonArray many;
    for (int index = 0; index < 5000; ++index)
        many.append(QJsonObject{{"title", QString::number(index)}});
    const QJsonArray items = resultItems(QJsonObject{{"result", QJsonObject{{"items", many}}}});
    ASSERT_EQ(items.size(), 100);
    // The first hundred are kept, in the order of the reply.
    EXPECT_EQ(items.first()["title"], "0");
    // A result that is text instead of an object counts as no items.
    EXPECT_TRUE(resultItems(QJsonObject{{"result", "none"}}).isEmpty());

    QJsonArray groups;
    for (int index = 1; index <= 5000; ++index)
        groups.append(QJsonObject{{"agegroup", index}, {"image", "i"}});
    // The limit is 10 groups. The reply below holds the same groups but reports no success, and
    // then none of them count.
    EXPECT_EQ(ageGroupsOf(QJsonObject{{"success", true}, {"result", groups}}).size(), 10);
    EXPECT_TRUE(ageGroupsOf(QJsonObject{{"success", false}, {"result", groups}}).isEmpty());
}

// Groups count from 1 and names from 0, so group 1 takes the first name and group 6 the last; 0
// and 7 fall outside and get an empty name and the fallback colour. For the groups shown, the cut
// to two comes before the filter: 3, 0, 5 becomes 3, 0 and then 3, and the 5 does not move up. A
// number given as text counts, so -1, "6", 2 gives 6.
TEST(NtrRules, AgeGroupsAreNamedAndColouredByTheirNumber)
{
    const QStringList names{"0-4 jaar", "5-6 jaar", "7-8 jaar", "9-12 jaar", "13-15 jaar", "16-18 jaar"};
    struct Case {
        int group;
        QString name;
        Rgb colour;
    };
    for (const Case& c : {Case{1, "0-4 jaar", 0x69509D}, Case{6, "16-18 jaar", 0xEF6000}, Case{3, "7-8 jaar", 0x0D8973},
                          Case{7, "", 0x8A8F96}, Case{0, "", 0x8A8F96}}) {
        EXPECT_EQ(ageName(names, c.group), c.name) << c.group;
        EXPECT_EQ(ageColour(c.group), c.colour) << c.group;
    }
    // Of a programme's age groups the first two count, and one of 0 or less among them shows nothing.
    for (const auto& [groups, shown] :
         {std::pair(QJsonArray{3, 0, 5}, std::vector<int>{3}), std::pair(QJsonArray{2, 4}, std::vector<int>{2, 4}),
          std::pair(QJsonArray{-1, "6", 2}, std::vector<int>{6}), std::pair(QJsonArray{}, std::vector<int>{})})
        EXPECT_EQ(shownAgeGroups(groups), shown) << QJsonDocument(groups).toJson().toStdString();
    EXPECT_FALSE(backEnabled(0));
    EXPECT_TRUE(backEnabled(1));
    // The page counts from 0 and is set against the number of pages: page 0 of 1 is the last, page
    // 0 of 2 has one after it. With 0 pages there is no next page either.
    EXPECT_FALSE(nextEnabled(0, 1));
    EXPECT_FALSE(nextEnabled(0, 0));
    EXPECT_TRUE(nextEnabled(0, 2));
}

TEST(NtrRules, ThePlayerHoldsTheWholeItemEscapedTwice)
{
    const QJsonObject item{{"id", "a1"}, {"title", "Zee & strand"}, {"agegroups", QJsonArray{2, 4}}};
    const Xml element = Xml::parse(playerElement(item));
    EXPECT_EQ(element.attribute("id"), "602");
    EXPECT_FALSE(element.hasAttribute("locked"));
    const Xml state = Xml::parse(unescape(element.text()));
    // The item is stored as JSON in an attribute, where a bare quote would end the value. Parsing
    // the state removes one layer and unescape() the second; after that the whole item has to be
    // equal, including the list inside it and the & in its title.
    const auto data = state.child("savedData").attribute("data");
    EXPECT_FALSE(data.contains('"')) << "the JSON is escaped inside the state as well";
    EXPECT_EQ(QJsonDocument::fromJson(unescape(data).toUtf8()).object(), item);
}

/// The school-TV tab of the Dutch video window against the services' own passage.
class SchoolTvTest : public VideoWindowTest {
protected:
    void SetUp() override { openVideoWindow("NTR Schooltv"); }
    Ref<NTRVideoBrowser> view() const { return find<NTRVideoBrowser>(); }
    std::size_t shownTiles() const { return view()->grid()->tiles().size(); }
};

TEST_F(SchoolTvTest, TheAgeButtonsOpenTheirGroupAndATilePlacesThePlayer)
{
    ASSERT_TRUE(view());
    ASSERT_EQ(view()->ageButtons().size(), 6u);
    const QStringList expected{"0-4 jaar", "5-6 jaar", "7-8 jaar", "9-12 jaar", "13-15 jaar", "16-18 jaar"};
    // Each name is looked for inside the button at the same index, so this checks the order of the
    // buttons and not only that the names are shown.
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(view()->ageButtons().at(std::size_t(i))->contains(findByText(expected.at(i))));
    saveScreenshot("ntr-start");

    click(view()->ageButtons().at(0));
    settle();
    EXPECT_FALSE(view()->startScreenShown());
    ASSERT_EQ(shownTiles(), 1u) << "one film is for the youngest";
    // One film fills a single page, so there is nowhere to go in either direction.
    EXPECT_FALSE(view()->backButton()->buttonEnabled());
    EXPECT_FALSE(view()->nextButton()->buttonEnabled());
    saveScreenshot("ntr-results");

    click(view()->infoButton());
    settle();
    EXPECT_TRUE(view()->aboutShown());
    const auto fields = findAll<TextField>();
    const auto about =
        std::ranges::find_if(fields, [](const auto& field) { return field->text().contains("Kies links"); });
    ASSERT_NE(about, fields.end());
    // A field lower than its text would cut off the last lines.
    EXPECT_GE((*about)->height(), (*about)->textHeight()) << "the whole about text shows under its title";
    saveScreenshot("ntr-about");
    // The same button closes the about text and brings back what stood before it, here the results
    // and not the start screen.
    click(view()->infoButton());
    settle();
    EXPECT_EQ(shownTiles(), 1u) << "back to the results";
    EXPECT_FALSE(view()->startScreenShown());

    click(view()->grid()->tiles().at(0));
    settle();
    EXPECT_EQ(placed(), 1u);
    EXPECT_FALSE(find<ZdSlideMenu>());
    // The programme's card shows its play time, which the service tells only the card.
    EXPECT_TRUE(waitFor([&] { return bool(findByText("Speelduur: 0:20")); }));
    // The card's whole frame stands on the visible page, in its middle.
    const auto layer = app->currentPage()->smartObjectsLayer();
    const QRectF card = layer->listObjects().front()->getBounds(layer);
    // From here on the local name hides the fixture's view(), so the browser cannot be reached by
    // that name below.
    const QRectF view = app->scrollRect().value_or(QRectF());
    // The menu bar covers the lower edge of the view, so the visible page ends at the view's
    // height less the bar: 800 with a bar of 60 would give 740. The point is brought into the
    // layer's coordinates, in which the card's bounds are measured.
    const double pageBottom = layer->globalToLocal({0, view.height() - app->getMenuBarHeight()}).y();
    EXPECT_LE(card.bottom(), pageBottom) << card.top();
    EXPECT_NEAR(card.center().y(), app->getCenterPoint().y(), 1);
    saveScreenshot("ntr-card-placed");
}

TEST_F(SchoolTvTest, AllAgesListsEveryFilmThreeToARowFourApart)
{
    click(findByText("Alle Leeftijden"));
    settle();
    const auto tiles = view()->grid()->tiles();
    ASSERT_EQ(tiles.size(), 3u);
    // All tiles share one row, and each starts 188 after the one before it: a tile's width of 184
    // and a gap of 4.
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles.at(i)->y(), tiles.at(0)->y());
        EXPECT_EQ(tiles.at(i)->x() - tiles.at(i - 1)->x(), 184 + 4);
    }
    saveScreenshot("ntr-all-ages");
}

TEST_F(SchoolTvTest, ASearchListsAllAgesAndAnEmptyOneSaysSo)
{
    const auto field = find<ZdInputField>();
    click(field);
    type("kleuren");
    key(Keyboard::ENTER);
    settle();
    EXPECT_EQ(shownTiles(), 1u);
    // Emptied so that the second word does not join the first, which would search for neither.
    field->setText({});
    click(field);
    type("olifant");
    key(Keyboard::ENTER);
    settle();
    EXPECT_TRUE(findByText("Er zijn geen resultaten gevonden voor uw zoekopdracht"));
}

TEST_F(SchoolTvTest, OnlyTheReplyToTheLatestRequestIsShown)
{
    FaultyProxy proxy(services.port());
    proxy.fault = FaultyProxy::Fault::Late;
    proxy.faultyPath = "query=molen";
    // toObject() gives a copy, so a change to the address takes effect only once the object is
    // written back to Config::Data.
    QJsonObject constants = Config::Data["CONSTANTS"].toObject();
    const QString direct = constants["BASEURL"].toString();
    constants["BASEURL"] = QString(direct).replace(QString::fromStdString(services.origin()),
                                                   QString("http://127.0.0.1:%1").arg(QUrl(proxy.prefix()).port()));
    Config::Data["CONSTANTS"] = constants;
    const auto browser = stage->addChild(make<NTRVideoBrowser>(
        {.host = app->myPluginManager,
         .settings = make<MediaBrowserPluginSettings>(true),
         .texts = PluginBlocks::texts("ntr_plugin"),
         .ageNames =
             PluginBlocks::lastRecord(Config::Data, "PLUGINSLANGUAGE", "ntr_plugin")["categoryNames"].toArray()}));
    // The direct address returns as soon as the browser is built, which therefore has to have
    // taken over the proxy's address by now.
    constants["BASEURL"] = direct;
    Config::Data["CONSTANTS"] = constants;

    browser->onSearch("molen");
    // The first search has to be held at the proxy before the second one starts, or the order of
    // the replies would be left to chance.
    ASSERT_TRUE(waitFor([&] { return proxy.faulted == 1; }));
    browser->onSearch("kleuren");
    ASSERT_TRUE(waitFor([&] { return browser->grid()->tiles().size() == 1; }));
    // Both searches might give one tile, so the count alone proves little. The tile itself is
    // kept: a grid built again from the late reply would hold another one.
    const auto shown = browser->grid()->tiles().at(0);
    proxy.release();
    awaitReplies();
    advance(1s);
    ASSERT_EQ(browser->grid()->tiles().size(), 1u);
    EXPECT_EQ(browser->grid()->tiles().at(0), shown) << "the earlier search came back last, and is not shown";
    browser->destroy();
}

// The start screen has no scroll: a start reply of more age groups than fit keeps every button inside the tab, where
// the lower rows lay over the board's menu bar.
TEST_F(SchoolTvTest, TheAgeButtonsOfAnyStartReplyStayInsideTheTab)
{
    // The groups go straight to the browser and not through ageGroupsOf(), so its limit of 10 does
    // not apply and 16 buttons are really laid out.
    for (const int count : {6, 16}) {
        QJsonArray groups;
        for (int group = count; group >= 1; --group)
            groups.append(QJsonObject{{"agegroup", group}, {"image", ""}});
        const auto browser = stage->addChild(make<NTRVideoBrowser>(
            {.host = app->myPluginManager,
             .settings = make<MediaBrowserPluginSettings>(true),
             .texts = PluginBlocks::texts("ntr_plugin"),
             .ageGroups = groups,
             .ageNames =
                 PluginBlocks::lastRecord(Config::Data, "PLUGINSLANGUAGE", "ntr_plugin")["categoryNames"].toArray()}));
        ASSERT_EQ(browser->ageButtons().size(), std::size_t(count));
        // A null rectangle united with another gives that other one, so this start value does not
        // draw the result towards the origin.
        QRectF buttons;
        for (const auto& button : browser->ageButtons())
            buttons |= button->getBounds(browser);
        EXPECT_GE(buttons.left(), 0) << count;
        EXPECT_LE(buttons.right(), 601) << count;
        EXPECT_LE(buttons.bottom(), 465) << count;
        // Six buttons stand in two columns and three rows: 2 * 290.5 + 5 = 586 wide and 3 * 110 +
        // 2 * 5 = 340 high, from x = 5. The top is taken from the measured value, so its place is
        // not checked here.
        if (count == 6)
            EXPECT_EQ(buttons, QRectF(5, buttons.top(), 2 * 290.5 + 5, 3 * 110 + 2 * 5))
                << "as the service's six stood";
        // Each round removes its browser, so that the next one does not share the stage with it.
        browser->destroy();
    }
}

// Goes through the steps one by one, because the tablet variant has to be given to startBoard()
// before the window is opened.
class TabletSchoolTvTest : public VideoWindowTest {
protected:
    void SetUp() override
    {
        startBoard({.variant = Variant::Tablet, .locale = "nl_NL"});
        awaitReplies();
        app->menubar->openVideoFlyOut();
        settle();
        click(findByText("NTR Schooltv"));
        settle();
    }
};

TEST_F(TabletSchoolTvTest, TheAgeButtonsGrowToTheWindowAndStayInItsMiddle)
{
    const auto view = find<NTRVideoBrowser>();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->ageButtons().size(), 6u);
    QRectF buttons;
    for (const auto& button : view->ageButtons())
        buttons |= button->getBounds(view);
    // A QSizeF starts out invalid, with a width of -1. If no plugin has the id looked for, it
    // stays so and the ASSERT below stops the test.
    QSizeF content;
    for (const auto& plugin : app->myPluginManager->getPlugins(PluginTypes::MEDIABROWSERVIDEO))
        if (plugin->pluginID() == "ntr_plugin")
            content = plugin->mediaBrowserSettings()->contentSize;
    ASSERT_GT(content.width(), 601);
    EXPECT_GT(buttons.width(), 2 * 290.5 + 5) << "larger than on a desktop";
    // The space on the left is compared with that on the right: in a content 900 wide, buttons
    // from 100 to 800 leave 100 on both sides. A difference of up to 2 leaves room for rounding.
    EXPECT_NEAR(buttons.left(), content.width() - buttons.right(), 2) << "in the middle";
    EXPECT_LE(buttons.bottom(), content.height()) << "every row in sight";
    saveScreenshot("ntr-tablet-start");
}

} // namespace
} // namespace vistrel::ntr
