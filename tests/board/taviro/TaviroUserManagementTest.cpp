/*
 * Drives the teacher's pupil panel through real presses and reads the outcome from the buttons,
 * the stage and the log of messages sent. The fixture fills the list with seven pupils, opens the
 * panel and waits, so every test starts with an open view and nobody selected. Selecting a pupil
 * is what enables Pause and Stop, and those act on that pupil alone. Joins, lost links and a
 * broken connection then change the list or the flags under the open view, which has to follow.
 */
#include "TaviroScreensFixture.h"
#include "board/view/taviro/TaviroVistrelUserManagementButton.h"
#include "board/view/taviro/TaviroVistrelUserManagementView.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel::test {
namespace {

using testing::ElementsAre;

class TaviroUserManagementTest : public TaviroScreensTest {
protected:
    void SetUp() override
    {
        TaviroScreensTest::SetUp();
        logic->connected = true;
        // Seven names given out of order fill two rows and start a third, so that both sorting and
        // wrapping can be seen.
        for (const char* name : {"Carl", "anna", "Bob", "Dirk", "Eva", "Femke", "Gijs"})
            addPupil(name);
        logic->openUserManagement();
        view = logic->userManagement.as<TaviroVistrelUserManagementView>();
        advance(300ms);
    }

    QStringList names() const
    {
        QStringList shown;
        for (const auto& button : view->buttons())
            shown << button->getText();
        return shown;
    }
    Ref<TaviroVistrelUserManagementButton> pupil(const QString& name) const
    {
        // Looks through the current buttons on each call, because a change in the list can replace
        // them. An empty reference means that nobody of that name is shown, which the Stop test
        // relies on.
        for (const auto& button : view->buttons()) {
            if (button->getText() == name)
                return button;
        }
        return {};
    }
    Ref<ZdButton> pause() const { return findByName("taviroUsersPause").as<ZdButton>(); }
    Ref<ZdButton> stop() const { return findByName("taviroUsersStop").as<ZdButton>(); }

