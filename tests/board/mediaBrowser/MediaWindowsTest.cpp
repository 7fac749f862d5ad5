/*
 * Opens the windows that offer illustrations, pictures, videos, sounds, backgrounds and tools,
 * works them with simulated presses and keys, and checks what lands on the page or in a request.
 * The fixture's helpers look up widgets by type or shown text at each call, so they follow a
 * window that is closed and opened again. Replies and time move only when a test lets them:
 * awaitReplies lets answers come in, advance lets the clock run. Tests that need particular
 * answers put a TestServer's address into Config and, where menus or lists are concerned, reload
 * the menu bar before opening the window.
 */
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectExtended.h"
#include "board/view/mediaBrowser/tabs/SearchTabs.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/notifications/NotificationCentre.h"
#include "boardSupport/BoardTest.h"
#include "core/config/PreferenceManager.h"
#include "core/models/SelectMediaModel.h"
#include "platform/display/Stage.h"
#include "platform/system/Files.h"
#include "platform/text/TextField.h"
#include "platform/window/KeyCodes.h"
#include "support/TestDesktop.h"
#include "support/TestServer.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/menus/SlideButton.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

// Base of every fixture in this file. The derived ones replace SetUp without calling this one, so
// the board is started once, with their own variant, locale or stage size.
class MediaWindowsTest : public BoardTest {
protected:
    void SetUp() override
    {
        startBoard();
        awaitReplies();
    }

    void look(const QString& name)
    {
        awaitReplies();
        advance(1s);
        awaitReplies();
        saveScreenshot("media-" + name);
        EXPECT_THAT(shownTexts(),
                    testing::Each(testing::Truly([](const QString& text) { return !text.contains("/!\\"); })));
    }

    // Empties the field first, so that the typed word is not joined to that of an earlier search.
    // It returns without waiting for the answer: a caller that checks results has to await the
    // replies itself, and one that wants two searches to overlap simply calls it twice.
    void search(const QString& text)
    {
        find<ZdInputField>()->setText({});
        click(find<ZdInputField>());
        type(text);
        key(Keyboard::ENTER);
    }

    // Presses the widget that shows this text, then lets replies arrive and a second go by, so the
    // next lookup sees the window after its change.
    void clickText(const QString& text)
    {
        click(findByText(text));
        awaitReplies();
        advance(1s);
    }

    // Takes the key of a text, not the text itself, so a test that uses it does not depend on the
    // locale the board was started in.
    void clickKey(const QString& key) { clickText(Config::text(key)); }
    std::vector<Ref<ZdMediaGridTile>> tiles() const { return findAll<ZdMediaGridTile>(); }
    // Waits before looking, since the tiles may still be on their way. With no tile at all, at(0)
    // throws and so ends the test there. The wait afterwards lets the chosen item load and be
    // placed.
    void clickFirstTile()
    {
        awaitReplies();
        click(tiles().at(0));
        awaitReplies();
    }
    // Encodes a 4 by 4 red image as PNG in memory, so that a server in a test can answer with a
    // thumbnail that really decodes.
    static QByteArray picture()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        image.save(&buffer, "PNG");
        return png;
    }
    // The window is recognised by its slide menu: it counts as open while one can be found.
    bool windowIsOpen() const { return bool(find<ZdSlideMenu>()); }
    std::vector<Ref<StageObject>> objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }

    // Makes a request whose callbacks write into answers. Each adds its word and a space instead
    // of setting a flag, so the string shows both the order and the number of the answers: a
    // request answered twice would leave two words. The callbacks capture the fixture by pointer.
    Ref<SelectMediaModel> makeRequest()
    {
        const auto request = make<SelectMediaModel>(nullptr);
        request->onComplete = {unowned, [this] { answers += "selected "; }};
        request->onError = {unowned, [this] { answers += "failed "; }};
        return request;
    }

    // Collects the answers to all the requests of one test and is not cleared between them, so a
    // later check includes the earlier words.
    QString answers;
};

// Two placements with the same window: the first with the option to keep it open, the second
// without. The two objects at the end show that both choices reached the page, whether or not the
// window closed.
TEST_F(MediaWindowsTest, AChoicePlacesTheIllustrationAndClosesUnlessKeptOpen)
{
    app->menubar->openIllustrationsFlyOut();
    look("illustrations");
    search("zzzz");
    look("nothing");
    EXPECT_TRUE(findByText(Config::text("geen_resultaten_gevonden")));

    // The second search starts without waiting for the first, so both answers can be under way
    // together. The check below relies on the second word giving at most two tiles in the test
    // data; tiles left by the first word would push the count over that.
    search("cat");
    search("elephant");
    awaitReplies();
    EXPECT_LT(tiles().size(), 3u) << "the earlier reply is dropped";
    clickKey("laat_venster_open");
    clickFirstTile();
    EXPECT_TRUE(windowIsOpen());
    // The same press that switched the option on switches it off again, so the next choice has to
    // close the window.
    clickKey("laat_venster_open");
    clickFirstTile();
    EXPECT_FALSE(windowIsOpen());
    EXPECT_EQ(objects().size(), 2u);
}

