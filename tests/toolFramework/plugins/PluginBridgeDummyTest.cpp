#include "toolFramework/plugins/PluginBridgeDummy.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/BitmapData.h"
#include "support/StageTest.h"

namespace vistrel {

namespace {

using PluginBridgeDummyTest = StageTest;

TEST_F(PluginBridgeDummyTest, AnswersAPluginThatRunsByItself)
{
    const auto host = make<PluginBridgeDummy>(stage);
    EXPECT_EQ(host->getMainStage(), stage);
    EXPECT_EQ(make<PluginBridgeDummy>(nullptr)->getMainStage(), nullptr);

    const auto picture = host->currentSectorAsBitmapData(200, 100);
    ASSERT_TRUE(picture);
    // The requested 200 by 100 has no influence; the picture is 1024 by 512 and opaque white.
    EXPECT_EQ(QSize(picture->width(), picture->height()), QSize(1024, 512));
    EXPECT_EQ(picture->getPixel32(600, 300), 0xFFFFFFFF);

    const auto object = make<Sprite>();
    object->setPosition(40, 30);
    // The object is left where it was.
    EXPECT_EQ(host->centerObjectOnStage(object), QPointF());
    EXPECT_EQ(object->position(), QPointF(40, 30));
    EXPECT_FALSE(host->renderXMLtoCanvas("<object/>"));
    EXPECT_EQ(host->getIcon("mcIconPlay")->numChildren(), 0);
}

} // namespace

} // namespace vistrel
