/*
 * Tests the push button and its variants through simulated mouse and touch input, judging them
 * mainly by counted callbacks and by single pixels read from what is drawn. Each Button test
 * starts with one button labelled Save on a white panel that counts the presses reaching it.
 * Events arrive either through a shared router or through the button's own listeners, and several
 * tests switch between the two. The rest covers labels, icons, bitmap copies and derived buttons.
 */
#include "Gallery.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "platform/input/Multitouch.h"
#include "widgets/ui/buttons/ZdButtonFactory.h"
#include "widgets/ui/buttons/ZdButtonLinks.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"
#include "widgets/ui/buttons/ZdButtonToggle.h"
#include "widgets/ui/buttons/ZdCheckboxToggle.h"

#include <QTextBoundaryFinder>

namespace vistrel {

namespace {

// Backgrounds of a button at rest, under the pointer and disabled. A checked button shows OVER as
// well.
constexpr Rgb OUT = 0x2266AF, OVER = 0xFCC300, DISABLED = 0x90B2D7;
// AWAY is off the button but still on the panel, which is 400 wide and high.
constexpr QPointF ON_LABEL(50, 13), AWAY(300, 300);

struct Button : WidgetTest {
    Button()
    {
        // The white fill gives the panel an area that can be hit, and makes a button without a
        // background read as 0xFFFFFF.
        panel->graphics().fillRect({0, 0, 400, 400}, 0xFFFFFF);
        panel->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, [this] { ++panelPresses; }});
    }
    // Read near the left edge and not at ON_LABEL, where a letter could cover the background.
    Rgb face() { return pixel({3, 13}); }

    // The panel has to be declared before the button, since members are initialised in this order
    // and the button is added to the panel.
    Ref<Sprite> panel = show(make<Sprite>());
    Ref<ZdButton> button = panel->addChild(make<ZdButton>({.label = "Save", .onClick = counter()}));
    int panelPresses = 0;
};

TEST_F(Button, FiresOnTheReleaseOverItWhereverThePressBegan)
{
    int otherCalls = 0;
    const auto other = panel->addChild(make<ZdButton>({.label = "Open", .onClick = {unowned, [&] { ++otherCalls; }}}));
    other->setY(100);
    const QPointF onOther(50, 113);
    for (const bool ownListeners : {false, true}) {
        SCOPED_TRACE(ownListeners ? "own listeners" : "router");
        // A button that listens for itself stands where the router does not.
        button->setUseMouseInputControler(!ownListeners);
        other->setUseMouseInputControler(!ownListeners);
        router->activateListeners(!ownListeners);
        calls = otherCalls = 0;
        EXPECT_EQ(face(), OUT);
        moveTo(ON_LABEL);
        EXPECT_EQ(face(), OVER);
        drag(ON_LABEL, AWAY);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(face(), OUT);
        drag(AWAY, ON_LABEL);
        EXPECT_EQ(calls, 1);
        drag(onOther, ON_LABEL);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(otherCalls, 0);
        click(ON_LABEL);
        EXPECT_EQ(calls, 3);
        // The pointer is still over the button, yet the click has redrawn it at rest. Moving away
        // at the end of the pass lets the next one begin with a fresh entry.
        EXPECT_EQ(face(), OUT);
        // A click reported at a point of the screen comes without a press.
        button->doUp();
        EXPECT_EQ(calls, 4);
        moveTo(AWAY);
    }
    button->setChecked(true);
    EXPECT_EQ(face(), OVER);
}

TEST_F(Button, DisabledSwallowsThePressAndDisarmedLetsItThrough)
{
    button->setButtonEnabled(false);
    // Neither this nor the new radius may bring back another colour while the button is disabled.
    button->setChecked(false);
    button->setRadius(8);
    EXPECT_EQ(face(), DISABLED);
    click(ON_LABEL);
    EXPECT_EQ(panelPresses, 0);

    button->setButtonEnabled(true);
    // A disabled button kept the press from the panel. A disarmed one lets it through and does not
    // fire, not even when doUp is called directly.
    button->activateListeners(false);
    click(ON_LABEL);
    button->doUp();
    EXPECT_EQ(panelPresses, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Button, RouterStopsPressesOnlyInPreventModeAndCanBeSwitchedOff)
{
    int stagePresses = 0;
    // The capture phase passes the stage before the press reaches its target, so this counter
    // proves that the press took place although the panel never heard of it.
    stage->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, [&] { ++stagePresses; }}, {.capture = true});
    click(ON_LABEL);
    EXPECT_EQ(std::tuple(calls, stagePresses, panelPresses), std::tuple(1, 1, 0));
    router->setPreventModeActive(false);
    click(ON_LABEL);
    EXPECT_EQ(std::tuple(calls, panelPresses), std::tuple(2, 1));

    // The click left the face at OUT. Only after leaving and entering again is it OVER, so that
    // the change back shows that the router lets go of its target when switched off.
    moveTo(AWAY);
    moveTo(ON_LABEL);
    router->activateListeners(false);
    EXPECT_EQ(face(), OUT);
    click(ON_LABEL);
    EXPECT_EQ(calls, 2);
    button->setUseMouseInputControler(false);
    click(ON_LABEL);
    EXPECT_EQ(calls, 3);
}

