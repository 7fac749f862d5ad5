/*
 * Checks the practice widgets by what ends up on the stage: sampled pixels, shown texts, label
 * bounds and the values the widgets report. The first test works on the plain share arithmetic
 * without a stage; the others show a widget, drive it through its setters or clicks, and advance a
 * test clock where something is animated. Most widgets are shown at (10, 10), so that offset is
 * part of nearly all pixel positions, while bounds taken relative to the widget leave it out.
 * Steps within a test build on the state left by earlier ones, so their order matters.
 */
#include "../../Gallery.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/BarShares.h"
#include "widgets/ui/practice/ZdBarStats.h"
#include "widgets/ui/practice/ZdCounterView.h"
#include "widgets/ui/practice/ZdProgressPractice.h"
#include "widgets/ui/practice/ZdScoreView.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

namespace vistrel {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using PracticeViewsTest = WidgetTest;

constexpr Rgb WHITE = 0xFFFFFF, BLUE = 0x2266AF, YELLOW = 0xFCC300;

TEST(BarShares, SharesAreCutToTwoDecimalsAndTheHighestGetsTheFullLength)
{
    // Lengths are relative to the highest share, not to 100 percent: 43 beside 57 is 100 * 43 /
    // 57, about 75.4 long. A share of 0.1 beside 99.9 is expected to have no length at all.
    // Negative and NaN counts weigh nothing, so in {-4, 4, NAN} the 4 is the whole total, and a
    // total of zero gives zeros instead of a division by zero.
    const struct {
        std::vector<double> counts;
        std::vector<double> shares;
        std::vector<double> lengths;
    } rows[] = {
        {{1, 2}, {33.33, 66.66}, {50.0 * 33.33 / 66.66 * 2, 100}},
        {{57, 43}, {57, 43}, {100, 100.0 * 43 / 57}},
        {{29, 21}, {58, 42}, {100, 100.0 * 42 / 58}},
        {{0, 0}, {0, 0}, {0, 0}},
        {{5}, {100}, {100}},
        {{1, 999}, {0.1, 99.9}, {0, 100}},
        {{-4, 4, NAN}, {0, 100, 0}, {0, 100, 0}},
        {{}, {}, {}},
    };
    for (const auto& row : rows) {
        EXPECT_THAT(BarShares::percentages(row.counts), ElementsAreArray(row.shares));
        // The lengths are computed from the expected shares in the row, so a wrong percentage does
        // not also show up as a wrong length.
        for (size_t i = 0; i < row.lengths.size(); ++i)
            EXPECT_NEAR(BarShares::lengths(row.shares, 100).at(i), row.lengths[i], 1e-9);
    }
}

TEST_F(PracticeViewsTest, AScoreCardCentresItsScoreAndTurnsYellowWhenActive)
{
    const auto plain = show(make<ZdScoreView>(92, 55), {10, 10});
    plain->setScore(7);
    const auto score = findByText("7");
    ASSERT_TRUE(score);
    EXPECT_NEAR(centerOf(score).x(), 10 + 46, 1);
    EXPECT_NEAR(centerOf(score).y(), 10 + 27.5, 2);
    // The outline, white, then the block 10 in from every edge.
    EXPECT_EQ(pixel({10, 30}), BLUE);
    EXPECT_EQ(pixel({15, 30}), WHITE);
    // The card starts at 10 and the block 10 further in, at 20, so 21 is just inside it. At the
    // bottom the block ends at 10 + 55 - 10 = 55, and 56 is white again.
    EXPECT_EQ(pixel({21, 30}), BLUE);
    EXPECT_EQ(pixel({40, 15}), WHITE);
    EXPECT_EQ(pixel({40, 21}), BLUE);
    EXPECT_EQ(pixel({40, 10 + 55 - 9}), WHITE);
    // Being active recolours both the block and the outline, so a pixel of each is read.
    plain->setActive(true);
    EXPECT_EQ(pixel({21, 30}), YELLOW);
    EXPECT_EQ(pixel({10, 30}), YELLOW);

    const auto named = show(make<ZdScoreView>(120, 100, "Player 1"), {200, 10});
    named->setScore(12);
    const auto name = findByText("Player 1");
    ASSERT_TRUE(name);
    EXPECT_NEAR(centerOf(name).x(), 200 + 60, 1);
    EXPECT_NEAR(centerOf(name).y(), 10 + 16, 2);
    // The name takes the top 32 and the margin below the block is 10, which leaves 100 - 42 = 58
    // for the block. The score is centred in that part, at 32 + 29 = 61 from the top of the card,
    // and not in the whole card.
    EXPECT_NEAR(centerOf(findByText("12")).y(), 10 + 32 + (100 - 42) / 2.0, 2);
    named->setPlayerName("Player 2");
    EXPECT_TRUE(findByText("Player 2"));
    // A card made without a name has no place for one, so a name given later stays unseen.
    plain->setPlayerName("Nobody");
    EXPECT_FALSE(findByText("Nobody"));

    named->destroy();
    EXPECT_FALSE(findByText("Player 2"));
}

TEST_F(PracticeViewsTest, AnAnswerCardTogglesAtEachPressAndTakesItsHiddenTextAtTheNextUpdate)
{
    const auto eye = icons->getIcon("mcIconEye");
    const auto closed = icons->getIcon("mcIconEyeClosed");
    const auto card = show(make<ZdCounterView>(150, 35, eye, closed), {10, 10});
    card->setAnswer("12");
    // Until it is revealed the card shows three dots in place of the answer. The icon on the stage
    // tells the state too: the open eye while hidden, the closed eye while revealed.
    EXPECT_THAT(shownTexts(), ElementsAre("..."));
    EXPECT_TRUE(eye->stage());
    EXPECT_EQ(pixel({16, 16}), 0x004067u);
    // The button is a square of 35 - 2 * 4 = 27, set 4 in from the top, right and bottom edges.
    EXPECT_EQ(card->button()->getBounds(card), QRectF(150 - 4 - 27, 4, 27, 27));

    click(card->button());
    EXPECT_TRUE(card->revealed());
    EXPECT_THAT(shownTexts(), ElementsAre("12"));
    EXPECT_TRUE(closed->stage());
    EXPECT_FALSE(eye->stage());

    // A new hidden text leaves a revealed answer alone; it appears when the next click hides the
    // answer again.
    card->setHiddenText("?");
    EXPECT_THAT(shownTexts(), ElementsAre("12"));
    click(card->button());
    EXPECT_THAT(shownTexts(), ElementsAre("?"));
    EXPECT_EQ(calls, 0);

    // A long answer shrinks to stay in the dark field.
    card->setRevealed(true);
    card->setAnswer("123456789012");
    // The text has to end by 150 - 34 = 116, which is left of the button that begins at 119.
    EXPECT_LE(findByText("123456789012")->getBounds(card).right(), 150 - 34);
    card->setFontSize(14);
    EXPECT_NEAR(centerOf(findByText("123456789012")).y(), 10 + 17.5, 3);
}

TEST_F(PracticeViewsTest, TheProgressBarFillsFromTheBottomAndMarksOnlyWhatItHasPassed)
{
    const auto bar = show(make<ZdProgressPractice>(), {10, 10});
    // The fill runs over 428 pixels and starts 8 below the top of the bar, so its lower end is at
    // 446 on the stage. A share s is looked up at 446 - 428 * s.
    const double bottom = 10 + 8 + 428;
    // The green fill has little red, the frame's ground much.
    const auto filledAt = [&](double share) { return pixel({10 + 12.5, bottom - 428 * share}) >> 16 < 0xA0; };
    const auto fillColor = [&](double share) { return pixel({10 + 12.5, bottom - 428 * share}); };
    EXPECT_FALSE(filledAt(0.01));

    // Two seconds are asked for, but the step to 1 does not take that long: the fill is between
    // 0.4 and 0.6 after 150 ms and full by 350 ms. Spread evenly over two seconds it would have
    // reached 0.175 by then.
    bar->setProgress(1, true, 2s);
    advance(150ms);
    EXPECT_TRUE(filledAt(0.4));
    EXPECT_FALSE(filledAt(0.6));
    advance(200ms);
    EXPECT_TRUE(filledAt(0.98));

    bar->setProgress(0.4, false);
    EXPECT_TRUE(filledAt(0.38));
    EXPECT_FALSE(filledAt(0.42));
    // The light line of the mark at 0.2, and none at 0.4, which the round top has not passed.
    const auto lineAt = [&](double share) { return pixel({10 + 12.5, 10 + 8 + std::round(428 * (1 - share))}); };
    EXPECT_EQ(lineAt(0.2), 0x8CF77Fu);
    EXPECT_NE(fillColor(0.3), 0x8CF77Fu);
    // The extra 0.022 lifts the fill about 9 pixels above the mark at 0.4, enough for its round
    // top to clear the line.
    bar->setProgress(0.422, false);
    EXPECT_EQ(lineAt(0.4), 0x8CF77Fu);

    // Negative and NaN progress both count as 0, and the pixel 20 below the bar's lower end shows
    // that no fill spills out there. Values above 1 are held at 1.
    for (const double wrong : {-0.5, double(NAN)}) {
        bar->setProgress(wrong, false);
        EXPECT_EQ(bar->progress(), 0);
        EXPECT_FALSE(filledAt(0.01));
        EXPECT_FALSE(pixel({10 + 12.5, bottom + 20}) == 0x3ED52D);
    }
    bar->setProgress(3, false);
    EXPECT_EQ(bar->progress(), 1);

    bar->destroy();
    EXPECT_FALSE(bar->parent());
}

TEST_F(PracticeViewsTest, TheBarChartGrowsItsBarsAndFadesInTheirShares)
{
    const auto chart = show(make<ZdBarStats>(205, 120), {10, 10});
    chart->drawResults({1, 2});
    // The shares are not on the stage right after drawing; they come in while the bars grow, hence
    // the 300 ms before the texts are read.
    EXPECT_THAT(shownTexts(), IsEmpty());
    advance(300ms);
    EXPECT_THAT(shownTexts(), ElementsAre("33.33%", "66.66%"));
    // Bars of 0.33 of the drawing height, 0.34 between them; the longer one is the width less 60 long.
    const double height = 100 * 0.33;
    const double second = 10 + height + 34;
    // The longest bar is 205 - 60 = 145 long and the other half of that, 72.5, so 70 is inside it
    // and 76 outside. The rows at 22 and 26.5 lie within the first bar, which runs from 20 to 53.
    EXPECT_EQ(pixel({10 + 70, 10 + 10 + 2}), YELLOW);
    EXPECT_NE(pixel({10 + 76, 10 + 10 + 2}), YELLOW);
    EXPECT_EQ(pixel({10 + 144, 10 + second + height / 2}), YELLOW);
    EXPECT_NE(pixel({10 + 148, 10 + second + height / 2}), YELLOW);
    EXPECT_NE(pixel({10 + 75, 10 + 10 + height / 2}), YELLOW);
    EXPECT_EQ(pixel({10, 10 + 115}), 0x666666u);
    EXPECT_NEAR(findByText("66.66%")->getBounds(chart).left(), 145 + 5, 1);

    // Shares follow the language of the class.
    const QString locale = std::exchange(UserConfig::locale, QStringLiteral("nl_NL"));
    chart->drawResults({1, 2}, {"Ja", "Nee"});
    advance(300ms);
    EXPECT_THAT(shownTexts(), ElementsAre("33,33%", "Ja", "66,66%", "Nee"));
    UserConfig::locale = locale;

    chart->drawResults({0, 0}, {"Ja", "Nee"});
    advance(300ms);
    EXPECT_THAT(shownTexts(), ElementsAre("0%", "Ja", "0%", "Nee"));
    // With answers the axis moves from the left edge to 60, and the answers are centred at 30 in
    // the column before it.
    EXPECT_EQ(pixel({10 + 60, 10 + 115}), 0x666666u);
    EXPECT_NEAR(centerOf(findByText("Nee")).x(), 10 + 30, 2);

    chart->drawResults({3}, {}, {0xFF0000});
    advance(300ms);
    // A given colour paints the front column, while the bar beyond the axis stays yellow.
    EXPECT_EQ(pixel({10 + 30, 10 + 60}), 0xFF0000u);
    EXPECT_EQ(pixel({10 + 80, 10 + 60}), YELLOW);
    // Resizing draws the last results again without a new drawResults: the bar now covers 230,
    // which lies outside the old width of 205.
    chart->onResize(300, 120);
    advance(300ms);
    EXPECT_EQ(pixel({10 + 230, 10 + 60}), YELLOW);

    chart->drawResults({});
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_TRUE(chart->graphics().isEmpty());
    chart->destroy();
    // A destroyed chart takes a late call without adding children again.
    chart->drawResults({1});
    EXPECT_EQ(chart->numChildren(), 0);
}

TEST_F(PracticeViewsTest, AnAnswerTooWideForTheFrontColumnBreaksOrEndsInAnEllipsisAndStaysLegible)
{
    const QString endless = QString("No").repeated(5000);
    const struct {
        QString text;
        int lines;
        bool fullSize;
        /// Or cut short, ending in an ellipsis.
        bool whole;
    } rows[] = {
        {"Yes", 1, true, true},
        // Two words that are too wide together keep the chart's size on two lines.
        {"Håller inte med", 2, true, true},
        // A word a little too wide is set a little smaller; a wider one is split with a hyphen.
        {"Unbedingt", 1, false, true},
        {"Nichtzutreffend", 2, true, true},
        // What does not fit in two lines ends in an ellipsis, as does a text too long to break.
        {"Oneindigheidsvraagstuk", 2, false, false},
        {endless, 2, false, false},
    };
    const auto chart = show(make<ZdBarStats>(205, 360), {10, 10});
    QStringList answers;
    for (const auto& row : rows)
        answers.append(row.text);
    // Equal counts give all rows the same share, so the rows differ by their answers alone.
    chart->drawResults(std::vector<double>(std::size(rows), 1), answers);
    advance(300ms);
    std::vector<Ref<ZdLabelSizeColor>> front;
    for (const auto& label : findAll<ZdLabelSizeColor>()) {
        // Answers sit at x 0 and the share labels further right, which is how the two are told
        // apart. The size check that follows guards the indexing into rows.
        if (label->x() == 0)
            front.push_back(label);
    }
    saveScreenshot("bar-stats-long-answers");
    ASSERT_EQ(front.size(), std::size(rows));
    for (std::size_t each = 0; each < front.size(); ++each) {
        const auto& row = rows[each];
        SCOPED_TRACE(row.text.left(20).toStdString());
        const Ref<TextField> field = front[each]->labelTextField();
        QString shown = field->text();
        // A text field may return its line breaks as a carriage return or a Unicode separator, so
        // they are all turned into one kind before counting lines.
        for (const QChar end : {QChar('\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
            shown.replace(end, '\n');
        const QStringList lines = shown.split('\n');
        EXPECT_EQ(lines.size(), row.lines) << shown.toStdString();
        // Undoes the breaking so that the text can be compared with the original. The hyphen and
        // its break must go first; otherwise the break would turn into a space and leave the word
        // in two pieces.
        QString read = lines.join('\n').replace("-\n", "").replace('\n', ' ');
        if (row.whole) {
            EXPECT_EQ(read, row.text);
        } else {
            // Without its last character, the ellipsis, the shown text must be a true beginning of
            // the answer.
            EXPECT_TRUE(read.endsWith(QChar(0x2026)) && row.text.startsWith(read.chopped(1))) << shown.toStdString();
            EXPECT_GE(read.size(), 12) << "as much as two lines hold";
        }
        // A format without a size counts as 0 and so fails the lower limit below.
        const double size = field->defaultTextFormat().size.value_or(0);
        EXPECT_EQ(size == BaseStyles::fontSize12, row.fullSize);
        EXPECT_GE(size, 10) << "never below what a class reads";
        // Every line lies whole inside the front column, left of the axis.
        EXPECT_LE(field->textWidth(), ZdBarStats::FRONT_COLUMN - 2);
        EXPECT_GE(front[each]->getBounds(chart).left(), -1);
        EXPECT_LE(front[each]->getBounds(chart).right(), ZdBarStats::FRONT_COLUMN + 1);
    }
}

TEST_F(PracticeViewsTest, TheGoodAndWrongCardCountsPopsAndComesBackFromItsRecord)
{
    const auto card = show(make<ZdScoreViewGoodWrong>(58, 84, icons->getIcon("mcIconCheck", 0x009600),
                                                      icons->getIcon("mcIconClose", 0xB40000)),
                           {10, 10});
    // The text field lies in its label, and that in the holder that pops.
    const auto popOf = [&](const QString& text) { return findByText(text)->parent()->parent()->scaleX(); };
    card->setTodoCount("10");
    card->setCurrentCount("3");
    EXPECT_TRUE(findByText("3 / 10"));
    card->increaseGoodCount();
    card->increaseGoodCount();
    // Passing false raises the count without the pop, so the wrong count keeps its scale of 1
    // while the good count is enlarged.
    card->increaseWrongCount(false);
    advance(50ms);
    EXPECT_GT(popOf("2"), 1);
    EXPECT_EQ(popOf("1"), 1);
    advance(400ms);
    EXPECT_EQ(popOf("2"), 1);
    EXPECT_EQ(card->saveState(), QJsonObject({{"good", 2}, {"wrong", 1}, {"current", "3"}, {"todo", "10"}}));

    // Resetting clears the two counts but leaves the position, 3 of 10, as it was.
    card->reset();
    EXPECT_EQ(card->goodCount() + card->wrongCount(), 0);
    EXPECT_TRUE(findByText("3 / 10"));
    // A record may hold numbers as text or text as numbers, and values far out of range. "7" is
    // read as 7, 1e12 is held at MAX_COUNT, and the hundred thousand nines are cut to nine.
    card->loadState({{"good", "7"}, {"wrong", 1e12}, {"todo", 12}, {"current", QString(100000, '9')}});
    EXPECT_EQ(card->saveState()["current"], "999999999");
    // Keys that a record lacks keep their present values, so the counts and the 12 from the
    // previous record remain.
    card->loadState({{"current", "3"}});
    EXPECT_EQ(card->goodCount(), 7);
    EXPECT_EQ(card->wrongCount(), ZdScoreViewGoodWrong::MAX_COUNT);
    EXPECT_TRUE(findByText("3 / 12"));
    // Even the largest count has to shrink to fit within the card's width of 58.
    for (const auto& text : shownTexts())
        EXPECT_LE(findByText(text)->getBounds(card).right(), 58) << text.toStdString();
    card->setWrongCount("oops");
    EXPECT_EQ(card->wrongCount(), 0);
    card->destroy();
    EXPECT_THAT(shownTexts(), IsEmpty());
}

} // namespace

} // namespace vistrel
