/*
 * Puts a small tool on the board and drags inside it, checking that its pieces move while the host
 * keeps its position. The fixture registers KitTool under KIT, the number placeTool is given, and
 * appInit builds the scene: a place, a piece and a tray that makes new pieces. One drop handler
 * serves piece and tray alike, counting drops and handing an item to the place when the two touch.
 */
#include "boardSupport/ToolTest.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/dragDrop/DropContainers.h"

namespace vistrel {

namespace {

constexpr int KIT = 9003;

/// A piece, a place for it and a tray of more, as a tool of the board has them.
class KitTool final : public ToolAppBase {
public:
    KitTool()
    {
        _loadLanguage = _loadConfig = false;
        assetLibrary = make<AssetLibraryLoader>(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg">
            <symbol id="kit_piece"><rect width="40" height="40" fill="#2266AF"/></symbol>
            <symbol id="kit_place"><rect width="40" height="40" fill="#ECF4FE" stroke="#B0D3F4"/></symbol></svg>)"));
    }

    QPointF onStage(QPointF inTool) const { return _app->localToGlobal(inTool); }
    using ToolAppBase::_app;

    Ref<SimpleDraggable> piece;
    Ref<SingleContainer> place;
    int drops = 0;

private:
    template <class T>
    Ref<T> withPicture(const Ref<T>& holder, const char* name) const
    {
        holder->addChild(assetLibrary->instanceSprite(name));
        return holder;
    }

    void appInit() override
    {
        // Counts before it tests for a hit, so a drop that misses the place is counted too.
        const DragItem::Report dropped{this, [this](const Ref<DragItem>& item) {
                                           ++drops;
                                           if (item->hitTestObject(place.get()))
                                               place->dropItem(item);
                                       }};
        place = _app->addChild(make<SingleContainer>(assetLibrary->instanceSprite("kit_place")));
        place->setPosition(400, 100);
        place->goodValue = 3;
        piece = _app->addChild(withPicture(
            make<SimpleDraggable>({.objectSettings = {{"value", "3"}}, .dropFunction = dropped}), "kit_piece"));
        piece->setPosition(100, 100);
        const auto tray = _app->addChild(withPicture(
            make<DragCreateObject>({.makeItem = {this, [this] { return withPicture(make<DragItem>(), "kit_piece"); }},
                                    .createInMC = _app,
                                    .dropFunction = dropped}),
            "kit_piece"));
        tray->setPosition(100, 300);
    }
};

} // namespace

class ToolKit : public ToolTest {
protected:
    ToolKit() { TabletToolLoader::add<KitTool>(KIT); }
};

TEST_F(ToolKit, PiecesMoveInsideTheToolAndTheToolStaysPut)
{
    const auto host = placeTool(KIT);
    const auto tool = host->tool().as<KitTool>();
    const QPointF before = host->position();

    // The piece covers 100 to 140 on both axes, so the press grips its middle. A move of 290, 10
    // brings it to 390, 110, overlapping the place, which then pulls it to its own corner at 400,
    // 100.
    drag(tool->onStage({120, 120}), tool->onStage({410, 130}));
    advance(0.5s);
    EXPECT_TRUE(tool->place->isFull());
    EXPECT_EQ(tool->piece->position(), QPointF(400, 100));

    const int pieces = tool->_app->numChildren();
    // Each drag from the tray adds one child to _app. Both end clear of the place, yet raise drops
    // from 1 to 3.
    drag(tool->onStage({110, 310}), tool->onStage({600, 320}));
    drag(tool->onStage({110, 310}), tool->onStage({600, 420}));
    EXPECT_EQ(tool->_app->numChildren(), pieces + 2);
    EXPECT_EQ(tool->drops, 3);
    EXPECT_EQ(host->position(), before);
}

} // namespace vistrel