TEST_F(Button, HoverFollowsAMovingFingerAndThenTheMouseAgain)
{
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    // With the redraw on a click turned off, the return to OUT below has to come from lifting the
    // finger.
    button->setRedrawOnClick(false);
    touchBegin(1, AWAY);
    touchMove(1, {200, 200});
    touchMove(1, ON_LABEL);
    EXPECT_EQ(face(), OVER);
    touchEnd(1, ON_LABEL);
    EXPECT_EQ(face(), OUT);
    EXPECT_EQ(calls, 1);
    moveTo(AWAY);
    moveTo(ON_LABEL);
    EXPECT_EQ(face(), OVER);
}

TEST_F(Button, MayBeDestroyedInItsOwnClick)
{
    button->setOnClick({unowned, [&] {
                            // The count goes up after the destruction, so the callback must stay
                            // alive until it has finished even though its button is gone. The
                            // later calls on the destroyed button must do nothing.
                            button->destroy();
                            ++calls;
                        }});
    click(ON_LABEL);
    button->destroy();
    button->setText("Late");
    button->activateListeners(true);
    button->doUp();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(button->numChildren(), 0);
}

TEST_F(Button, ShortensLongLabelsAndSizesItself)
{
    for (const bool multiLine : {false, true}) {
        // At width 10, seven letters become two and the dots, and twelve become one and the dots,
        // while six are left whole.
        for (const auto& [label, shown] :
             {std::pair("abcdefghijkl", "a..."), {"abcdefg", "ab..."}, {"abcdef", "abcdef"}})
            EXPECT_EQ(make<ZdButton>({.label = label, .width = 10, .multiLine = multiLine})->getButtonText(), shown);
    }
    // A pupil's name of flags: each is two letters of two units each, and the label is never cut through one.
    const QString flags = "Noor" + QString("🇳🇱").repeated(12);
    for (const double width : {60, 90, 120}) {
        const QString shown = make<ZdButton>({.label = flags, .width = width, .multiLine = false})->getButtonText();
        ASSERT_TRUE(shown.endsWith("...") && flags.startsWith(shown.chopped(3))) << shown.toStdString();
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, flags);
        // What stands before the dots is a prefix of the name, so its length is also a position in
        // the full text, where the boundary can be tested.
        letters.setPosition(shown.size() - 3);
        EXPECT_TRUE(letters.isAtBoundary()) << shown.toStdString();
    }
    for (const char* label : {"100", "A label that would wrap out of its button"})
        EXPECT_EQ(make<ZdButton>({.label = label, .width = 27})->height(), 27);
    EXPECT_EQ(make<ZdTextLink>({.label = "Home"})->buttonWidth(), 150);
    const auto fitted = make<ZdButton>({.label = "Home", .autoSize = true, .multiLine = false});
    // Compared with the measured width of child 1 and not with a fixed number, so the check does
    // not depend on the font.
    EXPECT_EQ(fitted->buttonWidth(), fitted->getChildAt(1)->width() + 50);
    fitted->setLabelText("Back to the start");
    EXPECT_EQ(fitted->buttonWidth(), fitted->getChildAt(1)->width() + 50) << "it grows with a longer label";
    fitted->setLabelText("Go");
    EXPECT_EQ(fitted->buttonWidth(), fitted->getChildAt(1)->width() + 50) << "and shrinks with a shorter one";
}

TEST_F(Button, ShowsOnePictureOfItsListAndSwapsItsIcon)
{
    const std::vector<Ref<DisplayObject>> pictures{icons->getIcon(Icons::ICONPLAY), icons->getIcon(Icons::ICONPAUSE)};
    button->setLeftImageArray(pictures);
    button->setIconIndex(1);
    EXPECT_TRUE(!pictures[0]->visible() && pictures[1]->visible());
    // 5 is past the end of a list of two: the picture shown is hidden, but the selected index
    // stays at 1, the last valid one.
    button->setIconIndex(5);
    EXPECT_FALSE(pictures[1]->visible());
    EXPECT_EQ(button->leftSelectedImage(), 1);

    const auto plain = icons->getIcon(Icons::ICONEYE), lit = icons->getIcon(Icons::ICONEYECLOSED);
    button->addIcon(plain, {.checkedIcon = lit, .toggleOnMouseMove = true});
    moveTo(ON_LABEL);
    EXPECT_TRUE(lit->visible() && !plain->visible());
}