// An answer that can't be used has to be told apart from one that holds no results. Three sorts
// are tried: a result that is an object instead of a list, a success that is a string instead of
// true, and a 502 whose body is no JSON.
TEST_F(MediaWindowsTest, ASearchWhoseAnswerIsBrokenSaysThatItFailed)
{
    TestServer server;
    // The word searched for is part of the requested address, so it picks the answer: "shape" gets
    // the object, "text" the string, and any other word, such as "down", the 502.
    server.answer = [](const TestServer::Request& sent) {
        return sent.target.contains("shape")  ? TestServer::Reply{R"({"success":true,"result":{"id":1}})"}
               : sent.target.contains("text") ? TestServer::Reply{R"({"success":"yes","result":[{"id":1}]})"}
                                              : TestServer::Reply{"oops", 502};
    };
    // Searches for each word in turn and expects the failure to be reported, and the text for an
    // empty result to stay away. The word is added to the message, as the same two checks run for
    // all of them.
    const auto failsFor = [&](const QStringList& sayings) {
        for (const QString& words : sayings) {
            search(words);
            awaitReplies();
            EXPECT_TRUE(findByText("The search failed")) << words.toStdString();
            EXPECT_FALSE(findByText(Config::text("geen_resultaten_gevonden")));
        }
    };
    app->menubar->openIllustrationsFlyOut();
    awaitReplies();
    // The window is already open when the addresses change, and the searches below still have to
    // reach this server. That works only if the address is looked up at the search and not at the
    // opening.
    Config::Data["SEARCH"] =
        QJsonObject{{"ILLUSTRATIONS", server.address("/search?q=")}, {"YOUTUBE", server.address("/search?q=")}};
    failsFor({"shape", "text", "down"});
    look("search-failed");
    // A press beside the window closes it. The ASSERT stops the test if it stays open, since the
    // steps after it would then work on the old window.
    click(QPointF(1300, 60));
    ASSERT_FALSE(windowIsOpen());

    // The picture search and the video search alike.
    app->menubar->openFlyoutImage();
    clickKey("imageSearch");
    // The picture search is led to the server through the base address, not through the SEARCH
    // entry that serves the other two.
    Config::BASEDATAURL = server.address("/");
    failsFor({"shape", "text", "down"});
    look("picture-search-failed");
    click(QPointF(1300, 60));
    ASSERT_FALSE(windowIsOpen());
    app->menubar->openVideoFlyOut(makeRequest());
    awaitReplies();
    // Only the two answers with a well-formed JSON body are tried on the video search.
    failsFor({"shape", "text"});
}

// The space between two tiles belongs to the list as much as the tiles do: a drag may begin there,
// and a press there has to catch a list that is still gliding.
TEST_F(MediaWindowsTest, TheGapsBetweenTheTilesScrollAndCatchAThrowAsTheTilesDo)
{
    app->menubar->openIllustrationsFlyOut();
    look("illustrations-scroll");
    // The list must be longer than its view, or there would be nothing to scroll and the drag
    // would prove nothing.
    ASSERT_GT(tiles().size(), 12u);
    const auto left = tiles().at(0)->getBounds(stage), right = tiles().at(1)->getBounds(stage);
    // Makes sure that the first two tiles stand side by side with room between them, so that the
    // point worked out next lies on neither.
    ASSERT_LT(left.right(), right.left());
    const QPointF gap((left.right() + right.left()) / 2, left.center().y());
    // The top of the first tile serves as the scroll position. It is measured anew at each call
    // and gets smaller as the list moves up.
    const auto top = [&] { return tiles().at(0)->getBounds(stage).top(); };

    const double before = top();
    // Starts 100 pixels below the gap and moves straight up to it. Both ends share the gap's x, so
    // the press falls between the two columns. The tile has to rise by more than 50 of those 100
    // pixels, which leaves room for a part of the drag that does not count.
    drag(gap + QPointF(0, 100), gap);
    EXPECT_LT(top(), before - 50) << "a drag that starts in a gap scrolls";

    // Only a moment passes after the drag, so that the list still glides when the press comes.
    // After a longer wait it could have stopped by itself, and the check would pass without a
    // catch.
    advance(0.05s);
    press(gap);
    // Read after the press, while it is still held. The position must then be exactly the same
    // half a second later.
    const double caught = top();
    advance(0.5s);
    EXPECT_EQ(top(), caught) << "a press in a gap stops the glide";
    release(gap);
}

