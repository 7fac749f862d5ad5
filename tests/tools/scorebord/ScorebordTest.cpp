/*
 * Checks the arithmetic that places and reads score boards on its own, and then the tool with id
 * 422 as a teacher works it. The layout tests call ScoreLayout directly and need no board. The
 * fixture reaches the tool, its boards and their text fields through one host, and compares what
 * the fields show with the count, names and scores that are saved and reopened. Boards are
 * numbered from 0 in code and from 1 in saved keys and default names.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "tools/scorebord/ScoreLayout.h"
#include "tools/scorebord/ScoreWidget.h"
#include "tools/scorebord/ScorebordDocClass_422.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <limits>

namespace vistrel {
namespace {

TEST(ScoreLayout, RowsForEveryCount)
{
    struct Case {
        int count;
        double scale;
        std::vector<int> rowOf;
    };
    for (const auto& [count, scale, rowOf] :
         {Case{1, 0.9, {0}}, Case{2, 0.9, {0, 0}}, Case{3, 0.6, {0, 0, 1}}, Case{4, 0.6, {0, 0, 1, 1}},
          Case{5, 0.6, {0, 0, 0, 1, 1}}, Case{6, 0.6, {0, 0, 0, 1, 1, 1}}}) {
        SCOPED_TRACE(count);
        const auto placed = ScoreLayout::place(count, 850, 480);
        ASSERT_EQ(placed.size(), rowOf.size());
        const double width = ScoreLayout::BOARD_WIDTH * scale;
        // The limits start at the opposite ends, so that the first board replaces them and the
        // loop ends with the outer edges of the whole group.
        double left = 850, right = 0, bottom = 0;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            EXPECT_EQ(placed.at(index).scale, scale);
            // Row 1 means lower than the first board. With five boards the first three share the
            // top line and the last two lie below it.
            EXPECT_EQ(placed.at(index).position.y() > placed.front().position.y(), rowOf.at(index) == 1);
            left = std::min(left, placed.at(index).position.x());
            right = std::max(right, placed.at(index).position.x() + width);
            bottom = std::max(bottom, placed.at(index).position.y() + ScoreLayout::BOARD_HEIGHT * scale);
        }
        EXPECT_GE(left, 0);
        EXPECT_LE(right, 850);
        EXPECT_LE(bottom, 480);
    }
    // A lone board below the others stands in the middle.
    const auto three = ScoreLayout::place(3, 850, 480);
    // The left edge plus half the scaled width is the middle of the board, and 425 is half of 850.
    EXPECT_DOUBLE_EQ(three.at(2).position.x() + ScoreLayout::BOARD_WIDTH * 0.6 / 2, 425);
}

TEST(ScoreLayout, ReadsOnlyKnownVersionsAndBoundsTheCount)
{
    EXPECT_FALSE(ScoreLayout::read({{"version", 2}, {"scoreBoardsVisisble", 3}}));
    EXPECT_FALSE(ScoreLayout::read({{"scoreBoardsVisisble", 3}}));
    // A count outside 1 to 6, a fraction or text gives the default of 2, not the nearest bound: 7
    // gives 2, not 6.
    for (const QJsonValue& count : {QJsonValue(0), QJsonValue(7), QJsonValue(2.5), QJsonValue("x"), QJsonValue(-1e9)})
        EXPECT_EQ(ScoreLayout::read({{"version", 1}, {"scoreBoardsVisisble", count}})->count, 2);
    const auto read = ScoreLayout::read(
        {{"version", 1}, {"scoreBoardsVisisble", 5}, {"scorebord3", QJsonObject{{"score", -4}, {"text", "Owls"}}}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 5);
    // The key scorebord3 fills index 2. A board without a key stays empty, as index 0 does, so the
    // check has to come before the value is read.
    ASSERT_TRUE(read->boards[2]);
    EXPECT_EQ(read->boards[2]->score, -4);
    EXPECT_EQ(read->boards[2]->text, "Owls");
    EXPECT_FALSE(read->boards[0]);

    // A score beyond what a board can count is held at its end, not wrapped round into another number.
    const auto huge = ScoreLayout::read({{"version", 1}, {"scorebord1", QJsonObject{{"score", 1e12}}}});
    EXPECT_EQ(huge->boards[0]->score, std::numeric_limits<int>::max());
}

class Scorebord : public ToolTest {
protected:
    Ref<ScorebordDocClass_422> tool() const { return host->tool().as<ScorebordDocClass_422>(); }
    Ref<DisplayObject> part(int board, const char* name) const
    {
        return tool()->board(board)->picture()->find<DisplayObject>(name);
    }
    QString scoreShown(int board) const { return part(board, "scoreText").as<TextField>()->text(); }
    bool checked(int count) const { return findByName(QString("count%1").arg(count)).as<ZdButton>()->checked(); }

    // Set this before calling tool(), part() or scoreShown(), which go through it. Assigning the
    // host that reopen() returns moves them all to the new tool.
    Ref<StageObjectTool> host;
};

TEST_F(Scorebord, CountsScoresAndStartsAgain)
{
    host = placeTool(422);
    EXPECT_EQ(tool()->count(), 2);
    EXPECT_TRUE(tool()->board(1)->visible());
    EXPECT_FALSE(tool()->board(2)->visible());
    EXPECT_DOUBLE_EQ(tool()->board(0)->scaleX(), 0.9);
    EXPECT_EQ(tool()->board(0)->teamText(), "Team 1");
    EXPECT_EQ(scoreShown(1), "0");
    EXPECT_TRUE(checked(2));

    // A score may go below zero: one press on the minus of a fresh board gives -1.
    click(part(0, "scoreMin"));
    EXPECT_EQ(scoreShown(0), "-1");
    click(part(1, "scorePlus"));
    click(part(1, "scorePlus"));
    EXPECT_EQ(scoreShown(1), "2");
    saveScreenshot("scorebord-422-two");

    click(findByName("count3"));
    EXPECT_TRUE(checked(3));
    EXPECT_FALSE(checked(2));
    // This board is hidden again when the count goes back to 2. The saved state below must still
    // hold its score of 1, and also the name of the sixth board, which was not shown at all.
    click(part(2, "scorePlus"));
    click(findByName("count5"));
    EXPECT_DOUBLE_EQ(tool()->board(4)->scaleX(), 0.6);
    saveScreenshot("scorebord-422-five");
    click(findByName("count2"));

    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState()));
    EXPECT_EQ(saved["version"].toInt(), 1);
    EXPECT_EQ(saved["scoreBoardsVisisble"].toInt(), 2);
    EXPECT_EQ(saved["scorebord3"].toObject()["score"].toInt(), 1);
    EXPECT_EQ(saved["scorebord6"].toObject()["text"].toString(), "Team 6");

    // The teacher names a team by typing on its board: a double click takes the word under the pointer.
    const QPointF name = centerOf(part(1, "teamText")) - QPointF(20, 0);
    // The pointer is 20 left of the middle, on "Team" and not on the number. Typing replaces that
    // one word, so "Team 2" becomes "Owls 2".
    doubleClick(name);
    type("Owls");
    // A press 200 lower, away from the name, ends the typing before the name is read.
    click(name + QPointF(0, 200));
    EXPECT_EQ(tool()->board(1)->teamText(), "Owls 2");
    EXPECT_EQ(tool()->board(1)->score(), 2);

    // Starting again clears the scores of all boards, hidden ones too, but leaves the count and
    // the names as they are.
    click(findByName("opnieuw"));
    for (int board = 0; board < ScoreLayout::BOARDS; ++board)
        EXPECT_EQ(tool()->board(board)->score(), 0) << board;
    EXPECT_EQ(tool()->count(), 2);
    EXPECT_EQ(tool()->board(1)->teamText(), "Owls 2");
}

TEST_F(Scorebord, ReopensCountNamesAndScores)
{
    host = onceReady(readTool(422, QJsonObject{{"version", 1},
                                               {"scoreBoardsVisisble", 5},
                                               {"scorebord4", QJsonObject{{"score", 7}, {"text", "Uilen"}}}}));
    EXPECT_EQ(tool()->count(), 5);
    EXPECT_TRUE(checked(5));
    EXPECT_EQ(tool()->board(3)->score(), 7);
    EXPECT_EQ(tool()->board(3)->teamText(), "Uilen");
    host = reopen(host);
    EXPECT_EQ(tool()->board(3)->teamText(), "Uilen");
    host->destroy();

    // Every digit of a long score stands on the display.
    host = onceReady(readTool(422, QJsonObject{{"version", 1}, {"scorebord2", QJsonObject{{"score", -123456}}}}));
    const auto digits = part(1, "scoreText").as<TextField>();
    EXPECT_EQ(digits->text(), "-123456");
    // The text is measured against its field, because a correct string could still be too wide to
    // be seen whole.
    EXPECT_LE(digits->textWidth(), digits->width());
    saveScreenshot("scorebord-422-long-score");
    click(part(1, "scoreMin"));
    EXPECT_EQ(digits->text(), "-123457");
    host->destroy();

    // A long team name, stored or typed, stands whole in its field, in smaller letters; a short one keeps its size.
    host = onceReady(
        readTool(422, QJsonObject{{"version", 1}, {"scorebord1", QJsonObject{{"text", "WWWWWWWWWWWWWWWWWWWWWWWW"}}}}));
    const auto stored = part(0, "teamText").as<TextField>();
    const auto other = part(1, "teamText").as<TextField>();
    // The second board still has its short default name, so its letter size is the normal one. It
    // is read before the long name is typed, because the last check needs it again.
    const double size = *other->getTextFormat().size;
    EXPECT_LE(stored->textWidth(), stored->width());
    EXPECT_LT(*stored->getTextFormat().size, size);
    // The double click takes "Team" out of "Team 2", which is why the name expected below ends in
    // " 2".
    doubleClick(centerOf(other));
    type("WWWWWWWWWWWWWWWWWW");
    click(centerOf(other) + QPointF(0, 200));
    EXPECT_EQ(tool()->board(1)->teamText(), "WWWWWWWWWWWWWWWWWW 2");
    EXPECT_LE(other->textWidth(), other->width());
    saveScreenshot("scorebord-422-long-names");
    click(findByName("count2"));
    // A short name set from code must bring back the full letter size: the size is worked out anew
    // and does not stay at what the long name needed.
    tool()->board(1)->setTeamText("Uilen");
    EXPECT_EQ(*other->getTextFormat().size, size);
    host->destroy();

    // A state of an unknown version is refused as a whole, so its count of 5 is not taken over and
    // the tool starts with 2.
    host = onceReady(readTool(422, QJsonObject{{"version", 2}, {"scoreBoardsVisisble", 5}}));
    EXPECT_EQ(tool()->count(), 2);
    host->destroy();

    // A name is held alike typed and reopened: what a lesson shows, the teacher can type again, every letter kept.
    const QString name = "De snelle vossen van groep zeven";
    host = placeTool(422);
    const auto field = part(0, "teamText").as<TextField>();
    doubleClick(centerOf(field));
    // Selecting everything first makes the typed text replace the whole name. The double click
    // alone would leave the number behind.
    key('A', Qt::ControlModifier);
    type(name);
    click(centerOf(field) + QPointF(0, 200));
    EXPECT_EQ(tool()->board(0)->teamText(), name);
    EXPECT_LE(field->textWidth(), field->width()) << "whole, in smaller letters";
    saveScreenshot("scorebord-422-typed-long-name");
    host = reopen(host);
    EXPECT_EQ(tool()->board(0)->teamText(), name);
    host->destroy();

    // The locale is set before the tool is placed, so that its captions are made in German.
    UserConfig::locale = "de_DE";
    host = placeTool(422);
    click(findByName("count6"));
    saveScreenshot("scorebord-422-six-de");
    EXPECT_TRUE(findByText("Nochmal"));
}

} // namespace
} // namespace vistrel
