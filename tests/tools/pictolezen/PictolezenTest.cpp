/*
 * Drives tool 528 on a test board with clicks, typing and saved states, and checks the colours of
 * its text, the searches it sends, the pictures it places and the state it writes. The fixtures
 * start the board, and `host` holds the placed tool, through which the helpers reach its text,
 * panels and state. Searches and picture loads are answered later than the click that causes them,
 * so a test calls `awaitReplies()` before it looks at their outcome. `PictureChoice` puts a local
 * server and its own bridge in the place of the search and the loading, which lets a test fix the
 * order, size and failure of the replies. The last plain test needs no board and calls the word
 * functions and the picture list directly.
 */
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "platform/time/EventLoop.h"
#include "support/TestServer.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"

#include "core/util/text/WordSplitter.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/Images.h"
#include "platform/text/TextField.h"
#include "tools/pictolezen/PictoImagesModel.h"
#include "tools/pictolezen/PictolezenDocClass_528.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/lists/ZdHorizontalSlide.h"
#include "widgets/ui/windows/ZdWindowPanel.h"
#include <QJsonDocument>

namespace vistrel {
namespace {

using Tool = PictolezenDocClass_528;
using pictolezen::PictoImage;

// Starts the board but places no tool, because some tests put a new one on it and others open one
// from a saved state. A test must set `host` before it uses any of the helpers below.
class PictureReading : public ToolTest {
protected:
    void SetUp() override { startBoard({.locale = "nl_NL"}); }

    // The helpers go through `host` on each call, so after `host = reopen(host)` they reach the
    // reopened tool. A reference that a test took earlier still belongs to the former one.
    Ref<Tool> tool() const { return host->tool().as<Tool>(); }
    Ref<TextField> text() const { return tool()->textField(); }
    // The tool saves itself as XML; turning that into JSON lets the tests compare single keys.
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState())); }

    /// The point of the stage over that character of the text.
    QPointF onCharacter(int index) const
    {
        // The box is used without a check, so the index must be that of a character that has been
        // laid out.
        const auto box = text()->getCharBoundaries(index);
        return text()->localToGlobal(box->center());
    }

    // Replaced whenever a test places, reads or reopens a tool.
    Ref<StageObjectTool> host;
};

TEST_F(PictureReading, ANewToolShowsItsTextInTheTypeModeWithTheSettingsBelow)
{
    host = placeTool(528);
    awaitReplies();
    EXPECT_TRUE(text()->text().startsWith("Katten houden van de zon."));
    EXPECT_EQ(text()->getTextFormat(0).size, 20);
    EXPECT_EQ(text()->getTextFormat(0).bold, true);
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOTYPEMODE);
    EXPECT_TRUE(tool()->modeButton(Tool::PICTOTYPEMODE)->checked());
    EXPECT_TRUE(tool()->settingsPanel()->visible());
    saveScreenshot("pictolezen-528-new");
}

