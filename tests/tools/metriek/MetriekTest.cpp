/*
 * Checks the metric staircase, first its page table by itself and then the tool placed on a board.
 * The fixture places tool 365 before each test, drives it with clicks on its page buttons and
 * reads the outcome as texts on the stage or as saved state turned into JSON. States go in the
 * opposite way, from JSON through XML into loadState.
 */
#include "boardSupport/ToolTest.h"
#include "tools/metriek/MetricPages.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonDocument>

namespace vistrel {
namespace {

TEST(MetricPages, EachPageHasItsExponentAndFactor)
{
    struct Row {
        int page;
        const char* top;
        const char* exponent;
        const char* multiply;
    };
    // The factor is ten to the power of the exponent: "3" goes with "x 1000" and "2" with "x 100",
    // while an empty exponent stands for one and gives "x 10".
    for (const Row& row : {Row{0, "kl", "", "x 10"}, Row{1, "kg", "", "x 10"}, Row{2, "km", "3", "x 1000"},
                           Row{3, "km", "2", "x 100"}, Row{4, "km", "", "x 10"}}) {
        const auto& page = MetricPages::page(row.page);
        EXPECT_STREQ(page.unitKeys.front(), row.top);
        EXPECT_STREQ(page.exponent, row.exponent);
        EXPECT_EQ(MetricPages::multiplyText(page), row.multiply);
    }
    EXPECT_EQ(MetricPages::divideText(MetricPages::page(2), "÷"), "÷ 1000");
    EXPECT_STREQ(MetricPages::page(1).unitKeys.back(), "mg");
    // The page number is checked as a double, so 1.5 is refused along with -1 and with 5, which is
    // one past the last page.
    for (const double bad : {-1.0, 5.0, 1.5})
        EXPECT_FALSE(MetricPages::isPage(bad)) << bad;
}

class MetricStaircase : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(365);
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    void load(const char* json)
    {
        host->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(QJsonDocument::fromJson(json).object())));
    }
    void showPage(int page) { click(findByName(QString("pageButton%1").arg(page))); }
    bool shown(const QString& text) const { return bool(findByText(text)); }
    bool checked(int page) const { return findByName(QString("pageButton%1").arg(page)).as<ZdButton>()->checked(); }

    Ref<StageObjectTool> host;
};

TEST_F(MetricStaircase, PagesWriteUnitsExponentsAndTheHelp)
{
    EXPECT_TRUE(shown("kl"));
    EXPECT_TRUE(shown("x 10"));
    EXPECT_TRUE(checked(0));
    saveScreenshot("metriek-365-litres");

    showPage(2);
    EXPECT_TRUE(shown("km"));
    EXPECT_TRUE(shown("x 1000"));
    EXPECT_TRUE(shown("÷ 1000"));
    EXPECT_EQ(shownTexts().count("3"), 7);
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(0));
    EXPECT_FALSE(findByName("pagePicture0"));
    EXPECT_TRUE(findByName("pagePicture2"));
    saveScreenshot("metriek-365-volume");

    showPage(3);
    EXPECT_TRUE(shown("x 100"));
    showPage(4);
    EXPECT_TRUE(shown("x 10"));
    EXPECT_FALSE(shown("2"));

    click(findByText("Show units"));
    EXPECT_FALSE(shown("km"));
    // The hidden units stay hidden on another page; the second click on the same label brings them
    // back.
    showPage(1);
    EXPECT_FALSE(shown("kg"));
    click(findByText("Show units"));
    EXPECT_TRUE(shown("kg"));
    EXPECT_FALSE(shown("2"));
    click(findByText("Show units"));
    click(findByText("Show help"));
    EXPECT_FALSE(shown("x 10"));
    EXPECT_EQ(state(), QJsonDocument::fromJson(R"({"version": 1, "mode": 1, "labelsVisible": false,
        "helpVisible": false})")
                           .object());

    host = reopen(host);
    EXPECT_FALSE(shown("kg"));
    EXPECT_TRUE(checked(1));
    EXPECT_EQ(state()["mode"], 1);
}

TEST_F(MetricStaircase, AStateNeedsAVersionAndAppliesOnce)
{
    // Neither state is taken: the first names no version, the second names version 2. The mode
    // stays 0.
    load(R"({"mode": 2, "labelsVisible": false})");
    load(R"({"version": 2, "mode": 2})");
    EXPECT_EQ(state()["mode"], 0);
    // Mode 7 lies past page 4 and falls back to 0, while the help setting beside it is still
    // applied.
    load(R"({"version": 1, "mode": 7, "helpVisible": false})");
    EXPECT_EQ(state()["mode"], 0);
    EXPECT_EQ(state()["helpVisible"], false);
    EXPECT_TRUE(shown("kl"));
    // Valid by itself, but a state has already been applied, so page 3 does not come.
    load(R"({"version": 1, "mode": 3})");
    EXPECT_EQ(state()["mode"], 0);
}

} // namespace
} // namespace vistrel