// A window opened for a request hands over its choice instead of placing it on the page. Closing
// it without a choice counts as a failure, and a choice must not be followed by a failure when the
// window closes after it.
TEST_F(MediaWindowsTest, ARequestIsAnsweredOrFailsOnce)
{
    app->menubar->openIllustrationsFlyOut(makeRequest());
    // With a request the option to keep the window open is not offered.
    EXPECT_FALSE(findByText(Config::text("laat_venster_open")));
    advance(1s);
    click(QPointF(1300, 60));
    EXPECT_EQ(answers, "failed ");

    const auto request = makeRequest();
    app->menubar->openIllustrationsFlyOut(request);
    clickFirstTile();
    // The first word comes from the request that was closed above. Only one word may be added for
    // the second request, although its window has been opened, used and closed.
    EXPECT_EQ(answers, "failed selected ");
    // The chosen illustration gives the request two keys, and neither may be empty.
    EXPECT_FALSE(request->svgKey.isEmpty() || request->imageKey.isEmpty());
    EXPECT_TRUE(objects().empty());
}

// The menu is sent to an address that does not give one, until the error shows. Then the good
// settings come back and the reload button has to bring the tiles without the window being opened
// anew.
TEST_F(MediaWindowsTest, AMenuThatKeepsFailingCanBeReloaded)
{
    // A copy by value, so the change to Config::Data in the next step leaves it as it was.
    const QJsonObject working = Config::Data;
    Config::Data["MENUS"] = QJsonObject{{"ILLUSTRATIONS", Config::dataURL("/nowhere")}};
    app->menubar->reloadMainMenuBar();
    app->menubar->openIllustrationsFlyOut();
    ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("menuNotLoaded"))); }));
    look("error");
    // Put back before the press on reload, as the new attempt has to find the working address.
    Config::Data = working;
    clickKey("reload");
    EXPECT_TRUE(waitFor([&] { return !tiles().empty(); }));
}

// The margin is an option of the paper categories alone. A background from another category is
// placed without it, also when the one before had it.
TEST_F(MediaWindowsTest, BackgroundsTakeAMarginOnlyInThePaperCategories)
{
    app->menubar->openBackgroundsFlyOut();
    clickText("Lines");
    clickKey("kantlijn");
    look("backgrounds");
    clickFirstTile();
    // The same layer is looked at through the whole test, so the later checks see what each new
    // choice changes in it.
    const auto layer = app->currentPage()->backgroundLayer();
    EXPECT_TRUE(layer->bmpData());
    EXPECT_TRUE(layer->sideLine);

    app->menubar->openBackgroundsFlyOut();
    clickText("Music");
    EXPECT_FALSE(findByText(Config::text("kantlijn")));
    clickFirstTile();
    // The margin was switched on for the first background. Placing one from a category that does
    // not offer it has to take it away again.
    EXPECT_FALSE(layer->sideLine);
    app->menubar->openBackgroundsFlyOut();
    clickKey("wis_achtergrond");
    EXPECT_FALSE(layer->bmpData());
}

// The window fills itself with the content of some category when it opens, but no button in the
// list may look chosen before the user has chosen one.
TEST_F(MediaWindowsTest, TheCategoryShownAtTheFirstOpeningIsNotMarkedInTheList)
{
    // Three windows are opened by the menu bar's methods and the tools by a press on their button.
    // All four go through the same checks.
    for (const auto& open : std::vector<std::function<void()>>{
             [&] { app->menubar->openIllustrationsFlyOut(); }, [&] { app->menubar->openAudioFlyOut(); },
             [&] { app->menubar->openBackgroundsFlyOut(); }, [&] { click(findByName(Icons::ICONTOOLS)); }}) {
        open();
        awaitReplies();
        advance(1s);
        const auto buttons = findAll<SlideButton>();
        const auto marked = std::ranges::count_if(buttons, [](const auto& button) { return button->selected(); });
        // Without this check an empty list of buttons would also give a count of no marked ones.
        EXPECT_FALSE(buttons.empty());
        EXPECT_EQ(marked, 0);
        EXPECT_FALSE(tiles().empty()) << "a category's content is shown";
        // Closed, with a second to go away, before the next window opens. Otherwise the lookups
        // could still find the buttons and tiles of this one.
        ZdFlyoutArea::hideAll();
        advance(1s);
    }
}

// Walks through a category, the user's own sounds and another category before choosing, so the
// choice is made after the content has been replaced several times.
TEST_F(MediaWindowsTest, ASoundIsPlacedAsAPictureThatCarriesIt)
{
    app->menubar->openAudioFlyOut();
    clickText("Nature");
    clickKey("myAudio");
    look("own-sounds");
    clickText("Instruments");
    look("sounds");
    // The press is aimed at a point in the tile's own coordinates instead of at its middle, as
    // clickFirstTile does.
    click(tiles().at(0)->localToGlobal({60, 30}));
    awaitReplies();
    ASSERT_EQ(objects().size(), 1u);
    // The placed object is an extended stage object, and the sound is found by the audio ID in its
    // settings.
    EXPECT_FALSE(objects()[0].as<StageObjectExtended>()->buildingBlockSettings().audioID.isEmpty());
}

