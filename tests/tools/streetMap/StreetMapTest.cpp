/*
 * Runs the map tool against its tile and search services and checks the centre, level, markers,
 * pixels and saved state. Tiles and search results arrive later than the call that asks for them,
 * so tests wait for them before they look. Pixels are compared with the colour of the sea to tell
 * whether land was drawn. Two tests change the base address of the services for a while and put it
 * back afterwards.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/map/StreetMapView.h"
#include "tools/streetMap/StreetMapDocClass_330.h"
#include "tools/streetMap/StreetMapMap.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {
namespace {

using StreetMap = StreetMapDocClass_330;

class StreetMapTool : public ToolTest {
protected:
    // Makes the tool the current host. The map itself may still be without tiles, which is what
    // tilesIn() waits for.
    Ref<StreetMap> open(const Ref<StageObjectTool>& placed)
    {
        host = onceReady(placed);
        return host->tool().as<StreetMap>();
    }
    // Needs a tool whose map was made; mapView() is null when it could not be.
    static Ref<StreetMapView> mapOf(const Ref<StreetMap>& tool) { return tool->mapView()->map(); }
    void tilesIn(const Ref<StreetMap>& tool)
    {
        // Both counts are needed: only a few tiles are asked for at once, so none may be loading
        // while others are still missing. A failed ASSERT leaves only this helper, and the test
        // goes on.
        ASSERT_TRUE(waitFor([&] { return mapOf(tool)->loading() == 0 && mapOf(tool)->missing() == 0; }));
    }
    Ref<StageObjectTool> host;
};

TEST_F(StreetMapTool, OpensAtTheStartOfItsLanguageAndIsDraggedAndZoomed)
{
    const auto tool = open(addTool(330));
    // The size depends on the tool: 330 is 400 by 400, while 550 below is 850 by 535.
    EXPECT_EQ(tool->getFixedBounds(), QRectF(0, 0, 400, 400));
    const auto map = mapOf(tool);
    EXPECT_EQ(tool->saveState(),
              R"(<saveState><mapZoom zoomLevel="10" /><mapLatLong latLong="51.5074,-0.1278" /></saveState>)");
    tilesIn(tool);
    EXPECT_NE(pixel(map->localToGlobal({200, 300})), Rgb(0xAAD3DF)) << "land around London";
    saveScreenshot("streetmap-london");

    // While the tiles of a new level come in, those of the levels beside it stand in, so the map never turns to sea.
    for (const int level : {12, 9}) {
        SCOPED_TRACE(level);
        map->setZoom(level);
        EXPECT_GT(map->loading(), 0);
        EXPECT_NE(pixel(map->localToGlobal({200, 250})), Rgb(0xAAD3DF));
        tilesIn(tool);
    }
    // A zoom through several levels asks for a few tiles at once, and no longer for those of the levels passed.
    map->setZoom(15);
    map->setZoom(5);
    EXPECT_LE(map->loading(), 4);
    EXPECT_GT(map->missing(), 0);
    tilesIn(tool);
    map->setZoom(10);

    const QPointF middle = map->localToGlobal({200, 200});
    // The map follows the pointer, so its centre moves the other way and the longitude gets
    // smaller.
    drag(middle, middle + QPointF(100, 0));
    EXPECT_LT(map->center().lng, -0.1278 - 0.1) << "dragging right shows what lies to the west";
    EXPECT_FALSE(map->dragging());
    wheel(middle, 1);
    EXPECT_EQ(map->zoom(), 11);
    wheel(middle, -1);
    EXPECT_EQ(map->zoom(), 10);
    doubleClick(middle);
    EXPECT_EQ(map->zoom(), 11);
    // This control goes out by one level at each click, here from 11 to 9.
    click(map->controls().at(1));
    click(map->controls().at(1));
    EXPECT_EQ(map->zoom(), 9);
    map->setZoom(StreetMapView::MAX_ZOOM);
    doubleClick(middle);
    EXPECT_EQ(map->zoom(), StreetMapView::MAX_ZOOM) << "no further than the closest level";
    map->setZoom(6);

    // Controls are counted from 0; 3 and 4 choose the kind of map. New tiles are needed for each
    // kind, hence the waits.
    click(map->controls().at(3));
    EXPECT_EQ(map->kind(), StreetMapView::Kind::Satellite);
    tilesIn(tool);
    saveScreenshot("streetmap-satellite");
    click(map->controls().at(4));
    EXPECT_EQ(map->kind(), StreetMapView::Kind::Hybrid);
    tilesIn(tool);
    saveScreenshot("streetmap-hybrid");

    const QString saved = tool->saveState();
    const auto reopened = open(reopen(host));
    EXPECT_EQ(reopened->saveState(), saved);
}

TEST_F(StreetMapTool, ASearchPutsItsPlacesOnTheMapAndTheNextOneTakesThemAway)
{
    UserConfig::locale = "nl_NL";
    const auto tool = open(addTool(550));
    EXPECT_EQ(tool->getFixedBounds(), QRectF(0, 0, 850, 535));
    const auto map = mapOf(tool);
    click(tool->field());
    type("Amsterdam");
    key(Keyboard::ENTER);
    // The answer to the search comes later, and the markers with it.
    ASSERT_TRUE(waitFor([&] { return map->markerCount() == 3; }));
    // All three are marked; the view takes the city and its suburb, not the small town across the ocean.
    EXPECT_NEAR(map->center().lat, 52.3, 0.2);
    EXPECT_NEAR(map->center().lng, 4.9, 0.2);
    EXPECT_GE(map->zoom(), 8);
    // The city lies over its suburb a few kilometres off, whose pin and name would otherwise hide it.
    const auto markers = findByName("markers").as<DisplayObjectContainer>();
    // Later children are drawn over earlier ones, so the last child is the topmost marker.
    const auto top = markers->getChildAt(markers->numChildren() - 1);
    EXPECT_EQ(top->name(), "Amsterdam");
    // The Dutch one: the American one lies far out of view.
    EXPECT_TRUE(QRectF(0, 0, 850, 535).contains(top->position())) << top->x() << " " << top->y();
    tilesIn(tool);
    saveScreenshot("streetmap-search-nl");

    tool->field()->setText("Utrecht, NL");
    click(tool->searchButton());
    // Checked without a wait: the old markers must go when the search starts, not when its answer
    // comes.
    EXPECT_EQ(map->markerCount(), 0) << "the earlier markers go at once";
    ASSERT_TRUE(waitFor([&] { return map->markerCount() == 1; }));
    EXPECT_NEAR(map->center().lat, 52.09, 0.01);
    EXPECT_NEAR(map->center().lng, 5.12, 0.01);
    tool->field()->setText("Hamburg");
    tool->search();
    ASSERT_TRUE(waitFor([&] { return map->markerCount() > 0; }));
    EXPECT_NEAR(map->center().lat, 53.55, 0.2) << map->markerCount() << " places";
    EXPECT_NEAR(map->center().lng, 10.0, 0.2);
    const int level = map->zoom();
    // Hamburg's districts lie close by: no name stands over another's, or over a pin above it.
    ASSERT_GT(map->markerCount(), 1);
    std::vector<QRectF> shown;
    // Goes from the topmost marker down, so that shown holds the boxes of everything lying above
    // the present one. A name that was hidden is passed over, but its pin still counts.
    for (int index = markers->numChildren() - 1; index >= 0; --index) {
        const auto pin = markers->getChildAt(index).as<DisplayObjectContainer>();
        if (pin->numChildren() > 0 && pin->getChildAt(0)->visible()) {
            const auto label = pin->getChildAt(0);
            // The label's place is relative to its pin, so the box is moved by the pin's position
            // to compare it with the others.
            const QRectF box =
                QRectF(label->x(), label->y(), label->width(), label->height()).translated(pin->position());
            for (const auto& other : shown)
                EXPECT_FALSE(other.intersects(box)) << pin->name().toStdString();
            shown.push_back(box);
        }
        // Added after the name was checked, so that a name is not held against its own pin. The
        // box is 26 wide and 38 high and ends at the marked point, 13 to either side of it.
        shown.push_back(QRectF(-13, -38, 26, 38).translated(pin->position()));
    }
    EXPECT_TRUE(markers->getChildAt(markers->numChildren() - 1).as<DisplayObjectContainer>()->getChildAt(0)->visible())
        << "the best place keeps its name";

    // Nothing found, or an empty field: the markers go and the map stays.
    tool->field()->setText("");
    tool->search();
    EXPECT_EQ(map->markerCount(), 0);
    tool->field()->setText("Qqqxz");
    tool->search();
    // Gives the answer time to arrive, so that the checks see its effect and not just the cleared
    // map.
    passWhilePending(1s);
    EXPECT_EQ(map->markerCount(), 0);
    EXPECT_EQ(map->zoom(), level);
}

TEST_F(StreetMapTool, RestoresItsCentreAndLevelAndKeepsThemForAStateWithoutNumbers)
{
    // The level is held to 16 and loses its fraction, and a third number after the centre is
    // dropped. Without a readable centre the level is ignored as well: 3 is not taken over and 10
    // stays. A centre without a level is accepted and keeps level 10.
    const struct {
        const char* state;
        const char* saved;
    } cases[] = {
        {R"(<saveState><mapZoom zoomLevel="8" /><mapLatLong latLong="59.3293,18.0686" /></saveState>)",
         R"(<saveState><mapZoom zoomLevel="8" /><mapLatLong latLong="59.3293,18.0686" /></saveState>)"},
        {R"(<saveState><mapZoom zoomLevel="99.7" /><mapLatLong latLong="-33.8688,151.2093,7" /></saveState>)",
         R"(<saveState><mapZoom zoomLevel="16" /><mapLatLong latLong="-33.8688,151.2093" /></saveState>)"},
        {R"(<saveState><mapZoom zoomLevel="3" /><mapLatLong latLong="north,east" /></saveState>)",
         R"(<saveState><mapZoom zoomLevel="10" /><mapLatLong latLong="51.5074,-0.1278" /></saveState>)"},
        {R"(<saveState><mapZoom zoomLevel="3" /></saveState>)",
         R"(<saveState><mapZoom zoomLevel="10" /><mapLatLong latLong="51.5074,-0.1278" /></saveState>)"},
        {R"(<saveState><mapLatLong latLong="59.3293,18.0686" /></saveState>)",
         R"(<saveState><mapZoom zoomLevel="10" /><mapLatLong latLong="59.3293,18.0686" /></saveState>)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.state);
        const auto tool = open(readTool(330, QString(test.state)));
        EXPECT_EQ(tool->saveState(), test.saved);
        host->destroy();
    }
}

TEST_F(StreetMapTool, TheSeaNorthOfEuropeIsSeaAtTheLatitudesWhereAsiaCrossesTheDateLine)
{
    const auto tool = open(
        readTool(330, QString(R"(<saveState><mapZoom zoomLevel="3" /><mapLatLong latLong="67,2" /></saveState>)")));
    const auto map = mapOf(tool);
    tilesIn(tool);
    // The map is 400 by 400, so this is its middle, the point given in the state.
    EXPECT_EQ(pixel(map->localToGlobal({200, 200})), Rgb(0xAAD3DF)) << "the Norwegian Sea";
    // Guards the check above: a map that was the colour of the sea all over would pass that one,
    // but not this.
    EXPECT_NE(pixel(map->localToGlobal(map->pointOf({67, 15}))), Rgb(0xAAD3DF)) << "Norway";
}

TEST_F(StreetMapTool, AMapWhoseServicesSendNoTilesSaysSo)
{
    // A first map with the usual address shows that unavailable() stays false while tiles arrive.
    const auto tool = open(addTool(550));
    const auto map = mapOf(tool);
    tilesIn(tool);
    EXPECT_FALSE(map->unavailable());
    // Keeps the old address and sets one on the own machine that sends no tiles. This has to
    // happen before the second tool is opened.
    const QString address = std::exchange(Config::BASEDATAURL, QString("http://127.0.0.1:9/"));
    const auto unreachable = open(addTool(330));
    // An EXPECT and not an ASSERT, so that the address is put back even when the wait fails.
    EXPECT_TRUE(waitFor([&] { return mapOf(unreachable)->unavailable(); }));
    Config::BASEDATAURL = address;
    EXPECT_TRUE(shownTexts().contains("The map cannot be shown just now."));
    saveScreenshot("streetmap-unreachable");
}

TEST_F(StreetMapTool, AMapThatCannotBeMadeShowsANoticeAndKeepsTheState)
{
    const QString address = std::exchange(Config::BASEDATAURL, QString());
    const QString state = R"(<saveState><mapZoom zoomLevel="8" /><mapLatLong latLong="59.3293,18.0686" /></saveState>)";
    const auto tool = open(readTool(330, state));
    // Put back as soon as the tool is open, before any check. The tool has no map by now and does
    // not get one later.
    Config::BASEDATAURL = address;
    EXPECT_FALSE(tool->mapView());
    EXPECT_TRUE(shownTexts().contains("The map cannot be shown just now."));
    // Both sides are parsed first, so that differences in how the text is written do not count.
    // The state must come back unchanged although no map has taken it in.
    EXPECT_EQ(Xml::parse(tool->saveState()).toString(), Xml::parse(state).toString());
    // Must do nothing harmful when there is no map to put markers on.
    tool->search();
    saveScreenshot("streetmap-notice");
}

} // namespace
} // namespace vistrel
