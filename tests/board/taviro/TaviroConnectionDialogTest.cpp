/*
 * Drives the connection dialog on a test stage, by clicks and by the calls that open its pages,
 * and checks sizes, texts, colours and what the fixture's logic noted. The dialog is taken from
 * that logic once the base set-up has run, and tests open its window themselves. Openings,
 * closings and size changes are followed by advance() before they are checked. Two notes tell
 * results apart: logic->log holds the requests made, logic->window the openings and closings
 * reported, and both grow until a test clears them.
 */
#include "TaviroScreensFixture.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/TestDesktop.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

namespace vistrel::test {
namespace {

using testing::ElementsAre;

class TaviroConnectionDialogTest : public TaviroScreensTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the dialog is then read out of the logic object.
        TaviroScreensTest::SetUp();
        dialog = logic->dialog.as<TaviroVistrelConnectionDialog>();
    }

    QSizeF windowSize() const { return {dialog->window()->windowWidth(), dialog->window()->windowHeight()}; }
    // Both parts count: a window off the stage is not shown whatever its visible flag says, and
    // one on the stage may still be hidden.
    bool shown() const { return dialog->window()->stage() && dialog->window()->visible(); }
    // Finds a button by its label: starts at the object that carries the text and climbs through
    // its parents to the nearest ZdButton. The result is null if the text is nowhere or has no
    // button above it.
    Ref<ZdButton> button(const QString& text) const
    {
        for (auto object = findByText(text); object; object = object->parent()) {
            if (auto found = object.as<ZdButton>())
                return found;
        }
        return {};
    }

    Ref<TaviroVistrelConnectionDialog> dialog;
};

TEST_F(TaviroConnectionDialogTest, WaitingForAGroupSpinsUntilStoppedAndTheWindowStaysOnTheClosedPage)
{
    dialog->openWindow(ITaviroConnectionDialog::PAGEGETCONNECTION);
    // Checked in the middle of the fade: after 150 ms the alpha must lie strictly between 0.2 and
    // 0.8, so a window that appears at once fails as well as one that has not begun.
    advance(150ms);
    EXPECT_GT(dialog->window()->alpha(), 0.2);
    EXPECT_LT(dialog->window()->alpha(), 0.8);
    advance(200ms);
    EXPECT_EQ(windowSize(), QSizeF(286, 205));
    EXPECT_TRUE(findByText("Creating your group"));
    EXPECT_GT(qRed(pixel({5, stage->stageHeight() - 60.0})), 0x80) << "the white veil";
    const auto loading = find<ZdLoadingIcon>();
    ASSERT_TRUE(loading);
    const QImage before = screenshot();
    advance(300ms);
    EXPECT_NE(screenshot(), before) << "the loading icon turns";
    saveScreenshot("taviro-dialog-waiting");

    click(button("Stop"));
    advance(400ms);
    // Stopping asks the logic to stop but reports no closing: the same window only changes to
    // another page.
    EXPECT_THAT(logic->log, ElementsAre("stop"));
    EXPECT_THAT(logic->window, ElementsAre("opened"));
    EXPECT_EQ(dialog->activePage(), ITaviroConnectionDialog::PAGEGROUPCLOSED);
    EXPECT_TRUE(shown());
    // Stopped before the broker gave a group, it tells of no group that ended.
    EXPECT_TRUE(findByText("No group was opened"));
    EXPECT_TRUE(findByText("Connecting to the classroom server was stopped."));
    EXPECT_FALSE(findByText("The group has ended"));
    // The expected height follows from where the button was laid out, so it holds for however many
    // lines the text above takes. With the button at y = 100 it would be 5 + 100 + 27 + 12 = 144.
    EXPECT_DOUBLE_EQ(windowSize().height(), 5 + button("New group")->y() + 27 + 12);
    saveScreenshot("taviro-dialog-closed");

    click(button("New group"));
    advance(400ms);
    EXPECT_EQ(dialog->activePage(), ITaviroConnectionDialog::PAGEGETCONNECTION);
    // A group that had its code ends as a group.
    dialog->roomCreated("1234 56789");
    // The same page as after the stop above. Only the code given by roomCreated() in between turns
    // its heading from no group opened into a group that ended.
    dialog->openWindow(ITaviroConnectionDialog::PAGEGROUPCLOSED);
    advance(400ms);
    EXPECT_TRUE(findByText("The group has ended"));
    EXPECT_TRUE(findByText("The pupils are disconnected."));
    EXPECT_FALSE(findByText("No group was opened"));
}

