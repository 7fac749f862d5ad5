/*
 * Clicks through a text button and a simple link and checks when their callbacks fire and which
 * colour the text takes. Both kinds of test work through the shared counter of the fixture.
 */
#include "core/input/MouseInputControler.h"
#include "support/StageTest.h"
#include "widgets/ui/links/ZdBaseTextButton.h"
#include "widgets/ui/links/ZdTextLinkSimple.h"

using namespace vistrel;

namespace {

struct LinksTest : StageTest {
    Ref<MouseInputControler> router = MouseInputControler::getInstance(stage);
    int clicks = 0;
    Callback<void()> count{unowned, [this] { ++clicks; }};
};

TEST_F(LinksTest, EachFiresOnceAtItsOwnMoment)
{
    const auto button = show(make<ZdBaseTextButton>("<u>Clear</u>"));
    button->setOnClick(count);
    // This link fires on the press, while the button above waits for the release. The count is
    // therefore 2 before the link is released, and the release adds nothing.
    const auto early =
        show(make<ZdTextLinkSimple>({.text = "Early", .onClick = count, .callbackOnMouseUp = false}), {0, 50});
    press(centerOf(button));
    EXPECT_EQ(clicks, 0);
    release(centerOf(button));
    press(centerOf(early));
    EXPECT_EQ(clicks, 2);
    release(centerOf(early));
    EXPECT_EQ(clicks, 2);
}

TEST_F(LinksTest, TheStateColourOverrulesTheMarkup)
{
    const auto link = show(
        make<ZdTextLinkSimple>({.text = "a <font color='#FF0000'>red</font> word", .onClick = count, .html = true}));
    click(link);
    EXPECT_EQ(clicks, 1);
    moveTo({500, 500});
    // The link is read as a whole: "red" has its own colour in the markup, yet one state colour
    // covers all the words.
    EXPECT_EQ(link->buttonTextField()->getTextFormat().color, 0x359EEF);
    moveTo(centerOf(link));
    EXPECT_EQ(link->buttonTextField()->getTextFormat().color, 0xFCC300);
}

} // namespace
