/*
 * Runs the webcam tool against a camera under the test's control and follows a picture from there
 * to the screen, the tool's bitmap and the saved state. Pressing Video makes the tool start a
 * source, which stores the tool's callback in TestCamera; show() then sends a plain coloured
 * picture through it. useTestCamera() therefore has to come before Video is pressed, and show()
 * between start and stop. Because pictures have one colour, a single pixel tells which frame is
 * shown.
 */
#include "board/controller/NotificationController.h"
#include "board/view/notifications/Notification.h"
#include "board/view/notifications/NotificationCentre.h"
#include "boardSupport/ToolTest.h"
#include "platform/graphics/BitmapData.h"
#include "platform/media/Camera.h"
#include "tools/webcamApp/WebcamAppDocClass_416.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QBuffer>

namespace vistrel {
namespace {

/// A camera that gives the pictures the test hands it, or refuses.
struct TestCamera {
    // Whoever asks for a source owns it, so everything a test wants to read is written to the
    // TestCamera, which outlives it.
    struct Source final : Camera::Source {
        explicit Source(TestCamera& owner) : owner(owner) {}
        void start(QSize size, int framesPerSecond, const Callback<void(const QImage&)>& onPicture,
                   const Callback<void()>& onFailed) override
        {
            owner.asked = {size, framesPerSecond};
            // Set even when the camera is about to refuse, so that finding it false after a
            // refusal proves that stop() was called.
            owner.running = true;
            owner.onPicture = onPicture;
            if (owner.refuses)
                EventLoop::post(onFailed);
        }
        void stop() override
        {
            owner.running = false;
            owner.onPicture = {};
        }
        TestCamera& owner;
    };

    void show(QRgb colour) const
    {
        // Not the 666 by 500 that the tool asks for, so the frozen picture has the right size only
        // if the tool scales what it gets.
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(colour);
        onPicture(picture);
    }

    bool refuses = false;
    bool running = false;
    std::pair<QSize, int> asked;
    Callback<void(const QImage&)> onPicture;
};

class WebcamTest : public ToolTest {
protected:
    void useTestCamera()
    {
        Camera::useSource([this] { return std::make_unique<TestCamera::Source>(camera); });
    }
    // The factory set by useTestCamera() holds a pointer to this fixture and must not remain in
    // use after it.
    void TearDown() override { Camera::useSource({}); }

    Ref<WebcamAppDocClass_416> tool() const { return host->tool().as<WebcamAppDocClass_416>(); }
    // Compares the state as JSON members, so the order and encoding of the saved text do not
    // matter.
    QJsonObject saved() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState())); }
    // The centre of the 666 by 500 picture, converted to the stage, where pixels are read.
    QPointF middle() const { return tool()->localToGlobal({333, 250}); }
    void press(const Ref<ZdButton>& button)
    {
        click(button);
        settle();
    }
    QString lastNotice() const
    {
        const auto& notices = app->notificationController->notifications();
        return notices.empty() ? QString() : notices.back()->text();
    }

    TestCamera camera;
    Ref<StageObjectTool> host;
};

TEST_F(WebcamTest, WithoutACameraTheToolSaysSoAndVideoStaysOn)
{
    host = placeTool(416);
    EXPECT_TRUE(findByText("Press Video to see the camera's picture. Pause freezes the picture, and it is saved with "
                           "the lesson."));
    press(tool()->liveButton());
    awaitReplies();
    EXPECT_EQ(lastNotice(), "This computer has no camera, or it may not be used.");
    EXPECT_TRUE(tool()->liveButton()->buttonEnabled());
    EXPECT_FALSE(tool()->pauseButton()->visible());
    EXPECT_FALSE(tool()->live());
    // The notice opens and stays open to be read for its five seconds, then goes.
    advance(4500ms);
    EXPECT_TRUE(app->notificationCentre->opened());
    EXPECT_TRUE(findByText("No camera"));
    saveScreenshot("webcam-no-camera");
    advance(2s);
    EXPECT_FALSE(findByText("No camera"));
}

TEST_F(WebcamTest, ARefusedCameraIsToldLikeAMissingOne)
{
    useTestCamera();
    camera.refuses = true;
    host = placeTool(416);
    // Settling after the click also gives the posted refusal its turn, so the notice can be read
    // right away.
    press(tool()->liveButton());
    EXPECT_EQ(lastNotice(), "This computer has no camera, or it may not be used.");
    EXPECT_TRUE(tool()->liveButton()->buttonEnabled());
    EXPECT_FALSE(camera.running);
    EXPECT_FALSE(tool()->frozen());
}

TEST_F(WebcamTest, AFrozenFrameOutlivesACameraThatCannotBeHad)
{
    useTestCamera();
    host = placeTool(416);
    press(tool()->liveButton());
    camera.show(0xFF1E88E5);
    settle();
    press(tool()->pauseButton());
    const QJsonObject frozen = saved();

    // The camera worked for the first frame and refuses from here on, so the tool has a picture to
    // fall back on.
    camera.refuses = true;
    press(tool()->liveButton());
    awaitReplies();
    EXPECT_TRUE(tool()->frozen());
    // The blue part of the frame's colour is 0xE5, which is 229; the margin down to 200 leaves
    // room for JPEG loss.
    EXPECT_GT(qBlue(pixel(middle())), 200);
    EXPECT_EQ(saved(), frozen) << "the lesson keeps its picture";
}