// One long run in which the steps build on each other: the picture chosen for "katten" is what the
// text mode, the image mode and the saved state show later on.
TEST_F(PictureReading, AClickedWordIsSearchedAndItsChosenPictureShowsInEveryMode)
{
    host = placeTool(528);
    awaitReplies();
    click(onCharacter(2));
    // The end of a range is exclusive: 0 to 6 covers "Katten", 6 is the space and 7 the first
    // letter of "houden". This colour marks the selected word; a word that has a picture gets
    // 0xFEB626 instead.
    EXPECT_EQ(text()->getTextFormat(0, 6).color, 0xFCC300);
    EXPECT_EQ(text()->getTextFormat(7).color, 0x000000);
    EXPECT_EQ(tool()->selectedWord(), "katten");
    EXPECT_EQ(tool()->searchBox()->text(), "katten");
    awaitReplies();
    const auto strip = tool()->pictureStrip();
    // Stops the test here if there are too few pictures, since the next step clicks the second
    // tile.
    ASSERT_GE(strip->data().size(), 2U);

    // The preview follows the tile that was picked, its longer side 300 and the choose button as wide.
    click(strip->list()->getChildAt(1));
    awaitReplies();
    const auto preview = tool()->previewFlyout();
    ASSERT_TRUE(preview->visible());
    const auto content = preview->contentContainer()->getChildAt(0).as<Sprite>();
    // Measured in the tool's own coordinates, so that the 300 holds whatever the scale of the
    // board.
    const QRectF picture = content->getChildAt(0)->getBounds(tool());
    EXPECT_NEAR(std::max(picture.width(), picture.height()), 300, 0.5);
    EXPECT_NEAR(findByName("kiezen")->width(), picture.width(), 0.5);
    // 281 is the centre of the second tile, and the preview is centred on it: a picture 200 wide
    // would put its left side at 181.
    EXPECT_NEAR(preview->x(), 281 - picture.width() / 2, 0.5);
    saveScreenshot("pictolezen-528-preview");

    // No wait follows this click, because the loading notice is there only until the picture has
    // come in.
    click(findByName("kiezen"));
    // The loading notice stands centred over the tool, however large the tool is shown.
    ASSERT_TRUE(tool()->loadingWindow());
    // Guards the two checks below: 100 units of the tool must differ from 100 units of the stage
    // by more than 5. At equal scales a notice placed without regard to the scale could pass as
    // well.
    ASSERT_GT(std::abs(tool()->localToGlobal({100, 0}).x() - tool()->localToGlobal({0, 0}).x() - 100), 5);
    const auto notice = tool()->loadingWindow();
    EXPECT_NEAR(notice->x() + notice->windowWidth() / 2, tool()->localToGlobal({425, 0}).x(), 0.5);
    EXPECT_NEAR(notice->y(), tool()->localToGlobal({0, -10}).y(), 0.5);
    awaitReplies();
    EXPECT_FALSE(tool()->loadingWindow());
    ASSERT_EQ(tool()->images()->imageAmount(), 1);
    EXPECT_EQ(tool()->images()->entries()[0].word, "katten");
    EXPECT_FALSE(tool()->images()->entries()[0].imageKey.isEmpty());

    // Every form of the word is coloured, and a longer word that starts with it is not.
    click(onCharacter(3));
    // Selects the whole text so that the typing replaces it.
    key(Qt::Key_A, Qt::ControlModifier);
    // The word stands at 0 to 6, 8 to 14 and 18 to 24. "kattenluik" runs from 30 to 40 and must
    // stay black, as must the comma at 6.
    type("Katten, katten en KATTEN! Een kattenluik.");
    EXPECT_EQ(text()->getTextFormat(0, 6).color, 0xFEB626);
    EXPECT_EQ(text()->getTextFormat(8, 14).color, 0xFEB626);
    EXPECT_EQ(text()->getTextFormat(18, 24).color, 0xFEB626);
    EXPECT_EQ(text()->getTextFormat(30, 40).color, 0x000000);
    EXPECT_EQ(text()->getTextFormat(6).color, 0x000000);
    saveScreenshot("pictolezen-528-coloured");

    // Text mode underlines those words, and a tap shows the picture enlarged.
    click(tool()->modeButton(Tool::PICTOTEXTMODE));
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOTEXTMODE);
    EXPECT_FALSE(tool()->settingsPanel()->visible());
    const auto words = tool()->wordView();
    ASSERT_TRUE(words);
    // Punctuation stands apart from its word.
    ASSERT_EQ(words->words().size(), 9U);
    // The nine parts are Katten , katten en KATTEN ! Een kattenluik and the full stop, so 0, 2 and
    // 4 are the forms of the word, while 1 and 5 are punctuation and 7 is the longer word.
    for (const int index : {0, 2, 4})
        EXPECT_EQ(words->words()[index].field->getTextFormat().underline, true) << index;
    for (const int index : {1, 5, 7})
        EXPECT_EQ(words->words()[index].field->getTextFormat().underline, false) << index;
    saveScreenshot("pictolezen-528-text");
    click(words->words()[2].field);
    awaitReplies();
    advance(2s);
    EXPECT_TRUE(ZdEnlargeContent::currentItem());
    saveScreenshot("pictolezen-528-enlarged");
    ZdEnlargeContent::close();
    // Gives the closing time to run, so that the enlarged picture is out of the way of the next
    // click.
    advance(2s);

    // Image mode puts the pictures in place of their words.
    click(tool()->modeButton(Tool::PICTOIMAGEMODE));
    awaitReplies();
    const auto layer = tool()->pictureLayer();
    // Three pictures from a single entry in the list: one is placed for each occurrence of the
    // word.
    ASSERT_EQ(layer->numChildren(), 3);
    const auto& katten = tool()->wordView()->words()[2].field;
    EXPECT_FALSE(katten->visible());
    EXPECT_TRUE(tool()->wordView()->words()[1].field->visible());
    // The hidden field still gives the bounds of its word. Taking them in the layer's coordinates
    // makes them comparable with those of the pictures.
    const QRectF word = katten->getBounds(layer);
    QRectF placed;
    // Finds the picture by its overlap with the word, so the test does not depend on the order of
    // the layer's children.
    for (int index = 0; index < layer->numChildren(); ++index) {
        if (const QRectF bounds = layer->getChildAt(index)->getBounds(layer); word.intersects(bounds))
            placed = bounds;
    }
    EXPECT_LE(placed.width(), word.width() - 10 + 0.5);
    EXPECT_LE(placed.height(), word.height() - 10 + 0.5);
    // With the two upper bounds above, this says that the picture is as large as fits in the
    // word's box less 10 each way: one side touches, the other may be shorter. If no picture
    // overlapped the word, `placed` would be empty and pass the upper bounds, but fail here.
    EXPECT_TRUE(std::abs(placed.width() - (word.width() - 10)) < 0.5 ||
                std::abs(placed.height() - (word.height() - 10)) < 0.5);
    EXPECT_NEAR(placed.center().x(), word.center().x(), 0.5);
    // The picture sits 3 below the middle of the word, not exactly on it.
    EXPECT_NEAR(placed.center().y(), word.center().y() + 3, 0.5);
    saveScreenshot("pictolezen-528-images");
    // A tap on a picture shows it enlarged.
    click(layer->getChildAt(0));
    advance(2s);
    EXPECT_TRUE(ZdEnlargeContent::currentItem());
    ZdEnlargeContent::close();
    advance(2s);

    const QJsonObject saved = state();
    EXPECT_EQ(saved["version"].toDouble(), 1.1);
    EXPECT_EQ(saved["toolState"].toInt(), Tool::PICTOIMAGEMODE);
    EXPECT_EQ(saved["text"].toString(), "Katten, katten en KATTEN! Een kattenluik.");
    // The list is saved by word and not by place in the text, hence one entry for three pictures.
    EXPECT_EQ(saved["imageData"].toArray().size(), 1);
    // The size is saved as the number of the choice, counted from 0; 0 goes with a text size of
    // 20.
    EXPECT_EQ(saved["selectedFontSize"].toInt(), 0);

    host = reopen(host);
    awaitReplies();
    // Waits a second time after a short step of the clock, so that work put off by the first
    // replies is done too before the pictures are counted.
    advance(20ms);
    awaitReplies();
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOIMAGEMODE);
    EXPECT_EQ(tool()->pictureLayer()->numChildren(), 3);
}

