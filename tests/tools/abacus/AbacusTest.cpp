/*
 * Checks a four-column abacus at two levels: the bare column arithmetic, and the tool that shows
 * it with balls, numerals and buttons. Columns are numbered from 0 at the thousands in the
 * arithmetic and from 1 in the names of the display parts. A change that crosses a column returns
 * flights, and the columns hold in-between values up to 10 until carryEnded() or borrowEnded()
 * reports a landing. In the tool the flights take time, so its tests advance the clock and check
 * that presses made meanwhile are ignored.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/abacus/AbacusColumns.h"
#include "tools/abacus/AbacusDocClass_291.h"
#include "tools/abacus/abacusComponent.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {
namespace {

using Kind = AbacusColumns::Flight::Kind;

/// Sets the columns to the digits by pressing plus, letting every flight land.
AbacusColumns columnsAt(std::array<int, 4> digits)
{
    AbacusColumns columns;
    for (int column = 0; column < 4; ++column) {
        // Digits up to 9 need no carry, so a press must return no flights; a start value of 10
        // would fail here.
        for (int ball = 0; ball < digits.at(std::size_t(column)); ++ball)
            EXPECT_TRUE(columns.change(column, 1).empty());
    }
    return columns;
}

std::array<int, 4> digits(const AbacusColumns& columns)
{
    return {columns.value(0), columns.value(1), columns.value(2), columns.value(3)};
}

// From 0999 the units reach 10 and send a carry. When it lands, carryEnded(3) empties the units,
// brings the tens to 10 and returns the next flight, and so on until the thousands take the last
// one and no flight follows.
TEST(AbacusColumns, CarriesRippleOneColumnAtATime)
{
    AbacusColumns columns = columnsAt({0, 9, 9, 9});
    auto flights = columns.change(3, 1);
    for (const int column : {3, 2, 1}) {
        ASSERT_EQ(flights.size(), 1U);
        EXPECT_EQ(flights.at(0).kind, Kind::Carry);
        EXPECT_EQ(flights.at(0).column, column);
        EXPECT_EQ(columns.value(column), 10);
        flights = columns.carryEnded(column);
    }
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(digits(columns), (std::array{1, 0, 0, 0}));
}

TEST(AbacusColumns, AFullLeftLeavesTheColumnAtNine)
{
    struct Case {
        std::array<int, 4> start;
        int column, delta;
        std::array<int, 4> end;
    };
    // A press that cannot be completed changes nothing. In 9934 the hundreds cannot go past 9,
    // because the thousands are full; in 0007 the tens cannot go down, because there is nothing to
    // their left to borrow from, and the units are not touched.
    for (const Case& c : {Case{{9, 9, 9, 9}, 3, 1, {9, 9, 9, 9}}, Case{{9, 9, 3, 4}, 1, 1, {9, 9, 3, 4}},
                          Case{{9, 0, 0, 0}, 0, 1, {9, 0, 0, 0}}, Case{{0, 0, 0, 0}, 2, -1, {0, 0, 0, 0}},
                          Case{{0, 0, 0, 7}, 2, -1, {0, 0, 0, 7}}, Case{{0, 0, 0, 0}, 0, -1, {0, 0, 0, 0}}}) {
        AbacusColumns columns = columnsAt(c.start);
        EXPECT_TRUE(columns.change(c.column, c.delta).empty());
        EXPECT_EQ(digits(columns), c.end);
    }
    // Only as far as there is room: the tens take the carry.
    AbacusColumns columns = columnsAt({9, 9, 8, 9});
    const auto flights = columns.change(3, 1);
    ASSERT_EQ(flights.size(), 1U);
    EXPECT_TRUE(columns.carryEnded(3).empty());
    EXPECT_EQ(digits(columns), (std::array{9, 9, 9, 0}));
}

// All borrows are returned by the one call, unlike carries, which follow one another. From 1000
// the left slot is the ball that leaves the column to the left: slot 1 of the single thousand,
// then slot 10 of the filled hundreds and tens.
TEST(AbacusColumns, BorrowsStartTogetherAndLandInTurn)
{
    AbacusColumns columns = columnsAt({1, 0, 0, 0});
    const auto flights = columns.change(3, -1);
    ASSERT_EQ(flights.size(), 3U);
    struct Expect {
        int column, slot;
        double delay;
    };
    const std::array<Expect, 3> expected{Expect{1, 1, 0}, Expect{2, 10, 1}, Expect{3, 10, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(flights.at(i).kind, Kind::Borrow);
        EXPECT_EQ(flights.at(i).column, expected.at(i).column);
        EXPECT_EQ(flights.at(i).leftSlot, expected.at(i).slot);
        EXPECT_EQ(flights.at(i).delay, expected.at(i).delay);
    }
    // Saved in flight, the borrowing columns store the nines that they end with.
    EXPECT_EQ(digits(columns), (std::array{0, 10, 10, 10}));
    EXPECT_EQ(columns.storedDigit(1), 9);
    EXPECT_EQ(columns.storedDigit(3), 9);
    for (const int column : {1, 2, 3})
        columns.borrowEnded(column);
    EXPECT_EQ(digits(columns), (std::array{0, 9, 9, 9}));

    // The delay belongs to the column: from 0500 the tens come at once, the units after two seconds.
    AbacusColumns five = columnsAt({0, 5, 0, 0});
    const auto fromFive = five.change(3, -1);
    ASSERT_EQ(fromFive.size(), 2U);
    EXPECT_EQ(fromFive.at(0).delay, 0);
    EXPECT_EQ(fromFive.at(0).leftSlot, 5);
    // The units wait 2 as they did from 1000, although one flight fewer is under way.
    EXPECT_EQ(fromFive.at(1).delay, 2);
}

// Ten is accepted because a column can hold it during a carry. Larger numbers, even 1e300, which
// fits no int, become 10; negative numbers and anything that is not a number become 0.
TEST(AbacusColumns, StoredDigitsAreBounded)
{
    EXPECT_EQ(AbacusColumns::readDigit("7"), 7);
    EXPECT_EQ(AbacusColumns::readDigit("10"), 10);
    EXPECT_EQ(AbacusColumns::readDigit("25"), 10);
    EXPECT_EQ(AbacusColumns::readDigit("-3"), 0);
    EXPECT_EQ(AbacusColumns::readDigit("vier"), 0);
    EXPECT_EQ(AbacusColumns::readDigit(QJsonValue()), 0);
    EXPECT_EQ(AbacusColumns::readDigit(1e300), 10);
}

class AbacusTool : public ToolTest {
protected:
    Ref<abacusComponent> abacus(const Ref<StageObjectTool>& host) const
    {
        return host->tool().as<AbacusDocClass_291>()->component();
    }
    // A column in the middle of a carry shows two characters, so the text can be longer than four:
    // 0, 9, 9, 10 reads "09910".
    QString numerals(const Ref<abacusComponent>& abacus) const
    {
        QString text;
        for (int column = 1; column <= 4; ++column)
            text += abacus->find<TextField>(QString("cijfer%1").arg(column))->text();
        return text;
    }
    void tap(const Ref<abacusComponent>& abacus, const QString& target)
    {
        press(abacus->find(target)->localToGlobal({0, 0}));
        release(abacus->find(target)->localToGlobal({0, 0}));
    }
    // Ten slots are looked at, not nine, since the tenth ball shows while a column waits for its
    // carry.
    int visibleBalls(const Ref<abacusComponent>& abacus, int column) const
    {
        int count = 0;
        for (int slot = 1; slot <= 10; ++slot)
            count += abacus->find(QString("ball_%1_%2").arg(column).arg(slot))->visible() ? 1 : 0;
        return count;
    }
};

TEST_F(AbacusTool, StandsWholeOnAWidePageWithItsButtons)
{
    // Centred on a 16:9 page of 576 units, a tool of 600 shows only the middle 576 of its height.
    const auto host = placeTool(291);
    const QRectF drawn = abacus(host)->getBounds(host->tool());
    // 600 less 576 leaves 24, so 12 units are cut off at the top and 12 at the bottom, and the
    // visible part runs from 12 to 588.
    const double hidden = (host->tool()->getFixedBounds().height() - 576) / 2;
    EXPECT_GE(drawn.top(), hidden);
    EXPECT_LE(drawn.bottom(), host->tool()->getFixedBounds().height() - hidden);
    EXPECT_LE(abacus(host)->find("k4plus")->getBounds(host->tool()).bottom(), 576 + hidden);
}

// Placed as a teacher places it, every title, numeral and button lies on the page: below the desktop board's tab bar,
// and above the lower edge of a page that fills a tablet's or a browser's screen.
class AbacusOnAVariant : public AbacusTool, public testing::WithParamInterface<Variant> {
protected:
    // Starts the board in the variant under test; the base set-up is not called.
    void SetUp() override { startBoard({.variant = GetParam()}); }
};

TEST_P(AbacusOnAVariant, ShowsItsTitlesAndButtonsOnThePage)
{
    UserConfig::locale = "de_DE";
    const auto host = placeTool(291);
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    for (int column = 1; column <= 4; ++column)
        for (const QString& name : {QString("t%1"), QString("cijfer%1"), QString("k%1min"), QString("k%1plus")}) {
            const auto part = abacus(host)->find(name.arg(column));
            const QRectF drawn = part->getBounds(part);
            // The bounds are taken in the part's own space and both corners moved to the stage, so
            // that they can be compared with the page there.
            const QRectF onStage(part->localToGlobal(drawn.topLeft()), part->localToGlobal(drawn.bottomRight()));
            EXPECT_TRUE(page.contains(onStage)) << name.arg(column).toStdString() << " " << onStage.top() << " "
                                                << onStage.bottom() << " on " << page.top() << " " << page.bottom();
        }
}

INSTANTIATE_TEST_SUITE_P(Variants, AbacusOnAVariant, testing::Values(Variant::Desktop, Variant::Tablet, Variant::Web));

TEST_F(AbacusTool, CountsWithTheButtonsAndWaitsForFlights)
{
    const auto host = placeTool(291);
    const auto view = abacus(host);
    EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(0, 0, 668, 600));
    EXPECT_EQ(view->find<TextField>("t1")->text(), "Thousands");
    EXPECT_EQ(view->find<TextField>("t4")->text(), "Ones");
    EXPECT_EQ(numerals(view), "0000");
    EXPECT_EQ(visibleBalls(view, 4), 0);

    for (int i = 0; i < 9; ++i) {
        tap(view, "k2plus");
        tap(view, "k3plus");
        tap(view, "k4plus");
    }
    EXPECT_EQ(numerals(view), "0999");
    EXPECT_EQ(visibleBalls(view, 4), 9);
    saveScreenshot("abacus-291");

    tap(view, "k4plus");
    EXPECT_TRUE(view->animating());
    EXPECT_EQ(numerals(view), "09910");
    // Pressed while a carry is in flight, this must be ignored; if it counted, the ride of carries
    // would end at 2000 instead of 1000.
    tap(view, "k1plus");
    advance(1500ms);
    // The units' carry has landed and the tens' is on its way: 0, 9, 10, 0.
    EXPECT_EQ(numerals(view), "09100");
    tap(view, "k4plus");
    advance(1600ms);
    EXPECT_EQ(numerals(view), "1000");
    EXPECT_FALSE(view->animating());

    tap(view, "k4min");
    // The units' borrow sets off two seconds after the press, so it is still in the air at 2.5
    // seconds and down at 3.1. The press on the hundreds in between is ignored.
    advance(2500ms);
    EXPECT_TRUE(view->animating());
    tap(view, "k2plus");
    advance(600ms);
    EXPECT_FALSE(view->animating());
    EXPECT_EQ(numerals(view), "0999");
    EXPECT_EQ(visibleBalls(view, 2), 9);
}

TEST_F(AbacusTool, SpeaksGerman)
{
    UserConfig::locale = "de_DE";
    const auto view = abacus(placeTool(291));
    const std::array<QString, 4> titles{"Tausender", "Hunderter", "Zehner", "Einer"};
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(view->find<TextField>(QString("t%1").arg(column))->text(), titles.at(std::size_t(column - 1)));
    tap(view, "k1plus");
    tap(view, "k3plus");
    tap(view, "k3plus");
    saveScreenshot("abacus-291-de");
}

TEST_F(AbacusTool, ReopensFromItsStateEvenWhenSavedInFlight)
{
    const auto host = placeTool(291);
    tap(abacus(host), "k1plus");
    tap(abacus(host), "k4min");
    // Half a second into 1000 less 1 the borrowing columns still hold 10. They are saved as 9, so
    // the reopened tool shows the finished 0999.
    advance(500ms);
    const auto reopened = reopen(host);
    EXPECT_EQ(numerals(abacus(reopened)), "0999");

    struct Case {
        QJsonObject state;
        QString shown;
    };
    const QJsonObject digits{{"number1Text", "3"}, {"number2Text", "12"}, {"number3Text", "x"}, {"number4Text", "-4"}};
    // With version 1 the digits are read as 3, 10, 0 and 0, and the ten then carries into the
    // thousands, giving 4000. With another version, or none, they are ignored.
    for (const Case& c : {Case{{{"version", 1}, {"abacus", digits}}, "4000"},
                          Case{{{"version", 2}, {"abacus", digits}}, "0000"}, Case{{{"abacus", digits}}, "0000"}}) {
        const auto host2 = onceReady(readTool(291, c.state));
        // Leaves time for that one carry to land before the numerals are read.
        advance(1100ms);
        EXPECT_EQ(numerals(abacus(host2)), c.shown);
        host2->destroy();
    }
}

} // namespace
} // namespace vistrel