TEST_F(WebcamTest, PauseFreezesTheFrameReleasesTheCameraAndTheFrameIsSavedAndReopened)
{
    useTestCamera();
    host = placeTool(416);
    EXPECT_EQ(saved(), (QJsonObject{{"thumbVisible", false}, {"thumb", ""}}));
    press(tool()->liveButton());
    EXPECT_EQ(camera.asked, std::make_pair(QSize(666, 500), 30));
    EXPECT_TRUE(tool()->pauseButton()->visible() && tool()->pauseButton()->buttonEnabled());
    EXPECT_FALSE(tool()->liveButton()->buttonEnabled());
    camera.show(0xFFE53935);
    settle();
    EXPECT_GT(qRed(pixel(middle())), 200);
    EXPECT_EQ(saved(), (QJsonObject{{"thumbVisible", false}, {"thumb", ""}})) << "the live picture is never saved";
    saveScreenshot("webcam-live");

    press(tool()->pauseButton());
    EXPECT_FALSE(camera.running);
    EXPECT_TRUE(tool()->frozen());
    EXPECT_TRUE(tool()->liveButton()->buttonEnabled());
    EXPECT_FALSE(tool()->pauseButton()->buttonEnabled());
    EXPECT_GT(qRed(pixel(middle())), 200);
    const QJsonObject state = saved();
    EXPECT_EQ(state["thumbVisible"], true);
    const QString thumb = state["thumb"].toString();
    // Base64 writes four characters for every three bytes and pads the last group, so a whole text
    // has a length divisible by four.
    EXPECT_EQ(thumb.size() % 4, 0) << "standard Base64 with padding";
    const QImage stored = QImage::fromData(QByteArray::fromBase64(thumb.toLatin1()), "JPG");
    EXPECT_EQ(stored.size(), QSize(666, 500));
    EXPECT_GT(qRed(stored.pixel(333, 250)), 200);

    // tool() looks through host, so from this assignment on the checks read the reopened tool and
    // not the one that took the picture.
    host = reopen(host);
    EXPECT_TRUE(tool()->frozen());
    EXPECT_TRUE(tool()->liveButton()->buttonEnabled());
    EXPECT_FALSE(tool()->pauseButton()->visible());
    EXPECT_GT(qRed(pixel(middle())), 200);

    // Live again, a new frame replaces the restored one.
    press(tool()->liveButton());
    camera.show(0xFF43A047);
    settle();
    press(tool()->pauseButton());
    // The new frame has green 0xA0, 160, and red 0x43, 67. The restored one had green 57 and red
    // 229, so it would fail both checks.
    EXPECT_GT(qGreen(tool()->picture()->getPixel32(333, 250)), 120);
    EXPECT_LT(qRed(tool()->picture()->getPixel32(333, 250)), 120);
}

TEST_F(WebcamTest, ClosingFreezesALiveCameraAndChangesNothingOtherwise)
{
    useTestCamera();
    host = placeTool(416);
    // No camera has been started yet, so there is no frame to freeze and closing must not leave an
    // empty picture behind.
    tool()->closeTool();
    tool()->resumeTool();
    EXPECT_FALSE(tool()->frozen()) << "a camera that never ran leaves the explanation";
    EXPECT_EQ(saved()["thumbVisible"], false);

    press(tool()->liveButton());
    camera.show(0xFF1E88E5);
    settle();
    tool()->closeTool();
    EXPECT_FALSE(camera.running);
    EXPECT_TRUE(tool()->frozen());
    // Read near the corner, so a picture that did not reach the edges of the bitmap would show.
    EXPECT_GT(qBlue(tool()->picture()->getPixel32(10, 10)), 200);

    tool()->resumeTool();
    press(tool()->liveButton());
    EXPECT_TRUE(camera.running);
    // Destroyed while live and without closeTool(), so the tool has to stop the camera on this
    // path too.
    host->destroy();
    EXPECT_FALSE(camera.running) << "closing the lesson lets go of the camera";
}

TEST_F(WebcamTest, ADamagedPictureLeavesTheToolAsItWasAndOtherMembersStay)
{
    QImage huge(5000, 10, QImage::Format_RGB32);
    huge.fill(Qt::red);
    QByteArray hugeBytes;
    QBuffer buffer(&hugeBytes);
    buffer.open(QIODevice::WriteOnly);
    huge.save(&buffer, "PNG");
    // Three kinds of unusable picture: text that is not Base64, Base64 of bytes that are no image,
    // and a well-formed PNG 5000 pixels wide.
    for (const QString& thumb :
         {QString("not base64!"), QString(QByteArray("no picture").toBase64()), QString(hugeBytes.toBase64())}) {
        host = onceReady(readTool(416, QJsonObject{{"thumbVisible", true}, {"thumb", thumb}, {"note", "kept"}}));
        EXPECT_FALSE(tool()->frozen());
        EXPECT_TRUE(tool()->liveButton()->buttonEnabled());
        // The picture's two members fall back to their empty values, while a member the tool was
        // merely handed is written back.
        EXPECT_EQ(saved(), (QJsonObject{{"thumbVisible", false}, {"thumb", ""}, {"note", "kept"}}));
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