/// The tool with the image search and the choosing of pictures played by the test.
class PictureChoice : public PictureReading {
protected:
    // Answers the loading of the pictures found by the test's search and passes other requests on
    // to the real bridge. It notes what was chosen, in order, and gives back the key that the test
    // has set.
    class ChoosingBridge final : public ToolsBridge {
    public:
        using ToolsBridge::ToolsBridge;
        void loadImage(const Ref<GetImageModel>& request) override
        {
            if (!request->imageUrl.startsWith("http://pictures.test/"))
                return ToolsBridge::loadImage(request);
            chosen.push_back(request->imageUrl);
            // The key is taken when the request comes in, so a test that wants another one must
            // set `key` before it clicks the choose button.
            request->imageKey = key;
            // The answer is posted rather than called at once, so the tool gets it after
            // `loadImage` has returned and the loading window can be seen in between. The lambda
            // holds its own reference to the request until then.
            EventLoop::post({unowned, [request] { request->onLoaded(); }});
        }
        QStringList chosen;
        // An empty key plays a load that ends without a usable picture.
        QString key = "illustration-1254356777";
    };

    void SetUp() override
    {
        PictureReading::SetUp();
        // The address is static and outlasts the test, so the old value is kept here and put back
        // in `TearDown`.
        _dataAddress = Config::BASEDATAURL;
        Config::BASEDATAURL = server.address();
        server.answer = [this](const TestServer::Request& request) { return answer(request); };
        bridge = make<ChoosingBridge>(*app);
        // The server and the bridge are in place before the tool is, so that whatever it asks for
        // from its start on is answered by the test.
        app->myToolsManager = bridge;
        host = placeTool(528);
        awaitReplies();
    }
    void TearDown() override { Config::BASEDATAURL = _dataAddress; }

    // A search gets the same three pictures whatever its query. Any other request is taken for a
    // thumbnail, and the end of its target decides the reply: "tall" is 100 by 150 and blue, the
    // rest 150 by 100 and green, and "broken" comes with status 404.
    TestServer::Reply answer(const TestServer::Request& request)
    {
        if (request.target.contains("/image/search"))
            return {R"({"success":true,"result":{"items":[{"thumb":"wide","url":"http://pictures.test/wide.png"},
                       {"thumb":"tall","url":"http://pictures.test/tall.png"},
                       {"thumb":"broken","url":"http://pictures.test/broken.png"}]}})"};
        const bool tall = request.target.endsWith("tall");
        QImage picture(tall ? 100 : 150, tall ? 150 : 100, QImage::Format_RGB32);
        picture.fill(tall ? Qt::blue : Qt::green);
        return {.body = Images::encodePng(picture), .status = request.target.endsWith("broken") ? 404 : 200};
    }
    // The targets of the searches alone, in the order of their arrival; the requests for
    // thumbnails are left out.
    QStringList searches() const
    {
        QStringList found;
        for (const auto& request : server.requests) {
            if (request.target.contains("/image/search"))
                found << QString::fromUtf8(request.target);
        }
        return found;
    }
    /// Clicks the strip at that x of the tool.
    void clickStrip(double x) { click(tool()->localToGlobal({x, 420})); }
    // The bounds of the picture in the tool's coordinates. The preview must have been filled
    // before, since its content is taken without a check.
    QRectF previewPicture() const
    {
        const auto content = tool()->previewFlyout()->contentContainer()->getChildAt(0).as<Sprite>();
        return content->getChildAt(0)->getBounds(tool());
    }

    TestServer server;
    // The same object as `app->myToolsManager`, kept here so that a test can set its key and read
    // what was chosen.
    Ref<ChoosingBridge> bridge;

