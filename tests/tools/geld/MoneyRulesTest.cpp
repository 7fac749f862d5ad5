/*
 * Checks the money rules without a board: reading the wallet's entries, turning amounts into text
 * and back, drawing prices, and writing and reading the saved state. Amounts are whole cents
 * throughout, and text appears only at the edges. The state tests send pieces through writeState
 * and readPieces with the same money list, because that list decides which symbols count as this
 * wallet's money and which are skipped or kept.
 */
#include "tools/geld/rules/MoneyRules.h"
#include "platform/time/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace MoneyRules;

// Six records of which five survive: the one with an empty name is dropped, while the stamp stays
// as the fifth entry with kind Other. Tests that index this list depend on that order.
std::vector<Entry> euro()
{
    return readMoney(QJsonDocument::fromJson(R"({"money": [
        {"name": "cent_10MC", "type": "coin", "value": "0.10"}, {"name": "cent_20MC", "type": "coin", "value": "0.20"},
        {"name": "euro_2MC", "type": "coin", "value": "2"}, {"name": "euro_1000MC", "type": "bill", "value": "1000"},
        {"name": "odd", "type": "stamp", "value": "1"}, {"name": "", "type": "coin", "value": "1"}]})")
                         .object());
}

TEST(MoneyRules, WritesAmountsWithTwoDecimalsAndNoSeparators)
{
    const std::vector<std::tuple<Cents, bool, QString>> cases{{1250, false, "12,50"}, {700, false, "7,00"},
                                                              {0, false, "0,00"},     {100000, false, "1000,00"},
                                                              {1250, true, "12.50"},  {5, true, "0.05"}};
    for (const auto& [cents, english, text] : cases)
        EXPECT_EQ(amountText(cents, english), text);
    // Reading takes a comma or a point as the decimal sign, and the row of dots of a register that
    // is off gives no amount instead of zero.
    EXPECT_EQ(readAmount("12,50"), 1250);
    EXPECT_EQ(readAmount("7.15"), 715);
    EXPECT_EQ(readAmount("........."), std::nullopt);
}

TEST(MoneyRules, CountsInWholeCents)
{
    const auto money = euro();
    ASSERT_EQ(money.size(), 5u) << "a name is needed, and a type but coin or bill only keeps it out of the rows";
    EXPECT_EQ(money.at(4).kind, Kind::Other);
    Cents total = 0;
    // The entries carry short names but findEntry is asked with the full symbol name, prefix
    // included. In cents the sum is 10 + 20 + 10 + 20 + 10 = 70, with no fractions to drift.
    for (const char* name : {"cent_10MC", "cent_20MC", "cent_10MC", "cent_20MC", "cent_10MC"})
        total += findEntry(money, QString("geld_wisselen_vistrel_assets_") + name)->cents;
    EXPECT_EQ(amountText(total, false), "0,70");
    // In floating point 5.1 * 100 is slightly below 510, so cutting off the fraction would give
    // 509; the conversion has to round.
    EXPECT_EQ(toCents(5.1), 510);
    EXPECT_EQ(toCents(7.15) * 2, 1430);
}

TEST(MoneyRules, DrawsPricesBelowTheEndOfTheRangeInStepsOfFive)
{
    // A fixed seed makes the draws repeatable, so that reaching both ends of the range does not
    // depend on luck.
    Random::seed(7);
    const Range range{5, 9};
    Cents lowest = 1 << 30, highest = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const Cents price = drawPrice(range, false);
        EXPECT_EQ(price % 5, 0);
        lowest = std::min(lowest, price);
        highest = std::max(highest, price);
        EXPECT_EQ(drawPrice(range, true) % 100, 0);
    }
    // From 5 up to but not including 9 there are 80 prices in steps of five cents, 500 to 895.
    // With 2000 draws both ends turn up, and 900 must not.
    EXPECT_EQ(lowest, 500);
    EXPECT_EQ(highest, 895);
    EXPECT_EQ(readRange(QJsonDocument::fromJson(R"({"start": "20", "end": "2500"})").object()).end, 2500);
    // A range that ends before it starts is replaced by the fallback, here 5 to 20. Numbers
    // written as strings are accepted, as the line before shows.
    EXPECT_EQ(readRange(QJsonDocument::fromJson(R"({"start": "9", "end": "5"})").object(), {5, 20}).end, 20);
}

