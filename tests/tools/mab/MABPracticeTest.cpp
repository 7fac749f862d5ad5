/*
 * Drives the block practice tool as a pupil would: choosing on the start screen, laying or
 * counting blocks, checking answers and looking back from the finish list. The fixture keeps the
 * tool in host and reaches the controller, current mode, drop area and score card through it, so
 * host must be set first. Mode ids 0 to 2 are the practices (counting, laying, sums), 3 is the
 * start screen and 4 the instruction mode. Other tests feed stored JSON through readTool() instead
 * of clicking, to reach long lists, damaged values and states between exercises.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABBlock.h"
#include "tools/mab/views/MABDropContainer.h"
#include "tools/mab/views/MABViewController.h"
#include "tools/mab/views/finishView/MABFinishRow.h"
#include "tools/mab/views/modes/MABModePractice.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {
namespace {

class MABPractice : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // A fixed seed makes the drawn numbers, and so the screenshots, the same on each run.
        Random::seed(11);
    }
    void place() { host = placeTool(427); }
    Ref<MABDocClass_427> tool() const { return host->tool().as<MABDocClass_427>(); }
    Ref<MABViewController> controller() const { return tool()->controller(); }
    // Gives a practice only while one of the practice modes is current, so call it after start()
    // or after restoring a practice.
    Ref<MABModePractice> practice() const { return controller()->currentMode().as<MABModePractice>(); }
    Ref<MABDropContainer> area() const { return practice()->dropContainer(); }
    QString shown(const char* name) const { return findByName(name).as<ZdLabelSizeColor>()->text(); }
    Ref<ZdButton> button(const char* name) const { return findByName(name).as<ZdButton>(); }
    QJsonObject saved() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }

    /// Chooses on the start screen and starts.
    void start(int mode, int maxIndex, int countIndex = 0)
    {
        click(findByName("practice"));
        click(findByName(QString("mabMode_%1").arg(mode)));
        click(findByName(QString("maxValue_%1").arg(maxIndex)));
        click(findByName(QString("nrOfSums_%1").arg(countIndex)));
        click(findByName("startPractice"));
    }
    /// Lays a number from the supply as tens and ones.
    void lay(int value)
    {
        // The loop runs once for each block, tens first: 23 takes 2 + 3 = 5 rounds, two with kind
        // 1 and three with kind 0. Hundreds are not split off, so 120 would be laid as twelve
        // tens.
        for (int index = 0; index < value / 10 + value % 10; ++index) {
            const int kind = index < value / 10 ? 1 : 0;
            // The blocks go down 30 apart, so that each has its own spot in the area.
            const QPointF at = area()->localToGlobal({40.0 + index * 30, 120});
            press(centerOf(findByName(QString("supply_%1").arg(kind))));
            moveTo(at);
            release(at);
        }
    }
    // Reads the number label of a laying exercise; a sum such as "3 + 4 =" is no integer, and
    // toInt() would give 0 for it.
    int asked() const { return shown("number").toInt(); }

    Ref<StageObjectTool> host;
};

TEST_F(MABPractice, TheStartScreenOffersItsChoicesAndMakesTheSettings)
{
    place();
    click(findByName("practice"));
    EXPECT_FALSE(findByName("dropContainer"));
    EXPECT_EQ(findByName("mabMode_0")->x(), 55);
    EXPECT_EQ(findByName("mabMode_0")->width(), 240);
    // With widths of 66 and 240, the last count tile and the third mode tile end on the same right
    // edge.
    EXPECT_EQ(findByName("nrOfSums_4")->x() + 66, findByName("mabMode_2")->x() + 240);
    EXPECT_EQ(findByName("blockTypes_1")->width(), 188);
    EXPECT_TRUE(findByText("500"));
    EXPECT_TRUE(findByText("9999"));
    // The first highest number reads what it gives: 10, beside the 10 exercises; 5 is only a number of exercises.
    EXPECT_EQ(shownTexts().count("10"), 2);
    EXPECT_EQ(shownTexts().count("5"), 1);
    EXPECT_FALSE(findByName("sumType_0"));
    EXPECT_FALSE(findByName("help_0"));
    saveScreenshot("mab-427-start");
    click(findByName("mabMode_2"));
    EXPECT_TRUE(findByName("sumType_2"));
    EXPECT_TRUE(findByName("help_1"));
    EXPECT_TRUE(findByText("999"));
    EXPECT_FALSE(findByText("9999"));
    EXPECT_EQ(findByName("blockTypes_0")->y() - findByName("sumType_0")->y(), 27 + 31 + 28);
    saveScreenshot("mab-427-start-sums");
    // Saved on the start screen, the choices come back.
    click(findByName("nrOfSums_3"));
    host = reopen(host);
    // The selection stores the index of the chosen tile, whereas a practice's own settings store
    // the number of exercises itself.
    EXPECT_EQ(saved()["view"].toObject()["selectionView"].toObject()["nrOfSums"].toInt(), 3);
    EXPECT_TRUE(findByName("sumType_0"));
    click(findByName("back"));
    EXPECT_EQ(controller()->currentModeId(), 4u);
    EXPECT_EQ(findByName("dropContainer").as<MABDropContainer>()->blockValue(), 0);

    // The last highest number is 9999 and brings the thousands, 999 for sums.
    for (const auto [mode, max, scheme] : {std::tuple{0, 9999, 3}, {1, 9999, 3}, {2, 999, 2}}) {
        start(mode, 4);
        EXPECT_EQ(practice()->settings().maxValue, max);
        // The scheme is the index of the highest column: 9999 needs thousands, 3, and 999 needs
        // hundreds, 2.
        EXPECT_EQ(area()->scheme(), scheme);
        // Thousands are on supply only when laying: sums stop at 999, and counting shows no such
        // slot even at 9999.
        EXPECT_EQ(bool(findByName("supply_3")), mode == 1);
        // The score card leaves every block of the supply free to take.
        for (int kind = 0; kind < 4; ++kind)
            if (const auto slot = findByName(QString("supply_%1").arg(kind)))
                EXPECT_FALSE(slot->getBounds(stage).intersects(controller()->scoreView()->getBounds(stage))) << kind;
        // Stopping leads to the start screen and back to the instruction mode, where the next
        // start() finds its practice button again.
        click(findByName("stop"));
        click(findByText("Stop"));
        click(findByName("back"));
    }
}

TEST_F(MABPractice, TheModeNamesFitTheirChoicesInEveryLanguage)
{
    for (const char* locale : {"da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE"}) {
        // Set before the tool is placed, so that its texts are made in this language.
        UserConfig::locale = locale;
        place();
        click(findByName("practice"));
        for (int mode = 0; mode < 3; ++mode) {
            const auto item = findByName(QString("mabMode_%1").arg(mode));
            // The tile is the 240 by 80 area in stage coordinates, while getBounds() also covers a
            // text that sticks out of it. One pixel of slack absorbs rounding.
            const QRectF tile(item->localToGlobal({0, 0}), item->localToGlobal({240, 80}));
            EXPECT_TRUE(tile.adjusted(-1, -1, 1, 1).contains(item->getBounds(stage))) << locale << ' ' << mode;
        }
        // Removed before the next round, so that findByName() cannot meet the tiles of the
        // previous language.
        host->destroy();
    }
}

TEST_F(MABPractice, LayingNumbersIsScoredAndEndsOnTheList)
{
    place();
    start(1, 0);
    ASSERT_TRUE(practice());
    EXPECT_EQ(practice()->settings().maxValue, 10);
    EXPECT_EQ(practice()->settings().nrOfSums, 5);
    EXPECT_TRUE(practice()->settings().positionSchemeEnabled);
    EXPECT_EQ(area()->scheme(), 1);
    EXPECT_FALSE(findByName("supply_2"));
    EXPECT_EQ(shown("task"), "Lay with blocks:");
    EXPECT_FALSE(button("check")->buttonEnabled());
    EXPECT_EQ(button("check")->x() + 27, 840);
    // The score card stands on the bottom of the tool, in its middle.
    const QRectF card = controller()->scoreView()->getBounds(tool());
    EXPECT_NEAR(card.bottom(), tool()->getFixedBounds().bottom(), 0.5);
    EXPECT_NEAR(card.center().x(), 425, 1);
    std::set<int> numbers;
    for (int exercise = 0; exercise < 5; ++exercise) {
        const int number = asked();
        numbers.insert(number);
        // The first two are right, the rest one too many.
        lay(exercise < 2 ? number : number + 1);
        EXPECT_TRUE(button("check")->buttonEnabled());
        if (exercise == 0)
            saveScreenshot("mab-427-add");
        // Checking clears the area for the next exercise. After the fifth the finish list takes
        // its place, which is why the empty area is tested only for the first four.
        click(button("check"));
        if (exercise < 4)
            EXPECT_EQ(area()->blockValue(), 0);
    }
    // Five different numbers in the set mean that no exercise was asked twice.
    EXPECT_EQ(numbers.size(), 5u);
    const auto score = controller()->scoreView();
    EXPECT_EQ(score->goodCount(), 2);
    EXPECT_EQ(score->wrongCount(), 3);
    EXPECT_TRUE(findByName("finishView"));
    EXPECT_FALSE(findByName("headerSum"));
    EXPECT_TRUE(findByText("Lay a number"));
    EXPECT_TRUE(findByName("finishRow_5"));
    saveScreenshot("mab-427-finish");

    // Saved on the finish screen it reopens there; a row opens its look-back.
    host = reopen(host);
    EXPECT_TRUE(findByName("finishView"));
    // Rows count from 1, so row 3 is the third exercise, the first that was laid wrong. Its blocks
    // are one more than the number asked, hence wrongValue - 1 for the right answer.
    click(findByName("finishRow_3"));
    EXPECT_TRUE(findByName("showAnswer"));
    EXPECT_EQ(shown("verdict"), "Wrong");
    const int wrongValue = area()->blockValue();
    click(button("showAnswer"));
    EXPECT_EQ(area()->blockValue(), wrongValue - 1);
    EXPECT_EQ(button("showAnswer")->text(), "Show your answer");
    click(button("previous"));
    EXPECT_EQ(shown("verdict"), "Right");
    // A right answer has nothing to compare with, so the button is left out.
    EXPECT_FALSE(findByName("showAnswer"));
    // In look-back this button steps to the next result, here from row 2 back to row 3.
    click(button("check"));
    // Stepping shows the user's blocks first.
    EXPECT_EQ(area()->blockValue(), wrongValue);
    // The stored id counts from 0: row 3 is saved as 2.
    EXPECT_EQ(saved()["view"].toObject()["currentMode"].toObject()["resultId"].toInt(), 2);
    saveScreenshot("mab-427-lookback");
    host = reopen(host);
    EXPECT_EQ(shown("verdict"), "Wrong");
    EXPECT_EQ(area()->blockValue(), wrongValue);
    click(findByName("back"));
    EXPECT_TRUE(findByName("finishRow_1"));
    click(findByName("instructionMode"));
    EXPECT_EQ(controller()->currentModeId(), 4u);
    EXPECT_FALSE(controller()->scoreView()->visible());
}

TEST_F(MABPractice, StopAsksAndAgainStartsOver)
{
    place();
    start(1, 0, 1);
    const int first = asked();
    lay(first);
    click(button("check"));
    EXPECT_EQ(controller()->scoreView()->goodCount(), 1);
    EXPECT_EQ(controller()->scoreView()->saveState()["current"].toString(), "2");
    click(findByName("stop"));
    EXPECT_TRUE(findByText("Stop the practice?"));
    saveScreenshot("mab-427-stop");
    click(findByText("Cancel"));
    // Cancel leaves the running practice and its score as they were.
    EXPECT_EQ(controller()->scoreView()->goodCount(), 1);
    click(findByName("stop"));
    click(findByText("Start again"));
    EXPECT_EQ(controller()->scoreView()->goodCount(), 0);
    EXPECT_EQ(controller()->scoreView()->saveState()["current"].toString(), "1");
    click(findByName("stop"));
    click(findByText("Stop"));
    EXPECT_EQ(controller()->currentModeId(), 3u);
    EXPECT_FALSE(findByName("finishView"));
}

TEST_F(MABPractice, SumsAndCountingAnswerInTheirOwnWays)
{
    place();
    start(2, 0);
    const QString sum = shown("number");
    EXPECT_TRUE(sum.contains('+'));
    const QStringList parts = sum.split(' ');
    // A sum reads like "3 + 4 =", four parts when split at the spaces, with the terms at 0 and 2.
    // The assert guards that indexing.
    ASSERT_EQ(parts.size(), 4);
    const int answer = parts[0].toInt() + parts[2].toInt();
    lay(answer);
    EXPECT_TRUE(findByName("help_one"));
    saveScreenshot("mab-427-sum");
    click(button("check"));
    EXPECT_EQ(controller()->scoreView()->goodCount(), 1);
    click(findByName("stop"));
    click(findByText("Stop"));

    // The stop has led to the start screen already, so the mode is picked here without start(),
    // which would look for the practice button first.
    click(findByName("mabMode_0"));
    click(findByName("startPractice"));
    const int laid = area()->blockValue();
    EXPECT_GT(laid, 0);
    EXPECT_FALSE(button("check")->buttonEnabled());
    const auto digits = findByName("digits").as<ZdInputField>();
    // The prompt is the field's own text, told apart from typed digits by its lighter colour.
    EXPECT_EQ(digits->textField()->text(), "Type the number");
    EXPECT_EQ(digits->textField()->textColor(), BaseStyles::colorBlue_50);
    click(digits);
    type(QString::number(laid));
    EXPECT_TRUE(button("check")->buttonEnabled());
    EXPECT_EQ(digits->textField()->textColor(), BaseStyles::colorBlue);
    saveScreenshot("mab-427-count");
    click(button("check"));
    EXPECT_EQ(controller()->scoreView()->goodCount(), 1);
}

TEST_F(MABPractice, CountedBlocksStayPutButBreakWhileReleaseIsPressed)
{
    const QJsonObject settings{{"mode", 0}, {"maxValue", 100}, {"nrOfSums", 5}};
    host = onceReady(
        readTool(427, QJsonObject{{"version", 1},
                                  {"view", QJsonObject{{"currentModeId", 0},
                                                       {"currentMode", QJsonObject{{"settings", settings},
                                                                                   {"sums", QJsonArray{40, 7}}}}}}}));
    // The counts run from ones upwards, so 40 is four tens.
    ASSERT_EQ(area()->blockCounts(), (std::array{0, 4, 0, 0}));
    const auto ten = findAll<MABBlock>().back();
    const QPointF before = ten->position();
    press(centerOf(ten));
    moveTo(centerOf(ten) + QPointF(200, 150));
    release(centerOf(ten) + QPointF(200, 150));
    // Blocks to be counted belong to the question: a drag leaves the ten where it was.
    EXPECT_EQ(ten->position(), before);
    EXPECT_EQ(area()->blockValue(), 40);

    ASSERT_TRUE(findByName("releaseBlocks")->visible());
    click(findByName("releaseBlocks"));
    click(centerOf(ten));
    // One ten becomes ten ones: 10 + 3 * 10 is still 40, so the answer typed next stays right.
    EXPECT_EQ(area()->blockCounts(), (std::array{10, 3, 0, 0}));
    click(findByName("digits"));
    type("40");
    click(button("check"));
    EXPECT_EQ(controller()->scoreView()->goodCount(), 1);

    // In look-back the blocks stay the question, and the right answer is their number.
    click(findByName("digits"));
    type("8");
    click(button("check"));
    // The list appears after the two stored sums, although the settings speak of 5.
    click(findByName("finishRow_2"));
    EXPECT_EQ(area()->blockValue(), 7);
    // The number stays empty until the answer is asked for, and a second click hides it again.
    EXPECT_EQ(shown("number"), "");
    click(button("showAnswer"));
    EXPECT_EQ(shown("number"), "7");
    EXPECT_EQ(area()->blockValue(), 7);
    click(button("showAnswer"));
    EXPECT_EQ(shown("number"), "");
}

class MABPracticeTablet : public MABPractice {
protected:
    void SetUp() override
    {
        // Starts the board as a tablet in place of the base SetUp(), so the seed has to be set
        // here as well.
        startBoard({.variant = Variant::Tablet});
        Random::seed(11);
    }
};

TEST_F(MABPracticeTablet, TheCountIsTypedInTheTextPanel)
{
    place();
    start(0, 0);
    const int laid = area()->blockValue();
    click(findByName("digits"));
    // The panel keeps to the field's digits, as the field itself does.
    type("a" + QString::number(laid) + "x");
    click(findByText("OK"));
    ASSERT_TRUE(button("check")->buttonEnabled());
    click(button("check"));
    EXPECT_EQ(controller()->scoreView()->goodCount(), 1);
}

TEST_F(MABPractice, RestoredPracticesGoOnAndBadNumbersAreBounded)
{
    // Builds a stored laying practice with one exercise already answered right. The parameters
    // take raw JSON values, so a test can put in a wrong type or an absurd number.
    const auto state = [](const QJsonValue& nrOfSums, const QJsonArray& sums, const QJsonValue& resultId) {
        return QJsonObject{
            {"version", 1},
            {"view",
             QJsonObject{
                 {"currentModeId", 1},
                 {"currentMode",
                  QJsonObject{
                      {"settings",
                       QJsonObject{{"mode", 1}, {"maxValue", 100}, {"nrOfSums", nrOfSums}, {"positionScheme", true}}},
                      {"sums", sums},
                      {"finishData", QJsonArray{QJsonObject{{"sum", "4"}, {"userAnswer", "4"}, {"rightAnswer", "4"}}}},
                      {"resultId", resultId}}}}}};
    };
    host = onceReady(readTool(427, state(10, QJsonArray{37, "x", 500, 12}, -1)));
    EXPECT_EQ(asked(), 37);
    EXPECT_EQ(area()->scheme(), 2);
    // Entries that cannot be asked are dropped and the order is kept: "x" is no number and 500 is
    // above the maximum of 100.
    EXPECT_EQ(saved()["view"].toObject()["currentMode"].toObject()["sums"].toArray(), (QJsonArray{37, 12}));
    // The start screen that follows shows its first choices.
    click(findByName("stop"));
    click(findByText("Stop"));
    EXPECT_EQ(saved()["view"].toObject()["selectionView"].toObject()["mabMode"].toInt(), 0);
    EXPECT_EQ(saved()["view"].toObject()["selectionView"].toObject()["nrOfSums"].toInt(), 0);
    host->destroy();
    // A count of a billion is read as the most offered; a look-back past the list is ignored.
    host = onceReady(readTool(427, state(1e9, QJsonArray{}, 7)));
    EXPECT_EQ(practice()->settings().nrOfSums, 25);
    // No sums are left to ask, so the practice opens on its finish list. Result 7 does not exist
    // in a list of one, so no look-back opens.
    EXPECT_TRUE(findByName("finishView"));
    EXPECT_FALSE(findByName("verdict"));
    host->destroy();
    // The score card counts the exercises that came back, whatever the file says of it.
    for (const auto& [sums, current] : {std::pair(QJsonArray{37}, "2"), std::pair(QJsonArray{}, "1")}) {
        QJsonObject damaged = state(10, sums, -1);
        QJsonObject view = damaged["view"].toObject();
        view["scoreView"] = QJsonObject{{"current", "-7"}, {"todo", "x"}, {"good", 1e9}, {"wrong", -3}};
        // toObject() returns a copy, so the changed view has to be written back to take effect.
        damaged["view"] = view;
        host = onceReady(readTool(427, damaged));
        const auto score = controller()->scoreView();
        EXPECT_EQ(score->saveState()["current"].toString(), current);
        EXPECT_EQ(score->saveState()["todo"].toString(), "10");
        // The single stored answer equals its right answer, which gives 1 good and 0 wrong instead
        // of the 1e9 and -3 in the file.
        EXPECT_EQ(std::pair(score->goodCount(), score->wrongCount()), std::pair(1, 0));
        host->destroy();
    }
    // Without settings no practice starts.
    host = onceReady(readTool(427, QJsonObject{{"version", 1}, {"view", QJsonObject{{"currentModeId", 2}}}}));
    // A practice id alone is not enough; the tool falls back to the instruction mode.
    EXPECT_EQ(controller()->currentModeId(), 4u);
}

TEST_F(MABPractice, TenFinishedRowsLieFlatAndElevenScroll)
{
    for (const int count : {10, 11}) {
        // Ten sums, to see their column; eleven numbers laid.
        const bool sums = count == 10;
        // Every third row, from the first on, gets a right answer one higher than the pupil's, so
        // the list mixes right and wrong.
        QJsonArray finished;
        // A stored answer may be longer than any a child gives.
        for (int index = 0; index < count; ++index)
            finished.append(QJsonObject{{"sum", sums ? QString("%1 + 2 =").arg(index) : QString::number(index + 2)},
                                        {"userAnswer", index == 1 ? QString(30, '9') : QString::number(index + 2)},
                                        {"rightAnswer", QString::number(index % 3 == 0 ? index + 3 : index + 2)}});
        host = onceReady(readTool(
            427,
            QJsonObject{{"version", 1},
                        {"view", QJsonObject{{"currentModeId", sums ? 2 : 1},
                                             {"currentMode", QJsonObject{{"settings", QJsonObject{{"nrOfSums", 15}}},
                                                                         {"finishData", finished},
                                                                         {"resultId", -1}}}}}}));
        EXPECT_TRUE(findByName("finishView"));
        EXPECT_EQ(bool(find<ZdThrowScroll>()), count == 11);
        // Ten rows fit at full width. From eleven on they scroll, and each row gives up 32 of its
        // width: 730 - 32 = 698.
        EXPECT_EQ(findByName("finishRow_1")->width(), count == 11 ? 698 : 730);
        EXPECT_EQ(findByName(QString("finishRow_%1").arg(count))->y() - findByName("finishRow_1")->y(),
                  32 * (count - 1));
        EXPECT_EQ(bool(findByName("headerSum")), sums);
        EXPECT_EQ(bool(findByText("9 + 2 =")), sums);
        // The answer of thirty nines in the second row is the hard case: it must still end before
        // the right answer's column begins.
        for (const auto& row : findAll<MABFinishRow>())
            EXPECT_LT(row->lblUserAnswer->x() + row->lblUserAnswer->width(), row->lblRightAnswer->x())
                << row->name().toStdString();
        saveScreenshot(sums ? "mab-427-finish-sums" : "mab-427-finish-scroll");
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