private:
    QString _dataAddress;
};

TEST_F(PictureChoice, AWordIsSelectedBetweenSeparatorsAndSearchedAsWritten)
{
    text()->setText("\"Hello\", said the cat. Kat.");
    const struct {
        int at;
        // In this text Hello stands at 1 to 6 and Kat at 23 to 26. Positions 0, 6, 7 and 26 are
        // quotes, a comma and a full stop, which select nothing even right beside a word, and -1
        // is no character at all.
        QString word;
    } clicks[] = {{3, "hello"}, {0, ""}, {6, ""}, {7, ""}, {25, "kat"}, {26, ""}, {-1, ""}};
    for (const auto& [at, word] : clicks) {
        tool()->selectWordAround(at);
        if (!word.isEmpty())
            EXPECT_EQ(tool()->searchBox()->text(), word) << at;
        // Goes over the whole text, so a colour left behind by the previous selection shows up as
        // well.
        for (int index = 0; index < text()->length(); ++index) {
            const bool lit = !word.isEmpty() && (word == "hello" ? index >= 1 && index < 6 : index >= 23 && index < 26);
            EXPECT_EQ(text()->getTextFormat(index).color, lit ? 0xFCC300 : 0x000000) << at << " " << index;
        }
    }
    // Below the last line nothing is selected.
    click(onCharacter(3));
    click(text()->localToGlobal({40, 250}));
    EXPECT_EQ(text()->getTextFormat(1).color, 0x000000);
    awaitReplies();
    // The search sends the word with its capital, although the search box and the selected word
    // have it in lower case.
    EXPECT_TRUE(searches().contains("/nl_NL/image/search?query=Hello&subcat=clipart&limit=33&offset=0"));
    EXPECT_TRUE(searches().contains("/nl_NL/image/search?query=Kat&subcat=clipart&limit=33&offset=0"));

    // A preset searches its kind for the selected word; a click on a word keeps the kind and leaves the prefix out.
    server.requests.clear();
    // The click below the text took the colour away, yet the presets still search for "hello". The
    // first puts "pictogram" before the word, the third asks for photos without it, and the click
    // on the word after that keeps the photos and sends the word as written.
    click(findByName("preset1"));
    click(findByName("preset3"));
    click(onCharacter(2));
    awaitReplies();
    EXPECT_EQ(searches(), QStringList({"/nl_NL/image/search?query=pictogram%20hello&subcat=clipart&limit=33&offset=0",
                                       "/nl_NL/image/search?query=hello&subcat=photo&limit=33&offset=0",
                                       "/nl_NL/image/search?query=Hello&subcat=photo&limit=33&offset=0"}));
    EXPECT_TRUE(findByName("preset3").as<ZdButton>()->checked());
    EXPECT_FALSE(findByName("preset2").as<ZdButton>()->checked());

    // The search box searches its own text, normalised, for the same selected word.
    server.requests.clear();
    click(tool()->searchBox());
    key(Qt::Key_A, Qt::ControlModifier);
    type("Poes!");
    // Five characters are typed and a single search is expected, so the clock is moved on far
    // enough for the search to be sent after the typing has ended.
    advance(1s);
    awaitReplies();
    EXPECT_EQ(searches(), QStringList({"/nl_NL/image/search?query=poes&subcat=photo&limit=33&offset=0"}));
    // The typed text changes only what is searched; a picture chosen now would still belong to
    // "hello".
    EXPECT_EQ(tool()->selectedWord(), "hello");
}

