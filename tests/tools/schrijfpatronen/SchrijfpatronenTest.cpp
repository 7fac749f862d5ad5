/*
 * Drives the tool with id 463 through its chooser and through stored states, and compares the
 * sheet on show with the item that is saved. The shown() helper checks on each call that the frame
 * of the sheet equals the current item, so a test that asks for the number checks the picture as
 * well. Choosing a tile changes both, and reopening the host must bring them back.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "tools/schrijfpatronen/SchrijfpatronenDocClass_463.h"

namespace vistrel {
namespace {

class WritingPatterns : public ToolTest {
protected:
    static Ref<SchrijfpatronenDocClass_463> tool(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<SchrijfpatronenDocClass_463>();
    }
    static int shown(const Ref<StageObjectTool>& host)
    {
        EXPECT_EQ(tool(host)->sheet()->currentFrame(), tool(host)->currentItem());
        return tool(host)->currentItem();
    }
    static QJsonObject saved(const Ref<StageObjectTool>& host)
    {
        return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    }
    void openChooser()
    {
        // The same button opens and closes the flyout, so call this while it is closed. The second
        // lets the change finish before a test looks for the tiles.
        click(findByName("schrijfpatronen"));
        advance(1s);
    }
};

TEST_F(WritingPatterns, TheTenthTileShowsTheTenthSheetAndIsKept)
{
    auto host = placeTool(463);
    EXPECT_EQ(shown(host), 1);
    EXPECT_EQ(saved(host), (QJsonObject{{"item", 1}}));
    openChooser();
    EXPECT_TRUE(findByName("patternsFlyout"));
    // Twelve tiles of 110 by 85, four to a row, 2 apart.
    const QRectF first = findByName("pattern1")->getBounds(stage), tenth = findByName("pattern10")->getBounds(stage);
    // Bounds are measured on the stage, so they are divided by the scale the tool is drawn at. The
    // tenth tile has index 9: column 9 % 4 = 1 gives 112 across, row 9 / 4 = 2 gives 2 * 87 down.
    const double scale = first.width() / 110;
    EXPECT_NEAR(first.height() / scale, 85, 0.5);
    EXPECT_NEAR((tenth.left() - first.left()) / scale, 112, 0.5);
    EXPECT_NEAR((tenth.top() - first.top()) / scale, 2 * 87, 0.5);
    saveScreenshot("writing-patterns-chooser");

    click(findByName("pattern10"));
    EXPECT_EQ(shown(host), 10);
    EXPECT_FALSE(findByName("patternsFlyout"));
    saveScreenshot("writing-patterns-10");
    host = reopen(host);
    EXPECT_EQ(shown(host), 10);
    EXPECT_FALSE(findByName("patternsFlyout"));
    // The button opens the chooser and closes it again.
    openChooser();
    click(findByName("schrijfpatronen"));
    advance(1s);
    EXPECT_FALSE(findByName("patternsFlyout"));
    host->destroy();
}

TEST_F(WritingPatterns, AStoredSheetIsBoundedAndOtherKeysSurvive)
{
    struct Case {
        QJsonObject state;
        int sheet;
    };
    // A number outside 1 to 12 or with a fraction falls back to sheet 1, not to the nearest bound:
    // 13 gives 1, not 12. Text that holds a number is read, so "7" gives 7.
    for (const Case& c : {Case{{{"item", 12}, {"note", "kept"}}, 12}, Case{{{"item", 0}}, 1}, Case{{{"item", 13}}, 1},
                          Case{{{"item", 4.5}}, 1}, Case{{{"item", 1e300}}, 1}, Case{{{"item", "7"}}, 7},
                          Case{{{"note", "kept"}}, 1}}) {
        const auto host = onceReady(readTool(463, c.state));
        EXPECT_EQ(shown(host), c.sheet);
        EXPECT_EQ(saved(host)["item"], c.sheet);
        EXPECT_EQ(saved(host)["note"].toString(), c.state["note"].toString());
        host->destroy();
    }
}

TEST_F(WritingPatterns, SpeaksTheTeachersLanguage)
{
    UserConfig::locale = "de_DE";
    const auto german = placeTool(463);
    openChooser();
    EXPECT_TRUE(findByText("Muster wählen"));
    saveScreenshot("writing-patterns-de");
    german->destroy();
}

} // namespace
} // namespace vistrel