TEST_F(MediaWindowsTest, ThePictureSearchTurnsPagesAndPlacesItsResult)
{
    app->menubar->openFlyoutImage();
    look("image-start");
    click(find<WidgetInfoScreen>()->localToGlobal({585, 18}));
    look("image-about");
    clickKey("myImage");
    look("own-images");
    clickKey("imageSearch");
    search("face");
    look("image-results");
    EXPECT_EQ(tiles().size(), 24u);
    // All the shown texts together stand for the page of results. They must differ after a step
    // forward and be the same, in the same order, after the step back.
    const QStringList firstPage = shownTexts();
    clickKey("next");
    EXPECT_NE(shownTexts(), firstPage);
    clickKey("previouse");
    EXPECT_EQ(shownTexts(), firstPage);
    clickFirstTile();
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0]->objectType(), "bitmapImage");
}

// Leaving a tab clears the search field, but a press on the tab that is already shown is no change
// of tab and must leave the word standing.
TEST_F(MediaWindowsTest, ASearchTypedInOneTabIsNotLeftInTheFieldOfAnother)
{
    app->menubar->openFlyoutImage();
    clickKey("imageSearch");
    search("face");
    awaitReplies();
    EXPECT_EQ(find<ZdInputField>()->text(), "face");
    clickKey("myImage");
    clickKey("imageSearch");
    EXPECT_EQ(find<ZdInputField>()->text(), "");
    // Choosing the tab that is shown keeps what it was asked.
    search("tree");
    // No other tab comes between the search and this press, unlike the two presses above.
    clickKey("imageSearch");
    EXPECT_EQ(find<ZdInputField>()->text(), "tree");
}

// The notice about the file must be drawn over the window that is still open, not hidden behind
// it.
TEST_F(MediaWindowsTest, AnOwnFileThatIsNoPictureIsReportedInFrontOfTheWindow)
{
    const QString path = QDir::home().filePath("photo.png");
    // The name says PNG while the content is plain text, so the refusal has to come from reading
    // the file and can't rest on its extension.
    ASSERT_TRUE(Files::write(path, "no picture"));
    // The file dialog of the test desktop gives this path back when the import opens it.
    testDesktop().chosenFile = path;
    app->menubar->openFlyoutImage();
    clickKey("myImage");
    clickKey("myImageImport");
    const QString refusal = Config::text("not_sub_upload_unreadable");
    ASSERT_TRUE(waitFor([&] { return bool(findByText(refusal)); }));
    look("own-image-refused");
    const auto shown = shownObjects();
    // The place in the list of shown objects is used as depth: an object further down the list is
    // drawn later and so lies in front.
    const auto depth = [&](const Ref<DisplayObject>& object) {
        return std::ranges::find(shown, object) - shown.begin();
    };
    EXPECT_GT(depth(findByText(refusal)), depth(find<ZdSlideMenu>()));
    EXPECT_TRUE(windowIsOpen());
    EXPECT_TRUE(objects().empty());

    // The notifications stand beside the window, clear of its title, and go back when it closes.
    const auto centre = app->notificationCentre;
    const auto title = findByText(Config::text("images"));
    ASSERT_TRUE(title);
    // Kept as a rectangle, because the title goes with the window, while its place is still needed
    // for the last check.
    const QRectF titleBounds = title->getBounds(stage);
    EXPECT_FALSE(centre->getBounds(stage).intersects(titleBounds));
    ZdFlyoutArea::hideAll();
    advance(1s);
    EXPECT_LT(centre->x(), titleBounds.right()) << "back in its corner";
}

// The limit of five must hold across a closing and reopening: the requests already out are not
// sent again, and no sixth one joins them.
TEST_F(MediaWindowsTest, ThumbnailsLoadFiveAtATimeAlsoAfterTheWindowIsOpenedAgain)
{
    TestServer server;
    // Gives one category and a list of twelve items, more than twice the limit, so that some
    // thumbnails have to wait. The thumbnail requests get status 0, and the test counts on them
    // staying open, so that the five places stay taken.
    server.answer = [&](const TestServer::Request& sent) -> TestServer::Reply {
        if (sent.target.startsWith("/menu"))
            return {R"({"success":true,"result":[{"id":1,"title":"One"}]})"};
        if (!sent.target.startsWith("/list"))
            return {.status = 0};
        QJsonArray items;
        for (int index = 0; index < 12; ++index)
            items.append(QJsonObject{{"id", index},
                                     {"title", QString::number(index)},
                                     {"thumb_small", server.address("/thumb/" + QString::number(index))},
                                     {"thumb_large", server.address("/thumb/" + QString::number(index))}});
        return {QJsonDocument(QJsonObject{{"success", true}, {"result", items}}).toJson()};
    };
    const auto thumbnails = [&] {
        return std::ranges::count_if(server.requests,
                                     [](const auto& sent) { return sent.target.startsWith("/thumb"); });
    };
    Config::Data["MENUS"] = QJsonObject{{"ILLUSTRATIONS", server.address("/menu")}};
    Config::Data["LISTS"] = QJsonObject{{"ILLUSTRATIONS", server.address("/list?id=")}};
    app->menubar->reloadMainMenuBar();
    app->menubar->openIllustrationsFlyOut();
    ASSERT_TRUE(waitFor([&] { return thumbnails() == 5; }));
    // The first five requests are still out here. Two seconds go by with them pending, in which a
    // further request would show up in the count.
    passWhilePending(2s);
    EXPECT_EQ(thumbnails(), 5);

    click(QPointF(1300, 60));
    ASSERT_FALSE(windowIsOpen());
    app->menubar->openIllustrationsFlyOut();
    ASSERT_TRUE(windowIsOpen());
    passWhilePending(2s);
    EXPECT_EQ(thumbnails(), 5) << "five still load";
}