TEST_F(PictureChoice, ThePreviewFollowsThePickedTileAndChoosingGivesTheSelectedWordItsPicture)
{
    // Choosing with no word selected only opens and closes the loading window.
    tool()->selectWordAround(0);
    click(tool()->modeButton(Tool::PICTOTYPEMODE));
    EXPECT_EQ(tool()->images()->imageAmount(), 0);

    click(onCharacter(2));
    awaitReplies();
    ASSERT_EQ(tool()->pictureStrip()->data().size(), 3U);
    clickStrip(300);
    awaitReplies();
    ASSERT_TRUE(tool()->previewFlyout()->visible());
    // The tall thumbnail of 100 by 150 is doubled so that its longer side becomes 300, which makes
    // it 200 wide. Half of that, 100, is taken from the tile's centre at 281 below.
    EXPECT_NEAR(previewPicture().width(), 200, 0.5);
    EXPECT_NEAR(previewPicture().height(), 300, 0.5);
    EXPECT_NEAR(tool()->previewFlyout()->x(), 281 - 100, 0.5);
    EXPECT_NEAR(tool()->previewFlyout()->y(), 370 - 330 - 35, 0.5);
    EXPECT_NEAR(findByName("kiezen")->width(), 200, 0.5);

    // A picture of 150 by 100 is shown at 300 by 200.
    clickStrip(130);
    awaitReplies();
    EXPECT_NEAR(previewPicture().width(), 300, 0.5);
    EXPECT_NEAR(previewPicture().height(), 200, 0.5);
    // Centred over the first tile, a little past the tool's left edge while that lies inside the page.
    EXPECT_NEAR(tool()->previewFlyout()->x(), 126 - 150, 0.5);
    EXPECT_NEAR(findByName("kiezen")->width(), 300, 0.5);
    saveScreenshot("pictolezen-528-preview-wide");

    // A thumbnail that cannot be had leaves the preview closed.
    clickStrip(420);
    awaitReplies();
    EXPECT_FALSE(tool()->previewFlyout()->visible());
    // With the tool against the page's left edge the preview moves onto the page rather than be cut off.
    const auto page = ZdFlyoutArea::pageOnStage();
    ASSERT_TRUE(page);
    const auto toolLeft = [&] { return tool()->localToGlobal({0, 0}).x(); };
    // The distance to the page's edge is in units of the stage, and the divisor is the width of
    // one tool unit there. At a scale of 1.5, a distance of -60 would move the host by -40.
    host->setX(host->x() + (page->left() - toolLeft()) / (tool()->localToGlobal({1, 0}).x() - toolLeft()));
    ASSERT_NEAR(toolLeft(), page->left(), 0.5);
    // The thumbnail of a tile picked earlier that arrives after the one picked last leaves the preview as it is.
    server.hold = [](const TestServer::Request& request) { return request.target.endsWith("tall"); };
    // The tall thumbnail is asked for first but held back, so the wide one, picked second, is
    // answered before it.
    clickStrip(300);
    clickStrip(130);
    // Waits for the preview itself, because the held reply is still outstanding at this point.
    ASSERT_TRUE(waitFor([&] { return tool()->previewFlyout()->visible(); }));
    ASSERT_TRUE(waitFor([&] {
        return std::ranges::any_of(server.requests,
                                   [](const auto& request) { return request.target.endsWith("tall"); });
    }));
    // The hold is lifted before the release, so that the later clicks on the tall tile are
    // answered normally.
    server.hold = {};
    server.release();
    awaitReplies();
    EXPECT_TRUE(tool()->previewFlyout()->visible());
    // The wide picture is 300 wide and the tall one would be 200, so the width tells which of the
    // two is shown.
    EXPECT_NEAR(previewPicture().width(), 300, 0.5);
    EXPECT_NEAR(tool()->previewFlyout()->back()->getBounds(tool()->stage()).left(), page->left(), 0.5);

    click(findByName("kiezen"));
    awaitReplies();
    EXPECT_FALSE(tool()->loadingWindow());
    // The picture on show is the one chosen, not the one whose thumbnail arrived last, and it is
    // asked for by its `url` rather than its `thumb`.
    EXPECT_EQ(bridge->chosen, QStringList({"http://pictures.test/wide.png"}));
    ASSERT_EQ(tool()->images()->imageAmount(), 1);
    EXPECT_EQ(text()->getTextFormat(0, 6).color, 0xFEB626);

    // A second picture for the word is kept too, but the first stays in use.
    bridge->key = "illustration-1";
    clickStrip(300);
    awaitReplies();
    click(findByName("kiezen"));
    awaitReplies();
    ASSERT_EQ(tool()->images()->imageAmount(), 2);
    // `find` returns the earliest entry for a word, so the order of the list decides which picture
    // is used.
    EXPECT_EQ(tool()->images()->find("katten")->imageKey, "illustration-1254356777");
    EXPECT_EQ(state()["imageData"].toArray().size(), 2);

    // A picture that comes back without a key is no success: the user hears of it and the word gets nothing.
    bridge->key.clear();
    tool()->selectWordAround(24);
    clickStrip(300);
    awaitReplies();
    click(findByName("kiezen"));
    awaitReplies();
    EXPECT_EQ(tool()->images()->imageAmount(), 2);
    EXPECT_FALSE(tool()->loadingWindow());
    EXPECT_TRUE(findByText("Dit plaatje kan niet worden bewaard. Kies een ander plaatje."));
}

