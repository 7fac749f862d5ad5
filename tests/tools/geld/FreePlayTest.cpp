/*
 * Plays with tool 293, and once with 309, as a pupil would: pieces are dragged from the wallet to
 * the counter, the register is switched on and its text is compared with the sum of what lies
 * there. The open, pay and pieces helpers come from the shared fixture, and each waits or reads so
 * that the next step sees a settled board. Saving and reopening, a hand-written state and a tablet
 * board are tried the same way.
 */
#include "MoneyToolTest.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"

namespace vistrel {
namespace {

class FreePlay : public MoneyToolTest {};

TEST_F(FreePlay, PaysOntoTheCounterAndAddsUpWhenSwitchedOn)
{
    open(293);
    EXPECT_EQ(tool->registerText(), ".........");
    click(onOff());
    EXPECT_EQ(tool->registerText(), "0.00");
    // Each spot is worked out from the number of pieces already lying, so the coins land at x 100,
    // 160, 220, 280 and 340. They add up to 0.70, and the note after them makes 20.70.
    for (const char* coin : {"penny_10_MC", "penny_20_MC", "penny_10_MC", "penny_20_MC", "penny_10_MC"})
        pay(coin, counterAt(100 + 60 * double(pieces().size()), 120));
    pay("pound_20_MC", counterAt(300, 220));
    EXPECT_EQ(tool->registerText(), "20.70");
    ASSERT_EQ(pieces().size(), 6u);
    EXPECT_DOUBLE_EQ(pieces().front()->scaleX(), 1) << "a coin lies at 1";
    EXPECT_DOUBLE_EQ(pieces().back()->scaleX(), 0.8) << "a note lies at 0.8";
    saveScreenshot("geld-293-counter");

    // A note let go with the pointer just inside the counter stays, though it hangs over the edge.
    const QRectF box = tool->counter->getBounds(tool->scene);
    pay("pound_5_MC", tool->scene->localToGlobal({box.right() - 1, box.top() + 1}));
    EXPECT_EQ(pieces().size(), 7u);
    // Just outside, it shrinks away.
    drag(onStage(entry("pound_5_MC")), tool->scene->localToGlobal({box.right() + 1, box.top() + 40}), 4);
    // A plain drag is used here because pay would also advance a second, and the piece would be
    // gone before it could be counted.
    EXPECT_EQ(pieces().size(), 8u) << "it counts until it is gone";
    advance(0.6s);
    EXPECT_EQ(pieces().size(), 7u);
    EXPECT_EQ(tool->registerText(), "25.70");

    click(findByText("Refresh"));
    advance(0.6s);
    EXPECT_TRUE(pieces().empty());
    // The one child left is not a MoneyPiece, which is why pieces() is empty while the tray is
    // not.
    EXPECT_EQ(tool->tray->numChildren(), 1) << "the tray keeps its artwork";
    EXPECT_EQ(tool->registerText(), "0.00");
}

TEST_F(FreePlay, ReopensWithThePiecesWhereTheyLay)
{
    open(293);
    pay("pound_10_MC", counterAt(200, 150));
    pay("penny_1_MC", counterAt(210, 160));
    // Read before the state is saved, because reopening replaces the tool and its pieces.
    const QPointF coin = pieces().back()->position();
    const QString state = tool->saveState();
    EXPECT_FALSE(state.contains("<options")) << state.toStdString();
    reopenTool();
    ASSERT_EQ(pieces().size(), 2u);
    EXPECT_EQ(pieces().back()->position(), coin) << "the coin lies on top, where it was";
    // The pieces come back but the register starts switched off, so it must be clicked before the
    // sum can be read.
    EXPECT_EQ(tool->registerText(), ".........");
    click(onOff());
    EXPECT_EQ(tool->registerText(), "10.01");
}

TEST_F(FreePlay, APieceSavedOffTheCounterComesBackOnIt)
{
    const auto object = [](double x, double y) {
        return QString("<object symbolName=\"geld_wisselen_vistrel_assets_pound_10_MC\" symbolValue=\"10\" x=\"%1\" "
                       "y=\"%2\" width=\"90\" height=\"50\" rotation=\"0\" currentFrame=\"1\" order=\"1\" />")
            .arg(x)
            .arg(y);
    };
    host = onceReady(readTool(293, "<xml><map>" + object(-5000, -5000) + object(1e6, 300) + "</map></xml>"));
    tool = host->tool().as<MoneyKit>();
    advance(1s);
    // Measured in the tray's coordinates, since those are what a piece's position is given in.
    const QRectF counter = tool->counter->getBounds(tool->tray);
    ASSERT_EQ(pieces().size(), 2u);
    // Both coordinates of the first piece lie too far to the left and top, so it ends in the
    // corner. The second is too far only in x, so just its right edge is checked.
    EXPECT_EQ(pieces().front()->position(), counter.topLeft());
    EXPECT_EQ(pieces().back()->x(), counter.right());
    click(onOff());
    EXPECT_EQ(tool->registerText(), "20.00");
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

class FreePlayOnATablet : public MoneyToolTest {
protected:
    void SetUp() override
    {
        startBoard({.variant = Variant::Tablet, .locale = "de_DE"});
        // The second argument is the screen ratio, and the bitmap test relies on it when it asks
        // for twice the coin's width.
        resize({1920, 1080}, 2);
    }
};

TEST_F(FreePlayOnATablet, DrawsTheMoneyAsSharpBitmaps)
{
    open(293);
    const auto coin = entry("euro_2MC").as<MovieClip>();
    ASSERT_TRUE(coin);
    const auto bitmap = coin->getChildAt(0).as<Bitmap>();
    ASSERT_TRUE(bitmap) << "a tablet shows copies";
    EXPECT_GE(bitmap->bitmapData()->width(), 2 * coin->getBounds(coin).width()) << "drawn at the screen's ratio";
    pay("euro_200MC", counterAt(200, 120));
    click(onOff());
    EXPECT_EQ(tool->registerText(), "200,00");
    saveScreenshot("geld-293-de_DE-tablet");
}

TEST_F(FreePlayOnATablet, TheShopDrawsItsWalletCoinsALittleSmaller)
{
    open(309);
    EXPECT_NEAR(entry("euro_2MC")->scaleX(), 0.85, 1e-9) << "0.9 of the configuration, less 0.05 on a tablet";
    EXPECT_NEAR(entry("euro_20MC")->scaleX(), 0.6, 1e-9) << "notes keep their scale";
    pay("euro_2MC", counterAt(200, 60));
    EXPECT_DOUBLE_EQ(pieces().at(0)->scaleX(), 1) << "a piece keeps the kit's size";
    saveScreenshot("geld-309-de_DE-tablet");
}

} // namespace
} // namespace vistrel