/// A thumbnail that fails, say while the network is busy, is asked for again when the window opens again, also when
/// the window was closed while it loaded; one that came is not. The same holds for the video search's examples.
TEST_F(MediaWindowsTest, AThumbnailThatFailedIsAskedForAgainWhenTheWindowOpensAgain)
{
    const QByteArray png = picture();
    // How often each address was requested. The server below uses the count to decide its answer,
    // and the test reads it as its result.
    std::map<QString, int> asked;
    TestServer server;
    server.answer = [&](const TestServer::Request& sent) -> TestServer::Reply {
        if (sent.target.startsWith("/menu"))
            return {R"({"success":true,"result":[{"id":1,"title":"One"}]})"};
        // The count goes up first, for every request, as it is the left side of the "or". Traced:
        // /thumb/0 gets 404 at a count of 1 and the picture at 2; /thumb/1 gets 503 and then the
        // picture; /thumb/2 gets the picture at once.
        if (sent.target.startsWith("/thumb"))
            // The first two fail once.
            return ++asked[sent.target] > 1 || sent.target.endsWith('2') ? TestServer::Reply{png}
                   : sent.target.endsWith('0')                           ? TestServer::Reply{.status = 404}
                                                                         : TestServer::Reply{.status = 503};
        QJsonArray items;
        for (int index = 0; index < 3; ++index) {
            // The same address for each item whenever the list is asked for, so that a repeated
            // request raises a count and does not add a new entry.
            const QString thumbnail = server.address("/thumb/" + QString::number(index));
            items.append(QJsonObject{{"id", index},
                                     {"title", QString::number(index)},
                                     {"thumb_small", thumbnail},
                                     {"thumb_large", thumbnail}});
        }
        return {QJsonDocument(QJsonObject{{"success", true}, {"result", items}}).toJson()};
    };
    Config::Data["MENUS"] = QJsonObject{{"ILLUSTRATIONS", server.address("/menu")}};
    Config::Data["LISTS"] = QJsonObject{{"ILLUSTRATIONS", server.address("/list?id=")}};
    app->menubar->reloadMainMenuBar();
    app->menubar->openIllustrationsFlyOut();
    // The map has an entry for each address that was requested, so a size of three means that all
    // three are out, whatever became of them.
    ASSERT_TRUE(waitFor([&] { return asked.size() == 3; }));
    // Closed while the thumbnails are on their way.
    click(QPointF(1300, 60));
    ASSERT_FALSE(windowIsOpen());
    awaitReplies();
    advance(1s);
    EXPECT_EQ(asked, (std::map<QString, int>{{"/thumb/0", 1}, {"/thumb/1", 1}, {"/thumb/2", 1}}));

    // Each opening asks again for the two that failed, once, and never for the one that came.
    const auto reopened = [&](const auto& open, int opening) {
        open();
        ASSERT_TRUE(windowIsOpen());
        awaitReplies();
        advance(1s);
        awaitReplies();
        EXPECT_EQ(asked, (std::map<QString, int>{{"/thumb/0", 2}, {"/thumb/1", 2}, {"/thumb/2", 1}})) << opening;
    };
    for (int opening = 0; opening < 2; ++opening) {
        reopened([&] { app->menubar->openIllustrationsFlyOut(); }, opening);
        click(QPointF(1300, 60));
        ASSERT_FALSE(windowIsOpen());
    }

    // The pictures of the video search's examples likewise.
    asked.clear();
    // The examples use the same three addresses as the illustrations did. That is why the counts
    // were emptied: the server again refuses the first two once, and the expected counts are the
    // same as before.
    QJsonArray examples;
    for (int index = 0; index < 3; ++index)
        examples.append(QJsonObject{{"thumb", server.address("/thumb/" + QString::number(index))},
                                    {"url", "v/" + QString::number(index)},
                                    {"id", QString::number(index)},
                                    {"title", QString::number(index)}});
    Config::Data["VIDEO"] = QJsonObject{{"VIDEOS", examples}};
    app->menubar->reloadMainMenuBar();
    app->menubar->openVideoFlyOut();
    ASSERT_TRUE(waitFor([&] { return asked.size() == 3; }));
    awaitReplies();
    // The window is still open from the first look at the examples, so each turn begins by closing
    // it.
    for (int opening = 0; opening < 2; ++opening) {
        click(QPointF(1300, 60));
        ASSERT_FALSE(windowIsOpen());
        reopened([&] { app->menubar->openVideoFlyOut(); }, opening);
    }
    look("video-examples-again");
}

