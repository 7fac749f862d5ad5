/*
 * Works through the tools that show a priced product: 310, 311, 318 and the shop 309, the last
 * also in Swedish. Prices are drawn at random, so the tests read the one shown and compare it with
 * ranges, or with itself after a reopening. The receipt tests build up a total from that price and
 * follow it through saving, filling up and clearing.
 */
#include "MoneyToolTest.h"
#include "tools/geld/MoneyTools.h"
#include "tools/geld/rules/MoneyRules.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

using MoneyRules::readAmount;

class PriceTools : public MoneyToolTest {};

TEST_F(PriceTools, PayExactStepsThroughProductsAndKeepsItsSettings)
{
    open(310);
    EXPECT_EQ(products()->currentFrame(), 2);
    const auto first = readAmount(price());
    ASSERT_TRUE(first);
    // Prices start in the range from 5 to 20 with the end left out, so 19.95 is the highest in
    // steps of five cents.
    EXPECT_GE(*first, 500);
    EXPECT_LE(*first, 1995);
    saveScreenshot("geld-310");
    // From frame 2, nine presses reach 11 and the tenth goes round to 1.
    for (int step = 0; step < 10; ++step)
        click(findByText("New product"));
    EXPECT_EQ(products()->currentFrame(), 1) << "after 11 comes 1";

    // Whole amounts are switched on before the range is chosen, so the new price must obey both
    // settings.
    click(findByName("heleGetallen"));
    click(findByText("Maximum amount"));
    saveScreenshot("geld-310-ranges");
    click(findByText("20.00 - 100.00"));
    EXPECT_EQ(products()->currentFrame(), 1) << "a range changes the price only";
    EXPECT_TRUE(price().endsWith(".00")) << price().toStdString();
    EXPECT_GE(*readAmount(price()), 2000);
    pay("pound_5_MC", counterAt(100, 100));
    // Prices are random, so the one shown must be noted before reopening to prove that it was
    // restored and not drawn again.
    const QString shown = price();
    reopenTool();
    EXPECT_EQ(price(), shown);
    EXPECT_EQ(products()->currentFrame(), 1);
    EXPECT_TRUE(tool->saveState().contains(R"(afrondingOpHeleGetallen="true")"));
    click(findByText("New product"));
    EXPECT_TRUE(price().endsWith(".00"));
    EXPECT_GE(*readAmount(price()), 2000) << "the range came back";
}

TEST_F(PriceTools, ChangeMoneyLeafsThroughTheCurrencysProducts)
{
    open(311);
    const auto change = tool.as<GeldWisselenDocClass_311>();
    EXPECT_EQ(change->page(), 2);
    // From page 2 the first press gives 1 and the second goes round to the last page; one press to
    // the right then returns to 1.
    click(tool->scene->find("buttonLInks"));
    click(tool->scene->find("buttonLInks"));
    EXPECT_EQ(change->page(), 11) << "twelve frames give eleven products";
    click(tool->scene->find("buttonRechts"));
    EXPECT_EQ(change->page(), 1);
    saveScreenshot("geld-311");
    reopenTool();
    EXPECT_EQ(tool.as<GeldWisselenDocClass_311>()->page(), 1);
    EXPECT_NEAR(entry("penny_1_MC")->scaleX(), 0.75, 1e-9) << "wallet coins are drawn a little smaller";
}

TEST_F(PriceTools, HowMuchChangeCountsEachHalfOfTheCounter)
{
    open(318);
    const auto first = readAmount(price());
    ASSERT_TRUE(first);
    EXPECT_LT(*first, 5000) << "until a range is chosen prices run to 49.95";
    click(onOff(0));
    click(onOff(1));
    // The points are given in the tray's coordinates, one on each side of the line between the two
    // registers' halves.
    const QPointF left = tool->tray->localToGlobal({300, 260});
    const QPointF right = tool->tray->localToGlobal({700, 260});
    pay("pound_20_MC", left);
    pay("pound_5_MC", right);
    pay("pound_2_MC", right);
    pay("penny_50_MC", right);
    // Each register adds up only its own half: 20 on the left, and 5 + 2 + 0.50 on the right.
    // Switching one off later must leave the other's sum alone.
    EXPECT_EQ(tool->registerText(0), "20.00");
    EXPECT_EQ(tool->registerText(1), "7.50");
    saveScreenshot("geld-318");
    click(onOff(0));
    EXPECT_EQ(tool->registerText(0), ".........");
    EXPECT_EQ(tool->registerText(1), "7.50");
}