    Ref<TaviroVistrelUserManagementView> view;
};

TEST_F(TaviroUserManagementTest, PupilsStandInRowsOfThreeInOrderOfTheirNamesInTheMiddleOfTheScreen)
{
    EXPECT_THAT(names(), ElementsAre("Bob", "Carl", "Dirk", "Eva", "Femke", "Gijs", "anna"));
    const auto buttons = view->buttons();
    // The index gives the place: column index % 3, row index / 3. Columns are 177 apart (172 wide
    // and 5 between) and rows 32 apart from 20 down, so index 3 stands at (0, 52) and index 6 at
    // (0, 84).
    EXPECT_EQ(buttons.at(1)->position(), QPointF(177, 20));
    EXPECT_EQ(buttons.at(3)->position(), QPointF(0, 52));
    EXPECT_EQ(buttons.at(6)->position(), QPointF(0, 84));
    EXPECT_NEAR(buttons.at(0)->getBounds(buttons.at(0)->parent()).width(), 172, 1);
    const QRectF flyout = view->flyout()->getBounds(stage);
    EXPECT_NEAR(flyout.center().x(), stage->stageWidth() / 2.0, 2);
    EXPECT_NEAR(flyout.center().y(), stage->stageHeight() / 2.0, 2);
    EXPECT_EQ(app->myToolManager->getActiveTool(), ToolManager::TOOLARROW);
    EXPECT_TRUE(findByText("Participants in the group"));
    saveScreenshot("taviro-user-management");

    click({5, 5});
    advance(300ms);
    EXPECT_FALSE(view->flyout()->stage()) << "a press on the veil closes it";

    view->open();
    // Opening starts 80 scaled units too high and fully transparent; 250 ms later the flyout is
    // opaque and back at the height measured at first.
    EXPECT_NEAR(view->flyout()->getBounds(stage).center().y(), flyout.center().y() - 80 * Config::appScale, 1);
    EXPECT_EQ(view->flyout()->alpha(), 0);
    advance(250ms);
    EXPECT_EQ(view->flyout()->alpha(), 1);
    EXPECT_NEAR(view->flyout()->getBounds(stage).center().y(), flyout.center().y(), 1);
}

TEST_F(TaviroUserManagementTest, TheSelectedPupilIsPausedResumedAndStoppedAlone)
{
    EXPECT_FALSE(pause()->buttonEnabled());
    EXPECT_FALSE(stop()->buttonEnabled());
    click(pupil("Carl"));
    EXPECT_TRUE(pupil("Carl")->selected());
    EXPECT_TRUE(pause()->buttonEnabled());
    EXPECT_TRUE(stop()->buttonEnabled());

    click(pause());
    EXPECT_THAT(logic->log, ElementsAre(R"({"action":"pause"} to Carl)"));
    EXPECT_STREQ(pupil("Carl")->iconName(), Icons::ICONPAUSE);
    EXPECT_EQ(pause()->text(), "Resume");
    // The same button pauses and resumes, and its label tells which comes next, so the second
    // press must send the opposite action.
    click(pause());
    EXPECT_EQ(logic->log.last(), R"({"action":"unpause"} to Carl)");
    EXPECT_EQ(pause()->text(), "Pause");

    // Pressing the selected pupil again clears the selection, and with it the right to stop.
    click(pupil("Carl"));
    EXPECT_FALSE(pupil("Carl")->selected());
    EXPECT_FALSE(stop()->buttonEnabled());

    click(pupil("Eva"));
    addPupil("Hans");
    EXPECT_FALSE(pupil("Eva")->selected()) << "a join ends the selection";
    EXPECT_FALSE(stop()->buttonEnabled());

    click(pupil("Eva"));
    click(stop());
    EXPECT_EQ(logic->log.last(), R"({"action":"disconnect"} to Eva)");
    // Stop does more than send the message: Eva leaves both the view and the list behind it.
    EXPECT_FALSE(pupil("Eva"));
    EXPECT_FALSE(logic->bridge->userList->getUserByName("Eva"));
    EXPECT_FALSE(stop()->buttonEnabled());
}

TEST_F(TaviroUserManagementTest, ANameLongerThanItsButtonEndsInAnEllipsis)
{
    // Forty letters, as many as a pupil may type, and a flag that is never cut through.
    const QString name = "Maximiliana-Wilhelmina-Featherstonehaug" + QString("🇳🇱");
    addPupil(name);
    const auto button = pupil(name);
    ASSERT_TRUE(button) << "the button still answers to the whole name";
    // The text field holds the shortened text, so it is found by that, while the button itself is
    // found by the full name.
    const auto field = findByText(button->shownText()).as<TextField>();
    ASSERT_TRUE(field);
    EXPECT_TRUE(button->shownText().endsWith(QChar(0x2026))) << button->shownText().toStdString();
    // With the ellipsis taken off, what remains must be an unchanged beginning of the name.
    EXPECT_TRUE(name.startsWith(button->shownText().chopped(1)));
    EXPECT_LE(field->getBounds(button).right(), TaviroVistrelUserManagementButton::SIZE.width());
    EXPECT_LE(field->textWidth(), field->width() - 2 * TextField::GUTTER);
    EXPECT_EQ(pupil("Bob")->shownText(), "Bob") << "a short name stands whole";
    saveScreenshot("taviro-user-management-long-name");
}

TEST_F(TaviroUserManagementTest, APupilWithoutConnectionCanOnlyBeStoppedAndADownLinkStopsBoth)
{
    logic->bridge->userList->pupils.at("Dirk")->locked = true;
    logic->bridge->userList->pupils.at("Dirk")->connected = false;
    addPupil("Zoë<b>bold</b>&amp;");
    // Dirk is both locked and offline, and the missing link wins in the choice of icon.
    EXPECT_STREQ(pupil("Dirk")->iconName(), Icons::ICONNOWIFI);
    EXPECT_TRUE(findByText("Zoë<b>bold</b>&amp;")) << "the name is shown as typed";

    click(pupil("Bob"));
    ASSERT_TRUE(view->flyout()->stage()) << "after Bob";
    click(pupil("Dirk"));
    ASSERT_TRUE(view->flyout()->stage()) << "after Dirk";
    ASSERT_TRUE(stop());
    EXPECT_TRUE(stop()->buttonEnabled());
    EXPECT_FALSE(pause()->buttonEnabled());
    EXPECT_EQ(pause()->text(), "Pause");

    // A paused pupil whose link drops: the list is built again and nobody is selected, and Pause still says what
    // it said for her.
    click(pupil("Eva"));
    click(pause());
    EXPECT_EQ(pause()->text(), "Resume");
    logic->bridge->userList->pupils.at("Eva")->connected = false;
    // Setting the flag on the record tells nobody; the event is what makes the view build its list
    // again.
    EventCentral::dispatchEvent(
        TaviroUserEvent(logic->bridge->userList->pupils.at("Eva"), true, TaviroUserEvent::USER));
    EXPECT_FALSE(pause()->buttonEnabled());
    EXPECT_FALSE(stop()->buttonEnabled());
    EXPECT_EQ(pause()->text(), "Resume");

    logic->connected = false;
    click(pupil("Bob"));
    // No event announces the lost link, so the test lets 600 ms pass for the view to notice it.
    advance(600ms);
    EXPECT_FALSE(stop()->buttonEnabled());
    EXPECT_FALSE(pause()->buttonEnabled());
    EXPECT_TRUE(findByText("The connection is lost. Pause and Stop work again once it is back."));
    logic->log.clear();
    click(pause());
    click(stop());
    EXPECT_TRUE(logic->log.isEmpty());
    logic->connected = true;
    advance(600ms);
    // Bob is still selected after the outage, so Stop comes back without another press.
    EXPECT_TRUE(stop()->buttonEnabled());
    EXPECT_FALSE(findByText("The connection is lost. Pause and Stop work again once it is back."));
}

} // namespace
} // namespace vistrel::test