/// The close button keeps the thumbnails for ten seconds and has the shown list asked for anew when it is chosen again;
/// a press beside the window only closes it.
TEST_F(MediaWindowsTest, AClosedWindowKeepsItsThumbnailsAndTheCloseButtonHasTheListAskedForAnew)
{
    TestServer server;
    server.answer = [&](const TestServer::Request& sent) -> TestServer::Reply {
        if (sent.target.startsWith("/menu"))
            return {R"({"success":true,"result":[{"id":1,"title":"One","children":[{"id":2,"title":"Two"}]}]})"};
        if (!sent.target.startsWith("/list"))
            return {picture()};
        QJsonArray items;
        for (int index = 0; index < 3; ++index) {
            // Each answer to a list request names new addresses, made of the category, the number
            // of requests so far and the index. With nine requests recorded, category 2 gets
            // /thumb/2/90, /thumb/2/91 and /thumb/2/92. A list that is fetched anew therefore
            // gives itself away by new thumbnails.
            const QString thumbnail = server.address("/thumb/" + sent.target.split('=').last() + "/" +
                                                     QString::number(server.requests.size()) + QString::number(index));
            items.append(QJsonObject{{"id", index},
                                     {"title", QString::number(index)},
                                     {"thumb_small", thumbnail},
                                     {"thumb_large", thumbnail}});
        }
        return {QJsonDocument(QJsonObject{{"success", true}, {"result", items}}).toJson()};
    };
    const auto sent = [&](const char* start) {
        return std::ranges::count_if(server.requests,
                                     [start](const auto& request) { return request.target.startsWith(start); });
    };
    Config::Data["MENUS"] = QJsonObject{{"ILLUSTRATIONS", server.address("/menu")}};
    Config::Data["LISTS"] = QJsonObject{{"ILLUSTRATIONS", server.address("/list?id=")}};
    app->menubar->reloadMainMenuBar();
    app->menubar->openIllustrationsFlyOut();
    awaitReplies();
    advance(1s);
    clickText("One");
    clickText("Two");
    // Two categories of three items each have been shown by now, which makes six thumbnails.
    ASSERT_TRUE(waitFor([&] { return sent("/thumb") == 6; })) << sent("/thumb") << " " << sent("/list");

    for (const bool closeButton : {true, false}) {
        SCOPED_TRACE(closeButton ? "close button" : "beside");
        // Counted anew in each turn, as the list fetched after the close button brings new
        // thumbnails that would spoil a count taken before the loop.
        const auto lists = sent("/list"), thumbnails = sent("/thumb");
        click(closeButton ? centerOf(findByName("closeButton")) : QPointF(1300, 60));
        ASSERT_FALSE(windowIsOpen());
        // Five seconds stay within the ten that the close button allows. After a press beside the
        // window the thumbnails have to be there even after fifteen.
        advance(closeButton ? 5s : 15s);
        app->menubar->openIllustrationsFlyOut();
        awaitReplies();
        advance(1s);
        EXPECT_EQ(sent("/thumb"), thumbnails) << "the thumbnails are kept";
        clickText("Two");
        // One more list request after the close button, none after a press beside the window.
        EXPECT_EQ(sent("/list"), lists + (closeButton ? 1 : 0));
    }
}

// A video link typed into the search field names its video already, so the request is answered
// without a search.
TEST_F(MediaWindowsTest, APastedVideoLinkIsChosenWithoutASearch)
{
    // The ID is found in the v parameter among others, or in the path of the short address. A
    // plain question and a short address without a path give an empty ID, which marks the text as
    // something to search for.
    for (const auto& [text, id] :
         {std::pair("https://a.test/watch?x=1&v=abc&t=2", "abc"), std::pair("youtu.be/abc", "abc"),
          std::pair("what is a volcano?", ""), std::pair("youtu.be", "")})
        EXPECT_EQ(MediaBrowserPluginYouTube::youtubeIDFromUrl(text), id) << text;

    const auto request = makeRequest();
    app->menubar->openVideoFlyOut(request);
    look("video");
    search("https://a.test/watch?v=abc");
    // Checked straight after the key press, with no replies awaited in between.
    EXPECT_EQ(answers, "selected ");
    EXPECT_EQ(request->videoKey, "abc");
}

// The stored form joins the ages with underscores, while the button sums them up: 3_4_5 reads "3
// to 5", and without the 4 it is 3_5 and reads "3,5".
TEST_F(MediaWindowsTest, TheAgeFilterSumsUpAndStoresItsChoice)
{
    PreferenceManager::getInstance()->setProperty("toolsAgeFilter", "3_4_5");
    app->menubar->reloadMainMenuBar();
    awaitReplies();
    app->menubar->openToolsFlyOut();
    const auto button = find<ZdInputFieldSelect>();
    EXPECT_EQ(button->text(), "3 to 5");
    click(button);
    clickText("4");
    look("tools");
    EXPECT_EQ(button->text(), "3,5");
    EXPECT_EQ(PreferenceManager::getInstance()->getProperty("toolsAgeFilter").toString(), "3_5");
    // Taking away the last two ages leaves none, and the button goes back to its general label.
    clickText("3");
    clickText("5");
    EXPECT_EQ(button->text(), "Age");

    // Six ages that do not follow on one another are too long for the button. Its text is cut
    // short with an ellipsis, while the stored choice keeps all six.
    for (const char* age : {"2", "4", "6", "8", "10", "12"})
        clickText(age);
    EXPECT_EQ(PreferenceManager::getInstance()->getProperty("toolsAgeFilter").toString(), "2_4_6_8_10_12");
    EXPECT_TRUE(button->text().startsWith("2,4,") && button->text().endsWith(QChar(0x2026)))
        << button->text().toStdString();
    // The shortened text must fit the field's width, so there is nothing to scroll sideways.
    EXPECT_EQ(button->textField()->maxScrollH(), 0);
}

