/*
 * Drives the choice controls, sliders, bar group, pickers and picture button with simulated mouse
 * input, then checks their state, what they report and a few pixels. Most tests pass the fixture's
 * count callback and read from calls how often a control reported. Where the values themselves
 * matter, a lambda collects them in a local variable. The order of the steps is part of each
 * check, because setting a value from code, clicking while inactive and clicking while active have
 * different results.
 */
#include "core/util/text/LanguageObject.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/time/EventLoop.h"
#include "support/ControlsTest.h"
#include "support/TestServer.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/imageButtons/ZdImageButtonFromURL.h"
#include "widgets/ui/pickers/ZdInkoraBrushSize.h"
#include "widgets/ui/pickers/ZdInkoraColorPicker.h"
#include "widgets/ui/sliders/ZdHorizontalSlider.h"
#include "widgets/ui/sliders/ZdStepSlider.h"

using namespace vistrel;

namespace {

using ChoicesTest = ControlsTest;

// Holds both settings in plain fields. Since colors() returns a reference, a picker can write
// straight into buttons, and the test reads the outcome there.
struct PenScreen final : IZendrikTouchScreen {
    double pressureOffset() const override { return offset; }
    void setPressureOffset(double value) override { offset = value; }
    std::array<Rgb, 2>& colors() override { return buttons; }