TEST_F(PriceTools, ShopWritesAReceiptThatComesBackWhole)
{
    open(309);
    const auto shop = tool.as<GeldWinkelDocClass_309>();
    EXPECT_EQ(text("prijsTotaal"), "£ 0.00") << "an empty receipt writes nothing as its lines write amounts";
    const int page = shop->page();
    const QString shown = price();
    click(tool->scene->find("buttonRechts"));
    click(tool->scene->find("buttonLInks"));
    EXPECT_EQ(shop->page(), page);
    EXPECT_EQ(price(), shown) << "a product keeps its price";
    // Buying does not turn the page, so the same product is bought twice and the total is exactly
    // double its price.
    for (int bought = 0; bought < 2; ++bought)
        click(shop->productKopen);
    const auto cents = readAmount(shown);
    ASSERT_TRUE(cents);
    EXPECT_EQ(text("prijsTotaal"), "£ " + MoneyRules::amountText(*cents * 2, true));
    EXPECT_EQ(text("productPrijzen"), QString("£ %1\n£ %1\n").arg(shown));
    pay("pound_10_MC", counterAt(200, 80));
    saveScreenshot("geld-309");

    reopenTool();
    const auto again = tool.as<GeldWinkelDocClass_309>();
    EXPECT_EQ(text("productPrijzen"), QString("£ %1\n£ %1\n").arg(shown)) << "line breaks survive the state";
    click(again->productKopen);
    // The third purchase is added at the price on show now, on top of the two lines that were read
    // back.
    EXPECT_EQ(text("prijsTotaal"), "£ " + MoneyRules::amountText(*cents * 2 + *readAmount(price()), true))
        << "the total goes on from the restored receipt";
    // Three lines are on the receipt already, so five of these presses fill it to eight and the
    // last three meet a disabled button.
    for (int bought = 0; bought < 8; ++bought)
        click(again->productKopen);
    EXPECT_FALSE(again->productKopen->buttonEnabled());
    EXPECT_EQ(text("productPrijzen").count('\n'), 8);
    click(tool->scene->find("wisBon"));
    EXPECT_EQ(text("prijsTotaal"), "£ 0.00");
    EXPECT_TRUE(again->productKopen->buttonEnabled());
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

class SwedishShop : public MoneyToolTest {
protected:
    void SetUp() override { startBoard({.locale = "sv_SE"}); }
};

TEST_F(SwedishShop, SellsForWholeKronorOnly)
{
    open(309);
    const auto shop = tool.as<GeldWinkelDocClass_309>();
    EXPECT_FALSE(findByName("kommaGetallen")) << "kronor come without öre";
    click(findByText("Högsta belopp"));
    click(findByText("20 - 2500"));
    // Eleven steps visit each product once and end on the first one again.
    for (int product = 1; product <= 11; ++product) {
        const auto label = tool->scene->find<TextField>("prodPrijs");
        EXPECT_LE(label->textWidth(), label->width()) << "the tag holds " << price().toStdString();
        shop->nextProduct();
    }
    for (int bought = 0; bought < 3; ++bought) {
        EXPECT_TRUE(price().endsWith(",00")) << price().toStdString();
        // The range ends before 2500 and prices are whole kronor, so 2499,00 is the most that can
        // be drawn.
        EXPECT_LE(*readAmount(price()), 249900);
        click(shop->productKopen);
        shop->nextProduct();
    }
    EXPECT_TRUE(text("productPrijzen").startsWith("Kr ")) << text("productPrijzen").toStdString();
    pay("kroon_1000MC", counterAt(200, 80));
    pay("kroon_5MC", counterAt(320, 80));
    // Child 0 is the tray's artwork and child 1 the note, which leaves the coin as child 2.
    EXPECT_DOUBLE_EQ(tool->tray->getChildAt(2)->scaleX(), 0.8) << "a five-kronor coin lies as a note does";
    saveScreenshot("geld-309-sv_SE");
    click(findByText("Återställ"));
    advance(0.6s);
    // An empty Swedish receipt has its own form for zero, unlike the ,00 that its prices end in.
    EXPECT_EQ(text("prijsTotaal"), "0,-");
    EXPECT_EQ(tool->tray->numChildren(), 1);
}

} // namespace
} // namespace vistrel