TEST_F(MediaWindowsTest, AToolIsPlacedAsAnUndoStep)
{
    app->menubar->openToolsFlyOut();
    search("answer");
    look("tools-found");
    clickFirstTile();
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0]->objectType(), "externalApplication");
    key('Z', Qt::ControlModifier);
    EXPECT_TRUE(objects().empty());
}

// Checks both directions: what the request for the list tells the server, and what an entry in the
// answer does to the tool that is placed from it.
TEST_F(MediaWindowsTest, AToolListNamesUserAndAgesAndAToolIsLockedWhenTheListSaysSo)
{
    TestServer server;
    // Both entries have the same ID and thumbnail. The first has LockInPlace set to 1 and the
    // second lacks it, which has to mean that the tool is not locked.
    server.answer = [](const TestServer::Request&) {
        return TestServer::Reply{R"({"results":{"item":[
            {"id":"289","Titel":"Locked","thumbID":"289","saveStateEnabled":"1","LockInPlace":"1"},
            {"id":"289","Titel":"Free","thumbID":"289","saveStateEnabled":"0"}]}})"};
    };
    // Taken out, changed and put back, so the addresses of the other lists stay as they are.
    QJsonObject lists = Config::Data["LISTS"].toObject();
    // The address has a query already, so the other parameters have to be added with an ampersand,
    // as the parts checked below begin.
    lists["TOOLS"] = server.address("/tools?from=test");
    Config::Data["LISTS"] = lists;
    PreferenceManager::getInstance()->setProperty("toolsAgeFilter", "");
    app->menubar->reloadMainMenuBar();
    awaitReplies();
    app->menubar->openToolsFlyOut();
    ASSERT_TRUE(waitFor([&] { return tiles().size() == 2; }));
    const QString sent = server.requests.back().target;
    for (const char* part : {"&mainCat=", "&subCat=", "&q=&", "&UID=", "&UIKEY=", "&DYNAMIC=1"})
        EXPECT_TRUE(sent.contains(part)) << part;
    EXPECT_FALSE(sent.contains("&Groep=")) << "no age is chosen";
    click(find<ZdInputFieldSelect>());
    clickText("4");
    // The ampersand after the 4 makes sure that 4 is the whole value.
    EXPECT_TRUE(server.requests.back().target.contains("&Groep=4&"));

    // Keeps the window open, so that the second tile is still there after the first has been
    // placed.
    clickKey("laat_venster_open");
    click(tiles().at(0));
    awaitReplies();
    click(tiles().at(1));
    awaitReplies();
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_TRUE(objects()[0]->locked());
    EXPECT_FALSE(objects()[1]->locked());
}

// The same helpers on the tablet variant, where the windows are closed with the back key instead
// of a press beside them.
class TabletMediaWindowsTest : public MediaWindowsTest {
    void SetUp() override
    {
        startBoard({.variant = Variant::Tablet, .locale = "nl_NL"});
        awaitReplies();
    }
};

TEST_F(TabletMediaWindowsTest, FillsTheStageUntilTheBackKey)
{
    app->menubar->openBackgroundsFlyOut();
    look("tablet");
    EXPECT_FALSE(tiles().empty());
    // The tablet's own back key, as the window system names it.
    key(virtualKeyCode(Qt::Key_Back, {}));
    EXPECT_FALSE(windowIsOpen());

    app->menubar->openFlyoutImage();
    look("tablet-image");
    ASSERT_TRUE(windowIsOpen());
    key(virtualKeyCode(Qt::Key_Back, {}));
    EXPECT_FALSE(windowIsOpen());
}

// One combination of variant, locale and stage size to run the tool name tests in.
struct ToolNamesCase {
    Variant variant;
    QString locale;
    QSize stage;
};

class ToolNamesTest : public MediaWindowsTest, public testing::WithParamInterface<ToolNamesCase> {
    void SetUp() override
    {
        // The size is set before the board starts, so that the first layout is already made for
        // it.
        resize(GetParam().stage);
        startBoard({.variant = GetParam().variant, .locale = GetParam().locale});
        awaitReplies();
    }
};

