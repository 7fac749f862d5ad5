#include "board/Vistrel.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/MediaController.h"
#include "boardSupport/FaultyProxy.h"
#include "boardSupport/ProgramTest.h"
#include "core/config/Config.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Images.h"
#include "platform/system/Files.h"
#include "platform/system/LocalStore.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "widgets/assets/Icons.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QThread>

#include <csignal>

using namespace vistrel;

namespace {

using Fault = FaultyProxy::Fault;

/// The program on services that die, stall or answer rubbish, and come back.
class ServicesTroubleTest : public ProgramTest {
protected:
    void SetUp() override
    {
        LocalStore("vistrelSavedLang").setValue("locale", "en_gb");
        startServices();
        proxy = std::make_unique<FaultyProxy>(services.port());
    }
    void TearDown() override
    {
        if (services.pid())
            ::kill(services.pid(), SIGCONT);
    }

    void launchThroughProxy() { launch({.services = proxy->prefix()}); }
    /// Lets a request that no one answers run out of time, each of the times that it is sent.
    void outwait()
    {
        for (int minute = 0; minute == 0 || (minute < 40 && EventLoop::pendingWork() > 0); ++minute) {
            for (int turn = 0; turn < 5; ++turn) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(10);
                advance(10ms);
            }
            advance(61s);
        }
    }
    auto objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
    void startAs(const QString& name)
    {
        launchThroughProxy();
        signInAs(name);
        choose(awaitText("Start"));
    }
    void drawALine(QPointF from)
    {
        choose(findByName("writing"));
        drag(from, from + QPointF(150, 90));
        rest();
    }

    /// Each way of failing, from a dead process to a reply of the wrong kind, with a name for messages.
    struct Trouble {
        const char* name;
        Fault fault = Fault::None;
        bool killed = false, stopped = false;
    };

public:
    static std::vector<Trouble> troubles()
    {
        return {{"killed", Fault::None, true},
                {"stopped", Fault::None, false, true},
                {"held", Fault::Hold},
                {"closed", Fault::Close},
                {"truncated", Fault::Truncated},
                {"html", Fault::Html},
                {"wrong json", Fault::WrongJson},
                {"broken json", Fault::BrokenJson},
                {"server error", Fault::ServerError}};
    }

protected:
    void begin(const Trouble& trouble, const QByteArray& path)
    {
        proxy->fault = trouble.fault;
        proxy->faultyPath = path;
        if (trouble.killed)
            services.kill();
        if (trouble.stopped)
            ::kill(services.pid(), SIGSTOP);
    }
    /// Lets the request end, one way or another, and brings the services back.
    void end(const Trouble& trouble)
    {
        if (trouble.stopped || trouble.fault == Fault::Hold)
            outwait();
        else
            rest();
        proxy->fault = Fault::None;
        if (trouble.killed)
            ASSERT_TRUE(services.start());
        if (trouble.stopped)
            ::kill(services.pid(), SIGCONT);
    }
    void closeBrowser()
    {
        click(QPointF(1222, 96));
        rest();
    }
    void saveAs(const QString& title)
    {
        fillInSaveAs(title);
        chooseInBrowser("save");
        choose(awaitText(Config::text("doorgaan")));
    }
    void showFiles()
    {
        choose(findByName(Icons::ICONNEWFOLDER));
        chooseInBrowser("btnOpen");
    }
    void openFirstFile() { click(QPointF(338, 310)); }

    std::unique_ptr<FaultyProxy> proxy;
};

TEST_F(ServicesTroubleTest, ASignInWithoutServicesSaysSoAndTheNextTryWorks)
{
    launchThroughProxy();
    awaitText("E-mail address");
    const QString unreachable = "Vistrel cannot be reached just now. Check the connection and try again.";
    fillIn("E-mail address", "ann@school.test");
    fillIn("Password", "ann-secret");
    for (const Trouble& trouble : troubles()) {
        SCOPED_TRACE(trouble.name);
        begin(trouble, "user/login");
        clickText("Sign in");
        end(trouble);
        EXPECT_TRUE(findByText(unreachable));
        EXPECT_TRUE(findByText("ann@school.test"));
    }
    saveScreenshot("trouble-sign-in");
    clickText("Sign in");
    awaitText("Start");
}

TEST_F(ServicesTroubleTest, ASaveThatFailsSaysSoKeepsTheLessonAndTheNextSaveWorks)
{
    startAs("ann");
    drawALine({200, 150});
    for (const Trouble& trouble : troubles()) {
        SCOPED_TRACE(trouble.name);
        fillInSaveAs("Monday");
        begin(trouble, "file/save");
        click(awaitText(VistrelLoadSaveSimpleBridge::text("save")));
        end(trouble);
        EXPECT_TRUE(findByText("Something went wrong while saving"));
        click(awaitText(Config::text("doorgaan")));
        rest();
        EXPECT_EQ(objects().size(), 1u);
        EXPECT_FALSE(findByText("Monday"));
    }
    saveAs("Monday");
    EXPECT_TRUE(findByText("Monday"));
}