TEST_F(TaviroConnectionDialogTest, TheGroupPageShowsTheCodeAndFoldsOutHowToJoin)
{
    Config::Data["TAVIRO"] = QJsonObject{{"SERVER", "board.school.test"},
                                         {"PORTS", QJsonArray{QJsonObject{{"PORT", 8123}, {"SECURE", "true"}}}}};
    // The code comes while the window is closed. It is kept and shown by the page opened
    // afterwards, so the two calls may come in this order.
    dialog->roomCreated("4711 0815");
    advance(400ms);
    EXPECT_FALSE(dialog->window()->stage()) << "a closed window stays closed";
    dialog->openWindow(ITaviroConnectionDialog::PAGEMASTERGROUPCREATED);
    advance(400ms);
    EXPECT_EQ(windowSize(), QSizeF(286, 129));
    const auto code = findByText("4711 0815").as<TextField>();
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->selectable());
    EXPECT_TRUE(findByText("Group code:"));
    saveScreenshot("taviro-dialog-group");

    click(button("How to join"));
    advance(1s);
    EXPECT_GT(windowSize().height(), 129);
    EXPECT_TRUE(findByText("Pupils open https://board.school.test:8123/taviro on their device."));
    const QRectF one = findByText("1.")->getBounds(stage);
    const QRectF text = findByText("They type the group code and their name, and tap Join.")->getBounds(stage);
    // getBounds(stage) measures in stage units, so the indent of 20 is multiplied by the
    // application's scale: at a scale of 1.5 the texts begin 30 apart, give or take 3.
    EXPECT_NEAR(text.left() - one.left(), 20 * Config::appScale, 3);
    saveScreenshot("taviro-dialog-info");
    click(button("How to join"));
    advance(400ms);
    EXPECT_EQ(windowSize(), QSizeF(286, 129));

    dialog->openWindow(ITaviroConnectionDialog::PAGENOCONNECTIONPOSSIBLE);
    advance(400ms);
    EXPECT_TRUE(findByText("No connection possible"));
    saveScreenshot("taviro-dialog-no-connection");
    const auto help = findAll<TextField>();
    // The link is part of a longer text, so the field is sought by a piece of its content and the
    // click has to be aimed by hand.
    const auto field = std::ranges::find_if(help, [](const auto& text) { return text->text().contains("More about"); });
    ASSERT_NE(field, help.end());
    const QRectF box = (*field)->getBounds(stage);
    // Aims 10 units above the end of the text, which is its last line. The text height is unscaled
    // and the box is in stage units, hence the factor: a height of 60 at scale 2 gives 100 below
    // the top.
    click({box.left() + 40, box.top() + ((*field)->textHeight() - 10) * Config::appScale});
    EXPECT_THAT(testDesktop().openedAddresses, ElementsAre("https://zendrik.example/help/classroom"));
    logic->log.clear();
    click(button("Try again"));
    EXPECT_THAT(logic->log, ElementsAre("requestRoom"));
}

TEST_F(TaviroConnectionDialogTest, TheCloseButtonIsBlueTurningYellowAsTheButtonsBesideIt)
{
    dialog->openWindow(ITaviroConnectionDialog::PAGEMASTERGROUPCREATED);
    advance(400ms);
    const Ref<DisplayObject> close = findByName("closeButton");
    ASSERT_TRUE(close);
    const QRectF box = close->getBounds(stage);
    // Two pixels inside the corner shows the button's background, away from what is drawn in its
    // middle. The same distance is used on the OK button, so like is compared with like.
    const QPointF corner = box.topRight() + QPointF(-2, 2);
    EXPECT_EQ(pixel(corner), pixel(button("OK")->getBounds(stage).topLeft() + QPointF(2, 2)));
    EXPECT_EQ(pixel(corner), Rgb(BaseStyles::defaultButtonBackgroundColor));
    moveTo(box.center());
    EXPECT_EQ(pixel(corner), Rgb(BaseStyles::defaultButtonBackgroundColorOver));
}

