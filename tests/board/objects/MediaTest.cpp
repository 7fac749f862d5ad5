/*
 * Loads pictures, drawings, videos and sounds through the board and checks what is fetched, what
 * is kept and what reaches the saved document. A test first decides the server's answer, then asks
 * with a loader model, an object element or a command. Answers arrive later, so it waits before
 * reading the media controller, the written XML or the server's list of requests. That list shows
 * whether something came from the network or was already held.
 */
#include "ObjectFixture.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/NotificationController.h"
#include "board/media/BitmapContentLoader.h"
#include "board/media/GraphicContentLoader.h"
#include "board/media/MediaController.h"
#include "board/stageObjects/Illustrations.h"
#include "board/stageObjects/StageObjectBitmap.h"
#include "board/stageObjects/StageObjectYoutube.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"

namespace vistrel {

namespace {

// The size of 300 by 200 is the base of the numbers expected below: a picture of 600 by 400 is
// twice as large, and illustrations at scale 0.5 and 0.25 are 150 and 75 wide.
const QByteArray DRAWING = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">)"
                           R"(<style><![CDATA[circle{fill:orange}]]></style><circle cx="150" cy="100" r="90"/></svg>)";

class MediaTest : public ObjectFixture {
protected:
    Ref<MediaController> media() const { return app->myMediaController; }
    Ref<IStageObjectCommandFactory> factory() const { return StageObjectCommandFactory::getInstance(); }

    // An absent side and a side of 0 are different requests: without one, a thumbnail already held
    // will do, while 0 demands the full size. The model is returned because its notification can
    // be set later, when its load begins.
    Ref<GetImageModel> request(const QString& key, std::optional<double> side = {})
    {
        const auto model = make<GetImageModel>();
        model->imageKey = key;
        model->width = model->height = side;
        model->onComplete = {unowned, [this] { ++completed; }};
        model->onError = {unowned, [this] { ++failed; }};
        // The callbacks must be in place before this call, since a picture already held completes
        // inside it.
        app->myBitmapLoader->load(model);
        return model;
    }

    /// Saves the document and opens it again with nothing local left in the store.
    void reopen()
    {
        const QString file = loadSave()->getDocumentAsXmlString();
        media()->dropNotUploadedMedia();
        loadSave()->renderFullScene(Xml::parse(file));
        ASSERT_TRUE(waitFor([&] { return !app->currentDocument()->isLoading(); }));
        EXPECT_EQ(loadSave()->getDocumentAsXmlString(), file);
    }