TEST_F(Button, ABitmapCopyKeepsThePicturesTintSizeAndPlace)
{
    const auto picture = make<Sprite>();
    // Two bars, at 0 to 10 and 30 to 40. Halved and moved down by 10 they lie at 0 to 5 and 15 to
    // 20, and from 110 to 120 on the stage. So (17, 115) hits the second bar, (10, 115) the gap
    // and (17, 105) the space above, while (35, 115) would be hit if the scale were lost.
    picture->graphics().fillRect({0, 0, 10, 20}, 0x000000);
    picture->graphics().fillRect({30, 0, 10, 20}, 0x000000);
    picture->setTint(0xFF0000);
    picture->setScale(0.5);
    picture->setY(10);

    ZdButton::useBitmaps = true;
    const auto pictured = show(make<ZdButton>({.leftImage = picture}), {0, 100});
    // The flag is static and would reach buttons made later, so it is put back before any check
    // can end the test.
    ZdButton::useBitmaps = false;
    EXPECT_FALSE(pictured->contains(picture));
    EXPECT_EQ(pixel({17, 115}), 0xFF0000u);
    for (const QPointF beside : {QPointF(10, 115), {17, 105}, {35, 115}})
        EXPECT_EQ(pixel(beside), OUT);
}

TEST_F(Button, ABitmapCopyKeepsWhatLiesLeftOfAndAboveTheOrigin)
{
    // Drawn about its origin, as a chevron of the icon set is.
    const auto picture = make<Sprite>();
    // The square covers 10 to 30 in the button, which is 110 to 130 down the stage. A copy taken
    // from the origin onwards would keep only its lower right quarter, and (12, 112) would show
    // the button instead.
    picture->graphics().fillRect({-10, -10, 20, 20}, 0x000000);
    picture->setPosition(20, 20);

    ZdButton::useBitmaps = true;
    show(make<ZdButton>({.leftImage = picture}), {0, 100});
    ZdButton::useBitmaps = false;
    for (const QPointF inside : {QPointF(12, 112), {28, 128}, {20, 120}})
        EXPECT_EQ(pixel(inside), 0x000000u);
    for (const QPointF beside : {QPointF(8, 120), {20, 108}, {32, 120}})
        EXPECT_EQ(pixel(beside), OUT);
}

TEST_F(Button, RouterComesBackOnThoughItsLastTargetFails)
{
    struct Faulty final : Sprite, IMouseInputControlable {
        void doOver() override {}
        void doOut() override { throw std::runtime_error("faulty"); }
        void doDown() override {}
        void doUp() override {}
    };
    const auto faulty = show(make<Faulty>(), AWAY);
    faulty->graphics().fillRect({-10, -10, 20, 20}, 0x000000);
    moveTo(AWAY);
    // Switching off sends doOut to the last target, which throws. The errors are collected rather
    // than ending the test, and the click at the end shows that the router works again.
    router->activateListeners(false);
    moveTo(ON_LABEL);
    router->activateListeners(true);
    EXPECT_EQ(takeUncaughtErrors().size(), 2);
    click(ON_LABEL);
    EXPECT_EQ(calls, 1);
}

TEST_F(Button, BitmapButtonFiresOnThePressAndHasOnlyTheBackgroundsGiven)
{
    // The first button stands in the same place, and find below is meant to return the new one.
    button->removeFromParent();
    show(ZdButtonFactory::getBitmapButton(
        {make<BitmapData>(4, 4, false, 0xFF00FF00), make<BitmapData>(4, 4, false, 0xFFFF0000)}, {100, 27},
        {.onClick = counter()}));
    EXPECT_EQ(pixel(ON_LABEL), 0x00FF00u);
    moveTo(ON_LABEL);
    EXPECT_EQ(pixel(ON_LABEL), 0xFF0000u);
    press(ON_LABEL);
    EXPECT_EQ(calls, 1);
    release(ON_LABEL);
    EXPECT_EQ(calls, 1);
    // Only two pictures were given and none for the disabled state, so the white panel shows
    // through.
    find<ZdButton>()->setButtonEnabled(false);
    EXPECT_EQ(pixel(ON_LABEL), 0xFFFFFFu);
}

TEST_F(Button, ToggleFlipsOnAClickAndKeepsItsSwitchAtTheEdge)
{
    const auto toggle = show(make<ZdButtonToggle>({.label = "Border", .width = 250, .onChange = counter()}));
    toggle->setChecked(true);
    // When checked by code, a toggle keeps its resting colour, where a plain button turns to OVER,
    // and it reports nothing: the one call counted below comes from the click.
    EXPECT_EQ(face(), OUT);
    click(toggle);
    EXPECT_EQ(std::tuple(toggle->checked(), calls), std::tuple(false, 1));
    toggle->setButtonWidth(200);
    // The switch follows the new width and ends 5 before the edge, at 195 of 200.
    EXPECT_EQ(find<ZdCheckboxToggle>()->getBounds(toggle).right(), 195);
}

TEST_F(Button, RightTextTakesRoomFromTheLabel)
{
    const auto entry = show(make<ZdButtonRightText>({.label = "Received screens", .width = 140}));
    EXPECT_EQ(entry->getButtonText(), "Received screens");
    entry->setRightTextFieldText("(12/30)");
    EXPECT_TRUE(entry->getButtonText().endsWith("..."));
    EXPECT_NEAR(findByText("(12/30)")->getBounds(entry).right(), 135, 0.01);
}

} // namespace

} // namespace vistrel
