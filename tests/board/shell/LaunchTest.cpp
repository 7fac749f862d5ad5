/*
 * Hands invoke events to a running board, each with a file name or a link as its argument, and
 * checks what the board makes of them. Lessons are first written to the cache folder and then
 * launched by bare name. The later tests ask the board directly to log out or to close, and answer
 * its question by clicking the text of a button.
 */
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/PageManager.h"
#include "boardSupport/BoardTest.h"
#include "core/config/UserConfig.h"
#include "core/events/VistrelEvents.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

using namespace vistrel;

namespace {

class LaunchTest : public BoardTest {
protected:
    void launch(const QString& argument)
    {
        // The cache folder goes along as the folder of the call. writeLesson writes there too, so
        // a bare file name is enough.
        Application::getInstance()->dispatchEvent(InvokeEvent({argument}, Paths::cacheFolder()));
        advance(100ms);
    }
    /// A lesson of three pages in the cache folder.
    void writeLesson(const QString& name)
    {
        ASSERT_TRUE(Files::write(Paths::cacheFolder() + '/' + name, "<xml><pages><page/><page/><page/></pages></xml>"));
    }
    int pagesOfCurrent() const { return app->currentDocument()->pageManager()->pageCount(); }
    bool awaitPages(int count)
    {
        // The count alone could fit while a load is still running, so both conditions must hold in
        // the same check.
        return waitFor([&] { return pagesOfCurrent() == count && !app->currentDocument()->isLoading(); });
    }
};

TEST_F(LaunchTest, APathOpensALocalLessonAndASchemeAddressIsNeverTakenForOne)
{
    // A file of exactly this name exists, so an address mistaken for a path would find a lesson to
    // open.
    writeLesson("zendrikvistrel:id=5");
    launch("zendrikvistrel:id=5");
    EXPECT_EQ(app->myDocumentManager->documents().size(), 1u);

    writeLesson("lesson.vistrel");
    launch("lesson.vistrel");
    EXPECT_TRUE(awaitPages(3));
}

TEST_F(LaunchTest, APathThatComesWhileSignedOutOpensAfterTheNextLogin)
{
    app->setVisible(false);
    app->logoutUser();
    writeLesson("later.vistrel");
    launch("later.vistrel");
    EXPECT_EQ(pagesOfCurrent(), 1);

    signIn("bob");
    app->loginAfterLogout();
    ASSERT_TRUE(awaitLoad());
    EXPECT_TRUE(awaitPages(3));
}

TEST_F(LaunchTest, ASignInLinkForAnotherUserGoesToTheStartScreenAndLogsNobodyOut)
{
    std::vector<int> offered;
    app->addEventListener(VistrelAccountEvent::LINKLOGIN,
                          {unowned, [&](VistrelAccountEvent& event) { offered.push_back(event.userID); }});

    // This link names the user who is signed in already, so it must offer nothing; the list then
    // holds 99999 alone.
    launch(QString("zendrikvistrel://?checkAutoLogin=1&userID=%1&userKey=k&state=s").arg(UserConfig::userID));
    launch("zendrikvistrel://?checkAutoLogin=1&userID=99999&userKey=k&schoolkeys=a");
    EXPECT_EQ(offered, std::vector{99999});
    // The start screen asks whether to sign in as the link's user; only then does the board ask to log out.
    EXPECT_FALSE(findByText(Config::text("logoutUserWarning")));
    EXPECT_TRUE(UserConfig::loggedIn);

    bool refused = false;
    app->logoutForAnotherUser({unowned, [&] { refused = true; }});
    click(findByText(Config::text("afbreken")));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(UserConfig::loggedIn);
    app->logoutForAnotherUser({});
    click(findByText(Config::text("doorgaan")));
    EXPECT_FALSE(UserConfig::loggedIn);
    EXPECT_FALSE(app->visible());
}

TEST_F(LaunchTest, ClosingAsksOnceAndEndsOnlyOnYes)
{
    int agreed = 0;
    const Callback<void()> onAgreed{unowned, [&] { ++agreed; }};
    // The second request comes while the question is still open. If it opened another, one click
    // on "nee" would leave a question on screen.
    app->requestClose(onAgreed);
    app->requestClose(onAgreed);
    ASSERT_TRUE(findByText(Config::text("requestClose")));
    click(findByText(Config::text("nee")));
    EXPECT_EQ(agreed, 0);
    EXPECT_FALSE(findByText(Config::text("requestClose")));

    app->requestClose(onAgreed);
    click(findByText(Config::text("ja")));
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(app->annotateController);
    EXPECT_FALSE(app->desktopDrawController);
}

} // namespace
