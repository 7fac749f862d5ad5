/*
 * Starts the board as desktop, tablet and web program and checks what differs between them, then
 * follows one board through logout, full screen, failed loads and a lost network. Many checks come
 * in pairs, such as leaving and returning or failing and trying again, because the second step
 * shows whether the first left the state in order. Config and UserConfig are shared static state,
 * so tests that point the configuration at another server keep the real address and put it back.
 */
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/shell/Screen.h"
#include "boardSupport/BoardTest.h"
#include "core/config/UserConfig.h"
#include "core/events/EventTypes.h"
#include "core/events/VistrelEvents.h"
#include "platform/system/Application.h"
#include "platform/system/HostingPage.h"
#include "support/TestServer.h"

using namespace vistrel;

namespace {

// The board is started in each test body instead of in SetUp, since the variant to start comes
// from the test's parameter.
class VariantTest : public testing::TestWithParam<Variant>, public BoardDriver {};

TEST_P(VariantTest, StartsWithOneEmptyDocumentAndAllItsTexts)
{
    startBoard({.variant = GetParam()});
    EXPECT_EQ(app->myDocumentManager->documents().size(), 1u);
    // The limit is 3 on the desktop and 0 on the tablet and the web, although those also start
    // with one document.
    EXPECT_EQ(app->myDocumentManager->maxNumberOfDocuments(), GetParam() == Variant::Desktop ? 3 : 0);
    EXPECT_EQ(bool(app->vistrelDesktopWindowController), GetParam() == Variant::Desktop);
    EXPECT_FALSE(shownTexts().join(' ').contains("/!\\"));
    saveScreenshot(QString("board-%1").arg(int(GetParam())));
}

TEST_P(VariantTest, OnlyTheTabletIsPutBackIntoFullScreenWhenTheProgramIsActivated)
{
    startBoard({.variant = GetParam()});
    Application::getInstance()->dispatchEvent(Event(Event::DEACTIVATE));
    Application::getInstance()->dispatchEvent(Event(Event::ACTIVATE));
    EXPECT_EQ(stage->displayState() != DisplayState::Normal, GetParam() == Variant::Tablet);
}

// A file dialog takes the focus from the board's window, not from the program: the page stays in sight behind it. Only
// the tablet puts the page away when the program itself goes to the background, and shows it again on its return.
TEST_P(VariantTest, ThePageStaysInSightBehindTheProgramsOwnWindowsAndOnlyTheTabletPutsItAwayInTheBackground)
{
    startBoard({.variant = GetParam()});
    const auto page = app->currentPage();
    // This event goes to the stage, which stands for the window; the later pair goes to the
    // Application, which stands for the whole program.
    stage->dispatchEvent(Event(Event::DEACTIVATE));
    EXPECT_TRUE(page->stage());
    stage->dispatchEvent(Event(Event::ACTIVATE));

    Application::getInstance()->dispatchEvent(Event(Event::DEACTIVATE));
    EXPECT_EQ(!page->stage(), GetParam() == Variant::Tablet);
    Application::getInstance()->dispatchEvent(Event(Event::ACTIVATE));
    EXPECT_TRUE(page->stage());
    // The page shown again must be the same object as before, not a new one built on the return.
    EXPECT_EQ(app->currentPage(), page);
}

INSTANTIATE_TEST_SUITE_P(All, VariantTest, testing::Values(Variant::Desktop, Variant::Tablet, Variant::Web));

TEST(ScreenScale, FollowsTheStageWithinItsBound)
{
    EXPECT_DOUBLE_EQ(Screen::scaleFor({2048, 1536}, 0, true), 2);
    EXPECT_DOUBLE_EQ(Screen::scaleFor({1920, 1080}, 27, false), 1.25);
    // The expected value is rounded to three decimals, hence the tolerance; the two above are
    // compared as exact doubles.
    EXPECT_NEAR(Screen::scaleFor({2560, 1440}, 27, false), 1.649, 0.001);
}

using ShellTest = BoardTest;

TEST_F(ShellTest, TheNextUserGetsAFreshBoardInTheirLanguage)
{
    // A second document is opened so that the count of one after the logout shows a reset and not
    // just the starting state.
    app->myDocumentManager->newDocument();
    const int id = app->getNewStageObjectID();
    app->logoutUser();
    EXPECT_FALSE(UserConfig::loggedIn);
    EXPECT_EQ(app->myDocumentManager->documents().size(), 1u);

    signIn("bob");
    UserConfig::locale = "nl_NL";
    app->loginAfterLogout();
    ASSERT_TRUE(awaitLoad());
    EXPECT_EQ(Config::text("nee"), "Nee");
    // Object ids run on across users: the fresh board neither starts the numbering again nor uses
    // up a number itself.
    EXPECT_EQ(app->getNewStageObjectID(), id + 1);
}

TEST_F(ShellTest, LeavingFullScreenByTheSystemsOwnMeansIsFollowed)
{
    app->toggleFullscreenButton();
    EXPECT_TRUE(Config::fullScreen);
    EXPECT_NE(stage->displayState(), DisplayState::Normal);
    // Sets the state on the stage, past the board's own button. If the flag did not follow, the
    // next toggle would try to leave full screen instead of entering it.
    stage->setDisplayState(DisplayState::Normal);
    EXPECT_FALSE(Config::fullScreen);
    app->toggleFullscreenButton();
    EXPECT_TRUE(Config::fullScreen);
}

TEST_F(ShellTest, FullScreenKeepsTheKeyboardOnlyWhereThePlatformAllowsIt)
{
    // The cases lie on both sides of 11.3. Version 12.0 is there because its minor number is below
    // 3, so comparing minor numbers alone would sort it wrongly.
    const std::tuple<const char*, DisplayState, const char*> cases[] = {
        {"LNX 11,2,0,0", DisplayState::FullScreen, ToolManager::TOOLPOTLOOD},
        {"LNX 11,3,0,0", DisplayState::FullScreenInteractive, ToolManager::TOOLARROW},
        {"LNX 12,0,0,0", DisplayState::FullScreenInteractive, ToolManager::TOOLARROW},
    };
    for (const auto& [version, state, tool] : cases) {
        app->myRuntimeVersion = DetectRuntimeVersion(version);
        // Chosen anew in each round, because a round that ends in interactive full screen leaves
        // the arrow as the active tool.
        app->myToolManager->setActiveToolTo(ToolManager::TOOLPOTLOOD);
        app->toggleFullscreenButton();
        EXPECT_EQ(stage->displayState(), state) << version;
        EXPECT_EQ(app->myToolManager->getActiveTool(), tool) << version;
        app->toggleFullscreenButton();
        EXPECT_EQ(stage->displayState(), DisplayState::Normal) << version;
        EXPECT_FALSE(Config::fullScreen) << version;
    }
}

TEST(WebShellTest, InChromeThePageSwitchesFullScreenAndTellsWhenItHas)
{
    BoardDriver driver;
    driver.startBoard({.variant = Variant::Web});
    QList<bool> asked;
    HostingPage::define("isChrome", [] { return QJsonValue(true); });
    // Plays the page's part: it notes the request, changes the stage and only then calls the
    // program back, so the board hears of a change that has already happened.
    HostingPage::define("setFullScreen", {unowned, [&](const QJsonArray& arguments) {
                                              asked << arguments.at(0).toBool();
                                              driver.stage->setDisplayState(asked.back()
                                                                                ? DisplayState::FullScreenInteractive
                                                                                : DisplayState::Normal);
                                              HostingPage::callProgram("browserChangedFullscreenMode", {asked.back()});
                                              return QJsonValue();
                                          }});
    driver.app->toggleFullscreenButton();
    EXPECT_TRUE(Config::fullScreen);
    driver.app->toggleFullscreenButton();
    EXPECT_EQ(asked, QList<bool>({true, false}));
    EXPECT_FALSE(Config::fullScreen);
    EXPECT_EQ(driver.stage->displayState(), DisplayState::Normal);
    // The page's functions are set through static calls and are not tied to this test's driver, so
    // they are set again before it ends.
    HostingPage::define("isChrome", {});
    HostingPage::attach(driver.stage);
}

TEST_F(ShellTest, RubbishFromTheServerOrAnUnsafeLocaleIsALoadErrorAndTheNextTryWorks)
{
    TestServer rubbish;
    const QString real = std::exchange(Config::BASELOCATIONCONFIG, rubbish.address());
    app->loginAfterLogout();
    EXPECT_FALSE(awaitLoad());
    Config::BASELOCATIONCONFIG = real;
    // The server address is the real one again, so this failure can come only from the locale,
    // which holds steps up the folder tree.
    UserConfig::locale = "../en_GB";
    app->loginAfterLogout();
    EXPECT_FALSE(awaitLoad());
    UserConfig::locale = "en_GB";
    app->loginAfterLogout();
    EXPECT_TRUE(awaitLoad());
}

// A dropped connection is tried again three times, once each, and then the chain stops with one error.
TEST_F(ShellTest, AConfigurationWhoseConnectionsAreDroppedIsAskedForFourTimes)
{
    TestServer dropping;
    // The status of -1 makes the server drop the connection instead of answering.
    dropping.answer = [](const TestServer::Request&) { return TestServer::Reply{.status = -1}; };
    const QString real = std::exchange(Config::BASELOCATIONCONFIG, dropping.address("/vistrel/config"));
    int errors = 0;
    const auto listener = make<Object>();
    app->addEventListener(VistrelLoadEvent::LOADERROR, {listener, [&] { ++errors; }});
    app->loginAfterLogout();
    EXPECT_FALSE(awaitLoad());
    awaitReplies();
    // The extra second gives a fifth request the time to show up. One first try and three repeats
    // make the four expected.
    advance(1s);
    awaitReplies();
    EXPECT_EQ(dropping.requests.size(), 4u);
    EXPECT_EQ(errors, 1);
    Config::BASELOCATIONCONFIG = real;
}

TEST_F(ShellTest, TellsOfALostAndARestoredNetwork)
{
    for (const QString key : {"not_sub_internet_connection_lossed", "not_sub_internet_connection_restored"}) {
        // Open requests are finished first, so that stopping the services does not cut them off.
        // The first round finds them running and kills them; the second starts them again.
        awaitReplies();
        if (services.pid())
            services.kill();
        else
            ASSERT_TRUE(services.start());
        // The same event is sent in both rounds and does not say which way the network went, so
        // the board has to find that out itself.
        Application::getInstance()->dispatchEvent(Event(Application::NETWORK_CHANGE));
        EXPECT_TRUE(waitFor([&] { return bool(findByText(Config::text(key))); }));
    }
}

} // namespace