TEST(MoneyRules, StateKeepsTextsAndTakesOnlyTheWalletsMoney)
{
    const auto money = euro();
    const QString receipt = "Coat & \"hat\" <small>\nJeans\n";
    const QString state = writeState(std::vector<std::pair<QString, QString>>{{"productNamen", receipt}},
                                     {{.symbolName = "geld_wisselen_vistrel_assets_cent_10MC", .x = 3, .y = 4},
                                      {.symbolName = "geld_wisselen_vistrel_assets_euro_2MC", .x = 5, .y = 6}},
                                     money);
    // An XML parser turns a bare line break inside an attribute into a space, so the break must be
    // written as a character reference or the receipt's lines would run together.
    EXPECT_TRUE(state.contains("&#10;")) << state.toStdString();
    const Xml read = Xml::parse(state);
    EXPECT_EQ(readSettings(read).attribute("productNamen"), receipt);
    // The pieces passed in carry no value, so it comes from the money list: 10 cents is written as
    // 0.1. The order attribute counts from 1, which gives the second piece 2.
    EXPECT_EQ(read.child("map").children().at(0).attribute("symbolValue"), "0.1");
    EXPECT_EQ(read.child("map").children().at(1).attribute("order"), "2");

    QStringList skipped;
    const auto pieces = readPieces(Xml::parse(R"(<xml><map>
        <object symbolName="geld_wisselen_vistrel_assets_kroon_5MC" symbolValue="5" x="1" y="1"/>
        <object symbolName="geld_wisselen_vistrel_assets_cent_10MC" symbolValue="1e300" x="10" y="20"/>
        <thing symbolName="geld_wisselen_vistrel_assets_euro_2MC" x="nan" y="1e999"/></map></xml>)"),
                                   money, &skipped);
    // The krona is not in the list and is reported by name. The other two stay, whatever their
    // element is called: an x that is not a number becomes 0, and an overflowing y ends up below
    // 1e8.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(skipped, QStringList{"geld_wisselen_vistrel_assets_kroon_5MC"});
    EXPECT_EQ(pieces.at(0).x, 10);
    EXPECT_EQ(pieces.at(1).x, 0);
    EXPECT_LT(pieces.at(1).y, 1e8);

    QString many = "<xml><map>";
    for (int index = 0; index < 1005; ++index)
        many += R"(<object symbolName="geld_wisselen_vistrel_assets_cent_10MC"/>)";
    skipped.clear();
    // No more than 1000 pieces are read, and the five beyond that are named in the skipped list.
    EXPECT_EQ(readPieces(Xml::parse(many + "</map></xml>"), money, &skipped).size(), 1000u);
    EXPECT_EQ(skipped.size(), 5);
}

TEST(MoneyRules, MoneyOfAnotherCurrencyIsKeptAsItWasRead)
{
    QString state = R"(<xml><map><thing symbolName="geld_wisselen_vistrel_assets_penny_1_MC" x="1e999" note="&amp;"/>)"
                    R"(<object symbolName="geld_wisselen_vistrel_assets_cent_10MC" x="4"/>)";
    for (int index = 0; index < 1005; ++index)
        state += R"(<object symbolName="geld_wisselen_vistrel_assets_kroon_5MC"/>)";
    Xml kept;
    // The skipped list may be null. Foreign objects go into kept instead, in their order and up to
    // 1000, so of the 1006 here the penny and the first 999 kronor remain.
    const auto pieces = readPieces(Xml::parse(state + "</map></xml>"), euro(), nullptr, &kept);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(kept.children().size(), 1000u) << "a document with more is not one that a class made";

    const auto written =
        Xml::parse(writeState({}, {{.symbolName = "geld_wisselen_vistrel_assets_cent_10MC"}}, euro(), kept))
            .child("map")
            .children();
    // The 1000 kept elements come first and the wallet's own coin follows, so its order is 1001.
    // The kept ones hold their element name and odd values such as 1e999 unchanged.
    ASSERT_EQ(written.size(), 1001u);
    EXPECT_EQ(written.front().name(), "thing");
    EXPECT_EQ(written.front().attribute("x"), "1e999");
    EXPECT_EQ(written.front().attribute("note"), "&");
    EXPECT_EQ(written.back().attribute("symbolName"), "geld_wisselen_vistrel_assets_cent_10MC");
    EXPECT_EQ(written.back().attribute("order"), "1001");
}

TEST(MoneyRules, ReceiptAndPagesComeBackInRange)
{
    const Receipt receipt = readReceipt("$ 5.10\n$ 7.15\n");
    // 510 + 715 = 1225 cents, and each line counts as one purchase. The currency sign before the
    // amount does not matter.
    EXPECT_EQ(receipt.total, 1225);
    EXPECT_EQ(receipt.purchases, 2);
    EXPECT_EQ(readReceipt("Kr 12,00\n").total, 1200);
    EXPECT_EQ(readReceipt("").purchases, 0);
    // Pages run from 1 to the count, not from 0: 12 becomes 1, 0 becomes 11, -3 becomes 8, and 40
    // goes down by three rounds of 11 to 7.
    EXPECT_EQ((std::vector{wrapPage(12, 11), wrapPage(0, 11), wrapPage(-3, 11), wrapPage(5, 11), wrapPage(40, 11)}),
              (std::vector{1, 11, 8, 5, 7}));
}

} // namespace
} // namespace vistrel
