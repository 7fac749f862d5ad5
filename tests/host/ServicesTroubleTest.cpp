#include "board/Vistrel.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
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
#include "widgets/ui/buttons/ZdButton.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>

#include <csignal>

using namespace vistrel;

namespace {

using Fault = FaultyProxy::Fault;

const QString SAVE_FAILED = "Something went wrong while saving";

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
    /// How long, on the test clock, until the user is told, from when the whole request has reached the proxy; a
    /// request that meets silence runs out of time meanwhile. Until it is there the clock goes at the pace of the
    /// network, so that a slow machine does not stretch the silence.
    Duration timeUntil(const std::function<bool()>& told)
    {
        const QByteArray path = proxy->faultyPath;
        EXPECT_TRUE(waitFor([&] { return requestsOf(path) > _requestsBefore; })) << "the request reaches the proxy";
        // What the network layer reports of the bytes that it has sent comes in before the silence is timed.
        for (QDeadlineTimer real(100); !real.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::int64_t start = Clock::millis();
        const auto waited = [start] { return Duration(Clock::millis() - start); };
        while (!told() && waited() < 5min) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            advance(100ms);
        }
        return waited();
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

        /// The services take the request and say nothing.
        bool stalls() const
        {
            return stopped || fault == Fault::Hold || fault == Fault::Mute || fault == Fault::Trickle;
        }
    };

public:
    static std::vector<Trouble> troubles()
    {
        return {{"killed", Fault::None, true},
                {"stopped", Fault::None, false, true},
                {"held", Fault::Hold},
                {"unanswered", Fault::Mute},
                {"closed", Fault::Close},
                {"truncated", Fault::Truncated},
                {"html", Fault::Html},
                {"wrong json", Fault::WrongJson},
                {"broken json", Fault::BrokenJson},
                {"server error", Fault::ServerError},
                {"trickled", Fault::Trickle}};
    }
    /// Answers that a save must not take for its success.
    static std::vector<Trouble> falseSuccesses()
    {
        return {{"not success", Fault::NotSuccess}, {"redirected", Fault::Redirect}};
    }

protected:
    void begin(const Trouble& trouble, const QByteArray& path)
    {
        proxy->fault = trouble.fault;
        proxy->faultyPath = path;
        _requestsBefore = requestsOf(path);
        if (trouble.killed)
            services.kill();
        if (trouble.stopped)
            ::kill(services.pid(), SIGSTOP);
    }
    /// Lets the request end, one way or another, until the user is told, and brings the services back. Silence is
    /// given up after a minute, not sooner and not several minutes later.
    void end(const Trouble& trouble, const std::function<bool()>& told)
    {
        if (trouble.stalls()) {
            const Duration waited = timeUntil(told);
            EXPECT_GT(waited, 55s);
            EXPECT_LT(waited, 70s);
        } else {
            rest();
        }
        EXPECT_TRUE(told()) << shownTexts().join(" | ").toStdString();
        proxy->fault = Fault::None;
        if (trouble.killed)
            ASSERT_TRUE(services.start());
        if (trouble.stopped)
            ::kill(services.pid(), SIGCONT);
    }
    /// The requests of that path that have reached the proxy.
    qsizetype requestsOf(const QByteArray& path) const
    {
        return std::ranges::count_if(proxy->paths, [&](const QByteArray& target) { return target.contains(path); });
    }
    /// The requests of that path that reached the proxy since the last call.
    qsizetype takeRequests(const QByteArray& path)
    {
        const auto count = requestsOf(path);
        proxy->paths.clear();
        _requestsBefore = 0;
        return count;
    }
    bool savingFailed() const { return bool(findByText(SAVE_FAILED)); }
    /// Saves from the open form while the services are in trouble, until the user has been told: the save went out
    /// once, however it failed.
    void failToSave(const Trouble& trouble)
    {
        takeRequests("file/save");
        begin(trouble, "file/save");
        click(awaitText(VistrelLoadSaveSimpleBridge::text("save")));
        end(trouble, [this] { return savingFailed(); });
        EXPECT_EQ(takeRequests("file/save"), 1);
        click(awaitText(Config::text("doorgaan")));
        rest();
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

private:
    /// The requests of the faulty path that had reached the proxy when the trouble began.
    qsizetype _requestsBefore = 0;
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
        // While this try runs, nothing says that the last one found no one.
        if (trouble.stalls())
            EXPECT_FALSE(findByText(unreachable));
        end(trouble, [&] { return findByText(unreachable) && findByName("login").as<ZdButton>()->buttonEnabled(); });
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
    auto all = troubles();
    std::ranges::copy(falseSuccesses(), std::back_inserter(all));
    const auto stored = [this] {
        return !app->currentDocument()->loadSaveManager()->vistrelFileModel()->dbID.isEmpty();
    };
    for (const Trouble& trouble : all) {
        SCOPED_TRACE(trouble.name);
        choose(awaitName(Icons::ICONNEWFOLDER));
        chooseInBrowser("btnSave");
        // Where the failed upload reached the store all the same, the lesson is now that file and this save goes in
        // place to it, without a folder to choose.
        if (!stored())
            chooseInBrowser("chooseFolder");
        fillSaveForm("Monday");
        failToSave(trouble);
        EXPECT_EQ(objects().size(), 1u);
        if (!stored())
            EXPECT_FALSE(findByText("Monday"));
    }
    choose(awaitName(Icons::ICONNEWFOLDER));
    chooseInBrowser("btnSave");
    if (!stored())
        chooseInBrowser("chooseFolder");
    fillSaveForm("Monday");
    chooseInBrowser("save");
    choose(awaitText(Config::text("doorgaan")));
    EXPECT_TRUE(findByText("Monday"));
}

TEST_F(ServicesTroubleTest, ASaveOnAFullDiskSaysThatTheDiskIsFull)
{
    startAs("ann");
    drawALine({200, 150});
    fillInSaveAs("Monday");
    begin({"disk full", Fault::DiskFull}, "file/save");
    click(awaitText(VistrelLoadSaveSimpleBridge::text("save")));
    const QString full = VistrelLoadSaveSimpleBridge::text("saveErrorDiskFull");
    EXPECT_TRUE(waitFor([&] { return bool(findByText(full)); })) << shownTexts().join(" | ").toStdString();
    EXPECT_FALSE(findByText(SAVE_FAILED));
    rest();
    saveScreenshot("save-disk-full");
    proxy->fault = Fault::None;
    click(awaitText(Config::text("doorgaan")));
    rest();
    EXPECT_EQ(objects().size(), 1u);
    EXPECT_TRUE(app->currentDocument()->hasUnsavedChanges());
}

TEST_F(ServicesTroubleTest, ASaveAsWhoseReplyNeverComesIsStoredOnce)
{
    startAs("ann");
    drawALine({200, 150});
    fillInSaveAs("Monday");
    failToSave({"unanswered", Fault::Mute});
    EXPECT_FALSE(findByText("Monday"));
    // The services stored what reached them, and nothing else came. The board has given up on the request, so its
    // clock would run ahead of the services' answer: this waits in real time.
    for (QDeadlineTimer real(60000); proxy->carriedOut < 1 && !real.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(proxy->carriedOut, 1);
    showFiles();
    awaitText("Monday");
    saveScreenshot("trouble-save-as-unanswered");
    EXPECT_EQ(shownTexts().count("Monday"), 1);
    EXPECT_EQ(takeRequests("file/save"), 0);
}

/// After a save-as that failed, the board asks the services whether it came through before it goes on. Services that
/// hang are given up on within seconds, which the teacher is told; the lesson stays, and the next save works.
TEST_F(ServicesTroubleTest, AQuestionAfterAFailedSaveThatMeetsSilenceIsGivenUpWithinSeconds)
{
    startAs("ann");
    drawALine({200, 150});
    fillInSaveAs("Monday");
    failToSave({"closed", Fault::Close});
    const QString unanswered = Config::text("saveLookupUnanswered");
    for (const Trouble& trouble : troubles()) {
        if (!trouble.stalls())
            continue;
        SCOPED_TRACE(trouble.name);
        begin(trouble, "file/savedby");
        choose(awaitName(Icons::ICONNEWFOLDER));
        // Not waited on as a choice is, with its replies: this one meets silence, which the clock runs through below.
        click(awaitText(VistrelLoadSaveSimpleBridge::text("btnSave")));
        const Duration waited = timeUntil([&] { return bool(findByText(unanswered)); });
        EXPECT_LT(waited, 10s);
        proxy->fault = Fault::None;
        if (trouble.stopped)
            ::kill(services.pid(), SIGCONT);
        click(awaitText(Config::text("ok")));
        rest();
        EXPECT_FALSE(findByText(unanswered));
        EXPECT_EQ(objects().size(), 1u);
    }
    choose(awaitName(Icons::ICONNEWFOLDER));
    chooseInBrowser("btnSave");
    chooseInBrowser("chooseFolder");
    fillSaveForm("Monday");
    chooseInBrowser("save");
    choose(awaitText(Config::text("doorgaan")));
    EXPECT_TRUE(findByText("Monday"));
}

TEST_F(ServicesTroubleTest, ASaveInPlaceThatFailsSaysSoAndKeepsTheLessonTiedToItsFile)
{
    startAs("ann");
    drawALine({200, 150});
    saveAs("Monday");
    drawALine({400, 300});
    const auto openForm = [this] {
        choose(findByName(Icons::ICONNEWFOLDER));
        chooseInBrowser("btnSave");
    };
    for (const Trouble& trouble : troubles()) {
        SCOPED_TRACE(trouble.name);
        openForm();
        failToSave(trouble);
        EXPECT_EQ(objects().size(), 2u);
        EXPECT_TRUE(findByText("Monday"));
    }
    openForm();
    click(awaitText(VistrelLoadSaveSimpleBridge::text("save")));
    rest();
    EXPECT_FALSE(savingFailed());
    EXPECT_EQ(takeRequests("file/save"), 1);
    choose(awaitText(Config::text("doorgaan")));
    open("Monday");
    EXPECT_EQ(objects().size(), 2u);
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
        end(trouble, [this] { return bool(findByText(VistrelLoadSaveSimpleBridge::text("openErrorMessage"))); });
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
        end(trouble, [&] { return bool(findByText(unreachable)); });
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
        // The outcome shows for a few seconds.
        end(trouble, [this] { return shownTexts().filter(Config::text("not_sub_upload_error")).size() == 1; });
        advance(5s);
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
    end(trouble, [this] { return shownTexts().filter("No internet connection detected").size() == 1; });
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
