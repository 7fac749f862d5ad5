/*
 * Opens the five money tools in each of eight locales and measures the layout, since currencies
 * differ in their pieces and languages in the length of their words. One test keeps the wallet's
 * pictures inside the seam, one keeps titles inside their fields, and one keeps the two columns of
 * the shop's receipt level. Each tool is destroyed before the next is opened in the loops over
 * ids.
 */
#include "MoneyToolTest.h"
#include "tools/geld/MoneyTools.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

/// Every money tool in one locale, with its own currency.
class Wallet : public MoneyToolTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { startBoard({.locale = GetParam()}); }
};

TEST_P(Wallet, HoldsEveryCoinAndNoteInsideItsSeam)
{
    for (const int id : {293, 310, 311, 318, 309}) {
        SCOPED_TRACE(id);
        open(id);
        const auto back = tool->wallet->find("back");
        ASSERT_TRUE(back);
        // Inside the leather's stitched seam, whichever part of the scene holds the rows.
        const QRectF inside = back->getBounds(stage).adjusted(11, 11, -11, -11);
        // Without this check an empty wallet would pass, as the loop below would have nothing to
        // measure.
        ASSERT_FALSE(tool->money.empty());
        for (const auto& money : tool->money) {
            const auto picture = entry(money.name);
            ASSERT_TRUE(picture) << money.name.toStdString();
            // Bounds are taken in stage coordinates like the wallet's, so they compare even where
            // the rows have another parent or scale.
            const QRectF bounds = picture->getBounds(stage);
            EXPECT_TRUE(inside.contains(bounds)) << money.name.toStdString() << " reaches over the wallet's seam";
        }
        saveScreenshot(QString("geld-%1-wallet-%2").arg(id).arg(GetParam()));
        host->destroy();
        advance(1s);
    }
}

TEST_P(Wallet, WritesEveryTitleWholeInsideItsField)
{
    for (const int id : {293, 310, 311, 318, 309}) {
        SCOPED_TRACE(id);
        open(id);
        for (const auto& field : findAll<TextField>()) {
            // The search covers the whole board, so fields outside the tool's scene are left out
            // by climbing the parents.
            const auto inScene = [&] {
                for (Ref<DisplayObject> up = field->parent(); up; up = up->parent())
                    if (up == tool->scene)
                        return true;
                return false;
            };
            // Only fixed, single-line fields with text can cut a title off; the others wrap or
            // grow.
            if (!inScene() || field->wordWrap() || field->autoSize() != AutoSize::None || field->text().isEmpty())
                continue;
            // The text needs a gutter on both sides, and one pixel is allowed for rounding.
            EXPECT_LE(field->textWidth() + 2 * TextField::GUTTER, field->getBounds(field).width() + 1)
                << field->name().toStdString() << ": " << field->text().toStdString();
        }
        host->destroy();
        advance(1s);
    }
}

TEST_P(Wallet, TheShopsReceiptGivesEachProductOneLine)
{
    open(309);
    const auto shop = tool.as<GeldWinkelDocClass_309>();
    const auto names = tool->scene->find<TextField>("productNamen");
    const auto prices = tool->scene->find<TextField>("productPrijzen");
    ASSERT_TRUE(names && prices);
    // Eleven products on two receipts, so that every name is written once.
    for (int product = 1; product <= 11; ++product) {
        click(shop->productKopen);
        EXPECT_LE(prices->textWidth(), prices->width()) << prices->text().toStdString();
        // Names and prices are separate fields matched only by line number, so one wrapped name
        // would shift each price after it.
        EXPECT_EQ(names->numLines(), prices->numLines())
            << "a name that wraps pushes the prices off their lines: " << names->text().toStdString();
        // The receipt is full at eight lines, so it is cleared here and the last three products go
        // on a second one.
        if (product == 8) {
            saveScreenshot(QString("geld-309-receipt-") + GetParam());
            click(tool->scene->find("wisBon"));
        }
        click(tool->scene->find("buttonRechts"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCurrency, Wallet,
                         testing::Values("da_DK", "de_DE", "en_AU", "en_GB", "en_US", "nb_NO", "nl_NL", "sv_SE"));

} // namespace
} // namespace vistrel