TEST_F(PictureChoice, TheSizeChooserSetsTheWholeTextAndStartAgainEmptiesEverything)
{
    click(findByName("fontSize"));
    ASSERT_TRUE(tool()->fontFlyout()->visible());
    saveScreenshot("pictolezen-528-font");
    click(findByName("fontSizeFour"));
    EXPECT_TRUE(tool()->fontFlyout()->visible());
    EXPECT_EQ(text()->getTextFormat().size, 50);
    click(onCharacter(text()->length() - 1));
    // Puts the caret behind the last character, so that the new word is added at the end.
    key(Qt::Key_End, Qt::ControlModifier);
    type(" Nieuw");
    // The third character from the end is the "e" of "Nieuw", which was typed after the size was
    // set: new text must take on the chosen size and stay bold.
    EXPECT_EQ(text()->getTextFormat(text()->length() - 3).size, 50);
    EXPECT_EQ(text()->getTextFormat(text()->length() - 3).bold, true);
    EXPECT_EQ(state()["selectedFontSize"].toInt(), 3);

    // Sets the picture directly in the list, without the preview and the loading, as only its
    // removal matters here.
    tool()->images()->setImage("katten", QStringLiteral("illustration-1254356777"));
    tool()->selectWordAround(2);
    awaitReplies();
    // Makes sure that there is something to empty, otherwise the checks after the click would
    // prove nothing.
    ASSERT_FALSE(tool()->pictureStrip()->data().empty());
    click(findByName("opnieuw"));
    EXPECT_EQ(text()->text(), "");
    EXPECT_EQ(tool()->searchBox()->text(), "");
    EXPECT_TRUE(tool()->pictureStrip()->data().empty());
    EXPECT_EQ(tool()->images()->imageAmount(), 0);
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOTYPEMODE);
    EXPECT_TRUE(tool()->settingsPanel()->visible());
    // Starting again keeps the chosen size: the fourth choice, saved as 3.
    EXPECT_EQ(state()["selectedFontSize"].toInt(), 3);
}

class PictureReadingOnTablets : public PictureReading {
protected:
    // Replaces the start of the board instead of adding to it, since the board must come up as a
    // tablet from the beginning.
    void SetUp() override { startBoard({.variant = Variant::Tablet, .locale = "nl_NL"}); }
};

TEST_F(PictureReadingOnTablets, TheTeacherChoosesPicturesInAModeOfItsOwnWhereTheTextStaysAsItIs)
{
    host = placeTool(528);
    awaitReplies();
    EXPECT_TRUE(tool()->modeButton(Tool::PICTOTYPEMODE)->checked());
    // On the tablet the type mode hides the settings, whereas the test of a new tool above finds
    // them open in that mode.
    EXPECT_FALSE(tool()->settingsPanel()->visible());
    saveScreenshot("pictolezen-528-tablet");

    click(findByName("editImages"));
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOCHOOSEIMAGEMODE);
    EXPECT_TRUE(tool()->settingsPanel()->visible());
    // A dynamic field shows text but takes no typing, while the words in it can still be clicked
    // and selected.
    EXPECT_EQ(text()->type(), TextFieldType::Dynamic);
    click(onCharacter(2));
    EXPECT_EQ(tool()->selectedWord(), "katten");
    const QString before = text()->text();
    type("xyz");
    EXPECT_EQ(text()->text(), before);
    saveScreenshot("pictolezen-528-tablet-choose");

    click(tool()->modeButton(Tool::PICTOTYPEMODE));
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOTYPEMODE);
    EXPECT_FALSE(tool()->settingsPanel()->visible());
    EXPECT_EQ(text()->type(), TextFieldType::Input);
    // There the text is typed in the full-screen editor.
    EXPECT_FALSE(find<TextEditorTabletView>());
    click(onCharacter(2));
    EXPECT_TRUE(find<TextEditorTabletView>());
}

TEST(PictureWords, AKeyIsTheWordInLowerCaseWithoutSeparatorsAndMatchesWholeWordsOnly)
{
    using pictolezen::occurrences;
    using pictolezen::wordKey;
    EXPECT_EQ(wordKey("Apple,"), "apple");
    EXPECT_EQ(wordKey("\"KATTEN!\"\r"), "katten");
    // An apostrophe belongs to the word. The next case shows that a colon, a hyphen and a tab are
    // kept too, while the commas, quotes, exclamation marks and carriage returns above are
    // dropped.
    EXPECT_EQ(wordKey("Don't"), "don't");
    EXPECT_EQ(wordKey("zee-egel:\t"), "zee-egel:\t");
    using Ranges = std::vector<std::pair<int, int>>;
    // The pairs are begin and end, the end exclusive. In the second case only the last "cat", at
    // 22 to 25, counts: a letter, digit or underscore on either side makes it part of another
    // word. The "gr" in "grün" is no match for the same reason, as ü is a letter. The case of
    // letters is ignored, and an empty text or key finds nothing, so an empty key cannot match at
    // every position.
    const struct {
        QString text, key;
        Ranges found;
    } cases[] = {
        {"Katten, katten en KATTEN! kattenluik", "katten", {{0, 6}, {8, 14}, {18, 24}}},
        {"concat cats cat_ cat1 cat", "cat", {{22, 25}}},
        {"Bär bären Bär.", "bär", {{0, 3}, {10, 13}}},
        // Letters beyond ASCII are letters of the word too.
        {"grün sø gr s", "gr", {{8, 10}}},
        {"grün sø gr s", "s", {{11, 12}}},
        {"don't dont", "don't", {{0, 5}}},
        {"", "cat", {}},
        {"cat", "", {}},
    };
    for (const auto& [text, key, found] : cases)
        EXPECT_EQ(occurrences(text, key), found) << text.toStdString();

    // A document's list of pictures is read up to its bound.
    QJsonArray many;
    // The `<=` makes one entry more than the bound, and that last one must be dropped.
    for (int index = 0; index <= PictoImagesModel::MOST_PICTURES; ++index)
        many.append(QJsonObject{{"type", 0}, {"imageKeyOrBitmapData", "key"}, {"word", "kat"}});
    const auto model = make<PictoImagesModel>(Ref<IMediaController>());
    model->loadState(many);
    EXPECT_EQ(model->imageAmount(), PictoImagesModel::MOST_PICTURES);

    // The preview stands over the tile that was picked; between tiles it keeps its place.
    const std::pair<double, std::optional<double>> previews[] = {
        {57, 126 - 50}, {300, 281 - 50}, {533, 441 - 50}, {56, {}}, {216, {}}, {376, {}}, {600, {}}};
    // For a picture 100 wide, half of it is taken from the centre of the tile: a click at 300
    // falls on the tile centred at 281 and gives 231. 57 still hits the first tile and 56 does
    // not; a miss gives no value rather than a position.
    for (const auto& [pointer, left] : previews)
        EXPECT_EQ(pictolezen::previewLeft(pointer, 100), left) << pointer;
}

