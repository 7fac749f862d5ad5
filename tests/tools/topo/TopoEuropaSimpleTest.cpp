#include "boardSupport/ToolTest.h"
#include "tools/topo/TopoEuropaSimpleDocClass_402.h"
#include "tools/topo/topoLabel.h"
#include "tools/topo/topoLabelController.h"

namespace vistrel {
namespace {

class TopoEuropaSimple : public ToolTest {
protected:
    Ref<TopoEuropaSimpleDocClass_402> tool() const { return host->tool().as<TopoEuropaSimpleDocClass_402>(); }
    const std::vector<Ref<topoLabel>>& labels(const char* kind) const { return tool()->labels()->labels(kind); }
    bool allShown(const char* kind) const
    {
        return std::ranges::all_of(labels(kind), [](const auto& label) { return label->labelShown(); });
    }

    Ref<StageObjectTool> host;
};

TEST_F(TopoEuropaSimple, TheBoxShowsTheRegionNamesOnly)
{
    host = placeTool(402);
    EXPECT_EQ(tool()->getFixedBounds(), QRectF(0, 0, 450, 535));
    ASSERT_FALSE(labels(topoLabelController::REGIONS).empty());
    ASSERT_FALSE(labels(topoLabelController::RIVERS).empty());
    EXPECT_EQ(labels(topoLabelController::REGIONS).front()->text(), "Ireland");
    EXPECT_FALSE(std::ranges::any_of(labels(topoLabelController::REGIONS),
                                     [](const auto& label) { return label->labelShown(); }));
    EXPECT_TRUE(allShown(topoLabelController::PLACES));
    // Places lie above rivers, rivers above regions.
    const auto picture = labels(topoLabelController::PLACES).front()->parent();
    EXPECT_GT(picture->getChildIndex(labels(topoLabelController::PLACES).front()),
              picture->getChildIndex(labels(topoLabelController::RIVERS).back()));

    click(findByName("countryVisible"));
    EXPECT_TRUE(allShown(topoLabelController::REGIONS));
    EXPECT_TRUE(allShown(topoLabelController::RIVERS));
    saveScreenshot("topo-402-regions");
    click(findByName("countryVisible"));
    EXPECT_FALSE(labels(topoLabelController::REGIONS).front()->labelShown());
    EXPECT_TRUE(allShown(topoLabelController::RIVERS));

    // Nothing is kept: the tool opens again as new.
    click(findByName("countryVisible"));
    host = reopen(host);
    EXPECT_FALSE(labels(topoLabelController::REGIONS).front()->labelShown());

    // A document of a retired id opens this tool.
    host->destroy();
    host = onceReady(readTool(509, QString("<xml>\n</xml>\n")));
    EXPECT_TRUE(tool());
}

} // namespace
} // namespace vistrel