    double offset = 1;
    std::array<Rgb, 2> buttons{};
};

TEST_F(ChoicesTest, OnlyTheUsersFlipOfAnEnabledBoxCallsBack)
{
    const auto box = show(make<ZdCheckbox>("Accept", count));
    // Selecting from code and clicking the disabled box both leave calls at 0. The single call at
    // the end belongs to the last click, which turns the selected box off.
    box->setSelected(true);
    box->setCheckEnabled(false);
    click(box);
    EXPECT_EQ(calls, 0);
    box->setCheckEnabled(true);
    click(box);
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(calls, 1);
}

TEST_F(ChoicesTest, ChoosingTheSelectedItemAgainClearsOnlyACheckboxGroup)
{
    for (const bool clears : {false, true}) {
        // Both passes share the fixture's counter, so it starts again for each kind of group.
        calls = 0;
        const Ref<ZdRadioGroup> group =
            clears ? Ref<ZdRadioGroup>(make<ZdCheckboxGroup>(count)) : make<ZdRadioGroup>(count);
        const auto first = show(make<ZdRadioButton>("a")), second = show(make<ZdRadioButton>("b"), {0, 50});
        group->registerList({first, second});
        group->selectItem(0);
        // With two registered buttons the ids are 0 and 1, so 2 names neither. Of the two clicks
        // that follow, the second hits an item already selected: a checkbox group drops to -1 and
        // makes one call more, a radio group stays at 1.
        group->selectItem(2);
        click(second);
        click(second);
        EXPECT_FALSE(first->selected());
        EXPECT_EQ(second->selected(), !clears);
        EXPECT_EQ(group->selectedId(), clears ? -1 : 1);
        EXPECT_EQ(calls, clears ? 3 : 2);
    }
}

TEST_F(ChoicesTest, StepHandlesSnapUpwardsAndMayCross)
{
    const auto slider =
        show(make<ZdStepSlider>(
                 {.barWidth = 330, .show2Handles = true, .steps = {{2}, {4}, {6}, {20, "17+"}}, .onChange = count}),
             {98, 100});
    slider->setRange(2, 4);
    // The handle that stood at 2 is pulled past the one at 4. Minimum and maximum follow the order
    // of the handles, so 4 becomes the minimum and the dragged handle the maximum.
    drag({100, 100}, {350, 400});
    EXPECT_EQ(slider->minValue().value, 4);
    EXPECT_EQ(slider->maxValue().label, "17+");
    click({300, 105});
    EXPECT_EQ(calls, 1);
}

TEST_F(ChoicesTest, TheValueSliderJumpsToAPressAndReportsUntilTheRelease)
{
    std::vector<double> reported;
    const auto slider = show(make<ZdHorizontalSlider>(
        {.xSize = 100, .xStartPos = 10, .onChange = {unowned, [&](double value) { reported.push_back(value); }}}));
    slider->setupBar(block(10, 20), block(120, 20));
    slider->activateListeners(true);
    // The value is the distance from xStartPos over xSize: (35 - 10) / 100 = 0.25. At x = 500 it
    // is held at 1.0, and the move after the release adds nothing to the list.
    click({35, 10});
    press({35, 10});
    moveTo({500, 300});
    release({500, 300});
    moveTo({50, 10});
    EXPECT_EQ(reported, (std::vector{0.25, 1.0, 1.0}));
}

TEST_F(ChoicesTest, ABarGroupClosesTheGapOfAHiddenItem)
{
    std::vector<int> pressed;
    const ZdBarItem::Options item{icons->getIconClass(Icons::ICONUNDO)};
    const auto group = show(make<ZdBarGroup>({.buttons = {item, item, item},
                                              .callBack = {unowned, [&](int index) { pressed.push_back(index); }},
                                              .extraOffset = 6}));
    click({80, 15});
    group->activateListeners(true);
    // The same click before activateListeners reported nothing, so the list holds a single 2.
    click({80, 15});
    EXPECT_EQ(group->getButtonRef(1)->getBounds(stage).left(), 42);
    group->setBarItemVisibility(0, false);
    // With item 0 hidden the others move left, and x = 15 now falls on item 1. It keeps its index
    // 1 in the report, while the visible width drops by one item: 105 - 33 = 72.
    group->onExternalClick(15);
    EXPECT_EQ(pressed, (std::vector{2, 1}));
    EXPECT_EQ(group->visibleWidth(), 72);
    EXPECT_EQ(group->getMaxWidth(), 105);
}

TEST_F(ChoicesTest, ThePaletteMarksOneSlotAndNoColourKeepsTheEarlierOne)
{
    std::pair<Rgb, bool> reported;
    const auto picker =
        make<ZdColorPicker>({.onColorChanged = {unowned, [&](Rgb color, bool shown) { reported = {color, shown}; }},
                             .noColorActive = true});
    EXPECT_EQ(show(picker->colorChooser())->width(), 327);
    picker->setColorTo(0x000000);
    EXPECT_EQ(pixel({298, 180}), 0xFCC300);
    click({15, 15});
    EXPECT_EQ(pixel({298, 180}), 0xFFFFFF);
    EXPECT_EQ(pixel({1, 15}), 0xFCC300);
    // The entry without a colour reports false together with the colour picked just before, so the
    // earlier choice is not lost.
    click({15, 210});
    EXPECT_EQ(reported, std::pair(Rgb(0xFFD2CF), false));
}

TEST_F(ChoicesTest, ThePenSectionsWriteToTheScreen)
{
    const auto screen = make<PenScreen>();
    const auto colors = make<ZdInkoraColorPicker>({});
    colors->initInkora("Pen", block(30, 60), screen);
    show(colors->colorChooser(), {300, 200});
    const auto pens = findAll<ZdColorChooser>();
    click(pens[1]->localToGlobal({5, 5}));
    click(pens[0]->localToGlobal({5, 22}));
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 1);
    // Picking a colour changes entry 0 alone, leaves the other at 0 and closes the open flyout.
    click(pens[0]->mcColorText()->colorChooser()->localToGlobal({15, 80}));
    EXPECT_EQ(screen->buttons, (std::array<Rgb, 2>{0xFF3700, 0}));
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);

    // Here calls holds the reported size instead of a count.
    const auto sizes = make<ZdInkoraBrushSize>({.onBrushChanged = {unowned, [this](int size) { calls = size; }}});
    sizes->initInkora(*make<LanguageObject>(), screen);
    show(sizes->brushChooser(), {800, 0});
    click({1040, 130});
    EXPECT_EQ(calls, 32);
    drag(find<ZdStepSliderHandle>()->localToGlobal({0, 5}), {1300, 0});
    EXPECT_EQ(screen->offset, 5);
}

TEST_F(ChoicesTest, AFetchedPictureShowsItsButtonUnlessThatIsGone)
{
    TestServer server;
    server.answer = [](const auto&) {
        return TestServer::Reply{Images::encodePng(make<BitmapData>(200, 100)->image())};
    };
    const auto gone = show(make<ZdImageButtonFromURL>({.url = server.address(), .onComplete = count}));
    // Destroyed while its picture may still be on the way. Its onComplete shares the counter with
    // the other button's onClick, so a late call would make the final count 2.
    gone->destroy();
    const auto button = show(make<ZdImageButtonFromURL>({.url = server.address(), .onClick = count, .fitImage = true}));
    EXPECT_FALSE(button->visible());
    // Waiting for pending work as well lets the destroyed button's request end before calls is
    // checked.
    ASSERT_TRUE(waitFor([&] { return button->visible() && EventLoop::pendingWork() == 0; }));
    EXPECT_EQ(shownObjects().back()->getBounds(stage), QRectF(10, 10, 90, 90));
    click(button);
    EXPECT_EQ(calls, 1);
}

} // namespace
