/*
 * Drives the odd-one-out quiz through its placed tool and compares the dealt cards with the word
 * lists that the widget reports. The fixture's helpers reach from a host to its widget, and from a
 * column to its cards and their words. Each test places its own tool, and time is advanced before
 * positions are measured or cards are pressed. The configuration and the locale are changed before
 * the tool is placed, so that it is built with them.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "tools/weetwoorden/WeetwoordenTools.h"
#include "tools/weetwoorden/woordZoekVerschil.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class OddOneOut : public ToolTest {
protected:
    static Ref<woordZoekVerschil> widget(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<WeetwoordenBaseClass>()->widget();
    }
    /// The cards of a column, top to bottom.
    static std::vector<Ref<MovieClip>> cards(const Ref<MovieClip>& column)
    {
        std::vector<Ref<MovieClip>> found;
        for (int index = 0; index < column->numChildren(); ++index) {
            // A column may hold other children too, so both the type and the name decide what
            // counts as a card.
            if (const auto card = column->getChildAt(index).as<MovieClip>(); card && card->name() == "card")
                found.push_back(card);
        }
        return found;
    }
    static QString word(const Ref<MovieClip>& card) { return card->find<TextField>("deTekst")->text(); }
    static QString label(const char* name, const Ref<StageObjectTool>& host)
    {
        return widget(host)->getWidget()->find<TextField>(name)->text();
    }
};

TEST_F(OddOneOut, EachColumnHidesOneWordOfTheOtherList)
{
    for (const int id : {465, 466, 467}) {
        const auto host = placeTool(id);
        const auto quiz = widget(host);
        ASSERT_EQ(quiz->columns().size(), 4u);
        advance(3s);
        const auto lists = quiz->wordLists();
        for (size_t column = 0; column < 4; ++column) {
            // Five cards make up a column: four words of its own list and one intruder.
            const auto dealt = cards(quiz->columns().at(column));
            ASSERT_EQ(dealt.size(), 5u);
            int odd = 0;
            for (const auto& card : dealt) {
                const bool isOdd = quiz->isOdd(card);
                odd += isOdd ? 1 : 0;
                // Even columns hide a word of the second list, odd ones a word of the first.
                const size_t from = (column % 2 == 0) == isOdd ? 1 : 0;
                EXPECT_TRUE(lists.at(from).contains(word(card))) << id << ' ' << word(card).toStdString();
            }
            EXPECT_EQ(odd, 1);
        }
        // The row stands in the middle of the tool.
        const double left = quiz->columns().front()->x();
        const double right = quiz->columns().back()->x() + quiz->columns().back()->width();
        // Equal margins on a width of 850: the space left of the first column must match the space
        // right of the last.
        EXPECT_NEAR(left, 850 - right, 1);
        if (id == 465)
            saveScreenshot("odd-one-out");
        host->destroy();
    }
}

TEST_F(OddOneOut, PressesCountOnceAndTheScoreSurvivesTheNextDeal)
{
    const auto host = placeTool(465);
    const auto quiz = widget(host);
    advance(3s);
    EXPECT_FALSE(findByName("goodLabel"));
    click(findByName("scorevisible"));
    EXPECT_EQ(label("goodLabel", host), "Right: 0");
    EXPECT_EQ(label("wrongLabel", host), "Wrong: 0");
    for (const auto& card : cards(quiz->columns().front())) {
        // The centre is measured before the click, because the click puts the halo at index 0,
        // where the card's own drawing was.
        const QPointF middle = card->getChildAt(0)->getBounds(card).center();
        click(card);
        // The second click on the same card must change nothing, neither the score nor the halo.
        click(card);
        // The halo shows as a rim of one width all round the card.
        const auto halo = card->getChildAt(0);
        ASSERT_TRUE(halo->name().endsWith("Halo"));
        const QPointF off = halo->getBounds(card).center() - middle;
        EXPECT_LT(off.manhattanLength(), 0.5) << off.x() << ", " << off.y();
    }
    // All five cards of one column were pressed twice. One of them is the odd word, so the score
    // is 1 right and 4 wrong; counting each press would give 2 and 8.
    EXPECT_EQ(quiz->goed(), 1);
    EXPECT_EQ(quiz->fout(), 4);
    EXPECT_EQ(label("goodLabel", host), "Right: 1");
    saveScreenshot("odd-one-out-pressed");
    const QString before = word(cards(quiz->columns().front()).front());
    click(findByName("volgende"));
    advance(2s);
    // A new deal replaces the cards and so drops their halos, while the score and its visible
    // label carry over.
    EXPECT_EQ(quiz->goed(), 1);
    EXPECT_EQ(cards(quiz->columns().front()).size(), 5u);
    EXPECT_FALSE(cards(quiz->columns().front()).front()->find("rightHalo") ||
                 cards(quiz->columns().front()).front()->find("wrongHalo"));
    EXPECT_TRUE(findByName("goodLabel"));
    // Nothing is kept: a reopened tool starts afresh.
    const auto again = reopen(host);
    EXPECT_EQ(widget(again)->goed(), 0);
    again->destroy();
}

TEST_F(OddOneOut, ThreeListsMakeSixColumnsThatFitAndUnfitListsSaySo)
{
    // Four words are the fewest a list may have, since a column shows four of its own; the
    // three-word list further down is refused.
    changeConfig(465, [](QJsonObject& config) {
        config["lists"] = QJsonArray{QJsonArray{"a1", "a2", "a3", "a4"}, QJsonArray{"b1", "b2", "b3", "b4"},
                                     QJsonArray{"c1", "c2", "c3", "c4"}};
    });
    auto host = placeTool(465);
    const auto quiz = widget(host);
    // Each list adds two columns, so three lists give six, which must still fit in the width of
    // 850.
    ASSERT_EQ(quiz->columns().size(), 6u);
    advance(3s);
    EXPECT_GE(quiz->columns().front()->x(), 0);
    EXPECT_LE(quiz->columns().back()->x() + quiz->columns().back()->width(), 850);
    for (const auto& column : quiz->columns()) {
        for (const auto& card : cards(column))
            EXPECT_FALSE(word(card).startsWith('c')) << "the third list adds columns, not words";
    }
    saveScreenshot("odd-one-out-six");
    host->destroy();

    // One list alone, a list of three words and no lists at all: each leaves the quiz without
    // columns and shows a message instead.
    for (const QJsonArray& lists :
         {QJsonArray{QJsonArray{"a1", "a2", "a3", "a4"}},
          QJsonArray{QJsonArray{"a1", "a2", "a3"}, QJsonArray{"b1", "b2", "b3", "b4"}}, QJsonArray{}}) {
        changeConfig(465, [lists](QJsonObject& config) { config["lists"] = lists; });
        host = placeTool(465);
        EXPECT_TRUE(widget(host)->columns().empty());
        EXPECT_TRUE(findByName("message"));
        // The button for the next deal is still there without columns, and pressing it must do no
        // harm.
        click(findByName("volgende"));
        host->destroy();
    }
}

TEST_F(OddOneOut, SpeaksTheClassLanguage)
{
    // The locale comes first, so that the question and the score label are both made in German.
    UserConfig::locale = "de_DE";
    const auto host = placeTool(466);
    click(findByName("scorevisible"));
    advance(3s);
    EXPECT_EQ(label("goodLabel", host), "Richtig: 0");
    EXPECT_TRUE(findByText("Welches Wort passt nicht dazu?"));
    saveScreenshot("odd-one-out-de");
    host->destroy();
}

} // namespace
} // namespace vistrel
