/*
 * Drives the teacher's send-screen window through its real buttons and reads back texts,
 * positions, pixels and what the fake bridge recorded. The fixture starts the board, then builds a
 * fake connection, the logic on its bridge and the window on both; pupils' screens are handed
 * straight to the logic as messages. The view set on the logic decides what a screen becomes: a
 * fake card in the base fixture, a card of the real inbox in the results fixture. Clicks start
 * animations, so the tests step the clock with advance() before reading where things end up. A
 * pupil's session ID is "s-" plus her name.
 */
#include "SendScreenFakes.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/mediaObjects/ZdDrawPathObject.h"
#include "board/plugins/PluginManager.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"
#include "board/view/taviro/TaviroMenuBar.h"
#include "board/view/taviro/TaviroScreens.h"
#include "board/view/taviro/sendScreen/ZdDraggableScreenShot.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMasterUI.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBar.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBarFlyOut.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBarFlyOutItem.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenResultsWindow.h"
#include "boardSupport/BoardTest.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolFramework/taviro/ISendScreenResultsInbox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdSimpleMessage.h"

namespace vistrel::test {
namespace {

using testing::ElementsAre;

/// The teacher-side logic as the send-screen window uses it: the real slide-out bar, a group code, and the fake bridge.
class FakeConnection final : public ITaviroVistrelLogic {
public:
    // The bar is built from the running app, so a connection can only be made after startBoard().
    explicit FakeConnection(Vistrel& app) : bar(make<TaviroScreens>(app)->makeMenuBar()) {}

    Ref<Sprite> getMainMenuUI() const override { return {}; }
    void setMainMenuFlyOut(const Ref<ZdFlyoutArea>&) override {}
    void onOpenWidget() override {}
    void onCloseWidget() override {}
    // Counted rather than acted on, so a test can tell that one press of the group code button
    // asked exactly once.
    void requestRoom() override { ++roomRequests; }
    void leaveRoom() override {}
    void activateVote() override {}
    void buttonScreenHandler() override {}
    void openUserManagement() override {}
    void clearTaviro() override {}
    void sendControllerMessage(const QJsonObject&, const std::vector<Ref<TaviroUserModel>>&, bool) override {}
    bool hasConnection() const override { return true; }
    QString groupCode() const override { return "1234 5678"; }
    Ref<ITaviroToolsBridge> taviroToolsBridge() const override { return bridge; }
    Ref<ITaviroMenu> menu() const override { return bar; }

    // Kept as the interface that menu() hands out; the fixture's bar() casts it back to
    // TaviroMenuBar to read the height and the expanded state.
    Ref<ITaviroMenu> bar;
    // The fixture puts the pupils in here and gives the same object to the logic, so whatever the
    // logic sends can be read from its record.
    Ref<FakeToolsBridge> bridge = make<FakeToolsBridge>();
    int roomRequests = 0;
};

/// Stands between the logic and the window: the window's own results make no cards until the program has its inbox,
/// so the screens become fake cards here, and everything else reaches the window.
class CardsForWindow final : public ITaviroSendScreenView {
public:
    explicit CardsForWindow(const Ref<TaviroVistrelSendScreenMasterUI>& window) : window(window) {}

    Ref<ITaviroScreenShot> onDataRecieved(const QString& kind, const QString& base64,
                                          const Ref<TaviroUserModel>& user) override
    {
        // Other kinds keep the window's own handling, and the card it returns goes back to the
        // logic unchanged.
        if (kind != USER_DATA)
            return window->onDataRecieved(kind, base64, user);
        // The fake card just takes the value as it came, which is why short texts like "A0" can
        // stand for whole screens in the base fixture's tests.
        return make<FakeCard>(user->sessionID(), base64);
    }
    void onScreenShotCountUpdated(int total) override { window->onScreenShotCountUpdated(total); }
    void toggleLiveSendingItem(bool on, const Ref<ITaviroScreenShot>& card) override
    {
        window->toggleLiveSendingItem(on, card);
    }
    void removeScreenshot(const Ref<ITaviroScreenShot>& card) override { window->removeScreenshot(card); }
    void usersUpdated() override { window->usersUpdated(); }

