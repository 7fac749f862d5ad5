/*
 * Checks that the tool placed as number 376 steps through its three pages in a circle, and that
 * its saved state restores the page shown.
 */
#include "boardSupport/ToolTest.h"
#include "platform/library/MovieClip.h"
#include "tools/sommentabel/SommenTabelDocClass_376.h"

namespace vistrel {
namespace {

class SumsChart : public ToolTest {
protected:
    static Ref<SommenTabelDocClass_376> chart(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<SommenTabelDocClass_376>();
    }
    static QJsonObject saved(const Ref<StageObjectTool>& host)
    {
        return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    }
    // Reads the page from the clip's current frame, so it tells what is displayed, apart from the
    // item number that the tool reports.
    static int page(const Ref<StageObjectTool>& host) { return chart(host)->chart()->currentFrame(); }
};

TEST_F(SumsChart, TheButtonStepsThroughThreePagesInTurn)
{
    auto host = placeTool(376);
    EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(0, 0, 601, 517));
    EXPECT_EQ(saved(host), (QJsonObject{{"somCount", 1}}));
    const auto next = findByName("nextFrameButton");
    saveScreenshot("sums-chart-1");
    // Goes once past the last page, from 3 back to 1, and ends on 2, so that the reopened tool
    // cannot pass by simply starting at page 1.
    for (const int expected : {2, 3, 1, 2}) {
        click(next);
        EXPECT_EQ(page(host), expected);
        EXPECT_EQ(chart(host)->selectedItem(), expected);
        if (expected != 1)
            saveScreenshot(QString("sums-chart-%1").arg(expected));
    }
    advance(1s);
    EXPECT_EQ(page(host), 2);
    host = reopen(host);
    EXPECT_EQ(page(host), 2);
    host->destroy();
}

TEST_F(SumsChart, ARestoredStateKeepsItsOtherKeysAndShowsOnlyRealPages)
{
    struct Case {
        QJsonObject state;
        int page;
    };
    for (const Case& c :
         {Case{{{"somCount", 3}, {"note", "kept"}}, 3}, Case{{{"note", "kept"}}, 1},
          Case{{{"somCount", 9}, {"note", "kept"}}, 1}, Case{{{"somCount", -2}}, 1}, Case{{{"somCount", 2.5}}, 1}}) {
        const auto host = onceReady(readTool(376, c.state));
        EXPECT_EQ(page(host), c.page);
        // Other keys survive only beside a somCount, even a wrong one: 9 with a note is saved as 1
        // with the note, while a note alone is saved as just somCount 1.
        QJsonObject expected = c.state.contains("somCount") ? c.state : QJsonObject{};
        expected["somCount"] = c.page;
        EXPECT_EQ(saved(host), expected);
        host->destroy();
    }
    // Stepping continues from the restored page, so one click from 3 leads to 1.
    const auto host = onceReady(readTool(376, QJsonObject{{"somCount", 3}}));
    click(findByName("nextFrameButton"));
    EXPECT_EQ(page(host), 1);
    host->destroy();
}

} // namespace
} // namespace vistrel
