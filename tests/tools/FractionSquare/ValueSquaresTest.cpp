/*
 * Drives one tool in two configurations, placed by the ids 498 and 505, with simulated drags and
 * clicks, and checks what a container accepts, what stays loose and what a saved state brings
 * back. The tests pull items from the inventory through the fixture's helpers, then read the
 * tool's containers, pieces and item layer. Values count ten-thousandths of a whole, so 10000
 * fills a container and 833 is a twelfth. A tool reference belongs to one host, so it is fetched
 * again after a reopen.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "toolFramework/objectTypes/valueContainers/ValueSquaresTool.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

/// The fraction squares and the percentage squares, one workspace with two sets of pieces.
class ValueSquares : public ToolTest {
protected:
    static Ref<ValueSquaresTool> tool(const Ref<StageObjectTool>& host) { return host->tool().as<ValueSquaresTool>(); }
    /// A point of the tool's area on the stage.
    QPointF at(const Ref<StageObjectTool>& host, QPointF place) const
    {
        return tool(host)->itemLayer()->localToGlobal(place);
    }
    /// Pulls a new item out of the inventory and lets it go with its middle at that place of the tool.
    void pull(const Ref<StageObjectTool>& host, const QString& source, QPointF place)
    {
        const auto maker = tool(host)->source(source);
        // ASSERT_TRUE returns from this helper only: with a name the inventory does not know, the
        // test counts as failed but its body runs on without the item.
        ASSERT_TRUE(maker) << source.toStdString();
        // The source is gripped at its own origin, so the new item's origin comes to rest on the
        // place and its position can be compared with it.
        drag(maker->localToGlobal({}), at(host, place), 3);
    }
    static double held(const Ref<ZdValueContainerRectangle>& container) { return container->currentValue(); }
    static QString fraction(int value) { return QString("FractionSquare_Square%1").arg(value); }
    int loose(const Ref<StageObjectTool>& host) const
    {
        int count = 0;
        // pieces() lists contained pieces as well as loose ones, so the parent decides: a loose
        // piece is a direct child of the item layer.
        for (const auto& piece : tool(host)->pieces())
            count += piece->parent() == tool(host)->itemLayer() ? 1 : 0;
        return count;
    }
};

TEST_F(ValueSquares, ContainersTakePiecesUpToOneWhole)
{
    const auto host = placeTool(498);
    const auto squares = tool(host);
    EXPECT_EQ(squares->source("ZdValueContainerRectangle")->position(), QPointF(117, 433));
    EXPECT_EQ(squares->source(fraction(10000))->scaleX(), 1);
    EXPECT_NEAR(squares->source(fraction(10000))->getBounds(squares->itemLayer()).left(), 250, 1.5);
    const QRectF last = squares->source(fraction(833))->getBounds(squares->itemLayer());
    EXPECT_LT(last.right(), 850);

    struct Case {
        std::vector<int> pieces;
        double value;
        int left;
    };
    // In the first case 5000 + 2500 + 2500 reaches 10000, so the 833 is refused. In the second,
    // three thirds give 9999 and another 833 would make 10832. Twelve twelfths give only 9996, cut
    // values as they are, and must all fit.
    const Case cases[] = {
        {{5000, 2500, 2500, 833}, 10000, 1},
        {{3333, 3333, 3333, 833}, 9999, 1},
        {std::vector<int>(12, 833), 9996, 0},
        {{5000, 3333, 1666}, 9999, 0},
        {{10000}, 10000, 0},
    };
    double y = 50;
    for (const Case& c : cases) {
        // The container has to lie there before its pieces are dropped on it, and as the newest
        // one it is found by back().
        pull(host, "ZdValueContainerRectangle", {300, y});
        for (const int piece : c.pieces)
            pull(host, fraction(piece), {300, y});
        EXPECT_EQ(held(squares->containers().back()), c.value) << y;
        y += 70;
    }
    // What did not fit lies loose where it fell; what did lies within its container, twelve twelfths too.
    EXPECT_EQ(loose(host), 2);
    EXPECT_EQ(squares->containers().size(), 5u);
    for (const auto& container : squares->containers()) {
        // A container's x is its middle, so half the width leads to its right edge.
        const double right = container->x() + ValueSquaresTool::CONTAINER_WIDTH / 2;
        for (const auto& item : container->currentItems())
            EXPECT_LE(item.as<DisplayObject>()->getBounds(squares->itemLayer()).right(), right + 1.5);
    }
    saveScreenshot("fraction-squares-filled");

    // A piece over two containers goes to the first, or stays loose when that one is full.
    const auto first = squares->containers().front();
    // 85 lies midway between the first container at 50 and the second at 120. The first already
    // holds 10000, so its value stays and the loose count rises from 2 to 3.
    pull(host, fraction(1000), {300, 85});
    EXPECT_EQ(held(first), 10000);
    EXPECT_EQ(loose(host), 3);
    host->destroy();
}

TEST_F(ValueSquares, WhatLeavesTheWorkAreaShrinksAwayAndTheRestIsSavedAsItLies)
{
    auto host = placeTool(498);
    auto squares = tool(host);
    pull(host, "ZdValueContainerRectangle", {250, 100});
    for (const int piece : {5000, 2500, 1250})
        pull(host, fraction(piece), {250, 100});
    pull(host, fraction(2000), {650, 250});
    // Over the work area and the inventory at once.
    pull(host, fraction(1666), {650, 380});
    // The 1666 touched the inventory and is not kept: three pieces in the container and the loose
    // 2000 make four. The list is right at once, whereas the layer's children are counted after a
    // second, once the shrinking item has gone.
    EXPECT_EQ(squares->pieces().size(), 4u);
    advance(1s);
    EXPECT_EQ(squares->itemLayer()->numChildren(), 2);

    // Out of the middle: the others close up.
    const auto container = squares->containers().front();
    // Items are listed in the order they were dropped, so index 1 is the 2500, and taking it out
    // leaves 8750 - 2500 = 6250.
    const auto middle = container->currentItems().at(1).as<DisplayObject>();
    drag(middle->localToGlobal({}), at(host, {650, 160}), 3);
    EXPECT_EQ(held(container), 6250);
    const auto half = container->currentItems().at(0).as<DisplayObject>();
    const auto eighth = container->currentItems().at(1).as<DisplayObject>();
    // An item's x is its middle, and neighbours overlap by one. With a half 180 wide and an eighth
    // 46 wide, the eighth would stand at 180 - 1 + 23 = 202.
    EXPECT_EQ(eighth->x(), half->width() - 1 + std::floor(eighth->width() / 2));

    const Xml saved = Xml::parse(host->tool()->saveState());
    const auto items = saved.children("item");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.at(0).attribute("clsRef"), "ZdValueContainerRectangle");
    // The saved place is offset from the position by 179.5 and 30.85, which gives 70.5 and 69.15
    // here; the reopened container must be back at (250, 100).
    EXPECT_NEAR(items.at(0).number("x"), 250 - 179.5, 0.01);
    EXPECT_NEAR(items.at(0).number("y"), 100 - 30.85, 0.01);
    EXPECT_EQ(items.at(0).children("item").size(), 2u);
    EXPECT_EQ(items.at(0).children("item").at(1).attribute("clsRef"), fraction(1250));
    // A contained piece has no place of its own in the state; its order among its siblings decides
    // where it goes.
    EXPECT_FALSE(items.at(0).children("item").at(1).hasAttribute("x"));
    // Loose pieces in the order in which they were first kept.
    EXPECT_EQ(items.at(1).attribute("clsRef"), fraction(2500));
    // The 2500 was pulled from the inventory before the 2000, so it comes first although it left
    // the container later.
    EXPECT_EQ(items.at(2).attribute("clsRef"), fraction(2000));

    host = reopen(host);
    squares = tool(host);
    ASSERT_EQ(squares->containers().size(), 1u);
    EXPECT_EQ(squares->containers().front()->position(), QPointF(250, 100));
    EXPECT_EQ(held(squares->containers().front()), 6250);
    EXPECT_EQ(loose(host), 2);
    EXPECT_NEAR(squares->pieces().back()->x(), 650, 0.01);
    EXPECT_NEAR(squares->pieces().back()->y(), 250, 0.01);

    // Back onto the inventory: the container goes with its pieces.
    drag(at(host, {400, 100}), at(host, {400, 430}), 3);
    EXPECT_TRUE(squares->containers().empty());
    EXPECT_EQ(squares->pieces().size(), 2u);
    click(findByName("refresh"));
    EXPECT_EQ(Xml::parse(host->tool()->saveState()).children("item").size(), 0u);
    advance(1s);
    EXPECT_EQ(squares->itemLayer()->numChildren(), 0);
    host->destroy();

    UserConfig::locale = "de_DE";
    host = placeTool(498);
    pull(host, "ZdValueContainerRectangle", {250, 100});
    pull(host, fraction(3333), {250, 100});
    saveScreenshot("fraction-squares-de");
    host->destroy();
}

TEST_F(ValueSquares, WhatADropKeptAtTheEdgeOfTheWorkAreaReopensWhereItLay)
{
    auto host = placeTool(505);
    // Half over the top and the left edge, and a piece half over the right edge: all of them touch the work area.
    pull(host, "PercentageSquare_SquareContainer", {-100, -20});
    pull(host, "Square5500", {-100, -20});
    pull(host, "Square2500", {870, 200});
    ASSERT_EQ(tool(host)->containers().size(), 1u);
    ASSERT_EQ(tool(host)->pieces().size(), 2u);
    // Comparing the whole text after reopening shows up any place that reading has moved or
    // rounded.
    const QString saved = host->tool()->saveState();

    host = reopen(host);
    EXPECT_EQ(host->tool()->saveState(), saved);
    EXPECT_EQ(tool(host)->containers().front()->position(), QPointF(-100, -20));
    host->destroy();
}

TEST_F(ValueSquares, AStoredStateIsReadWithinBounds)
{
    // Covers a coordinate that is no number, 15000 in one container, a container within a
    // container, unknown names and a place far off. Three pieces come out of it: the whole, the
    // half and the twelfth.
    const QString state = R"(<xml>
        <item clsRef="ZdValueContainerRectangle" x="20" y="nan">
          <item clsRef="FractionSquare_Square10000"/><item clsRef="FractionSquare_Square5000"/>
          <item clsRef="ZdValueContainerRectangle"/><item clsRef="nothing"/>
        </item>
        <item clsRef="FractionSquare_Square833" x="1e300" y="-20"/>
        <item clsRef="../../secret" x="1" y="1"/>
      </xml>)";
    const auto host = onceReady(readTool(498, state));
    const auto squares = tool(host);
    ASSERT_EQ(squares->containers().size(), 1u);
    EXPECT_EQ(held(squares->containers().front()), 10000);
    // The half that no longer fits lies beside its container.
    ASSERT_EQ(squares->pieces().size(), 3u);
    const auto half = squares->pieces().at(1);
    EXPECT_EQ(half->parent(), squares->itemLayer());
    EXPECT_GT(half->getBounds(squares->itemLayer()).left(),
              squares->containers().front()->getBounds(squares->itemLayer()).right());
    // Whatever lay off the work area comes back on it, where it can be picked up.
    EXPECT_EQ(squares->pieces().at(2)->x(), ValueSquaresTool::WIDTH);
    host->destroy();
}

TEST_F(ValueSquares, PercentagesComeInFourSetsAndShowTheirTextsOnRequest)
{
    auto host = placeTool(505);
    auto squares = tool(host);
    for (const auto& [name, x] : {std::pair{"refresh", 0.0}, {"valueOn", 106.0}, {"group0", 232.0}, {"group3", 610.0}})
        EXPECT_EQ(findByName(name)->x(), x) << name;
    EXPECT_TRUE(findByName("valueOn").as<ZdButton>()->checked());
    EXPECT_TRUE(findByName("group0").as<ZdButton>()->checked());
    EXPECT_EQ(squares->source("PercentageSquare_SquareContainer")->position(), QPointF(117, 409));
    EXPECT_EQ(squares->source("Square10000")->position(), QPointF(117, 456));
    // source() also finds pieces of sets that are not chosen; those are there but hidden.
    EXPECT_TRUE(squares->source("Square500")->visible());
    EXPECT_FALSE(squares->source("SquarB7500")->visible());
    saveScreenshot("percentage-squares-set0");

    struct Case {
        std::vector<const char*> pieces;
        double value;
    };
    // 6666 + 3333 gives 9999 and fits, while 7500 + 3750 would be 11250, so the 3750 is refused
    // and 7500 stays.
    const Case cases[] = {
        {{"Square9500", "Square500"}, 10000},
        {{"Square6666", "Square3333"}, 9999},
        {{"Square3333", "Square3333", "Square3333"}, 9999},
        {{"Square7500", "Square3750"}, 7500},
    };
    double y = 50;
    const std::array sets{"group0", "group3", "group3", "group0"};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        pull(host, "PercentageSquare_SquareContainer", {300, y});
        click(findByName(sets.at(index)));
        for (const char* piece : cases[index].pieces) {
            // The 3750 belongs to another set, which must be on show before a drag can grip it;
            // this also leaves set 2 chosen for the checks below. The QString is needed because ==
            // on two char pointers would compare addresses.
            if (QString(piece) == "Square3750")
                click(findByName("group2"));
            pull(host, piece, {300, y});
        }
        EXPECT_EQ(held(squares->containers().back()), cases[index].value) << index;
        y += 70;
    }
    EXPECT_EQ(squares->chosenSet(), 2);
    EXPECT_TRUE(findByName("group2").as<ZdButton>()->checked());
    EXPECT_FALSE(findByName("group0").as<ZdButton>()->checked());

    const auto text = [](const Ref<DragItem>& piece) {
        return piece.as<ValueItem>()->displayObject().as<MovieClip>()->find<TextField>("percentage");
    };
    click(findByName("valueOn"));
    EXPECT_FALSE(findByName("valueOn").as<ZdButton>()->checked());
    // Pulled while the texts are off: the switch has to reach new pieces as well as those already
    // lying there.
    pull(host, "SquarR2500", {650, 300});
    EXPECT_FALSE(text(squares->pieces().back())->visible());
    EXPECT_FALSE(text(squares->pieces().front())->visible());
    click(findByName("valueOn"));
    for (const auto& piece : squares->pieces())
        EXPECT_TRUE(text(piece)->visible());
    click(findByName("valueOn"));
    saveScreenshot("percentage-squares-texts-off");

    // Set 2's own pieces keep their own pictures; the chosen set is not kept.
    host = reopen(host);
    squares = tool(host);
    EXPECT_EQ(squares->chosenSet(), 0);
    // A freshly placed tool shows the texts, so their being off has to come from the saved state.
    EXPECT_FALSE(squares->textsShown());
    EXPECT_FALSE(findByName("valueOn").as<ZdButton>()->checked());
    EXPECT_EQ(squares->pieces().back()->objectSettings["name"], "SquarR2500");
    EXPECT_FALSE(text(squares->pieces().back())->visible());
    host->destroy();

    // The state gives names without values, so 5000 and 7500 must come from looking the names up.
    host = onceReady(readTool(505, QString(R"(<xml><percentageVisible>true</percentageVisible>
        <item clsRef="PercentageSquare_SquareContainer" x="10" y="10"><item clsRef="SquarY5000"/></item>
        <item clsRef="Square7500" x="400" y="200"/></xml>)")));
    squares = tool(host);
    EXPECT_EQ(held(squares->containers().front()), 5000);
    EXPECT_EQ(squares->pieces().back()->objectSettings["value"], 7500);
    EXPECT_TRUE(text(squares->pieces().back())->visible());
    host->destroy();

    UserConfig::locale = "de_DE";
    host = placeTool(505);
    click(findByName("group2"));
    pull(host, "Square8750", {300, 100});
    // 8750 ten-thousandths are 87.5 per cent, written with a comma in German.
    EXPECT_EQ(text(tool(host)->pieces().back())->text(), "87,5%");
    saveScreenshot("percentage-squares-de");
    host->destroy();
}

TEST_F(ValueSquares, EveryPercentageFitsOnItsPieceReadably)
{
    // The narrowest pieces too, and with the comma of a German board: the text and its gutter on the piece.
    for (const char* locale : {"en_GB", "de_DE"}) {
        UserConfig::locale = locale;
        const auto host = placeTool(505);
        for (const char* name : {"Square500", "Square1000", "Square1250", "Square1500", "Square3333", "Square6666",
                                 "Square8750", "Square10000"}) {
            const auto text = tool(host)->source(name)->find<TextField>("percentage");
            ASSERT_TRUE(text) << name;
            // Measured in the text field's own coordinates, so a text turned along its piece is
            // still judged by the length of its line; the gutter counts on both sides.
            EXPECT_LE(text->textWidth() + 2 * TextField::GUTTER, text->getBounds(text).width())
                << locale << " " << name << " " << text->text().toStdString();
            // All at the size of the whole's, to be read from the back of the room, and written on its piece, across
            // or along it.
            EXPECT_EQ(text->defaultTextFormat().size,
                      tool(host)->source("Square10000")->find<TextField>("percentage")->defaultTextFormat().size)
                << locale << " " << name;
            // A piece's origin is its middle, so the distance of the text's centre from (0, 0)
            // tells how far off it sits: a centre at (3, 4) would give 5 and fail.
            const QPointF middle = text->getBounds(tool(host)->source(name)).center();
            EXPECT_LT(QLineF(middle, {}).length(), 5) << name << " " << middle.x() << " " << middle.y();
        }
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