    Ref<TaviroVistrelSendScreenMasterUI> window;
};

// The window with fake cards. Derived fixtures change the language or the device by overriding
// locale() or variant(), and may change the view after this SetUp() has run.
class TaviroSendScreenWindowTest : public BoardTest {
protected:
    void SetUp() override
    {
        // SetUp() runs on the finished object, so these virtual calls reach the overrides of a
        // derived fixture; from a constructor they would not.
        startBoard({.variant = variant(), .locale = locale()});
        connection = make<FakeConnection>(*app);
        // Five pupils, one more than live mode takes, so the refusal of the fifth can be tested.
        for (const char* name : {"Ann", "Bob", "Cas", "Dee", "Eva"})
            connection->bridge->pupils->add(QString("s-") + name, name);
        // The current page is passed as a function, so it is looked up when it is asked for and
        // not fixed at set-up.
        logic = make<TaviroVistrelSendScreenLogic>(TaviroVistrelSendScreenLogic::Options{
            .host = app->myPluginManager, .bridge = connection->bridge, .currentPage = {app, [this] {
                                                                                            return app->currentPage();
                                                                                        }}});
        window = make<TaviroVistrelSendScreenMasterUI>(*app, *connection, logic);
        cards = make<CardsForWindow>(window);
        // Set before the window opens, so what the logic reports from the opening on already
        // passes through the cards.
        logic->setView(cards);
        window->openWindow();
        advance(700ms);
    }
    virtual QString locale() const { return "en_GB"; }
    virtual Variant variant() const { return Variant::Desktop; }

    Ref<TaviroVistrelSendScreenMenuBar> menuBar() const { return window->menuBar(); }
    Ref<TaviroMenuBar> bar() const { return connection->bar.as<TaviroMenuBar>(); }
    Ref<ZdButton> button(const QString& name) const { return findByName(name).as<ZdButton>(); }
    Ref<ZdButtonRightText> received() const { return findByName("taviroScreenRecieved").as<ZdButtonRightText>(); }
    Ref<ZdButtonRightText> live() const { return findByName("taviroLiveConnect").as<ZdButtonRightText>(); }
    // Looks up by session, not by shown name: "Ann" asks for "s-Ann". A pupil who comes back under
    // another session is not found this way.
    Ref<ZdButtonRightText> pupil(const char* name) const { return menuBar()->pupilButton(QString("s-") + name); }
    // Finding a name is not enough, since a button may exist while hidden or while its parent is
    // off the stage; all three conditions have to hold.
    bool shows(const QString& name) const
    {
        const auto found = findByName(name);
        return found && found->visible() && found->stage();
    }
    // Plays a pupil's finished screen arriving. It calls the logic directly, so the result can be
    // checked without waiting for the bridge.
    void receive(const char* from, const QString& value)
    {
        TaviroMessageModel message;
        message.sessionID = QString("s-") + from;
        message.messageObject = QJsonObject{{"type", "data"}, {"value", value}};
        logic->onTaviroMessage(message);
    }
    // The order matters: the received button is disabled until the first send, so pressing it
    // first would open nothing.
    void sendAndShowResults()
    {
        click(button("taviroSendScreen"));
        click(received());
        advance(700ms);
    }