TEST_F(ServicesTroubleTest, AnOpenThatFailsSaysSoAndKeepsTheOpenLesson)
{
    startAs("ann");
    drawALine({200, 150});
    saveAs("Monday");
    app->logoutUser();
    rest();
    signInAs("ann");
    choose(awaitText("Start"));
    choose(findByName("writing"));
    drag({300, 350}, {400, 400});
    drag({500, 350}, {600, 400});
    rest();
    // Ink is gathered once the pen is put away.
    showFiles();
    closeBrowser();
    const std::size_t lesson = objects().size();
    ASSERT_GT(lesson, 0u);
    for (const Trouble& trouble : troubles()) {
        SCOPED_TRACE(trouble.name);
        showFiles();
        begin(trouble, "file/open");
        openFirstFile();
        end(trouble);
        EXPECT_TRUE(findByText(VistrelLoadSaveSimpleBridge::text("openErrorMessage")));
        EXPECT_EQ(objects().size(), lesson);
        closeBrowser();
        EXPECT_FALSE(findByText("Monday"));
    }
    showFiles();
    openFirstFile();
    rest();
    EXPECT_TRUE(findByText("Monday"));
}

TEST_F(ServicesTroubleTest, AListingThatFailsSaysSoAndTheNextOneShowsTheFiles)
{
    startAs("ann");
    drawALine({200, 150});
    saveAs("Monday");
    const QString unreachable = VistrelLoadSaveSimpleBridge::text("serviceErrorMessage");
    for (const Trouble& trouble : troubles()) {
        SCOPED_TRACE(trouble.name);
        begin(trouble, "file/folder");
        click(findByName(Icons::ICONNEWFOLDER));
        click(awaitText(VistrelLoadSaveSimpleBridge::text("btnOpen")));
        end(trouble);
        EXPECT_TRUE(findByText(unreachable));
        EXPECT_FALSE(findByText(VistrelLoadSaveSimpleBridge::text("noSearchResults")));
        saveScreenshot(QString("trouble-listing-") + trouble.name);
        closeBrowser();
    }
    choose(findByName(Icons::ICONNEWFOLDER));
    chooseInBrowser("btnOpen");
    EXPECT_FALSE(findByText(unreachable));
    EXPECT_EQ(shownTexts().count("Monday"), 2);
}

TEST_F(ServicesTroubleTest, APictureWhoseUploadFailsStaysInTheLessonAndTheNextUploadWorks)
{
    startAs("ann");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = QDir::home().filePath("leaf.png");
    ASSERT_TRUE(Files::write(path, Images::encodePng(picture)));
    const auto drop = [&] {
        stage->dispatchEvent(FileDropEvent(FileDropEvent::DROP, {path}, {}));
        advanceFrames();
    };
    std::size_t placed = objects().size(), failed = 0;
    for (const Trouble& trouble : troubles()) {
        SCOPED_TRACE(trouble.name);
        begin(trouble, "image/upload");
        drop();
        // The outcome shows for a few seconds, which a stall outlasts.
        if (!trouble.stopped && trouble.fault != Fault::Hold) {
            rest();
            EXPECT_EQ(shownTexts().filter(Config::text("not_sub_upload_error")).size(), 1);
        }
        end(trouble);
        EXPECT_EQ(objects().size(), ++placed);
        EXPECT_EQ(app->myMediaController->getNotUploadedMedia().size(), ++failed);
    }
    drop();
    rest();
    EXPECT_EQ(objects().size(), ++placed);
    EXPECT_EQ(app->myMediaController->getNotUploadedMedia().size(), failed);
    EXPECT_EQ(shownTexts().filter(Config::text("not_sub_upload_complete")).size(), 1);
}

class StartUpTroubleTest : public ServicesTroubleTest, public testing::WithParamInterface<int> {};

TEST_P(StartUpTroubleTest, AStartUpThatFailsSaysSoAndGoesOnOnceTheServicesAreBack)
{
    const Trouble trouble = troubles().at(GetParam());
    begin(trouble, "/preloader/");
    launchThroughProxy();
    end(trouble);
    EXPECT_EQ(shownTexts().filter("No internet connection detected").size(), 1)
        << shownTexts().join(" | ").toStdString();
    EXPECT_FALSE(findByText("E-mail address"));
    advance(5s);
    awaitText("E-mail address");
}

INSTANTIATE_TEST_SUITE_P(EachTrouble, StartUpTroubleTest,
                         testing::Range(0, int(ServicesTroubleTest::troubles().size())), [](const auto& info) {
                             QString name = ServicesTroubleTest::troubles().at(info.param).name;
                             return name.replace(' ', '_').toStdString();
                         });

} // namespace
