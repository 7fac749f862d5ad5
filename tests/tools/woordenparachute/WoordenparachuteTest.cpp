/*
 * Steps the four columns of tool 464 through their buttons and through stored states, then reads
 * the result back in ways that must agree: the frame each column's clip shows, the level the tool
 * reports and the counts it saves. The first test drives the buttons and reopens the tool halfway;
 * the second opens states whose values are out of range, of the wrong type or absent.
 */
#include "boardSupport/ToolTest.h"
#include "platform/library/MovieClip.h"
#include "tools/woordenparachute/WoordenparachuteDocClass_464.h"

namespace vistrel {
namespace {

class WordParachute : public ToolTest {
protected:
    static Ref<WoordenparachuteDocClass_464> tool(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<WoordenparachuteDocClass_464>();
    }
    /// The level that each column shows, as its picture has it.
    static std::vector<int> shown(const Ref<StageObjectTool>& host)
    {
        std::vector<int> levels;
        for (int column = 1; column <= 4; ++column) {
            // The clips c1 to c4 and their frames count from 1, while level() takes a column index
            // from 0, so c3 is checked against level(2).
            const int frame = tool(host)->content()->find<MovieClip>(QString("c%1").arg(column))->currentFrame();
            EXPECT_EQ(frame, tool(host)->level(column - 1));
            levels.push_back(frame);
        }
        return levels;
    }
    static QJsonObject saved(const Ref<StageObjectTool>& host)
    {
        return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    }
    void press(const QString& name, int times = 1)
    {
        for (int count = 0; count < times; ++count)
            click(findByName(name));
    }
};

TEST_F(WordParachute, EachPairStepsOnlyItsOwnColumnBetweenOneAndFour)
{
    auto host = placeTool(464);
    EXPECT_EQ(shown(host), (std::vector{1, 1, 1, 1}));
    // The pairs stand under their columns, 173 apart, from 115 in the strip.
    EXPECT_DOUBLE_EQ(findByName("minus1")->getBounds(findByName("opnieuw")->parent()).x(), 115);
    EXPECT_DOUBLE_EQ(findByName("minus2")->getBounds(findByName("opnieuw")->parent()).x(), 115 + 173);
    EXPECT_DOUBLE_EQ(findByName("plus4")->getBounds(findByName("opnieuw")->parent()).x(), 115 + 3 * 173 + 34);

    press("minus1");
    EXPECT_EQ(shown(host), (std::vector{1, 1, 1, 1}));
    // Three steps take column 2 from 1 to 4; the further press below must leave it there.
    press("plus2", 3);
    EXPECT_EQ(shown(host), (std::vector{1, 4, 1, 1}));
    press("plus2");
    press("plus3");
    press("plus4", 2);
    // Column 4 has gone from 1 to 3 by now, so this one step back leaves it at 2.
    press("minus4");
    EXPECT_EQ(shown(host), (std::vector{1, 4, 2, 2}));
    saveScreenshot("word-parachute");

    host = reopen(host);
    EXPECT_EQ(shown(host), (std::vector{1, 4, 2, 2}));
    EXPECT_EQ(saved(host), (QJsonObject{{"c1Count", 1}, {"c2Count", 4}, {"c3Count", 2}, {"c4Count", 2}}));
    press("opnieuw");
    EXPECT_EQ(shown(host), (std::vector{1, 1, 1, 1}));
    host->destroy();
}

TEST_F(WordParachute, AStoredStateIsBoundedAndKeepsItsOtherKeys)
{
    struct Case {
        QJsonObject state;
        std::vector<int> levels;
    };
    // Out of range, 9 opens as 4 and -2 as 1; a text that is no number also opens as 1.
    const QJsonObject full{{"c1Count", 3}, {"c2Count", 9}, {"c3Count", -2}, {"c4Count", "x"}, {"note", "kept"}};
    // In the second case 2.6 opens as 3: a fraction is rounded, not cut off.
    for (const Case& c : {Case{full, {3, 4, 1, 1}},
                          Case{{{"c1Count", 2}, {"c2Count", 2.6}, {"c3Count", 4}, {"c4Count", 1}}, {2, 3, 4, 1}},
                          // Without all four the state is not this tool's: it starts at the top.
                          Case{{{"c1Count", 4}, {"c2Count", 4}, {"c3Count", 4}, {"note", "kept"}}, {1, 1, 1, 1}}}) {
        const auto host = onceReady(readTool(464, c.state));
        EXPECT_EQ(shown(host), c.levels);
        const QJsonObject state = saved(host);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(state[QString("c%1Count").arg(column + 1)], c.levels.at(size_t(column)));
        // The second case has no note, so both sides are undefined there and compare equal.
        EXPECT_EQ(state["note"], c.state["note"]);
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