    // Members are destroyed in reverse order, so the fixture lets go of the cards, the window and
    // the logic before the connection the window was built with.
    Ref<FakeConnection> connection;
    Ref<TaviroVistrelSendScreenLogic> logic;
    Ref<TaviroVistrelSendScreenMasterUI> window;
    Ref<CardsForWindow> cards;
};

TEST_F(TaviroSendScreenWindowTest, TheBarOpensCollapsedBeforeTheFirstSendAndGoesFullScreenBesideTheResults)
{
    EXPECT_TRUE(bar()->isOpen());
    // The height of the collapsed bar, met again at the end once the full screen has been left.
    EXPECT_EQ(bar()->barHeight(), 108);
    EXPECT_TRUE(shows("taviroSendScreen"));
    EXPECT_FALSE(shows("taviroScreenReShare"));
    EXPECT_FALSE(received()->buttonEnabled());
    EXPECT_EQ(received()->rightTextFieldText(), "(00)");
    EXPECT_FALSE(shows("backToVistrel"));
    saveScreenshot("taviro-send-screen-bar");

    click(button("taviroSendScreen"));
    // The whole list has to match, so a second or unexpected message fails this as well as a
    // missing one.
    EXPECT_THAT(connection->bridge->types(), ElementsAre("startSendingScreen"));
    EXPECT_TRUE(shows("taviroScreenReShare"));
    EXPECT_FALSE(shows("taviroSendScreen"));
    EXPECT_TRUE(received()->buttonEnabled());

    click(received());
    advance(150ms);
    // Half of the 0.3 s fade has passed, so alpha should be near 0.5. The tolerance takes 0.25 to
    // 0.75, which rules out both a cover that jumps to 1 and one that has not started.
    EXPECT_NEAR(window->cover()->alpha(), 0.5, 0.25) << "the cover fades in over 0.3 s";
    advance(600ms);
    EXPECT_EQ(window->cover()->alpha(), 1);
    EXPECT_NEAR(window->results()->x(), 5, 0.01);
    EXPECT_TRUE(window->results()->stage());
    EXPECT_TRUE(bar()->expanded());
    EXPECT_TRUE(shows("backToVistrel"));
    EXPECT_FALSE(shows("taviroScreenRecieved"));
    EXPECT_EQ(button("taviroSendScreenGroupCode")->text(), "1234 5678");
    EXPECT_EQ(pupil("Ann")->rightTextFieldText(), "(00)");
    EXPECT_EQ(pupil("Eva")->text(), "Eva");
    saveScreenshot("taviro-send-screen-full");

    click(button("taviroSendScreenGroupCode"));
    EXPECT_EQ(connection->roomRequests, 1);
    click(button("backToVistrel"));
    advance(700ms);
    EXPECT_FALSE(window->results()->stage());
    EXPECT_EQ(window->cover()->alpha(), 0);
    EXPECT_EQ(bar()->barHeight(), 108);
    // Going back does not undo the send: the bar offers sharing again, not the first send.
    EXPECT_TRUE(shows("taviroScreenReShare"));
}

TEST_F(TaviroSendScreenWindowTest, SharingAgainAndClosingAskFirstAndAfterClosingItStartsAgainBeforeTheFirstSend)
{
    click(button("taviroSendScreen"));
    receive("Ann", "A0");
    EXPECT_EQ(received()->rightTextFieldText(), "(01)");
    click(button("taviroScreenReShare"));
    advance(100ms);
    click(findByText("Cancel"));
    // Gives the dialog time to go before the same button is pressed again.
    advance(600ms);
    EXPECT_EQ(logic->receivedCount(), 1) << "cancelling changes nothing";
    click(button("taviroScreenReShare"));
    advance(100ms);
    click(findByText("Continue"));
    // Read without stepping the clock: the screens are dropped on the press itself, not at the end
    // of an animation.
    EXPECT_EQ(logic->receivedCount(), 0);
    EXPECT_EQ(received()->rightTextFieldText(), "(00)");

    click(findByName("taviroMenuBarClose"));
    advance(100ms);
    click(findByText("Cancel"));
    advance(700ms);
    EXPECT_TRUE(bar()->isOpen());
    click(findByName("taviroMenuBarClose"));
    advance(100ms);
    click(findByText("Continue"));
    advance(700ms);
    EXPECT_FALSE(bar()->isOpen());
    // Only the last message is compared, because the two sends above are still in the record.
    EXPECT_EQ(connection->bridge->types().back(), "sendScreenDone");

    // The same window and logic are used again, so any state left over from the closed activity
    // would show here.
    window->openWindow();
    advance(700ms);
    EXPECT_TRUE(shows("taviroSendScreen"));
    EXPECT_FALSE(received()->buttonEnabled());
    EXPECT_EQ(received()->rightTextFieldText(), "(00)");
}

TEST_F(TaviroSendScreenWindowTest, LiveModeFollowsUpToFourPupilsAndEndsForEachOfThem)
{
    sendAndShowResults();
    click(live());
    EXPECT_EQ(live()->rightTextFieldText(), "(0/4)");
    ASSERT_TRUE(menuBar()->hint());
    // Both boxes are taken in the stage's coordinates, which makes them comparable whatever their
    // parents are. The hint has to lie left of the button, with at most a pixel of overlap, and
    // level with it.
    const QRectF hint = menuBar()->hint()->getBounds(stage), button = live()->getBounds(stage);
    EXPECT_LT(hint.right(), button.left() + 1);
    EXPECT_NEAR(hint.center().y(), button.center().y(), 3);
    saveScreenshot("taviro-send-screen-live");
    // Ann, Bob, Cas and Dee take the four places; the press on Eva finds none left.
    for (const char* name : {"Ann", "Bob", "Cas", "Dee", "Eva"})
        click(pupil(name));
    EXPECT_EQ(live()->rightTextFieldText(), "(4/4)");
    EXPECT_FALSE(pupil("Eva")->checked()) << "a fifth pupil changes nothing";
    // Pressing a followed pupil again gives her place back, so Ann, Cas and Dee are left for the
    // ending below.
    click(pupil("Bob"));
    EXPECT_EQ(live()->rightTextFieldText(), "(3/4)");
    // 3 s of showing and 0.6 s of fading make 3.6 s, so 3.7 s is just past the end.
    advance(3700ms);
    EXPECT_FALSE(menuBar()->hint()) << "the hint stays 3 s and fades out in 0.6 s";

    // Emptied so that the exact list below holds only what ending sends. Bob is missing from it
    // because he was let go earlier and needs no second ending.
    connection->bridge->sent.clear();
    click(live());
    EXPECT_THAT(connection->bridge->types(), ElementsAre("liveMode>Ann", "liveMode>Cas", "liveMode>Dee"));
    for (const auto& sent : connection->bridge->sent)
        EXPECT_EQ(sent.message.value("active"), false);
    EXPECT_EQ(live()->rightTextFieldText(), "");
    EXPECT_FALSE(pupil("Ann")->checked());
    click(live());
    EXPECT_FALSE(menuBar()->hint()) << "once a run";
}

TEST_F(TaviroSendScreenWindowTest, AWaitScreenButtonThatStartsAfreshLeavesThePupilsPaused)
{
    const auto users = connection->bridge->pupils;
    sendAndShowResults();
    click(button("taviroSendScreenWait"));
    EXPECT_EQ(button("taviroSendScreenWait")->text(), "Resume");
    // The whole object is compared, so a field too many fails like one too few. The state ID is
    // asked of the logic because it is not a fixed value.
    EXPECT_EQ(connection->bridge->sent.back().message, (QJsonObject{{"type", "waitScreen"},
                                                                    {"active", true},
                                                                    {"toolID", "sendScreenApp"},
                                                                    {"toolStateId", logic->toolStateId()},
                                                                    {"sessionID", "teacher"}}));
    for (const auto& [name, user] : users->pupils)
        EXPECT_TRUE(user->locked) << name.toStdString();

    // Sharing again starts the button afresh and sends only the page.
    connection->bridge->sent.clear();
    click(button("backToVistrel"));
    advance(700ms);
    click(button("taviroScreenReShare"));
    advance(100ms);
    click(findByText("Continue"));
    EXPECT_THAT(connection->bridge->types(), ElementsAre("startSendingScreen"));
    EXPECT_EQ(button("taviroSendScreenWait")->text(), "Pause");

    // So does closing the activity: the pupils keep their marks, which their own pause buttons show and undo.
    click(button("taviroSendScreenWait"));
    connection->bridge->sent.clear();
    click(findByName("taviroMenuBarClose"));
    advance(100ms);
    click(findByText("Continue"));
    advance(1s);
    EXPECT_THAT(connection->bridge->types(), ElementsAre("sendScreenDone"));
    // The marks outlive the activity although the button reads "Pause" again on reopening: button
    // and marks are separate state.
    for (const auto& [name, user] : users->pupils)
        EXPECT_TRUE(user->locked) << name.toStdString();
    window->openWindow();
    advance(700ms);
    ASSERT_TRUE(button("taviroSendScreenWait"));
    EXPECT_EQ(button("taviroSendScreenWait")->text(), "Pause");
}

// A group whose pupils come and go keeps a button for each pupil listed now, not for every session that ever joined.
TEST_F(TaviroSendScreenWindowTest, ThePupilButtonsAreThoseOfThePupilsListedNow)
{
    sendAndShowResults();
    ASSERT_TRUE(pupil("Ann"));
    // A weak reference does not keep the button alive, so it turns empty only when the last owner
    // has let go. That tells a destroyed button from one merely taken out of the menu's lookup.
    const Weak<ZdButtonRightText> ann = pupil("Ann");
    const auto& pupils = connection->bridge->pupils;
    pupils->remove("Ann", true);
    pupils->remove("Bob", true);
    // The same name under a new session. Had the buttons been matched by name, Bob's old one would
    // have been kept.
    pupils->add("s-Bob2", "Bob");
    window->usersUpdated();
    advance(100ms);
    EXPECT_FALSE(pupil("Ann"));
    EXPECT_FALSE(ann) << "let go of";
    EXPECT_FALSE(pupil("Bob")) << "her old session";
    ASSERT_TRUE(menuBar()->pupilButton("s-Bob2"));
    EXPECT_EQ(menuBar()->pupilButton("s-Bob2")->getButtonText(), "Bob");
    EXPECT_TRUE(pupil("Cas"));
}

// Pressing another pupil's button shows her screens, and the pupil shown before keeps her count.
TEST_F(TaviroSendScreenWindowTest, EachPupilKeepsHerCountWhenAnotherIsShown)
{
    sendAndShowResults();
    receive("Ann", "A0");
    receive("Ann", "A1");
    click(pupil("Ann"));
    advance(100ms);
    click(pupil("Bob"));
    advance(100ms);
    EXPECT_EQ(pupil("Ann")->rightTextFieldText(), "(02)");
    EXPECT_EQ(pupil("Bob")->rightTextFieldText(), "(00)");
    // The heading of the flyout, which now belongs to Bob; Ann's two screens must not be counted
    // in it.
    EXPECT_TRUE(findByText("Bob (00)"));
}

TEST_F(TaviroSendScreenWindowTest, APupilsFlyoutListsTheNewestScreenFirstAndRemovingOneMovesTheRowsBelowUp)
{
    sendAndShowResults();
    for (const char* value : {"A0", "A1", "A2"})
        receive("Ann", value);
    receive("Bob", "B0");
    EXPECT_EQ(logic->receivedCount(), 4);
    EXPECT_EQ(pupil("Ann")->rightTextFieldText(), "(03)");
    click(pupil("Ann"));
    advance(100ms);
    const auto flyOut = menuBar()->pupilFlyOut();
    ASSERT_TRUE(flyOut && flyOut->active());
    EXPECT_TRUE(pupil("Ann")->checked());
    EXPECT_TRUE(findByText("Ann (03)"));
    const QRectF box = flyOut->flyout()->getBounds(stage), anchor = pupil("Ann")->getBounds(stage);
    EXPECT_LT(box.center().x(), anchor.left()) << "left of the pupil's button";
    // A reference to the flyout's own list, so it changes when a row is removed. It runs in order
    // of arrival, oldest first, while the screen shows the reverse: index 2 (A2) is at the top and
    // index 0 (A0) at the bottom.
    const auto& rows = flyOut->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(2)->y(), 0) << "the newest on top";
    EXPECT_GT(rows.at(0)->y(), rows.at(1)->y());
    saveScreenshot("taviro-send-screen-pupil");

