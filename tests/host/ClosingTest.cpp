#include "board/Vistrel.h"
#include "board/loadSave/RecoveryCopies.h"
#include "board/logic/Document.h"
#include "board/shell/Session.h"
#include "boardSupport/FaultyProxy.h"
#include "boardSupport/ProgramTest.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "platform/system/LocalStore.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"

#include <csignal>

using namespace vistrel;

namespace {

/// Closing the program while a lesson is on its way to services that take their time.
class ClosingTest : public ProgramTest {
protected:
    void SetUp() override
    {
        LocalStore("vistrelSavedLang").setValue("locale", "en_gb");
        startServices();
        proxy = std::make_unique<FaultyProxy>(services.port());
        launch({.services = proxy->prefix()});
        signInAs("ann");
        choose(awaitText("Start"));
        choose(findByName("writing"));
        drag({200, 150}, {350, 240});
        rest();
    }

    /// Starts a save of the lesson that the services hold until they are let go.
    void startSlowSave()
    {
        proxy->fault = FaultyProxy::Fault::Late;
        proxy->faultyPath = "file/save";
        fillInSaveAs("Monday");
        click(awaitText(VistrelLoadSaveSimpleBridge::text("save")));
        ASSERT_TRUE(waitFor([&] { return proxy->faulted == 1; }));
    }
    /// Lets the program run while the save is held.
    void pass() { passWhilePending(2s); }
    /// Asks to close as the window does, and gives the number of times the program then closed.
    void askToClose()
    {
        app->requestClose({unowned, [this] { ++closed; }});
        pass();
    }
    std::vector<RecoveryNote> copies() const { return RecoveryCopies::signedInStore()->list().copies; }
    /// One recovery copy is kept, and it holds the lesson's one stroke.
    void expectOneCopyWithTheStroke() const
    {
        const auto kept = copies();
        ASSERT_EQ(kept.size(), 1U);
        const auto lesson = RecoveryCopies::signedInStore()->readLesson(kept.front().id);
        ASSERT_TRUE(lesson);
        EXPECT_EQ(Xml::parse(*lesson).descendants("object").size(), 1U);
    }

    std::unique_ptr<FaultyProxy> proxy;
    int closed = 0;
};

TEST_F(ClosingTest, DuringASaveTheQuestionSaysSoAndTheProgramClosesOnceItIsStored)
{
    startSlowSave();
    askToClose();
    ASSERT_TRUE(findByText(Config::text("requestCloseWhileSaving")));
    saveScreenshot("closing-during-a-save");
    click(awaitText(Config::text("closeWhenSaved")));
    pass();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(findByText(Config::text("closingWhenSaved")));
    askToClose();
    EXPECT_FALSE(findByText(Config::text("requestCloseWhileSaving"))) << "it is waiting already";

    proxy->release();
    ASSERT_TRUE(waitFor([&] { return closed == 1; }));
    EXPECT_FALSE(app->currentDocument()->hasUnsavedChanges());
    EXPECT_TRUE(copies().empty()) << "the stored lesson needs no copy";
}

TEST_F(ClosingTest, ClosingDuringASaveAnywayKeepsACopyWithEveryStroke)
{
    startSlowSave();
    askToClose();
    click(awaitText(Config::text("closeNow")));
    EXPECT_EQ(closed, 1);
    expectOneCopyWithTheStroke();
    proxy->release();
}

TEST_F(ClosingTest, ASaveThatFailsWhileTheProgramWaitsLeavesItOpenAndSaysSo)
{
    startSlowSave();
    askToClose();
    click(awaitText(Config::text("closeWhenSaved")));
    pass();
    services.kill();
    proxy->release();
    ASSERT_TRUE(waitFor([&] { return bool(findByText(Config::text("closingWhenSavedFailed"))); }))
        << shownTexts().join(" | ").toStdString();
    rest();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(app->currentDocument()->hasUnsavedChanges());

    // Asked again, with no save under way, it asks as it always does.
    askToClose();
    EXPECT_TRUE(findByText(Config::text("requestClose")));
}

TEST_F(ClosingTest, ToldToEndDuringASaveTheProgramEndsOnceItIsStoredAndKeepsNoCopyOfIt)
{
    startSlowSave();
    int ended = 0;
    app->endOnceSaved({unowned, [&] { ++ended; }});
    pass();
    EXPECT_EQ(ended, 0);
    expectOneCopyWithTheStroke();
    proxy->release();
    ASSERT_TRUE(waitFor([&] { return ended == 1; }));
    EXPECT_FALSE(app->currentDocument()->hasUnsavedChanges());
    EXPECT_TRUE(copies().empty()) << "the next start would offer the stored lesson as a new one";
}

TEST_F(ClosingTest, ASaveThatOutlastsTheWaitAtTheEndLeavesTheCopy)
{
    startSlowSave();
    int ended = 0;
    app->endOnceSaved({unowned, [&] { ++ended; }});
    passWhilePending(Session::SAVE_WAIT_AT_END + 1s);
    EXPECT_EQ(ended, 1);
    expectOneCopyWithTheStroke();
    const RecoveryNote kept = copies().front();
    EXPECT_TRUE(kept.saving) << "the next start asks the store what became of the save";
    proxy->release();
    pass();
    // The store knows the lesson by the copy that saved it, and so the next start finds it.
    proxy->fault = FaultyProxy::Fault::None;
    const QJsonObject found = fetch(HttpRequest::post(Config::dataURL("/file/savedby"),
                                                      UserConfig::withCredentials({{"saver", kept.origin.saver}})));
    EXPECT_EQ(found["result"]["title"].toString(), "Monday") << jsonText(found).toStdString();
}

TEST_F(ClosingTest, YesToClosingKeepsACopyOfTheUnsavedLesson)
{
    // The question asks whether to close, not whether the lesson may go.
    askToClose();
    click(awaitText(Config::text("ja")));
    EXPECT_EQ(closed, 1);
    expectOneCopyWithTheStroke();
}

} // namespace
