/*
 * Tests the place value chart, tool 372 with columns on the left only and 373 with columns on both
 * sides. The width and limit rules are checked as plain functions first, then the arrows, the
 * saved counts and the header titles on a real board. The counts on either side are the state that
 * everything else follows from, which is why most checks read them back after a click or a load.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/getallen/GetalpositieDocClass_372.h"
#include "tools/getallen/PlaceColumns.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

TEST(PlaceColumns, WidthsFollowTheLeftSide)
{
    struct Case {
        double boundary;
        int left, width;
    };
    // The space is shared by the left columns, rounded down and held to 112 at most: 460 / 5 = 92,
    // 460 / 6 gives 76, and 460 / 4 = 115 is cut to 112. With no left columns there is nothing to
    // divide by, and the widest width is used.
    for (const Case& c : {Case{460, 4, 112}, Case{460, 5, 92}, Case{460, 6, 76}, Case{460, 0, 112}, Case{800, 7, 112},
                          Case{800, 8, 100}})
        EXPECT_EQ(PlaceColumns::columnWidth(c.boundary, c.left), c.width) << c.boundary << ' ' << c.left;
    // Counts from a state are held between 0 and the given maximum, and one that is not a number
    // becomes 0.
    EXPECT_EQ(PlaceColumns::bounded(9, 3), 3);
    EXPECT_EQ(PlaceColumns::bounded(-2, 3), 0);
    EXPECT_EQ(PlaceColumns::bounded(double(NAN), 3), 0);
    EXPECT_EQ(PlaceColumns::titles("").size(), 1);
}

class PlaceValueChart : public ToolTest {
protected:
    static Ref<GetalpositieDocClass_372> chart(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<GetalpositieDocClass_372>();
    }
};

TEST_F(PlaceValueChart, ArrowsAddAndTakeAwayColumns)
{
    const auto host = placeTool(373);
    EXPECT_EQ(chart(host)->leftColumns(), 3);
    EXPECT_EQ(chart(host)->rightColumns(), 3);
    EXPECT_EQ(findByName("leftAdd")->x(), 380);
    EXPECT_EQ(findByName("rightAdd")->x(), 500);
    EXPECT_TRUE(findByName("rightAdd").as<ZdButton>()->buttonEnabled());
    click(findByName("rightAdd"));
    // Three is the most columns the right side takes, so the press changes nothing.
    EXPECT_EQ(chart(host)->rightColumns(), 3);
    EXPECT_FALSE(findByName("rightAdd").as<ZdButton>()->buttonEnabled());
    // Three columns and four presses: the last press finds none left, and the count must stay at
    // 0.
    for (int i = 0; i < 4; ++i)
        click(findByName("leftRemove"));
    EXPECT_EQ(chart(host)->leftColumns(), 0);
    EXPECT_FALSE(findByName("leftRemove").as<ZdButton>()->buttonEnabled());

    // The first chart goes before the second is placed, so only one is on the board.
    host->destroy();
    const auto whole = placeTool(372);
    EXPECT_EQ(chart(whole)->rightColumns(), 0);
    EXPECT_FALSE(chart(whole)->find("rightAdd")->visible());
    EXPECT_EQ(chart(whole)->find("leftAdd")->x(), 735);
}

TEST_F(PlaceValueChart, ReadsItsCountsWithinTheTitles)
{
    struct Case {
        int id;
        QJsonObject state;
        int left, right;
    };
    // A missing key counts as 0 if the other key is there, but with both missing the chart keeps
    // its starting 3 and 3. Counts of 50 and 9 are cut to 8 and 3, a text reads as 0, and tool 372
    // has no right side, so its 2 is dropped.
    for (const Case& c :
         {Case{373, {{"currentColLeft", 5}}, 5, 0}, Case{373, {{"currentColLeft", 50}, {"currentColRight", 9}}, 8, 3},
          Case{372, {{"currentColLeft", "x"}, {"currentColRight", 2}}, 0, 0}, Case{373, {{"other", 1}}, 3, 3}}) {
        const auto host = onceReady(readTool(c.id, c.state));
        EXPECT_EQ(chart(host)->leftColumns(), c.left);
        EXPECT_EQ(chart(host)->rightColumns(), c.right);
        // A second trip through saving proves that the corrected count is what gets written.
        const auto again = reopen(host);
        EXPECT_EQ(chart(again)->leftColumns(), c.left);
        again->destroy();
    }
}

TEST_F(PlaceValueChart, LongTitlesStayWholeInsideTheirHeaders)
{
    // A std::function is needed because the lambda calls itself by name to go down into
    // containers.
    const std::function<void(const Ref<DisplayObject>&, std::vector<Ref<TextField>>&)> titles =
        [&](const Ref<DisplayObject>& object, std::vector<Ref<TextField>>& found) {
            if (const auto field = object.as<TextField>())
                found.push_back(field);
            if (const auto container = object.as<DisplayObjectContainer>()) {
                for (const auto& child : container->children())
                    titles(child, found);
            }
        };
    for (const char* locale : {"nl_NL", "de_DE", "en_GB", "da_DK", "nb_NO", "sv_SE"}) {
        // Set before the tool is read, since the titles are made in the locale of that moment.
        UserConfig::locale = locale;
        for (const int id : {372, 373}) {
            SCOPED_TRACE(QString("%1 %2").arg(id).arg(locale).toStdString());
            const auto host = onceReady(readTool(id, QJsonObject{{"currentColLeft", 8}, {"currentColRight", 3}}));
            std::vector<Ref<TextField>> found;
            titles(host->tool(), found);
            // Eight left titles and three right ones make 11; tool 372 ignores the right count and
            // has 8. The exact number also guards the front() call below.
            ASSERT_EQ(found.size(), id == 373 ? 11U : 8U);
            for (const auto& title : found) {
                EXPECT_LE(title->textWidth(), title->width() - 6) << title->text().toStdString();
                // The last line of a title must end within the first 40 pixels, so a title that
                // wraps too often fails here.
                EXPECT_LE(title->y() + title->textHeight(), 40) << title->text().toStdString();
                // U+00AD is the soft hyphen, a hint for where a word may break; it must not be
                // left in the text shown.
                EXPECT_FALSE(title->text().contains(QChar(0xAD)));
                // One long title makes all the headers smaller, so that they stay the same size.
                EXPECT_EQ(title->defaultTextFormat().size, found.front()->defaultTextFormat().size);
            }
            if (id == 373 || UserConfig::locale == "nl_NL")
                saveScreenshot(QString("getalspositie-%1-%2").arg(id).arg(locale));
            host->destroy();
        }
    }
}

} // namespace
} // namespace vistrel
