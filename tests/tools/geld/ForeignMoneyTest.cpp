#include "MoneyToolTest.h"

namespace vistrel {
namespace {

/// A money tool in a board whose currency is not the one its lesson was made with.
struct Foreign {
    const char* locale;
    int id;
    /// A coin of the other currency, as its lesson saved it, and one of the board's own wallet.
    const char* theirs;
    const char* ours;
};

class ForeignMoney : public MoneyToolTest, public testing::WithParamInterface<Foreign> {
protected:
    void SetUp() override { startBoard({.locale = GetParam().locale}); }
};

QString object(const QString& name, double x)
{
    return QString(R"(<object symbolName="geld_wisselen_vistrel_assets_%1" symbolValue="2" x="%2" y="40" )"
                   R"(width="59" height="59.5" rotation="0" currentFrame="1" order="7" extra="kept" />)")
        .arg(name)
        .arg(x);
}

TEST_P(ForeignMoney, KeepsTheMoneyItCannotShowBesideWhatIsAdded)
{
    const QString ours = QString("geld_wisselen_vistrel_assets_") + GetParam().ours;
    // Writes the state and checks that it holds the two unshown coins as they were read, then the board's own.
    const auto saved = [&](std::size_t own) {
        const auto objects = Xml::parse(tool->saveState()).child("map").children();
        EXPECT_EQ(objects.size(), 2 + own);
        for (const auto& [index, name, x] : {std::tuple{0, QString(GetParam().theirs), QString("120.25")},
                                             std::tuple{1, QString("zloty_5MC"), QString("-3")}}) {
            if (objects.size() <= std::size_t(index))
                return;
            const Xml& kept = objects.at(std::size_t(index));
            EXPECT_EQ(kept.attribute("symbolName"), "geld_wisselen_vistrel_assets_" + name);
            EXPECT_EQ(kept.attribute("symbolValue"), "2");
            EXPECT_EQ(kept.attribute("x"), x);
            EXPECT_EQ(kept.attribute("height"), "59.5");
            EXPECT_EQ(kept.attribute("extra"), "kept");
            EXPECT_EQ(kept.attribute("order"), QString::number(index + 1));
        }
        for (std::size_t index = 2; index < objects.size(); ++index)
            EXPECT_EQ(objects.at(index).attribute("symbolName"), ours);
    };

    // The other currency's coin, and one of a currency that no board has.
    host = onceReady(readTool(GetParam().id, "<xml><map>" + object(GetParam().theirs, 120.25) +
                                                 object("zloty_5MC", -3) + "</map></xml>"));
    tool = host->tool().as<MoneyKit>();
    advance(1s);
    EXPECT_TRUE(pieces().empty()) << "nothing of another currency is shown";
    const QPointF middle = tool->counter->getBounds(tool->counter).center();
    pay(GetParam().ours, counterAt(middle.x() - 30, middle.y()));
    pay(GetParam().ours, counterAt(middle.x() + 30, middle.y()));
    ASSERT_EQ(pieces().size(), 2u);
    saved(2);

    reopenTool();
    ASSERT_EQ(pieces().size(), 2u) << "the board's own money comes back";
    saved(2);
    // Clearing takes away what the pupil sees, not the money that was never shown.
    tool->clearCounter();
    advance(1s);
    EXPECT_TRUE(pieces().empty());
    saved(0);
}

INSTANTIATE_TEST_SUITE_P(
    Money, ForeignMoney,
    testing::Values(Foreign{"en_GB", 293, "euro_1MC", "penny_1_MC"}, Foreign{"en_GB", 310, "cent_50MC", "penny_1_MC"},
                    Foreign{"en_GB", 311, "euro_2MC", "penny_1_MC"}, Foreign{"en_GB", 318, "euro_1MC", "penny_1_MC"},
                    Foreign{"en_GB", 309, "euro_10MC", "penny_1_MC"}, Foreign{"de_DE", 293, "pound_1_MC", "cent_1MC"},
                    Foreign{"de_DE", 309, "penny_20_MC", "cent_1MC"}));

} // namespace
} // namespace vistrel