TEST_F(TaviroConnectionDialogTest, TheWindowsCornersAreBarelyRounded)
{
    dialog->openWindow(ITaviroConnectionDialog::PAGEMASTERGROUPCREATED);
    advance(400ms);
    // With small corners the outline reaches the box's very corner pixel; with the usual ones that pixel shows what
    // lies beside the window.
    const QPointF corner = dialog->window()->localToGlobal({0, 0});
    EXPECT_NE(pixel(corner + QPointF(0.5, 0.5)), pixel(corner - QPointF(3, 3)));
    EXPECT_EQ(pixel(corner + QPointF(3, 3)), Rgb(BaseStyles::colorWhite));
}

TEST_F(TaviroConnectionDialogTest, AToolWaitsForItsFirstPupilsOnThePageWithTheCount)
{
    int started = 0;
    // The callback counts into a local variable by reference, which works because the variable
    // lives until the test ends.
    dialog->openNoMembersPage({unowned, [&] { ++started; }});
    advance(400ms);
    EXPECT_EQ(windowSize(), QSizeF(395, 194));
    // No code has been given in this test yet, so the page shows zeros in its place.
    EXPECT_TRUE(findByText("0000 0000"));
    EXPECT_TRUE(findByText("Participants now: 00")) << "with two digits, as every count of the classroom";
    EXPECT_FALSE(button("Start")->buttonEnabled());
    saveScreenshot("taviro-dialog-no-members");

    // Covers both sides of each change: 0 and 1 for the button, 9 and 10 for the padding. Three
    // digits are kept whole, so 120 stays "120".
    for (const auto& [count, shownCount] :
         std::vector<std::pair<int, QString>>{{0, "00"}, {1, "01"}, {9, "09"}, {10, "10"}, {120, "120"}}) {
        dialog->updateUserCount(count);
        EXPECT_TRUE(findByText("Participants now: " + shownCount)) << count;
        EXPECT_EQ(button("Start")->buttonEnabled(), count > 0) << count;
    }
    // Another language keeps the count.
    dialog->resetLanguage();
    EXPECT_TRUE(findByText("Participants now: 120"));
    click(button("Participants"));
    advance(400ms);
    ASSERT_TRUE(findByName("taviroUserManagement"));
    // A higher child index is drawn later, so the pupils' panel lies over the dialog.
    EXPECT_GT(stage->getChildIndex(findByName("taviroUserManagement")), stage->getChildIndex(dialog->window()));
    click({5, 5});
    advance(400ms);

    click(button("Start"));
    advance(400ms);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(dialog->window()->stage());

    // Cleared so that the check after Cancel sees only this second opening.
    logic->window.clear();
    dialog->roomCreated("1111 2222");
    dialog->openNoMembersPage({unowned, [&] { ++started; }});
    advance(400ms);
    EXPECT_TRUE(findByText("1111 2222"));
    // The earlier group's pupils are not this one's.
    EXPECT_TRUE(findByText("Participants now: 00"));
    // With the count back at zero the page also returns to the text for an empty group.
    EXPECT_TRUE(findByText(Config::text("taviroNoUsersToolInfo")));
    EXPECT_FALSE(findByText(Config::text("taviroUsersJoinedToolInfo")));
    click(button("Cancel"));
    advance(400ms);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(shown());
    // Cancel takes the window away without reporting "closed", unlike Stop on the closed page
    // further down.
    EXPECT_FALSE(logic->window.contains("closed"));
    dialog->updateUserCount(3);

    // The count may change while the window is away or on a page without a count. The width must
    // also fall back from the 395 of the waiting page to 286.
    dialog->openWindow(ITaviroConnectionDialog::PAGEGROUPCLOSED);
    advance(400ms);
    EXPECT_EQ(windowSize().width(), 286);
    dialog->updateUserCount(3);
    click(button("Stop"));
    advance(400ms);
    EXPECT_EQ(logic->window.count("closed"), 1);
}

} // namespace
} // namespace vistrel::test
