/*
 * Tests the slide menu, the tab bar and the paging control through clicks and through calls from
 * code. SlideMenuTest builds a menu with three categories, one of which has subcategories, and
 * collects the title of each reported choice. Positions are read only after enough time has passed
 * for a slide or scroll to finish. The remaining tests need no shared menu and run on the plain
 * WidgetTest.
 */
#include "../Gallery.h"
#include "widgets/ui/menus/ZdPagingControlsSimple.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/menus/ZdTabBar.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SlideMenuTest : public WidgetTest {
protected:
    // The menu is already on the stage here, because member initialisers run before this body. The
    // callback is set after the categories are added.
    SlideMenuTest()
    {
        const auto animals = make<Category>(0, 1, "Animals");
        animals->setSubCategories({make<Category>(1, 11, "Cats"), make<Category>(1, 12, "Dogs")});
        menu->addCategories({make<Category>(0, 3, "A title that is much too long for one line of the menu"), animals,
                             make<Category>(0, 2, "Video")});
        menu->setOnCategorySelected({unowned, [this](const Ref<Category>& category) { reports << category->title; }});
        menu->activateListeners(true);
    }

    // Empties reports as well, so each check sees only the choices made since the last one.
    QStringList takeReports() { return std::exchange(reports, {}); }
    double panelX()
    {
        // Lets the slide finish; until then x is somewhere between the open place, 36, and the
        // closed one, 200.
        advance(0.6s);
        return menu->getChildAt(1)->x();
    }

    Ref<ZdSlideMenu> menu = show(make<ZdSlideMenu>(200, 467));
    QStringList reports;
};

TEST_F(SlideMenuTest, SlidesThePanelAndReportsEachChoiceOnce)
{
    // The open panel leaves the first 36 of the menu uncovered, so x 10 hits the Animals entry
    // whether the panel is open or closed.
    const QPointF strip(10, centerOf(findByText("Animals")).y());
    click(strip);
    EXPECT_EQ(panelX(), 36);
    click(findByText("Dogs"));
    click(findByText("Animals"));
    click(strip);
    EXPECT_EQ(panelX(), 200);
    click(strip);
    EXPECT_EQ(panelX(), 36);
    click(findByText(">>"));
    EXPECT_EQ(panelX(), 200);
    // Six clicks give three reports: opening or closing the panel is not in itself a choice.
    EXPECT_THAT(takeReports(), ElementsAre("Animals", "Dogs", "Animals"));

    // Opening the panel again for Animals, which is already chosen, adds no report either, as the
    // check for empty reports further down covers this click too.
    click(strip);
    click({10, 400});
    EXPECT_FALSE(menu->subCategoriesVisible());
    menu->activateListeners(false);
    click(findByText("Video"));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(SlideMenuTest, SelectsAndFiltersFromCode)
{
    const double videoY = centerOf(findByText("Video")).y();
    EXPECT_GT(videoY, 75);
    menu->selectCategoryWithId(1, 12);
    // The first number is the level, the second the id. There is no level 2, so this call changes
    // and reports nothing, while the call before it reports the parent Animals and then Dogs.
    menu->selectCategoryWithId(2, 12);
    menu->selectCategory("Video");
    EXPECT_THAT(takeReports(), ElementsAre("Animals", "Dogs", "Video"));
    EXPECT_FALSE(menu->subCategoriesVisible());

    // A match among the subcategories keeps its parent visible, and being the only match it is
    // also selected, which reports Animals and Cats. The empty filter brings back the entries at
    // their old places without a report.
    menu->filterCategory({"Cats"});
    EXPECT_THAT(shownTexts(), ElementsAre("Animals", "Animals", "Cats", ">>"));
    menu->filterCategory({});
    EXPECT_THAT(takeReports(), ElementsAre("Animals", "Cats"));
    EXPECT_EQ(centerOf(findByText("Video")).y(), videoY);
}

TEST_F(SlideMenuTest, MayBeDestroyedByItsOwnReport)
{
    menu->setOnCategorySelected({unowned, [this] { menu->destroy(); }});
    // The report destroys the menu while this call is still running, so nothing after the report
    // may rely on the menu being intact. The destroy() that follows is then a repeat.
    menu->selectCategory("Cats");
    menu->destroy();
    EXPECT_THAT(shownTexts(), IsEmpty());
}

using MenuTest = WidgetTest;

TEST_F(MenuTest, ATabShowsOnlyItsOwnPage)
{
    std::vector<int> clicks;
    const auto bar = make<ZdTabBar>({.tabLabels = {"One", "Two"},
                                     .onClick = {unowned, [&](int index) { clicks.push_back(index); }},
                                     .addListeners = false});
    show(bar->tabBar());
    click(findByText("Two"));
    bar->activateListeners(true);
    click(findByText("Two"));
    // Two tabs have the indexes 0 and 1, so 2 is out of range: page 1 stays visible and no click
    // is reported.
    bar->setSelectedTab(2);
    EXPECT_THAT(clicks, ElementsAre(1));
    EXPECT_FALSE(bar->getPage(0)->visible());
    EXPECT_TRUE(bar->getPage(1)->visible());

    // Takes the pointer off the bar, so the pixel shows the tab's own colour. At first One lies
    // there, not selected; once it is hidden, the selected Two takes its place.
    moveTo({600, 600});
    EXPECT_EQ(pixel({14, 20}), BaseStyles::colorBlue);
    bar->setVisibilityTo({"Two"});
    EXPECT_EQ(pixel({14, 20}), BaseStyles::colorYellow);
}

TEST_F(MenuTest, TheArrowsStopAtTheStartOfACutTab)
{
    const auto bar = make<ZdTabBar>({.tabLabels = QStringList(8, "Tab"),
                                     .tabWidth = 100,
                                     .tabStart = 0,
                                     .tabPadding = 0,
                                     .maxSize = 400,
                                     .autoSize = false});
    show(bar->tabBar());
    // Each click moves the strip by three whole tabs of 100, so a tab always begins at the left
    // edge. Eight tabs take 800; from -600 only two are left, so the next click to the right stays
    // put, as does one to the left at 0.
    const std::pair<double, double> steps[] = {{395, -300}, {395, -600}, {395, -600}, {15, -300}, {15, 0}, {15, 0}};
    for (const auto [arrowX, contentX] : steps) {
        click({arrowX, 20});
        advance(3.1s);
        EXPECT_EQ(find<ZdThrowScroll>()->content()->x(), contentX);
    }
}

TEST_F(MenuTest, PagingOnlyLeadsToPagesThatExist)
{
    const auto paging = show(make<ZdPagingControlsSimple>({.onChange = counter()}));
    const QPointF previous(97, 13), next(121, 13);
    // No pages are set yet, so neither arrow has anywhere to go.
    click(previous);
    click(next);
    paging->setValues(0, 3, false);
    click(previous);
    EXPECT_THAT(shownTexts(), ElementsAre("1 - 3"));
    // From page 0 this goes to 1, to 2, stays at 2 because there are three pages, and returns to
    // 1. That makes three changes, so setValues and the clicks before it have added none.
    for (const QPointF button : {next, next, next, previous})
        click(button);
    EXPECT_EQ(paging->currentPage(), 1);
    EXPECT_EQ(calls, 3);
}

} // namespace

} // namespace vistrel
