/*
 * Checks the clip search first as plain rules and then in the window. The rules tests need no
 * board: they compare the addresses that entries lead to, the cut made in long replies and the
 * element written for the player. The tab tests press through the lists, where the reply to one
 * press supplies the controls for the next, until a clip stands on the page. The last test builds
 * a widget of its own behind a proxy that holds one reply back, to let replies arrive in the wrong
 * order.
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
#include "plugins/cedicu/CedicuRules.h"
#include "plugins/cedicu/CedicuSearchWidget.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

namespace vistrel::cedicu {
namespace {

TEST(CedicuRules, TheDrillDownRemembersTheBookUntilTheMethodsAreAskedForAgain)
{
    CedicuRequests requests("S");
    const QString list = "S?content=CEDICU&type=List&requesttype=";
    // The type names the list that the pressed entry came from, and the address asks for the list
    // one level below: an entry of "methodes" asks for "methodeboeken".
    EXPECT_EQ(requests.addressOf({{"type", "methodes"}, {"method_id", 4}}), list + "methodeboeken&method_id=4");
    EXPECT_EQ(requests.addressOf({{"type", "methodeboeken"}, {"book_id", 12}}), list + "methodepaginas&book_id=12");
    // The page entry carries no book: book_id=12 is remembered from the call before, so the order
    // of these calls matters.
    EXPECT_EQ(requests.addressOf({{"type", "methodepaginas"}, {"page_nr", 3}}),
              list + "methodewoorden&page_nr=3&book_id=12");
    EXPECT_EQ(requests.addressOf({{"type", "methodewoorden"}, {"link_id", 7}, {"table_name", "t x"}, {"word_id", 9}}),
              list + "methodelinks&link_id=7&table_name=t%20x&word_id=9");
    EXPECT_EQ(requests.addressOf({{"type", "listmethodes"}}), list + "methodes");
    // Asking for the methods starts the drill-down anew and clears the book 12 kept until now.
    EXPECT_EQ(requests.bookId(), 0);
    requests.addressOf({{"type", "methodeboeken"}, {"book_id", "twaalf"}});
    EXPECT_EQ(requests.bookId(), 0) << "a book that is no number is book 0";
    // A fragment is the end of the path: no list lies below it, so its address is empty.
    EXPECT_TRUE(requests.addressOf({{"type", "fragmenten"}}).isEmpty());
}

// Each clip fetches its picture at once: a reply of thousands gives a list of five hundred.
TEST(CedicuRules, AReplyOfThousandsOfEntriesGivesFiveHundred)
{
    QJsonArray many;
    for (int index = 0; index < 5000; ++index)
        many.append(QJsonObject{{"value", QString::number(index)}});
    const QJsonArray entries = resultEntries(QJsonObject{{"results", many}, {"type", "woorden"}});
    ASSERT_EQ(entries.size(), 500);
    // The entry "0" in front shows that the cut drops the end of the reply and keeps its start.
    EXPECT_EQ(entries.first()["value"], "0");
}

TEST(CedicuRules, SearchesAndPicturesEscapeTheirValues)
{
    CedicuRequests requests("S");
    const QString list = "S?content=CEDICU&type=List&requesttype=";
    // The escaping is that of JavaScript's escape(), not UTF-8: é lies below 256 and becomes %E9,
    // where UTF-8 would give %C3%A9, and ō, which is U+014D, becomes %u014D.
    EXPECT_EQ(requests.addressOf({{"type", "zoeken"}, {"searchFor", "café ōf kat"}}),
              list + "woorden&query=caf%E9%20%u014Df%20kat");
    // A chosen word asks for exact matches, which the typed search above does not.
    EXPECT_EQ(requests.addressOf({{"type", "woorden"}, {"value", "kat"}}), list + "fragmenten&query=kat&match=exact");
    EXPECT_EQ(requests.pictureOf({{"clipimage", "a.png&content=X"}}),
              "S?content=IMAGES&type=Item&q=a.png%26content%3DX")
        << "a reply cannot add fields";
}

TEST(CedicuRules, TheClipPlayerHoldsNameAndPathEscapedTwice)
{
    // Either sign is enough for a clip: a clip name, or the type of the lowest list.
    EXPECT_TRUE(isClip({{"clipname", "x"}}));
    EXPECT_TRUE(isClip({{"type", "methodelinks"}}));
    EXPECT_FALSE(isClip({{"type", "methodes"}}));
    const Xml element = Xml::parse(playerElement({{"clipname", "de kat/1"}, {"clippath", "http://s/k.mp4"}}));
    EXPECT_EQ(element.attribute("id"), "454");
    // Two layers lie around each value. The element's text is the state's XML in escaped form, and
    // the values inside it are escaped once more. One unescape() therefore gives readable XML in
    // which the name still reads de%20kat/1, with its slash left as it is; the path needs a second
    // one.
    const QString state = unescape(element.text());
    EXPECT_TRUE(state.contains(R"(<clipname value="de%20kat/1"/>)")) << state.toStdString();
    EXPECT_EQ(unescape(Xml::parse(state).child("clippath").attribute("value")), "http://s/k.mp4");
}

/// The clips tab of the Dutch video window against the services' sample lists.
class ClipsTabTest : public VideoWindowTest {
protected:
    void SetUp() override { openVideoWindow("Laat eens zien"); }
    Ref<CedicuSearchWidget> view() const { return find<CedicuSearchWidget>(); }
    // Each reply brings new controls, so the first is looked up again at every press. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    void pressFirst()
    {
        ASSERT_FALSE(view()->controls().empty());
        click(view()->controls().at(0));
        settle();
    }
};

TEST_F(ClipsTabTest, TheMethodLeadsThroughBookPageAndWordToAClip)
{
    ASSERT_TRUE(view());
    EXPECT_TRUE(view()->infoScreenShown());
    saveScreenshot("clips-start");
    click(view()->methodButton());
    settle();
    EXPECT_FALSE(view()->infoScreenShown());
    // The presses go down one level each: a method gives its books, a book its pages, a page its
    // words and a word its clips. The fifth press, on a clip, places it.
    pressFirst();
    saveScreenshot("clips-books");
    pressFirst();
    EXPECT_GT(view()->bookId(), 0);
    EXPECT_TRUE(findByText("Pagina: 1"));
    pressFirst();
    pressFirst();
    ASSERT_TRUE(view()->controls().at(0).is<ZdMediaGridTile>());
    const auto fields = findAll<TextField>();
    for (const auto& tile : view()->controls()) {
        const auto box = tile.as<ZdMediaGridTile>();
        // A tile's title is the first text field that lies inside it. The fields are collected
        // once before the loop, which holds because nothing is pressed while it runs.
        const auto title = std::ranges::find_if(fields, [&](const auto& field) { return box->contains(field); });
        ASSERT_NE(title, fields.end());
        EXPECT_EQ((*title)->numLines(), 3) << "product, alias and group: " << (*title)->text().toStdString();
        EXPECT_TRUE((*title)->text().endsWith("Film")) << "the group of the samples stays in sight";
    }
    saveScreenshot("clips-films");
    pressFirst();
    ASSERT_EQ(placed(), 1u);
    EXPECT_FALSE(find<ZdSlideMenu>());
    // Placed in the middle of the page, whatever its size: a build without the clip player places a larger
    // stand-in, which must not reach past the page's lower edge.
    advance(500ms);
    const auto layer = app->currentPage()->smartObjectsLayer();
    const QRectF box = layer->listObjects().front()->getBounds(layer);
    EXPECT_NEAR(box.center().x(), app->getCenterPoint().x(), 1);
    EXPECT_NEAR(box.center().y(), app->getCenterPoint().y(), 1);
}

TEST_F(ClipsTabTest, ASearchListsWordsAndAWordItsClips)
{
    const auto field = find<ZdInputField>();
    click(field);
    type("kat");
    key(Keyboard::ENTER);
    settle();
    ASSERT_FALSE(view()->controls().empty());
    const auto kat = [](const Ref<TextField>& text) { return text->text() == "kat"; };
    // The typed text stands in a text field too, so a count of 1 would be the input alone; the
    // second one has to be a word in the list.
    EXPECT_GE(std::ranges::count_if(findAll<TextField>(), kat), 2) << "the field and a word";
    saveScreenshot("clips-words");
    pressFirst();
    EXPECT_TRUE(view()->controls().at(0).is<ZdMediaGridTile>());
}

TEST_F(ClipsTabTest, OnlyTheReplyToTheLatestRequestIsShown)
{
    FaultyProxy proxy(services.port());
    proxy.fault = FaultyProxy::Fault::Late;
    // Only requests whose address holds this text are held back, so the one for the methods gets
    // through at once.
    proxy.faultyPath = "query=kat";
    const QString direct = Config::MEDIAQUERYURL;
    // The proxy's address is set only while the widget is built, so the widget has to take it over
    // at that moment. The rest of the board keeps the direct address.
    Config::MEDIAQUERYURL.replace(QString::fromStdString(services.origin()),
                                  QString("http://127.0.0.1:%1").arg(QUrl(proxy.prefix()).port()));
    const auto widget = stage->addChild(make<CedicuSearchWidget>(
        {.host = app->myPluginManager, .settings = make<MediaBrowserPluginSettings>(true), .config = {}}));
    Config::MEDIAQUERYURL = direct;

    widget->zoekveldChangedValue("kat");
    // Makes sure the search has reached the proxy and is held there before the second request goes
    // out; otherwise the order of the two would be left to chance.
    ASSERT_TRUE(waitFor([&] { return proxy.faulted == 1; }));
    click(widget->methodButton());
    ASSERT_TRUE(waitFor([&] { return !widget->controls().empty(); }));
    const auto methods = widget->controls();
    proxy.release();
    awaitReplies();
    advance(1s);
    EXPECT_EQ(widget->controls(), methods) << "the earlier search came back last, and is not shown";
    // The widget is taken down while the proxy, a local of this test, still exists.
    widget->destroy();
}

} // namespace
} // namespace vistrel::cedicu
