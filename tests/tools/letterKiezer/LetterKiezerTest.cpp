/*
 * Places tool 508 on the test stage and drives it by clicks and simulated time. A spin is a click
 * on the play button followed by enough time for the animation to end, after which the letter
 * shown is compared with the letters whose boxes are on. The fixture keeps the placed tool in
 * host, which a test must fill before it calls tool() or spin(). One test follows a document
 * through spinning, settings, saving and reopening; the other looks at the settings panel in
 * German.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/time/Clock.h"
#include "tools/letterKiezer/LetterKiezerDocClass_508.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {
namespace {

class LetterChooser : public ToolTest {
protected:
    Ref<LetterKiezerDocClass_508> tool() const { return host->tool().as<LetterKiezerDocClass_508>(); }
    QString spin()
    {
        click(tool()->playButton());
        // As long as the 300 ms and 900 ms that the first test spends together, after which
        // animating() is false. Reading the letter sooner could catch the tool in mid-spin.
        advance(1200ms);
        return tool()->shownLetter();
    }

    Ref<StageObjectTool> host;
};

TEST_F(LetterChooser, SpinsOntoAnotherLetterOfThoseLeftOn)
{
    UserConfig::locale = "nl_NL";
    Random::seed(7);
    host = placeTool(508);
    EXPECT_EQ(tool()->letters().size(), 26);
    EXPECT_EQ(tool()->shownLetter(), "a");
    // The face is as wide as the tool, and so as the menu bar below it.
    const auto app = tool()->getChildByName("app").as<DisplayObjectContainer>();
    ASSERT_TRUE(app);
    EXPECT_NEAR(app->getChildAt(0)->getBounds(tool()).width(), tool()->getFixedBounds().width(), 0.5);
    EXPECT_NEAR(tool()->getChildByName("mainMenu")->getBounds(tool()).width(), tool()->getFixedBounds().width(), 0.5);
    click(tool()->playButton());
    EXPECT_TRUE(tool()->animating());
    advance(300ms);
    saveScreenshot("letterKiezer-508-spinning");
    advance(900ms);
    EXPECT_FALSE(tool()->animating());
    EXPECT_NE(tool()->shownLetter(), "a");
    EXPECT_FALSE(tool()->shownLetter().isEmpty());

    click(findByName("settings"));
    EXPECT_TRUE(tool()->flyout()->visible());
    saveScreenshot("letterKiezer-508-settings");
    click(findByText("Alles uit"));
    EXPECT_TRUE(tool()->shownLetter().isEmpty());
    // Boxes count from 0 in the order of the alphabet, so 3 is d and 7 is h.
    click(tool()->letterBox(3));
    click(tool()->letterBox(7));
    click(findByName("settings"));
    ASSERT_FALSE(tool()->flyout()->visible());
    // Two letters on: each spin shows the other one.
    QString last = spin();
    for (int round = 0; round < 4; ++round) {
        const QString now = spin();
        EXPECT_TRUE(now == "d" || now == "h") << now.toStdString();
        EXPECT_NE(now, last);
        last = now;
    }
    click(findByName("settings"));
    click(tool()->letterBox(7));
    click(findByName("settings"));
    EXPECT_EQ(spin(), "d");
    EXPECT_EQ(spin(), "d");
    std::vector<bool> onlyD(26, false);
    onlyD.at(3) = true;
    EXPECT_EQ(tool()->saveState(), LetterKiezerDocClass_508::stateText(onlyD));

    // A reopened document spins once by itself; flags past the letters are left alone.
    host->destroy();
    // The text becomes 0,1,0 and forty more zeros: 43 flags for 26 letters. Flag 1 makes b the one
    // letter on, and the 17 flags left over must not lengthen visibleLetters().
    host = onceReady(
        readTool(508, QString("<saveState><visible val=\"0,1,0%1\"/></saveState>").arg(QString(",0").repeated(40))));
    EXPECT_TRUE(tool()->animating());
    advance(1200ms);
    EXPECT_EQ(tool()->shownLetter(), "b");
    EXPECT_EQ(tool()->visibleLetters().size(), 26U);
}

TEST_F(LetterChooser, ShowsItsSettingsInGerman)
{
    UserConfig::locale = "de_DE";
    host = placeTool(508);
    click(findByName("settings"));
    EXPECT_TRUE(findByText("Einstellungen"));
    // The panel stands over the tool, which is narrower than the page.
    const QRectF panel = findByName("instellingen")->getBounds(tool());
    EXPECT_TRUE(tool()->getFixedBounds().adjusted(-1, -1, 1, 1).contains(panel))
        << panel.left() << ' ' << panel.right() << ' ' << panel.top();
    saveScreenshot("letterKiezer-508-de");
}

} // namespace
} // namespace vistrel
