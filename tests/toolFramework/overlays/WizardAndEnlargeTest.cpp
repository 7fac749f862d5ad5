/*
 * Drives the wizard slide show, the enlarged view and the information viewer with simulated clicks
 * and time, on a fake board that stands in for picture loading and media storage. The board only
 * queues load requests, so a test decides when a picture arrives, or leaves it out, by calling
 * onLoaded on a queued one. Fetching a bitmap raises the board's user count and disposing of media
 * lowers it, which is how the tests see that a widget gave back what it took. Animations run only
 * while a test advances the clock, so positions are checked after an advance.
 */
#include "core/config/Config.h"
#include "core/interfaces/document/IDocument.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/interfaces/media/ISound.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "support/ControlsTest.h"
#include "support/TestServer.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/IImageBridge.h"
#include "toolFramework/ui/enlarge/ZdEnlargeItemImageVideo.h"
#include "toolFramework/ui/wizard/ZdWizardSlideShow.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/enlarge/ZdEnlargeItemSprite.h"
#include "widgets/ui/info/ZdInfoViewer.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"

#include <QJsonArray>

using namespace vistrel;

namespace {

/// Keeps the requests for the test to answer, and counts the users of its one picture.
struct FakeBoard final : IImageBridge, IVideoBridge, IDocument, IMediaController {
    void showMediaBrowser(const Ref<SelectMediaModel>&) override {}
    // Nothing is answered here: requests stay in the order they were made, so index 0 can be
    // answered long after a newer one was queued.
    void loadImage(const Ref<GetImageModel>& request) override { requests.push_back(request); }
    Ref<IIconsIntFace> getIconInterface() const override { return Icons::GETICONBRIDGE; }
    QString toolMode() const override { return {}; }
    Ref<Stage> getMainStage() const override { return Stage::main(); }
    void closeVistrelFullScreen() override {}
    Ref<INotificationController> notificationController() const override { return {}; }
    QString title() const override { return {}; }
    void setTitle(const QString&) override {}
    double sectorWidth() const override { return 0; }
    double sectorHeight() const override { return 0; }
    bool active() const override { return true; }
    // The board is its own media store. The method is const but has to hand out a mutable
    // reference, hence the cast; fetches and disposals therefore land in the same count.
    Ref<IMediaController> mediaController() const override { return const_cast<FakeBoard*>(this); }
    QString addMedia(const QString&, const QString&, const MediaContent&) override { return {}; }
    QString hasMedia(const QString&, const QString&) const override { return {}; }
    QByteArray getByteData(const QString&) const override { return {}; }
    QString getSoundKey(const QString&) const override { return {}; }
    QString getKey(const QString&) const override { return {}; }
    void disposeMedia(const QString&) override { --users; }
    // The key is ignored: each call hands out the one shared picture and counts one more user.
    Ref<BitmapData> getBitmapData(const QString&, bool) override
    {
        ++users;
        return picture;
    }

    std::vector<Ref<GetImageModel>> requests;
    // Twice as wide as high, and larger than the places it is shown in, so the tests can read the
    // scaling from its width: 528 in the wizard, 800 in the enlarged view.
    Ref<BitmapData> picture = make<BitmapData>(1056, 528, false, 0xFF13BFFF);
    // Fetches minus disposals. It would drop below zero if something were given back twice, so
    // comparing with 0 catches both a leak and a double release.
    int users = 0;
};

struct FakeSound final : ISound {
    void play(double) override { on = true; }
    void stop(bool) override { on = false; }
    void dumpMemory() override {}
    QString soundID() const override { return {}; }
    bool playing() const override { return on; }
    double playTime() const override { return 0; }
    QString soundGroupID() const override { return {}; }
    int maxPlayingSoundsInGroup() const override { return 0; }

    bool on = false;
};

struct WizardAndEnlargeTest : ControlsTest {
    // Opens a wizard with the given pages and waits a second for it to settle. The count callback
    // goes in last, and the tests read from calls how often the wizard was closed.
    Ref<ZdWizardSlideShow> openWizard(const QJsonArray& pages)
    {
        auto wizard =
            make<ZdWizardSlideShow>({icons, board, board, "Welcome", icons->getIcon(Icons::ICONINFO, 0x2266AF), "Back",
                                     "Next", "Ready", count});
        wizard->loadWizard({{"PAGES", pages}});
        wizard->show();
        advance(1s);
        return wizard;
    }