TEST_F(PictureReading, AStateOfAnotherVersionOrWithoutItsKeysLeavesTheToolAsNew)
{
    const QJsonObject entry{{"type", 0}, {"imageKeyOrBitmapData", "illustration-1254356777"}, {"word", "zon"}};
    const QJsonObject newForm{{"text", "De zon."},
                              {"imageData", QJsonArray{entry}},
                              {"selectedFontSize", 3},
                              {"toolState", 0},
                              {"version", 1.1}};
    QJsonObject older = newForm;
    older["version"] = 1.0;
    // Has the right version but also the keys of the older form. Such a mixture fits neither form
    // and is ignored like a wrong version.
    QJsonObject both = newForm;
    for (const char* key : {"textData", "selectedWordData", "savedImageData"})
        both[key] = QJsonArray();
    for (const auto& ignored : {older, both, QJsonObject{{"text", "De zon."}}}) {
        host = onceReady(readTool(528, ignored));
        awaitReplies();
        EXPECT_TRUE(text()->text().startsWith("Katten")) << QJsonDocument(ignored).toJson().toStdString();
        EXPECT_EQ(tool()->images()->imageAmount(), 0);
        host->destroy();
    }

    // An entry without a word is left out; the others still count, and a type-mode state reopens so.
    QJsonObject withGap = newForm;
    // The entry without a word comes first, which shows that reading goes on after it.
    withGap["imageData"] = QJsonArray{QJsonObject{{"type", 0}, {"imageKeyOrBitmapData", "x"}}, entry};
    host = onceReady(readTool(528, withGap));
    awaitReplies();
    EXPECT_EQ(text()->text(), "De zon.");
    EXPECT_EQ(text()->getTextFormat(0).size, 50);
    ASSERT_EQ(tool()->images()->imageAmount(), 1);
    // "zon" is at 3 to 6 in "De zon." and has its colour straight from the saved list, without a
    // click.
    EXPECT_EQ(text()->getTextFormat(3, 6).color, 0xFEB626);
    host = reopen(host);
    awaitReplies();
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOTYPEMODE);
    EXPECT_TRUE(tool()->modeButton(Tool::PICTOTYPEMODE)->checked());
    // The entry that was left out on reading does not come back on saving, and the good one is
    // written just as it was read.
    EXPECT_EQ(state()["imageData"].toArray(), QJsonArray{entry});
    EXPECT_EQ(state()["selectedFontSize"].toInt(), 3);
}

TEST_F(PictureReading, InTheImageModeAWordWhosePictureCannotBeHadStaysReadable)
{
    const auto entry = [](const char* key, const char* word) {
        return QJsonObject{{"type", 0}, {"imageKeyOrBitmapData", key}, {"word", word}};
    };
    // `toolState` 2 opens the tool in the image mode. Of the two keys only the first leads to a
    // picture.
    host = onceReady(readTool(528, QJsonObject{{"text", "De zon en de maan."},
                                               {"imageData", QJsonArray{entry("illustration-1254356777", "zon"),
                                                                        entry("nothing-here", "maan")}},
                                               {"selectedFontSize", 0},
                                               {"toolState", 2},
                                               {"version", 1.1}}));
    awaitReplies();
    advance(20ms);
    awaitReplies();
    ASSERT_EQ(tool()->activeMode(), Tool::PICTOIMAGEMODE);
    EXPECT_EQ(tool()->pictureLayer()->numChildren(), 1);
    QStringList shown;
    for (const auto& word : tool()->wordView()->words()) {
        if (word.field->visible())
            shown << word.field->text();
    }
    // Only "zon" is hidden. "maan" has an entry but no picture, so its text must stay or the
    // sentence would have a hole in it.
    EXPECT_EQ(shown, QStringList({"De", "en", "de", "maan", "."}));
}

