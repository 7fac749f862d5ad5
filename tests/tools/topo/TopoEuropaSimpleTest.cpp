/*
 * Places the topo tool on a stage and checks which of its name labels show, how they are layered
 * and whether their plates overlap. The fixture reads everything through the tool held in host, so
 * a test has to fill host before it asks for labels. The first test walks one tool through a
 * button's toggling, a reopening and a document with another id; the second builds a new tool for
 * each language and compares its names pair by pair.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "tools/topo/TopoEuropaSimpleDocClass_402.h"
#include "tools/topo/topoLabel.h"
#include "tools/topo/topoLabelController.h"

namespace vistrel {
namespace {

class TopoEuropaSimple : public ToolTest {
protected:
    Ref<TopoEuropaSimpleDocClass_402> tool() const { return host->tool().as<TopoEuropaSimpleDocClass_402>(); }
    const std::vector<Ref<topoLabel>>& labels(const char* kind) const { return tool()->labels()->labels(kind); }
    // True for an empty list as well, so the first test asserts beforehand that there are regions
    // and rivers.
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
    // A higher child index is drawn further in front, so the first place is compared with the last
    // river.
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
    // The regions are shown at this point, so finding them hidden afterwards proves that the
    // choice was not stored.
    host = reopen(host);
    EXPECT_FALSE(labels(topoLabelController::REGIONS).front()->labelShown());

    // A document of a retired id opens this tool.
    host->destroy();
    host = onceReady(readTool(509, QString("<xml>\n</xml>\n")));
    EXPECT_TRUE(tool());
}

TEST_F(TopoEuropaSimple, NoNameCoversAnotherInAnyLanguage)
{
    for (const char* locale : {"en_GB", "da_DK", "de_DE", "nb_NO", "nl_NL", "sv_SE"}) {
        // Set before the tool is placed, so that it is built in this language.
        UserConfig::locale = locale;
        host = placeTool(402);
        click(findByName("countryVisible"));
        std::vector<std::pair<QString, QRectF>> plates;
        for (const char* kind :
             {topoLabelController::REGIONS, topoLabelController::RIVERS, topoLabelController::PLACES})
            for (const auto& label : labels(kind)) {
                const auto picture = label->parent();
                // Each plate shrinks by 1 on every side, so a slight overlap passes: spans 0 to 50
                // and 48 to 90 become 1 to 49 and 49 to 89, which only touch.
                plates.emplace_back(label->text(), label->namePlate()->getBounds(picture).adjusted(1, 1, -1, -1));
            }
        for (std::size_t a = 0; a < plates.size(); ++a)
            for (std::size_t b = a + 1; b < plates.size(); ++b)
                EXPECT_FALSE(plates[a].second.intersects(plates[b].second))
                    << locale << ": " << plates[a].first.toStdString() << " and " << plates[b].first.toStdString();
        if (QString(locale) == "nl_NL")
            saveScreenshot("topo-402-nl");
        host->destroy();
    }
    // The locale is shared state and would otherwise stay sv_SE for the tests that follow.
    UserConfig::locale = "en_GB";
}

} // namespace
} // namespace vistrel
