/*
 * Clicks through the classroom flyout and checks both what it draws and what it asks of the logic.
 * Requests such as "requestRoom" and "leaveRoom" are read from `logic->log`, so a test can show
 * that a click reached the logic or that it did not. The flyout, the wizard and the dialog move
 * over time, so advance() stands between a click and a check that needs the movement finished.
 * Where it is left out, the change has to be there at once.
 */
#include "TaviroScreensFixture.h"
#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "board/view/taviro/TaviroVistrelFlyOutUI.h"
#include "platform/display/Stage.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel::test {
namespace {

using testing::ElementsAre;

class TaviroFlyOutTest : public TaviroScreensTest {
protected:
    Ref<ZdButton> button(const QString& name) const { return findByName(name).as<ZdButton>(); }
    Ref<TaviroVistrelFlyOutUI> content() const { return logic->content.as<TaviroVistrelFlyOutUI>(); }

    void openFlyOut()
    {
        click(findByName(Icons::ICONTAVIRO));
        advance(500ms);
    }
    // Reads the drawn pixel instead of a property, so hover and state colours count as they
    // appear. The point is 40 right of the left edge and 3 above the bottom: a box with left 100
    // and bottom 200 is sampled at (140, 197).
    Rgb colourOf(const QString& name)
    {
        const QRectF box = button(name)->getBounds(stage);
        return pixel({box.left() + 40, box.bottom() - 3});
    }
};

TEST_F(TaviroFlyOutTest, WithoutAGroupOnlyStartingTheToolsAndTheWizardCanBePressed)
{
    openFlyOut();
    ASSERT_TRUE(findByText("Classroom connection"));
    EXPECT_TRUE(findByText("Start a group"));
    EXPECT_EQ(app->myToolManager->getActiveTool(), ToolManager::TOOLARROW);
    EXPECT_FALSE(findByName("taviroStopButton"));
    // These three need a group; the tools button below does not.
    for (const char* disabled : {Icons::ICONTAVIROMANAGMENT, Icons::ICONTAVIROVOTE, Icons::ICONTAVIROSENDSCREEN})
        EXPECT_FALSE(button(disabled)->buttonEnabled()) << disabled;
    EXPECT_TRUE(button(Icons::ICONTOOLS)->buttonEnabled());
    EXPECT_EQ(colourOf("taviroGroupButton"), Rgb(0x2266AF));
    // The colour changes under the pointer, so the resting colour had to be read before this move.
    moveTo(centerOf(button("taviroGroupButton")));
    EXPECT_EQ(colourOf("taviroGroupButton"), Rgb(0xFCC300));
    saveScreenshot("taviro-flyout-disconnected");

    click(button(Icons::ICONTAVIROVOTE));
    EXPECT_TRUE(logic->log.isEmpty()) << "a disabled button does nothing";
    click(button(Icons::ICONTOOLS));
    advance(1s);
    EXPECT_FALSE(findByText("Start a group")) << "the tools window takes the flyout's place";
    saveScreenshot("taviro-flyout-tools");
    openFlyOut();
    click(findByText("Start"));
    // ElementsAre wants exactly this one entry, so it also shows that none of the earlier clicks
    // asked for a group.
    EXPECT_THAT(logic->log, ElementsAre("requestRoom"));
    EXPECT_EQ(logic->dialog.as<TaviroVistrelConnectionDialog>()->activePage(),
              ITaviroConnectionDialog::PAGEGETCONNECTION);
}

TEST_F(TaviroFlyOutTest, AGroupShowsItsCodeOnGreenAndItsStopButtonEndsItAtOnce)
{
    // joinGroup() without an argument gives the code "1234 5678a". The flyout shows it in
    // capitals, the dialog as it was given.
    logic->joinGroup();
    logic->dialog->closeWindow();
    advance(200ms);
    openFlyOut();
    EXPECT_TRUE(findByText("Your group is active"));
    ASSERT_TRUE(findByText("1234 5678A"));
    for (const char* enabled :
         {Icons::ICONTAVIROMANAGMENT, Icons::ICONTAVIROVOTE, Icons::ICONTAVIROSENDSCREEN, Icons::ICONTOOLS})
        EXPECT_TRUE(button(enabled)->buttonEnabled()) << enabled;
    const QRectF group = button("taviroGroupButton")->getBounds(stage),
                 stop = button("taviroStopButton")->getBounds(stage);
    EXPECT_TRUE(group.contains(stop));
    // The stop button keeps a gap of 3 units to the right edge of the group button: at a scale of
    // 2 that is 6 pixels, give or take 1 for rounding.
    EXPECT_NEAR(group.right() - stop.right(), 3 * Config::appScale, 1);
    EXPECT_EQ(pixel({stop.left() + 2, stop.center().y()}), Rgb(0xB40000));
    EXPECT_EQ(colourOf("taviroGroupButton"), Rgb(0x009600));
    moveTo(centerOf(button("taviroGroupButton")));
    // With a group the button stays green under the pointer, unlike the one without a group, which
    // turns to 0xFCC300.
    EXPECT_EQ(colourOf("taviroGroupButton"), Rgb(0x009600));
    saveScreenshot("taviro-flyout-connected");

    // Only the flyout is told this other code. The dialog opened next still shows the group's own,
    // so its page does not depend on what the flyout was last given.
    content()->setCurrentRoomID("9999 0000");
    logic->content->setRoomIsActive(true);
    click(button("taviroGroupButton"));
    advance(400ms);
    EXPECT_EQ(logic->dialog.as<TaviroVistrelConnectionDialog>()->activePage(),
              ITaviroConnectionDialog::PAGEMASTERGROUPCREATED);
    EXPECT_TRUE(findByText("1234 5678a"));
    logic->dialog->closeWindow();
    advance(200ms);

    // Emptied so that the next check sees the stop click alone.
    logic->log.clear();
    click(button("taviroStopButton"));
    EXPECT_THAT(logic->log, ElementsAre("leaveRoom"));
    // No advance() comes before these checks: the flyout and the dialog must have changed within
    // the click itself.
    EXPECT_TRUE(findByText("Start a group"));
    EXPECT_FALSE(findByName("taviroStopButton"));
    EXPECT_EQ(logic->dialog.as<TaviroVistrelConnectionDialog>()->activePage(),
              ITaviroConnectionDialog::PAGEGROUPCLOSED);
}

TEST_F(TaviroFlyOutTest, TheFirstGroupRequestShowsAWizardThatMustBeFinishedAndThenConnects)
{
    PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", true);
    Config::Data["TAVIRO"] =
        QJsonObject{{"PAGES", QJsonArray{QJsonObject{{"title", "One"}}, QJsonObject{{"title", "Two"}},
                                         QJsonObject{{"title", "Three"}}}}};
    openFlyOut();
    click(findByText("Start"));
    advance(1s);
    // A missing value would read as true here, so this passes only if false was really stored.
    EXPECT_FALSE(PreferenceManager::getInstance()->getProperty("showTaviroWelcomeWizard").toBool(true));
    ASSERT_TRUE(findByText("Getting started with the classroom connection"));
    // A click in the corner, outside the wizard, must not close it while a group request waits for
    // its end.
    click({5, 5});
    advance(1s);
    EXPECT_TRUE(findByText("Getting started with the classroom connection"));
    // Three pages take two steps, from One to Two and from Two to Three; only then is there a
    // "Done".
    for (int page = 0; page < 2; ++page) {
        click(findByText("Next"));
        advance(1s);
    }
    EXPECT_TRUE(logic->log.isEmpty());
    click(findByText("Done"));
    advance(200ms);
    EXPECT_TRUE(logic->log.isEmpty()) << "the request waits for the wizard to have slid out";
    // With the 200 ms above this makes 600 ms since "Done", enough for the slide to end and the
    // request to go out.
    advance(400ms);
    EXPECT_THAT(logic->log, ElementsAre("requestRoom"));

    // Later the wizard closes on any page, and nothing follows.
    logic->dialog->closeWindow();
    advance(200ms);
    openFlyOut();
    click(findByText("Getting started"));
    advance(1s);
    click({5, 5});
    advance(1s);
    EXPECT_FALSE(findByText("Getting started with the classroom connection"));
    // Still the single request from before: a wizard opened by choice carries nothing to do
    // afterwards.
    EXPECT_THAT(logic->log, ElementsAre("requestRoom"));
}

TEST_F(TaviroFlyOutTest, AWizardThatMustBeFinishedButHasNoPagesStillCloses)
{
    Config::Data.remove("TAVIRO");
    int completed = 0;
    // Without pages there is no "Done" to press, so the corner click has to close the wizard and
    // still run the callback, once. Otherwise whatever waits for the wizard would wait for good.
    content()->showWelcomeWizard({unowned, [&] { ++completed; }});
    advance(1s);
    ASSERT_TRUE(findByText("Getting started with the classroom connection"));
    click({5, 5});
    advance(1s);
    EXPECT_FALSE(findByText("Getting started with the classroom connection"));
    EXPECT_EQ(completed, 1);
}

TEST_F(TaviroFlyOutTest, LoggingOutEndsTheGroupAndLeavesNoDialogOpen)
{
    openFlyOut();
    click(findByText("Start"));
    logic->joinGroup();
    advance(1s);
    ASSERT_TRUE(findByName("taviroConnectionDialog"));
    // Runs over a copy of the list, so a reset that adds or removes entries cannot upset the loop.
    // Entries whose object is gone give null and are passed over.
    for (const auto& resettable : std::vector(Config::resetClassesOnLogout)) {
        if (const Ref<IResettable> object = resettable)
            object->reset();
    }
    advance(1s);
    // Asks for contains() and not for an exact list, because the click on "Start" has logged its
    // own request.
    EXPECT_TRUE(logic->log.contains("leaveRoom"));
    EXPECT_FALSE(findByName("taviroConnectionDialog"));
    EXPECT_FALSE(content()->roomIsActive());
    openFlyOut();
    EXPECT_TRUE(findByText("Start a group"));
    EXPECT_FALSE(findByName("taviroStopButton"));
}

} // namespace
} // namespace vistrel::test