TEST_F(PictureReading, AnOlderStateBecomesBitmapsAndIsWrittenBackInItsOwnFormKeepingWhatCouldNotBeRead)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString base64 = toBase64(Images::encodePng(red));
    // Paired with `selectedWordData` by position: "rood" has its picture in the state, "luid" a
    // key that loads, and "weg" and "kapot" have data from which no picture comes.
    const QJsonArray pictures{
        QJsonObject{{"bitmapBase64", base64}}, QJsonObject{{"imageKey", "illustration-1254356777"}},
        QJsonObject{{"imageKey", "nothing-here"}}, QJsonObject{{"bitmapBase64", "bm90IGEgcGljdHVyZQ=="}}};
    const QJsonObject old{{"textData", "rood luid weg kapot"},
                          {"selectedFontSize", 40},
                          {"toolState", 2},
                          {"selectedWordData", QJsonArray{"rood", "luid", "weg", "kapot"}},
                          {"savedImageData", pictures}};
    host = onceReady(readTool(528, old));
    awaitReplies();
    advance(20ms);
    awaitReplies();
    // In the older form a number such as 40 is the size itself, while a small one such as 1 is the
    // number of a choice, as the end of this test shows.
    EXPECT_EQ(text()->getTextFormat(0).size, 40);
    ASSERT_EQ(tool()->images()->imageAmount(), 4);
    int bitmaps = 0;
    for (const auto& entry : tool()->images()->entries()) {
        // Even the entries that were read from a key become bitmap entries, and those that failed
        // keep their place in the list without a bitmap.
        EXPECT_EQ(entry.type, PictoImage::BITMAPDATA);
        bitmaps += entry.bitmap ? 1 : 0;
    }
    EXPECT_EQ(bitmaps, 2);
    // All are in, so the saved mode is restored; the words whose pictures failed stay readable.
    EXPECT_EQ(tool()->activeMode(), Tool::PICTOIMAGEMODE);
    EXPECT_EQ(tool()->pictureLayer()->numChildren(), 2);
    // In "rood luid weg kapot" the third word begins at 10, so the first two are replaced by
    // pictures and the last two remain text.
    for (const auto& word : tool()->wordView()->words())
        EXPECT_EQ(word.field->visible(), word.begin >= 10) << word.field->text().toStdString();
    saveScreenshot("pictolezen-528-old-form");

    click(tool()->modeButton(Tool::PICTOTEXTMODE));
    const QJsonObject saved = state();
    EXPECT_FALSE(saved.contains("version"));
    // Still the 2 that was read, although the text mode is active by now.
    EXPECT_EQ(saved["toolState"].toInt(), 2);
    EXPECT_EQ(saved["selectedFontSize"].toDouble(), 40);
    const QJsonArray words = saved["selectedWordData"].toArray();
    const QJsonArray written = saved["savedImageData"].toArray();
    ASSERT_EQ(written.size(), 4);
    for (int index = 0; index < 4; ++index) {
        // Looks up the word at the same position instead of assuming an order; the two lists must
        // only stay in step with each other.
        const QString word = words[index].toString();
        const QJsonObject picture = written[index].toObject();
        if (word == "rood" || word == "luid") {
            EXPECT_TRUE(picture.contains("bitmapBase64")) << word.toStdString();
            // Eight bits of each of red, green and blue, no alpha.
            const QByteArray png = fromBase64(picture["bitmapBase64"].toString());
            // The bytes at 24 and 25 are read below. In a PNG they hold the bit depth and the
            // colour type, where 2 means red, green and blue without alpha.
            ASSERT_GT(png.size(), 26);
            EXPECT_EQ(png.mid(1, 3), "PNG");
            EXPECT_EQ(int(png[24]), 8);
            EXPECT_EQ(int(png[25]), 2);
            EXPECT_FALSE(QImage::fromData(png).isNull());
        } else {
            // What could not be read is written back unchanged, so opening and saving a document
            // does not lose it.
            EXPECT_EQ(picture, pictures[word == "weg" ? 2 : 3].toObject()) << word.toStdString();
        }
    }

    // The older sizes: 1 is the second choice.
    QJsonObject second = old;
    second["selectedFontSize"] = 1;
    // The four words are still in the state, now without pictures, and the text and its size must
    // be read all the same.
    second["savedImageData"] = QJsonArray();
    second["toolState"] = 0;
    host = onceReady(readTool(528, second));
    awaitReplies();
    EXPECT_EQ(text()->getTextFormat(0).size, 30);
}

} // namespace
} // namespace vistrel
