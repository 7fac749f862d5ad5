#include "boardSupport/ToolTest.h"
#include "tools/geldSerieren/GeldSerieren.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class OrderMoney : public ToolTest {
protected:
    void SetUp() override { startBoard({.locale = "de_DE"}); }
    Ref<GeldSerierenDocClass_316> open()
    {
        host = placeTool(316);
        advance(2s);
        return host->tool().as<GeldSerierenDocClass_316>();
    }
    QStringList names(const Ref<GeldSerierenDocClass_316>& tool) const
    {
        const QJsonObject state = ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState()));
        QStringList found;
        for (const auto value : state["currentReeksArray"].toArray())
            found.append(value.toString());
        return found;
    }
    Ref<StageObjectTool> host;
};

TEST_F(OrderMoney, DealsTheCurrencysMoneyAndCentresItOnTheCards)
{
    const auto tool = open();
    ASSERT_EQ(tool->reeksen.size(), 3u);
    EXPECT_EQ(tool->reeksen.at(0).size(), 7);
    EXPECT_EQ(tool->reeksen.at(0).first(), "euro_geldserieren_assets_cent_1MC");
    EXPECT_EQ(tool->cardCount, 5);
    EXPECT_EQ(names(tool).size(), 5);
    for (int index = 0; index < tool->cardCount; ++index) {
        const auto card = tool->appContent->find<MovieClip>(QString("Picture%1").arg(index));
        const auto picture = card->find("picture");
        ASSERT_TRUE(picture);
        const QRectF drawn = picture->getBounds(card);
        EXPECT_NEAR(drawn.center().y(), 0, 1) << "every picture is centred on its card";
        if (drawn.width() < 140)
            EXPECT_NEAR(drawn.center().x(), 0, 1);
        else
            EXPECT_NEAR(drawn.left(), -70, 1);
    }
    saveScreenshot("geld-316");
}

TEST_F(OrderMoney, KeepsSavedMoneyOnlyWhereItsPicturesExist)
{
    const auto tool = open();
    const QString saved = tool->saveState();
    const QStringList dealt = names(tool);
    const auto again = reopen(host)->tool().as<GeldSerierenDocClass_316>();
    EXPECT_EQ(names(again), dealt);

    // A document of another currency, whose pictures this one lacks, is dealt anew.
    QString foreign = saved;
    foreign.replace("euro_geldserieren", "kroon_geldserieren");
    const auto fresh = placeTool(316)->tool().as<GeldSerierenDocClass_316>();
    fresh->loadState(Xml::parse(foreign));
    advance(2s);
    EXPECT_TRUE(names(fresh).first().startsWith("euro_geldserieren_assets_"));
}

} // namespace
} // namespace vistrel
