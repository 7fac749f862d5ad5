/*
 * Places plain buttons of a known size in a row, a column and a grid, and compares their positions
 * with sums worked out by hand. Items are 20 high and 40 wide unless a test asks for another
 * width, so each expected number is made of these sizes and the gaps. The tests also cover when a
 * layout moves its items by itself, when it waits to be told, and what it leaves of them at the
 * end.
 */
#include "Gallery.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/layout/ZdGridLayout.h"

namespace vistrel {

namespace {

using Layout = WidgetTest;

Ref<ZdButton> item(double width = 40)
{
    return make<ZdButton>({.width = width, .height = 20});
}

// Keeps the last rectangle the row hands over, so a test can see where the attached item would be
// placed.
struct Attached : IAttachableComponent {
    void setAttachToRectangle(const QRectF& bounds) override { rect = bounds; }
    QRectF rect;
};

TEST_F(Layout, RowFollowsAdditionsAndRemovalsAndGivesHiddenItemsNoRoom)
{
    const auto row = make<XRow>(5);
    const auto flyout = make<Attached>();
    const auto first = row->addMC(item(60), {.constrainWidth = 40});
    const auto hidden = row->addMC(item());
    hidden->setVisible(false);
    const auto last = row->addMC(item(), {.extraOffset = 3, .attached = flyout});
    // The first item counts with its constrained width of 40, not its own 60. The later leading
    // item of 10 puts the last one at 20, which is 30 less for 30 less width.
    EXPECT_EQ(flyout->rect, QRectF(50, 0, 40, 20));
    EXPECT_EQ(row->rowWidth(), 92);
    EXPECT_EQ(row->getMaxWidth(), 129);
    EXPECT_EQ(row->visibleButtonCount(), 2);

    row->removeMC(first);
    EXPECT_EQ(last->x(), 8);
    row->addMCbegin(item(10));
    EXPECT_EQ(last->x(), 20);

    row->activateListeners(false);
    EXPECT_FALSE(last->mouseEnabled());
    row->clearItems();
    // Clearing the row also empties the buttons themselves, unlike the column below.
    EXPECT_EQ(last->numChildren(), 0);
}

TEST_F(Layout, ColumnSkipsEmptySlotsAndLeavesItsItemsAlive)
{
    const auto column = make<YColumn>();
    const auto lower = item();
    column->addMCAtFixedPosition(4, lower);
    column->addMCAtFixedPosition(1, item(), {.referenceID = 7});
    column->updateContrainHeight(7, 50);
    // The item in slot 1 takes 20 and the gap 2, and the empty slots add nothing. The new height
    // of 50 counts only after positionObjects: 50 + 2 = 52.
    EXPECT_EQ(lower->y(), 22);
    column->positionObjects();
    EXPECT_EQ(lower->y(), 52);
    column->destroy();
    EXPECT_FALSE(lower->parent());
    EXPECT_EQ(lower->width(), 40);
}

TEST_F(Layout, GridWrapsOnlyBeyondItsSize)
{
    struct Case {
        ZdGridLayout::Options options;
        std::vector<QPointF> places;
        double height;
    };
    for (const auto& [options, places, height] :
         {Case{{.size = 100}, {{0, 0}, {45, 0}, {0, 20}}, 40}, Case{{.size = 135}, {{0, 0}, {45, 0}, {90, 0}}, 20},
          Case{{.size = 10}, {{0, 0}, {0, 20}, {0, 40}}, 60},
          Case{{.size = 40, .vertical = true}, {{0, 0}, {0, 20}, {45, 0}}, 20}}) {
        const auto grid = make<ZdGridLayout>(options);
        grid->setMarginRight(5);
        const std::vector items{grid->addChild(item()), grid->addChild(item()), grid->addChild(item())};
        grid->positionItems();
        EXPECT_EQ((std::vector{items[0]->position(), items[1]->position(), items[2]->position()}), places);
        EXPECT_EQ(grid->height(), height);
    }
}

} // namespace

} // namespace vistrel