    const double bottom = rows.at(0)->y(), middle = rows.at(1)->y();
    // Held by itself because indexes shift on removal. When A1 goes, A0 has to slide from the
    // bottom place to the middle one, and A2 drops from index 2 to 1 but stays at the top.
    const auto first = rows.at(0);
    click(rows.at(1)->removeButton());
    EXPECT_EQ(pupil("Ann")->rightTextFieldText(), "(02)");
    EXPECT_TRUE(findByText("Ann (02)"));
    EXPECT_EQ(logic->receivedCount(), 3);
    // Looked at twice, after 0.2 s and after 0.5 s: between the two places first, then exactly on
    // the new one. A row that jumped would fail the first look.
    advance(200ms);
    EXPECT_GT(first->y(), middle);
    EXPECT_LT(first->y(), bottom);
    advance(300ms);
    EXPECT_EQ(first->y(), middle);
    EXPECT_EQ(flyOut->rows().at(1)->y(), 0);

    // One flyout serves the pupils in turn, so opening it for Bob has to uncheck Ann's button.
    click(pupil("Bob"));
    advance(100ms);
    EXPECT_FALSE(pupil("Ann")->checked());
    EXPECT_TRUE(findByText("Bob (01)"));
    click(findByName("flyoutCloseButton"));
    advance(100ms);
    EXPECT_FALSE(pupil("Bob")->checked());
    // A new screen for the pupil shown last updates her data but must not bring the flyout back.
    receive("Bob", "B1");
    EXPECT_FALSE(flyOut->active()) << "a closed flyout stays closed";
}

/// With the program's own results: the screens become cards of the inbox.
class TaviroSendScreenResultsTest : public TaviroSendScreenWindowTest {
protected:
    void SetUp() override
    {
        TaviroSendScreenWindowTest::SetUp();
        // Replaces the card-making view before any screen has arrived, so no fake card is left
        // among the real ones.
        logic->setView(window);
    }

