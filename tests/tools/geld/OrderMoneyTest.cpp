/*
 * Tests tool 316, which deals a series of money pictures onto cards in the currency of the locale.
 * What a tool shows is read in two ways: reeksen holds the series the board dealt itself, while
 * names() reads the current one out of the saved state. The last tests play these two against each
 * other with a state whose currency has been swapped.
 */
#include "boardSupport/ToolTest.h"
#include "tools/geldSerieren/GeldSerieren.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class OrderMoney : public ToolTest {
protected:
    // GoogleTest calls SetUp after the object is built, so a derived fixture's locale is the one
    // used.
    void SetUp() override { startBoard({.locale = locale()}); }
    virtual QString locale() const { return "de_DE"; }
    Ref<GeldSerierenDocClass_316> open()
    {
        host = placeTool(316);
        advance(2s);
        return host->tool().as<GeldSerierenDocClass_316>();
    }
    QStringList names(const Ref<GeldSerierenDocClass_316>& tool) const
    {
        // Goes through a real save, so the names are those that a document would hold.
        const QJsonObject state = ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState()));
        QStringList found;
        for (const auto value : state["currentReeksArray"].toArray())
            found.append(value.toString());
        return found;
    }
    Ref<StageObjectTool> host;
};

/// A locale and the first picture of its first series.
class OrderMoneyInEveryCurrency : public OrderMoney,
                                  public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    QString locale() const override { return GetParam().first; }
};

TEST_P(OrderMoneyInEveryCurrency, DealsTheCurrencysMoneyAndCentresItOnTheCards)
{
    const auto tool = open();
    ASSERT_EQ(tool->reeksen.size(), 3u);
    EXPECT_EQ(tool->reeksen.at(0).first(), GetParam().second);
    // Keeps what stands before the shared part of the name: for euro_geldserieren_assets_cent_1MC
    // that is euro_. A picture of another currency would then fail the startsWith check below.
    const QString prefix = QString(GetParam().second).section("geldserieren_assets_", 0, 0);
    EXPECT_EQ(tool->cardCount, 5);
    EXPECT_EQ(names(tool).size(), 5);
    for (const QString& name : names(tool))
        EXPECT_TRUE(name.startsWith(prefix + "geldserieren_assets_")) << name.toStdString();
    for (int index = 0; index < tool->cardCount; ++index) {
        const auto card = tool->appContent->find<MovieClip>(QString("Picture%1").arg(index));
        const auto picture = card->find("picture");
        ASSERT_TRUE(picture);
        const QRectF drawn = picture->getBounds(card);
        EXPECT_NEAR(drawn.center().y(), 0, 1) << "every picture is centred on its card";
        // Narrow pictures are centred across the card as well. One of 140 or more is instead lined
        // up with its left edge at -70, so only its right side may reach further.
        if (drawn.width() < 140)
            EXPECT_NEAR(drawn.center().x(), 0, 1);
        else
            EXPECT_NEAR(drawn.left(), -70, 1);
    }
    saveScreenshot("geld-316-" + locale());
}

INSTANTIATE_TEST_SUITE_P(Money, OrderMoneyInEveryCurrency,
                         testing::Values(std::pair{"de_DE", "euro_geldserieren_assets_cent_1MC"},
                                         std::pair{"en_US", "usa_geldserieren_assets_cents_1_MC"},
                                         std::pair{"nb_NO", "nok_geldserieren_assets_krone_1MC"},
                                         std::pair{"sv_SE", "kroon_geldserieren_assets_kroon_1MC"}));

TEST_F(OrderMoney, KeepsSavedMoneyOnlyWhereItsPicturesExist)
{
    const auto tool = open();
    const QString saved = tool->saveState();
    const QStringList dealt = names(tool);
    const auto again = reopen(host)->tool().as<GeldSerierenDocClass_316>();
    EXPECT_EQ(names(again), dealt);

    // A document of another currency, whose pictures this one lacks, is dealt anew.
    QString foreign = saved;
    // Swapping the prefix turns the euro state into one with names that this locale's series do
    // not have.
    foreign.replace("euro_geldserieren", "kroon_geldserieren");
    const auto fresh = placeTool(316)->tool().as<GeldSerierenDocClass_316>();
    // The state is loaded right after placing, before time advances, so the tool takes it up while
    // it is still starting.
    fresh->loadState(Xml::parse(foreign));
    advance(2s);
    EXPECT_TRUE(fresh->reeksen.front().first().startsWith("euro_geldserieren_assets_"));
}

TEST_F(OrderMoney, ALessonOfAnotherCurrencyIsSavedAsItCameUntilThePupilChangesIt)
{
    QString foreign = open()->saveState();
    foreign.replace("euro_geldserieren", "kroon_geldserieren");
    // The first tool is removed before the foreign state is opened, and host is then reused, so
    // later calls to reopen work on the new tool.
    host->destroy();
    host = onceReady(readTool(316, foreign));
    advance(2s);
    const QStringList theirs = names(host->tool().as<GeldSerierenDocClass_316>());
    ASSERT_FALSE(theirs.isEmpty());
    EXPECT_TRUE(theirs.first().startsWith("kroon_geldserieren_assets_"));

    // Saved again untouched, and opened once more, it is still the lesson that came.
    host = reopen(host);
    advance(2s);
    const auto tool = host->tool().as<GeldSerierenDocClass_316>();
    // The saved names are still the foreign ones although reeksen already holds euro series.
    // Saving must therefore write back what was read, not what the board dealt.
    EXPECT_EQ(names(tool), theirs);
    EXPECT_TRUE(tool->reeksen.front().first().startsWith("euro_geldserieren_assets_")) << "the board deals its own";
    // A new exercise of the pupil's is what counts from then on.
    tool->setCardCount(3);
    // After the card count is changed, the save follows the board's own series, and the foreign
    // names are gone from it.
    EXPECT_TRUE(names(tool).first().startsWith("euro_geldserieren_assets_"));
}

} // namespace
} // namespace vistrel