    // The second after the click lets animations that it started run out before the next check.
    void clickAndWait(QPointF point)
    {
        click(point);
        advance(1s);
    }

    Ref<FakeBoard> board = make<FakeBoard>();
};

TEST_F(WizardAndEnlargeTest, AWizardStaysUntilItsLastPageWasSeen)
{
    TestServer server;
    // The address prefix comes from global configuration, so it has to be set before the wizard
    // loads its pages.
    Config::Data = {{"ITEMS", QJsonObject{{"IMAGEBYKEY", server.address("/get?key=")}}}};
    const auto wizard = openWizard(
        {QJsonObject{{"title", "First"}, {"imageKey", "one"}}, QJsonObject{{"imageKey", "two"}, {"swfKey", "a&b"}}});
    // Asserted rather than expected, because the next line indexes the first request and must not
    // run on an empty list.
    ASSERT_TRUE(waitFor([&] { return !server.requests.empty(); }));
    // The ampersand in the key is escaped as %26; unescaped it would end the key parameter after
    // "a".
    EXPECT_EQ(server.requests[0].target, "/get?key=a%26b");
    EXPECT_TRUE(find<ZdLoadingIcon>());
    board->requests.at(0)->onLoaded();
    EXPECT_FALSE(find<ZdLoadingIcon>());
    // 1056 shown at half size gives 528.
    EXPECT_EQ(find<Bitmap>()->width(), 528);
    saveScreenshot("wizard");

    // A click beside the wizard does not close it while the last page is still unseen.
    clickAndWait({5, 5});
    EXPECT_EQ(calls, 0);
    clickAndWait(centerOf(findByText("Next")));
    EXPECT_TRUE(findByText("Ready"));
    clickAndWait(centerOf(findByText("Back")));
    EXPECT_EQ(wizard->activePage(), 0);
    // The first page is showing again, but the last one has been seen by now, so the same click
    // closes the wizard.
    clickAndWait({5, 5});
    EXPECT_EQ(calls, 1);
    wizard->destroy();
    EXPECT_EQ(board->users, 0);

    // Without pages there is no last page to wait for, so the first click outside closes it and
    // calls goes from 1 to 2.
    const auto empty = openWizard({});
    clickAndWait({5, 5});
    EXPECT_EQ(calls, 2);
}

TEST_F(WizardAndEnlargeTest, APictureGrowsAndReturnsToWhereItsThumbnailIsThen)
{
    resize({1000, 800});
    const auto thumbnail = show(block(100, 50), {30, 30});
    const auto item = make<ZdEnlargeItemImageVideo>({board, board, board});
    // Run twice on the same item: the click in the corner ends the first showing before its
    // picture has arrived.
    const auto enlarge = [&] {
        item->setEnlargeItemBitmap({thumbnail, make<BitmapData>(100, 50), "key", false, "A caption"});
        ZdEnlargeContent::show(item);
    };
    enlarge();
    click({990, 790});
    enlarge();
    advance(1.2s);
    // This answers the showing that was already closed. It must not fetch the picture, or the
    // count would stay above zero with nobody to release it.
    board->requests.at(0)->onLoaded();
    EXPECT_EQ(board->users, 0);
    board->requests.at(1)->onLoaded();
    const auto bitmap = find<Bitmap>();
    // The frame stands 2 pixels outside the picture on each side: 800 + 4 wide and 400 + 4 high.
    // The picture keeps its proportions, 1056 by 528 becoming 800 by 400.
    EXPECT_EQ(item->frameBounds(), QRectF(100, 200, 804, 404));
    EXPECT_EQ(bitmap->getBounds(stage), QRectF(102, 202, 800, 400));
    EXPECT_EQ(bitmap->bitmapData(), board->picture);
    // The point is inside the picture, which ends at y = 602, yet its colour is not the picture's
    // 0x13BFFF, so something is drawn over the lower edge.
    EXPECT_EQ(pixel({800, 595}), 0x598CC3);

    // Moved while the picture is enlarged: it must shrink back to x = 300, where the thumbnail is
    // now, not to the 30 it started from.
    thumbnail->setX(300);
    clickAndWait({500, 400});
    EXPECT_EQ(bitmap->getBounds(stage), QRectF(300, 30, 100, 50));
    // Only the thumbnail remains on the stage; the enlarged view has removed all it added.
    EXPECT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(board->users, 0);
}

TEST_F(WizardAndEnlargeTest, TheSoundButtonPlaysWithoutClosingTheView)
{
    resize({1000, 800});
    const auto sound = make<FakeSound>();
    const auto item = make<ZdEnlargeItemImageVideo>({board, board, board});
    // With high resolution loading off, the thumbnail's own bitmap is what gets enlarged.
    item->setEnlargeItemBitmap({.thumb = board->picture, .text = "A caption", .loadHighResBitmap = false});
    item->setSoundObject(sound);
    ZdEnlargeContent::show(item);
    advance(1.2s);
    saveScreenshot("enlarged");
    // Lands on the sound button, which lies within the view; the click must start the sound
    // without also counting as the click that closes the view.
    clickAndWait({880, 580});
    EXPECT_TRUE(sound->on);
    EXPECT_TRUE(ZdEnlargeContent::currentItem());
    // Closing by a click on the picture also stops the sound.
    clickAndWait({500, 400});
    EXPECT_FALSE(sound->on);
    EXPECT_FALSE(ZdEnlargeContent::currentItem());
}

TEST_F(WizardAndEnlargeTest, AToolsExplanationStandsBesideItsVideo)
{
    const Xml file = Xml::parse(R"(<xml><info><i id="help" tekst="Help"/><i id="toolName" tekst="Mind map"/>
        <i id="youtubeID" tekst="film"/>
        <i id="infoTekst"><![CDATA[<p>Drag a branch out of the middle, and give it a name.</p>]]></i></info></xml>)");
    const auto viewer = show(make<ZdInfoViewer>({.toolsBridge = board, .xmlData = file, .height = 535}));
    viewer->openWindow();
    advance(0.6s);
    saveScreenshot("info-viewer");
    const auto scroll = find<ZdThrowScroll>();
    EXPECT_EQ(scroll->bounds(), QRectF(0, 0, 270, 478));
    // The text column starts 10 pixels to the right of the video, with a pixel of tolerance for
    // rounding.
    EXPECT_NEAR(find<ZdYoutubeLoader>()->getBounds(stage).right() + 10, scroll->x(), 1);
    viewer->closeWindow(false);
    // Checked without advancing the clock: the window counts as closed at once.
    EXPECT_FALSE(viewer->windowOpen());
    viewer->destroy();
}

TEST_F(WizardAndEnlargeTest, AVideoReplacesADrawingAndClosesByItsButton)
{
    resize({1024, 768});
    const auto drawing = make<ZdEnlargeItemSprite>();
    drawing->setEnlargeItemSprite({}, block(10, 20));
    ZdEnlargeContent::show(drawing);
    const auto video = make<ZdEnlargeItemImageVideo>({board, board, board});
    video->setEnlargeItemBitmap({.url = "id", .isVideo = true});
    // Showing a second item while the first is open takes the drawing off its parent.
    ZdEnlargeContent::show(video);
    advance(1s);
    EXPECT_FALSE(drawing->content()->parent());
    EXPECT_EQ(video->frameBounds(), QRectF(50, 145, 928, 481));
    // Pressed on the video and released outside the frame, which is not a click and must leave the
    // view open.
    press({100, 200});
    release({5, 5});
    advance(1s);
    EXPECT_TRUE(ZdEnlargeContent::currentItem());
    // The close button sits in the upper right corner, 24 pixels in from the frame's right edge at
    // 978 and 23 below its top at 145.
    clickAndWait({954, 168});
    EXPECT_FALSE(ZdEnlargeContent::currentItem());
}

} // namespace