    // Builds a screen with one stroke, object ID 1, as base64 of its XML. The paths are x and y in
    // turn and each point has one command, so the default of three commands goes with six numbers;
    // another number of points needs its own commands.
    static QString drawing(const QString& colour, const QString& paths, const QString& commands = "1 2 2")
    {
        return QString("<xml><object objectID=\"1\" objectType=\"drawPath\" x=\"0\" y=\"0\" brushSize=\"12\" "
                       "lineColor=\"%1\" lineAlpha=\"1\" fillOn=\"false\" capsStyle=\"round\" canvasOffsetX=\"0\" "
                       "canvasOffsetY=\"0\"><drawingData><commands>%2</commands><paths>%3</paths></drawingData>"
                       "</object></xml>")
            .arg(colour, commands, paths)
            .toUtf8()
            .toBase64();
    }
    std::vector<Ref<StageObject>> objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
};

TEST_F(TaviroSendScreenResultsTest, ScreensBecomeCardsBesideTheBarAndAreSavedOnThePage)
{
    click(button("taviroSendScreen"));
    // Sent before the results are opened: screens that arrive earlier must be waiting as cards
    // when they show.
    receive("Ann", drawing("14942208", "100 100 500 400 900 150"));
    receive("Bob", drawing("2254511", "200 500 500 100 800 500"));
    click(received());
    advance(700ms);
    const auto inbox = window->results()->inbox();
    ASSERT_TRUE(inbox);
    EXPECT_EQ(inbox->inboxCount(), 2);
    const QRectF results = window->results()->getBounds(stage), menu = bar()->getBounds(stage);
    EXPECT_NEAR(results.left(), 5, 1);
    EXPECT_LT(results.right(), menu.left());
    saveScreenshot("taviro-send-screen-results");

    // Compared with the count before, so objects already on the page do not matter.
    const int before = int(objects().size());
    click(button("saveInPresentation"));
    EXPECT_EQ(int(objects().size()), before + 1);
    EXPECT_TRUE(findByText("The results are saved on the page"));
    saveScreenshot("taviro-send-screen-saved");
    // A second press while the notice shows saves again, and its notice takes the place of the first.
    advance(1s);
    click(button("saveInPresentation"));
    EXPECT_EQ(int(objects().size()), before + 2);
    // The second notice is 1.5 s old here, while the first would be 2.5 s old. One second later
    // the second has reached 2.5 s and is gone, so it runs its own full time and is not cut short
    // by the first one's end.
    advance(1500ms);
    EXPECT_TRUE(findByText("The results are saved on the page"));
    advance(1s);
    EXPECT_FALSE(ZdAlert::alertVisible());
}

TEST_F(TaviroSendScreenResultsTest, ALongNameStaysUnderItsOwnScreenInTheRowAndInTheView)
{
    // Forty letters, as many as a pupil may type.
    const QString name = "Maximiliana-Wilhelmina-Featherstonehaugh";
    connection->bridge->pupils->add("s-Max", name);
    click(button("taviroSendScreen"));
    receive("Max", drawing("14942208", "100 100 500 400 900 150"));
    receive("Ann", drawing("2254511", "200 500 500 100 800 500"));
    click(received());
    advance(700ms);
    const auto card = logic->getUserScreenShots("s-Max")->front();
    // Searches afresh on each call and takes the first text field inside this card, so the other
    // card's name is never measured; an empty reference means the card has none.
    const auto nameField = [&]() -> Ref<TextField> {
        for (const auto& field : findAll<TextField>()) {
            if (card->displayObject().as<DisplayObjectContainer>()->contains(field))
                return field;
        }
        return {};
    };
    // The first pass measures the small card in the row, the second the same card after it has
    // risen into the view.
    for (const bool inView : {false, true}) {
        if (inView) {
            window->results()->moveItemToView(card);
            advance(1500ms);
        }
        const auto field = nameField();
        ASSERT_TRUE(field);
        const QString shown = field->text();
        const bool shortened = shown.endsWith(QChar(0x2026));
        // In the row the name has to be shortened; in the view it may be shown whole or shortened.
        EXPECT_TRUE(shortened || inView) << "the row's small card shortens it: " << shown.toStdString();
        // 0x2026 is the ellipsis. Without that one character, what is left has to be the beginning
        // of the name.
        EXPECT_TRUE(name.startsWith(shortened ? shown.chopped(1) : shown)) << shown.toStdString();
        // The drawn letters, not the field's box, which follows the letters as they are typed.
        const QRectF box = field->getBounds(stage);
        // The text width is in the field's own units and is scaled to the stage: a field 200 wide
        // that covers 100 on the stage has scale 0.5, so 120 of text covers 60. The lower bound of
        // 1 keeps an empty field from dividing by zero.
        const double drawnRight = box.left() + field->textWidth() * box.width() / std::max(1.0, field->width());
        const auto screen = card->displayObject().as<ZdDraggableScreenShot>();
        // The picture's right edge is mapped to the stage as well, so both sides of the comparison
        // are in the same units, with one pixel of leeway.
        EXPECT_LE(drawnRight, screen->localToGlobal({screen->pictureSize().width(), 0}).x() + 1)
            << "the name stays under its own screen, in the view: " << inView;
    }
    saveScreenshot("taviro-send-screen-long-name");
}

TEST_F(TaviroSendScreenResultsTest, AScreenHoldsBoundedStrokesWhicheverWayTheyCome)
{
    using Card = ZdDraggableScreenShot;
    click(button("taviroSendScreen"));
    // One stroke of 300,000 points, as one screen.
    QString commands = "1", coordinates = "0 0";
    // Adds 299,999 points to the first, with one command and two coordinates each. The remainders
    // keep x below 1000 and y below 576.
    for (int i = 1; i < 300'000; ++i) {
        commands += " 2";
        coordinates += QString(" %1 %2").arg(i % 1000).arg(i % 576);
    }
    receive("Ann", drawing("0", coordinates, commands));
    const auto card = logic->getUserScreenShots("s-Ann")->front().as<Card>();
    ASSERT_TRUE(card);
    const auto stroke = card->getMediaObject(1).as<ZdDrawPathObject>();
    ASSERT_TRUE(stroke);
    // Exactly the limit: the stroke is cut off there and kept, not refused as a whole.
    EXPECT_EQ(stroke->pointCount(), Card::MAX_POINTS);
    // What a live stroke adds is bounded alike, and a stroke that goes gives its points back.
    card->appendToDrawPath(1, {2, 2}, {5, 5, 6, 6});
    EXPECT_EQ(stroke->pointCount(), Card::MAX_POINTS);
    // Frees the full allowance, and ID 1 with it. The next stroke brings three points and the live
    // addition two more, which makes the five expected below; without the release there would be
    // no room for them.
    card->destroyObject(1);
    card->newObject(drawing("0", "1 1 2 2 3 3"));
    ASSERT_TRUE(card->getMediaObject(1));
    card->appendToDrawPath(1, {2, 2}, {5, 5, 6, 6});
    EXPECT_EQ(card->getMediaObject(1).as<ZdDrawPathObject>()->pointCount(), 5u);
    // So many objects that each costs little are bounded too.
    QString many;
    // The IDs start at 2 because stroke 1 is still on the card. ID n is therefore the nth object,
    // and the last one accepted has the limit itself as its ID.
    for (int i = 0; i < 3000; ++i)
        many += QString(R"(<object objectID="%1" objectType="drawPath"><drawingData><commands>1</commands>)"
                        "<paths>1 1</paths></drawingData></object>")
                    .arg(i + 2);
    card->newObject(("<xml>" + many + "</xml>").toUtf8().toBase64());
    EXPECT_TRUE(card->getMediaObject(int(Card::MAX_OBJECTS)));
    EXPECT_FALSE(card->getMediaObject(int(Card::MAX_OBJECTS) + 1));
}

TEST_F(TaviroSendScreenResultsTest, LiveCardsRiseIntoTheViewWithThePupilsNamesUnderTheirPictures)
{
    sendAndShowResults();
    click(live());
    for (const char* name : {"Ann", "Bob", "Cas"}) {
        // The pupil has to be followed first; her live data is sent only after that.
        click(pupil(name));
        TaviroMessageModel message;
        message.sessionID = QString("s-") + name;
        // Built by hand because receive() sends finished screens of type "data", not live ones.
        message.messageObject =
            QJsonObject{{"type", "liveModeData"}, {"value", drawing("14942208", "100 100 500 400 900 150")}};
        logic->onTaviroMessage(message);
        advance(300ms);
    }
    advance(1500ms);
    saveScreenshot("taviro-send-screen-live-cards");
    for (const char* name : {"Ann", "Bob", "Cas"}) {
        const auto card = logic->getUserScreenShots(QString("s-") + name)->front();
        ASSERT_TRUE(card->parentIsView()) << name;
        const QRectF box = card->displayObject()->getBounds(stage);
        // The strip under the picture is light blue, with the name in white at its left.
        const double stripY = box.bottom() - 9;
        // Taken at the middle of the strip, which these three-letter names at the left do not
        // reach, so the plain strip colour is expected.
        EXPECT_EQ(pixel({box.center().x(), stripY}), 0x90B2D7u) << name;
        int white = 0;
        // Looks at 38 points along one line and counts pure white ones. Edges of letters blend
        // with the blue, so three hits are enough to show that a name is drawn.
        for (double x = box.left() + 2; x < box.left() + 40; ++x)
            white += pixel({x, stripY}) == 0xFFFFFFu ? 1 : 0;
        EXPECT_GT(white, 2) << name << "'s name";
    }
}

TEST_F(TaviroSendScreenResultsTest, HidingTheResultsWhileACardIsEnlargedEndsTheInboxsEnlargedStateToo)
{
    click(button("taviroSendScreen"));
    receive("Ann", drawing("14942208", "100 100 500 400 900 150"));
    click(received());
    advance(700ms);
    const auto card = logic->getUserScreenShots("s-Ann")->front();
    window->results()->moveItemToView(card);
    advance(700ms);
    // A press on a card in the view enlarges it; the card has to be moved there first.
    click(card->displayObject());
    advance(700ms);
    // The enlarged state is held twice, by the inbox and by the results window around it. Both are
    // checked before and after, since clearing one alone would leave them out of step.
    ASSERT_TRUE(window->results()->inbox()->enlarged());
    EXPECT_TRUE(window->results()->enlarged());
    EXPECT_FALSE(bar()->isOpen()) << "the bar makes room";

    // Called while the card is still enlarged, without shrinking it first, so reset() has to end
    // that state itself.
    window->reset();
    advance(700ms);
    EXPECT_FALSE(window->results()->inbox()->enlarged());
    EXPECT_FALSE(window->results()->enlarged());
    EXPECT_FALSE(window->results()->stage());
}

class TaviroSendScreenWindowGermanTest : public TaviroSendScreenWindowTest {
protected:
    QString locale() const override { return "de_DE"; }
};

TEST_F(TaviroSendScreenWindowGermanTest, TheBarSpeaksGerman)
{
    EXPECT_TRUE(findByText("Bildschirm senden"));
    saveScreenshot("taviro-send-screen-bar-de");
    sendAndShowResults();
    click(live());
    EXPECT_TRUE(findByText("Teilnehmer"));
    saveScreenshot("taviro-send-screen-full-de");
}

// The parameter becomes the locale the board is started with, so each language runs with a fresh
// app and window.
class TaviroSendScreenLocalesTest : public TaviroSendScreenWindowTest, public testing::WithParamInterface<const char*> {
protected:
    QString locale() const override { return GetParam(); }
};

TEST_P(TaviroSendScreenLocalesTest, EveryLabelOfTheBarFitsItsButton)
{
    // Compares what a button shows with the label it was given; a label cut to fit makes the two
    // differ. A missing button ends only the current list, because the assertion returns from the
    // lambda and not from the test.
    const auto expectWhole = [this](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const auto shown = button(name);
            ASSERT_TRUE(shown) << name;
            EXPECT_EQ(shown->getButtonText(), shown->text()) << name;
        }
    };
    // The buttons are checked in the state in which they show, so the lists follow the activity
    // from the first bar to the full one.
    expectWhole({"taviroSendScreen", "taviroScreenRecieved"});
    click(button("taviroSendScreen"));
    expectWhole({"taviroScreenReShare"});
    click(received());
    advance(700ms);
    expectWhole({"backToVistrel", "retrieve", "saveInPresentation", "taviroSendScreenWait", "taviroLiveConnect"});
    // Pressing turns the label from "Pause" to "Resume", a second text that has to fit the same
    // button.
    click(button("taviroSendScreenWait"));
    expectWhole({"taviroSendScreenWait"});
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TaviroSendScreenLocalesTest,
                         testing::Values("da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE"));

// Builds on the results fixture, so the layout is measured with a real card in the inbox.
class TaviroSendScreenWindowTabletTest : public TaviroSendScreenResultsTest {
protected:
    Variant variant() const override { return Variant::Tablet; }
};

TEST_F(TaviroSendScreenWindowTabletTest, OnATabletTheResultsAndTheBarShareTheScreen)
{
    click(button("taviroSendScreen"));
    receive("Ann", drawing("14942208", "100 100 500 400 900 150"));
    click(received());
    advance(700ms);
    const QRectF results = window->results()->getBounds(stage), menu = bar()->getBounds(stage);
    EXPECT_LT(results.right(), menu.left());
    // Beside the bar, the results still have to get more than half of the tablet's width.
    EXPECT_GT(results.width(), stage->stageWidth() / 2.0);
    saveScreenshot("taviro-send-screen-results-tablet");
}

} // namespace
} // namespace vistrel::test
