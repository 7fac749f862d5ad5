/*
 * Drives windows, slide-in panels, an information viewer and a page switcher through simulated
 * clicks, drags and pointer moves on a test stage, and checks where they end up. Time passes only
 * through advance(), so a check before it sees an animation's start and one after it the end. The
 * shared `count` callback adds to `calls`, which shows that a close or slide reported its end
 * exactly once.
 */
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/text/TextField.h"
#include "support/ControlsTest.h"
#include "support/TestDesktop.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoViewer.h"
#include "widgets/ui/pages/ZdSimplePageManagerSlide.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/windows/ZdSlideout.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

using namespace vistrel;

namespace {

using WindowsTest = ControlsTest;

TEST_F(WindowsTest, APanelFollowsTheScaleStaysOnStageAndDropsAtAnyRelease)
{
    resize({1920, 1080});
    const auto window = show(make<ZdWindowPanel>({.width = 286, .height = 205, .draggable = true}));
    window->setOnClose(count);
    window->openWindow(ZdWindowPanel::Place::BottomRight);
    EventCentral::dispatchEvent(StageScaleEvent(2));
    // At scale 2 the panel measures 572 by 410, so 1920 - 572 - 10 = 1338 and 1080 - 410 - 10 =
    // 660: the margin of 10 isn't scaled.
    EXPECT_EQ(window->position(), QPointF(1338, 660));

    // The release lies beyond the stage's right edge at 1920. The panel moves up by 500 to 160 but
    // stops at x = 1920 - 572 = 1348; the later pointer move must no longer drag it.
    drag({1400, 1000}, {2000, 500});
    moveTo({100, 100});
    EXPECT_EQ(window->position(), QPointF(1348, 160));

    click(find<ZdButton>());
    // Closing takes time: the window counts as open, and its callback waits, until the animation
    // has ended.
    EXPECT_TRUE(window->windowIsOpen());
    advance(0.2s);
    EXPECT_FALSE(window->windowIsOpen());
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowsTest, ASlideoutClosesFromOutsideOnlyOnceItIsIn)
{
    const auto content = block(100, 100);
    const auto slideout = show(
        make<ZdSlideout>({.content = content, .width = 170, .height = 450, .title = "Set", .useCloseButton = true}));
    const auto button = make<ZdButton>();
    slideout->setLinkedButton(button);
    slideout->setOnClosed(count);
    slideout->setOnCloseAlert(make<ZdAlertOptionsModel>({.buttons = {{"Stay"}}}));
    slideout->openSlide();
    EXPECT_TRUE(button->checked());
    // The panel is still sliding in, so this press outside must not close it.
    click({600, 300});
    advance(0.7s);
    EXPECT_EQ(content->getBounds(stage).topLeft(), QPointF(6, 36));

    click(find<ZdButton>());
    click(findByText("Stay"));
    EXPECT_TRUE(slideout->isOpen());
    // Now that the panel is in, the same press closes it without an answer to the alert. The
    // linked button is unchecked at once, while the closed callback comes after the slide.
    click({600, 300});
    EXPECT_FALSE(button->checked());
    advance(0.7s);
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowsTest, TheInfoViewerOpensLinksAndShrinksToWhereItCameFrom)
{
    // The id "help" occurs twice, and the later entry is the one shown.
    const Xml file = Xml::parse(R"(<xml><info><i id="help" tekst="Old"/><i id="help" tekst="Help"/>
        <i id="infoTekst"><![CDATA[<p><a href="event:school.test/more">Read more</a></p>]]></i></info></xml>)");
    const auto viewer = show(make<ZdInfoViewer>({.xmlData = file, .height = 535, .onClose = count}));
    // The pointer's place at opening is where the viewer shrinks to on closing, although clicks
    // follow elsewhere.
    moveTo({700, 500});
    viewer->openWindow();
    advance(0.6s);
    EXPECT_TRUE(findByText("Help"));
    const auto scroll = find<ZdThrowScroll>();
    EXPECT_EQ(scroll->bounds(), QRectF(0, 0, 800, 478));
    click(scroll->localToGlobal({20, 10}));
    EXPECT_EQ(testDesktop().openedAddresses, QStringList{"https://school.test/more"});

    click(find<ZdButton>());
    advance(0.6s);
    EXPECT_EQ(viewer->getBounds(stage).topLeft(), QPointF(700, 500));
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowsTest, TheInfoViewersExplanationIsLargeEnoughForTheBackOfTheClass)
{
    // The tools' own files give plain text; other files give paragraphs.
    for (const QString& body : {QString("Write a question and press Start."),
                                QString("<![CDATA[<p>Write a question and press Start.</p>]]>")}) {
        const Xml file =
            Xml::parse(R"(<xml><info><i id="help" tekst="Help"/><i id="infoTekst">)" + body + "</i></info></xml>");
        const auto viewer = show(make<ZdInfoViewer>({.xmlData = file, .height = 535}));
        viewer->openWindow();
        advance(0.6s);
        const auto text = findByText("Write a question and press Start.").as<TextField>();
        ASSERT_TRUE(text) << body.toStdString();
        // A format without a size counts as 0 and so fails.
        EXPECT_GE(text->getTextFormat(0, 5).size.value_or(0), 18) << body.toStdString();
        viewer->closeWindow(false);
        // Both passes use the same text, so this viewer must go before the next lookup.
        viewer->destroy();
    }
}

TEST_F(WindowsTest, PagesSlideInTheDirectionOfTravelAndEndWithOneShown)
{
    const auto pages = make<ZdSimplePageManagerSlide>(
        {.pageWidth = 100, .slideTime = 0.6s, .slideLeftAndRight = true, .onSlideComplete = count});
    const std::array all{show(block(9, 9)), show(block(9, 9)), show(block(9, 9))};
    for (const auto& page : all)
        pages->registerPage(page);
    // Pages count from 0, so this is the third; even without animation the completion callback
    // runs.
    pages->activePageDontAnimate(2);
    EXPECT_EQ(calls, 1);
    pages->previousPage();
    // Going back, the page enters from the left, starting one page width out.
    EXPECT_EQ(all[1]->x(), -100);
    advance(0.2s);
    // This interrupts the slide 0.2s into its 0.6s; the half-shown page 1 must not be left
    // visible.
    pages->previousPage();
    advance(1s);
    EXPECT_EQ(pages->getPagesOfText(), "1/ 3");
    EXPECT_EQ(findAll<Sprite>(), std::vector{all[0]});
    EXPECT_EQ(all[0]->x(), 0);
}

} // namespace