// Opens each main category of the tools and measures the label in every tile: the name must not be
// shortened, must fit its text field in height and must end inside the tile.
TEST_P(ToolNamesTest, EveryToolNameStandsWholeInItsTile)
{
    app->menubar->openToolsFlyOut();
    awaitReplies();
    int names = 0;
    // The loop runs over the buttons found at the start. Those below the top level are passed
    // over.
    for (const auto& button : findAll<SlideButton>()) {
        if (button->category()->depth != 0)
            continue;
        click(button);
        awaitReplies();
        const auto grid = find<ZdGridLayout>();
        ASSERT_TRUE(grid);
        for (int i = 0; i < grid->numChildren(); ++i) {
            const auto tile = grid->getChildAt(i).as<ZdMediaGridTile>();
            ASSERT_TRUE(tile);
            Ref<ZdLabelSizeColor> label;
            // Looks among the tile's direct children and stops at the first label.
            for (int j = 0; j < tile->numChildren() && !label; ++j)
                label = tile->getChildAt(j).as<ZdLabelSizeColor>();
            ASSERT_TRUE(label);
            const auto field = label->labelTextField();
            ++names;
            EXPECT_FALSE(label->text().endsWith("...")) << label->text().toStdString();
            // The gutter is added twice, for the space above and below the text within the field.
            EXPECT_LE(field->textHeight() + 2 * TextField::GUTTER, field->height()) << label->text().toStdString();
            EXPECT_LE(label->y() + label->height(), tile->height()) << label->text().toStdString();
        }
    }
    // Guards against a run that passes because it found hardly any names to measure.
    EXPECT_GT(names, 100);
}

// When the tools open, a single button is marked, and it is the one with the connection's own name
// from the texts.
TEST_P(ToolNamesTest, TheClassroomToolsStandUnderTheConnectionsOwnName)
{
    app->menubar->openToolsFlyOut();
    awaitReplies();
    QStringList titles, selected;
    for (const auto& button : findAll<SlideButton>()) {
        if (button->category()->depth == 0)
            titles << button->category()->title;
        if (button->selected())
            selected << button->category()->title;
    }
    EXPECT_EQ(selected, QStringList{Config::text("connectTaviro")});
    EXPECT_FALSE(titles.contains("Taviro")) << titles.join(", ").toStdString();
    EXPECT_FALSE(tiles().empty());
}

INSTANTIATE_TEST_SUITE_P(LocalesAndScreens, ToolNamesTest,
                         testing::Values(ToolNamesCase{Variant::Tablet, "de_DE", {1280, 800}},
                                         ToolNamesCase{Variant::Tablet, "nl_NL", {1280, 800}},
                                         ToolNamesCase{Variant::Tablet, "sv_SE", {1920, 1200}},
                                         ToolNamesCase{Variant::Tablet, "en_GB", {1920, 1200}},
                                         ToolNamesCase{Variant::Desktop, "da_DK", {1366, 768}},
                                         ToolNamesCase{Variant::Desktop, "nb_NO", {1366, 768}}));

// Runs the tablet at each of the given sizes to see where the first view of the tools ends.
class TabletFirstViewTest : public MediaWindowsTest, public testing::WithParamInterface<QSize> {
    void SetUp() override
    {
        resize(GetParam());
        startBoard({.variant = Variant::Tablet});
        awaitReplies();
    }
};

TEST_P(TabletFirstViewTest, EndsBetweenRowsOfTiles)
{
    app->menubar->openToolsFlyOut();
    awaitReplies();
    const auto buttons = findAll<SlideButton>();
    ASSERT_FALSE(buttons.empty());
    click(buttons.front());
    awaitReplies();
    // Climbs from the grid through its parents to the scroll area that holds it. If there is none,
    // the loop ends on null and the ASSERT stops the test.
    Ref<DisplayObject> scroll = find<ZdGridLayout>();
    while (scroll && !scroll.as<ZdThrowScroll>())
        scroll = scroll->parent();
    ASSERT_TRUE(scroll);
    // The lower edge of the visible part, turned into stage coordinates so that it can be compared
    // with the bounds of the tiles.
    const double viewBottom = scroll->localToGlobal(QPointF(0, scroll.as<ZdThrowScroll>()->bounds().bottom())).y();
    int below = 0;
    for (const auto& tile : tiles()) {
        const QRectF bounds = tile->getBounds(Stage::main());
        // A tile is cut when it reaches more than a pixel past the edge on both sides. With the
        // edge at 700, a tile from 650 to 720 fails, while one from 600 to 700.5 passes as ending
        // there.
        EXPECT_FALSE(bounds.top() < viewBottom - 1 && bounds.bottom() > viewBottom + 1)
            << "a tile from " << bounds.top() << " to " << bounds.bottom() << " across the view's end at "
            << viewBottom;
        below += bounds.top() >= viewBottom - 1;
    }
    // At least one tile must lie below the edge. If all of them fitted, none could be cut and the
    // test would say nothing.
    EXPECT_GT(below, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, TabletFirstViewTest, testing::Values(QSize(1280, 800), QSize(1920, 1200)));

} // namespace
} // namespace vistrel