    int completed = 0, failed = 0;
};

TEST_F(MediaTest, AMediumIsLocalUntilUploadedAndLivesUntilItsLastUserLeaves)
{
    const QString id = media()->addMedia({}, "http://a.test/p", {.image = make<BitmapData>(2, 2)});
    EXPECT_EQ(id.size(), 30);
    EXPECT_EQ(media()->addMedia({}, "http://a.test/p"), id);
    EXPECT_EQ(media()->getNotUploadedMedia().size(), 1u);

    media()->updateMedia(id, "server");
    EXPECT_EQ(media()->getKey(id), "server");
    EXPECT_EQ(media()->hasMedia("server"), id);
    EXPECT_TRUE(media()->getNotUploadedMedia().empty());

    // Both calls count as a use, one by id and one by server key, so the first disposal leaves the
    // bitmap and the second removes the medium. Passing false looks without adding a use;
    // otherwise one more disposal would be needed.
    media()->getBitmapData(id);
    media()->getBitmapData("server");
    media()->disposeMedia(id);
    EXPECT_TRUE(media()->getBitmapData(id, false));
    media()->disposeMedia(id);
    EXPECT_EQ(media()->hasMedia("server", "http://a.test/p"), "");
}

TEST_F(MediaTest, LogoutDropsWhatWasNotUploaded)
{
    media()->addMedia({}, {}, {.data = "a sound"});
    app->logoutUser();
    EXPECT_TRUE(media()->getNotUploadedMedia().empty());
}

TEST_F(MediaTest, TenPicturesLoadAtOnceAndEveryFailureFreesItsPlace)
{
    serve("<svg broken");
    for (int index = 0; index < 9; ++index)
        request(QString::number(index) + ".svg");
    // The empty key fails too but still takes the tenth place, so its notification exists at once
    // and the next request has to wait without one.
    EXPECT_TRUE(request("")->notification);
    const auto eleventh = request("a&b#");
    EXPECT_FALSE(eleventh->notification);
    // Nine numbered keys, the empty one and the eleventh make 11. A failure that kept its place
    // would leave the eleventh unsent and this wait would run out.
    ASSERT_TRUE(waitFor([&] { return failed == 11; }));
    EXPECT_TRUE(std::ranges::any_of(server.requests, [](auto& sent) { return sent.target == "/get?key=a%26b%23"; }));
    EXPECT_EQ(eleventh->notification->style(), NotificationStyle::Error);
}

TEST_F(MediaTest, PicturesLoadingTogetherShowOneNoticeThatEndsWithTheLast)
{
    serve(png(4, 4));
    const size_t before = app->notificationController->notifications().size();
    std::vector<Ref<GetImageModel>> requests;
    requests.reserve(30);
    for (int index = 0; index < 30; ++index)
        requests.push_back(request("k" + QString::number(index)));
    // More pictures are asked for than load at once, so later ones start after others have ended;
    // they still have to join this notice instead of opening their own.
    const Ref<INotificationProgress> notice = requests.front()->notification;
    ASSERT_TRUE(waitFor([&] { return completed > 0; }));
    EXPECT_EQ(notice->style(), NotificationStyle::Default);
    ASSERT_TRUE(waitFor([&] { return completed == 30; }));
    EXPECT_EQ(app->notificationController->notifications().size(), before + 1);
    EXPECT_TRUE(std::ranges::all_of(requests, [&](const auto& sent) { return sent->notification == notice; }));
    EXPECT_EQ(notice->style(), NotificationStyle::Complete);
}

TEST_F(MediaTest, AThumbnailServesAllButRequestsForTheFullSize)
{
    serve(png(4000, 3000));
    request("k", 200);
    ASSERT_TRUE(waitFor([&] { return completed == 1; }));
    EXPECT_EQ(server.requests.back().target, "/get?key=k&size=thumb");
    request("k");
    EXPECT_EQ(completed, 2);
    request("k", 0);
    ASSERT_TRUE(waitFor([&] { return completed == 3; }));
    // Fitted by a factor of 0.36: 4000 by 3000 becomes 1440 by 1080.
    EXPECT_EQ(media()->getBitmapData("k", false)->rect().size(), QSize(1440, 1080));
}

TEST_F(MediaTest, DrawingsBecomePicturesAndModulesAreStoredOnce)
{
    serve(DRAWING);
    request("module");
    request("drawing.svg");
    ASSERT_TRUE(waitFor([&] { return completed == 2; }));
    // The key decides the size: without the svg ending the drawing comes out at twice its own
    // size, with it at 1080 wide, 3.6 times 300, give or take one pixel.
    EXPECT_EQ(media()->getBitmapData("module", false)->rect().size(), QSize(600, 400));
    EXPECT_NEAR(media()->getBitmapData("drawing.svg", false)->width(), 1080, 1);

    const auto first = make<GetGraphicModel>(), second = make<GetGraphicModel>();
    first->swfKey = second->swfKey = "graphic";
    app->myGraphicLoader->load(first);
    ASSERT_TRUE(waitFor([&] { return bool(first->data); }));
    app->myGraphicLoader->load(second);
    EXPECT_EQ(second->data, first->data);
}

TEST_F(MediaTest, APictureIsFittedCroppedAndTravelsInItsDocumentWithoutAServerKey)
{
    // Lookups with urlkey= are refused, so the picture stays without a server key and its pixels
    // have to be stored in the document.
    server.answer = [](const TestServer::Request& sent) {
        return TestServer::Reply{sent.target.contains("urlkey=") ? R"({"success":false})" : png(900, 900)};
    };
    factory()->createBitmapCommandFrom({}, 0, {}, 0, {}, "http://a.test/p");
    auto picture = find<StageObjectBitmap>();
    ASSERT_TRUE(waitFor([&] { return bool(picture->bitmap()); }));
    EXPECT_EQ(picture->scaleX(), 0.5);
    EXPECT_EQ(picture->getBounds(layer()).center(), app->getCenterPoint());
    picture->setCrop(QRectF(10, 20, 300, 400.5));
    EXPECT_TRUE(written(picture).contains("mask=\"10,20,300,400.5\""));

    reopen();
    picture = find<StageObjectBitmap>();
    // The mask hides but does not cut: after reopening the bitmap is still 900 wide, while the
    // bounds have the mask's size and start at 0,0 instead of 10,20.
    EXPECT_EQ(picture->bitmap()->width(), 900);
    EXPECT_EQ(picture->getBounds(), QRectF(0, 0, 300, 400.5));
    EXPECT_EQ(server.requests.size(), 2u);
}

TEST_F(MediaTest, APictureWithoutPixelsReportsOnceAndLosesNothingWhenSaved)
{
    serve("no picture");
    const auto waiting =
        read(R"(<object objectType="bitmapImage" key="k&quot;" scaleX="1" scaleY="1" )"
             R"(buildingBlock="1000"><buildingBlockSettings><audioID>s</audioID></buildingBlockSettings></object>)");
    const Xml element = Xml::parse(written(waiting));
    EXPECT_EQ(element.attribute("key"), "k\"");
    EXPECT_EQ(element.attribute("predefinedStyle"), "FramePictureSimple");
    EXPECT_EQ(element.child("buildingBlockSettings").child("audioID").text(), "s");
    // Percent-encoded, the text holds the end mark of a CDATA section and a zero byte; it must go
    // back encoded as it came, or the section would close early.
    const auto damaged = read(R"(<object objectType="bitmapImage">ab%5D%5D%3E%00</object>)");
    // Waiting for at least two and then asking for exactly two exposes an object that reported
    // more than once.
    ASSERT_TRUE(waitFor([&] { return loadedCalls >= 2; }));
    EXPECT_EQ(loadedCalls, 2);
    EXPECT_EQ(Xml::parse(written(waiting)).toString(), element.toString());
    EXPECT_TRUE(written(damaged).contains("<![CDATA[ab%5D%5D%3E%00]]>"));
}

TEST_F(MediaTest, ALessonOpenedOfflineKeepsItsPicturesButANewPictureThatFailsGoes)
{
    serve(png(90, 60));
    read(R"(<object objectType="bitmapImage" key="photo" x="40" scaleX="2" scaleY="2" mask="1,2,30,40"/>)");
    read(R"(<object objectType="group" scaleX="1" scaleY="1">)"
         R"(<object objectType="bitmapImage" key="member" x="7" scaleX="1" scaleY="1"/></object>)");
    ASSERT_TRUE(waitFor([&] { return loadedCalls == 2; }));
    const QString file = loadSave()->getDocumentAsXmlString();
    ASSERT_EQ(file.count("bitmapImage"), 2);
    const auto openAnew = [&] {
        loadSave()->renderFullScene(Xml::parse(file));
        ASSERT_TRUE(waitFor([&] { return !app->currentDocument()->isLoading(); }));
    };

    server.answer = [](const TestServer::Request&) { return TestServer::Reply{.status = 503}; };
    openAnew();
    EXPECT_FALSE(find<StageObjectBitmap>()->bitmap());
    // An opened picture stays in the document without its bitmap, whereas one just added by
    // command is taken away on failure, so the text equals the file again.
    factory()->createBitmapCommandFrom("new", 0, {}, 0, {}, {});
    awaitReplies();
    EXPECT_EQ(loadSave()->getDocumentAsXmlString(), file);

    serve(png(90, 60));
    openAnew();
    EXPECT_TRUE(find<StageObjectBitmap>()->bitmap());
}

TEST_F(MediaTest, ADrawingThatNamesAnAddressComesThroughTheServices)
{
    serve(DRAWING);
    const auto drawing =
        read(R"(<object objectType="svgPath" scaleX="1" url="http://elsewhere.test/d.svg?a=1&amp;b"/>)");
    ASSERT_TRUE(waitFor([&] { return loadedCalls == 1; }));
    EXPECT_EQ(drawing->width(), 300);
    ASSERT_EQ(server.requests.size(), 1u);
    // The whole address is one encoded value; its own ampersand becomes %26 and so does not start
    // a second parameter of the proxy.
    EXPECT_EQ(server.requests.back().target, "/proxy?url=http%3A%2F%2Felsewhere.test%2Fd.svg%3Fa%3D1%26b");
}

TEST_F(MediaTest, IllustrationsAndVideosSurviveSaving)
{
    serve(DRAWING);
    factory()->createVideoCommandFrom("http://a.test/?v=x&y", "x");
    factory()->createIllustrationCommandFrom({}, 0.5, "svg", 0, {}, server.address("/a.svg"));
    factory()->createIllustrationCommandFrom("graphic", 0.25, "swf");
    awaitReplies();
    EXPECT_EQ(find<StageObjectSVG>()->getBounds(layer()).center(), app->getCenterPoint());
    reopen();
    EXPECT_EQ(find<StageObjectSVG>()->width(), 150);
    EXPECT_EQ(find<StageObjectGraphic>()->width(), 75);
    EXPECT_EQ(find<StageObjectYoutube>()->videoId(), "x");
    EXPECT_EQ(server.requests.size(), 3u) << "the drawing comes from the document";
    saveScreenshot("object-illustrations");

    // This address yields no drawing, yet the read still reports. The count is 1 because what was
    // made by commands or by reopening does not go through the test's own read.
    EXPECT_EQ(read(R"(<object objectType="svgPath" scaleX="1" url="icons/icons.svg"/>)")->width(), 0);
    EXPECT_EQ(loadedCalls, 1);
}

} // namespace

} // namespace vistrel
