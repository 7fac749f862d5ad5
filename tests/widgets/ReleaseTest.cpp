/*
 * Checks one rule for the controls in a table: the action belongs to the release over the control,
 * wherever the press began, with one button set to act on the press instead. Each entry builds its
 * control around a counting callback, the first test puts it on a white panel, and drags from, to
 * and beside it show up in the shared counter. The second test sets two buttons side by side and
 * also switches the router off, to see that only the control under the release acts and only while
 * the router listens.
 */
#include "Gallery.h"
#include "widgets/ui/bars/ZdBarItem.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdCheckboxColor.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioButtonBlock.h"
#include "widgets/ui/imageButtons/ZdButtonImage.h"
#include "widgets/ui/imageButtons/ZdMouseOverArea.h"
#include "widgets/ui/links/ZdBaseTextButton.h"
#include "widgets/ui/links/ZdTextLinkSimple.h"
#include "widgets/ui/menus/SlideButton.h"
#include "widgets/ui/pickers/PickerSlot.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <functional>

namespace vistrel {

namespace {

// One point is clear of the control under test, the other is where that control is placed.
constexpr QPointF BESIDE(20, 20), AT(150, 150);

struct Release : WidgetTest {
    // The fill gives the panel a surface, so a press or release beside a control lands on the
    // panel and not on nothing. The panel member is already on the stage when this body runs.
    Release() { panel->graphics().fillRect({0, 0, 600, 400}, 0xFFFFFF); }

    /// Where a press or release falls on the control.
    QPointF middleOf(const Ref<DisplayObject>& control) const { return control->getBounds(stage).center(); }

    Ref<Sprite> panel = show(make<Sprite>());
};

/// Every control of the library, each with its action counted.
struct Control {
    // The name appears in the trace of a failed check, which would otherwise not say which control
    // was at fault.
    const char* name;
    std::function<Ref<DisplayObject>(Callback<void()>)> build;
    // Reverses the expected counts: the press counts and the release does not.
    bool actsOnPress = false;
};

std::vector<Control> controls(const Ref<Assets>& icons)
{
    // A filled square serves as content for the controls that have no surface of their own in this
    // table.
    const auto square = [] {
        auto picture = make<Sprite>();
        picture->graphics().fillRect({0, 0, 40, 40}, 0x35DB00);
        return picture;
    };
    return {
        {"button", [](const auto& count) { return make<ZdButton>({.label = "Save", .onClick = count}); }},
        {"button on press",
         [](const auto& count) {
             return make<ZdButton>({.label = "Save", .onClick = count, .callbackOnMouseUp = false});
         },
         true},
        {"image button", [=](const auto& count) { return make<ZdButtonImage>({.image = square(), .onClick = count}); }},
        {"text link",
         [](const auto& count) { return make<ZdTextLinkSimple>({.text = "Forgotten password", .onClick = count}); }},
        {"text button",
         [](const auto& count) {
             auto button = make<ZdBaseTextButton>("<b>More</b>");
             button->setOnClick(count);
             return button;
         }},
        {"bar item",
         [=](const auto& count) {
             auto item = make<ZdBarItem>(ZdBarItem::Options{.icon = icons->getIconClass(Icons::ICONUNDO)},
                                         Callback<void(int)>{unowned, [count](int) { count(); }});
             // The bar item is the one control in the table whose listeners are switched on by
             // hand.
             item->activateListeners(true);
             return item;
         }},
        {"check box", [](const auto& count) { return make<ZdCheckbox>("Grid", count); }},
        {"colour check box",
         [](const auto& count) {
             return make<ZdCheckboxColor>({.label = "Metals", .onClick = {unowned, [count](bool) { count(); }}});
         }},
        {"radio button", [](const auto& count) { return make<ZdRadioButton>("Lines", count); }},
        {"radio block",
         [](const auto& count) {
             auto block = make<ZdRadioButtonBlock>({.width = 90, .height = 55, .text = "3"});
             block->setOnClick(count);
             return block;
         }},
        {"media tile",
         [](const auto& count) { return make<ZdMediaGridTile>({.onTileClick = count, .autoLoad = false}); }},
        {"slide menu button",
         [](const auto& count) {
             return make<SlideButton>(make<Category>(0, 1, "Animals"), SlideButton::Role::Main, 120,
                                      Callback<void(SlideButton&)>{unowned, [count](SlideButton&) { count(); }});
         }},
        {"hover area", [](const auto& count) { return make<ZdMouseOverArea>(QSizeF(60, 40), count); }},
        {"picker slot",
         [=](const auto& count) {
             auto slot = make<PickerSlot>(count);
             // The slot gets a picture so that it has bounds, whose middle the drag aims at.
             slot->addChild(square());
             return slot;
         }},
    };
}

TEST_F(Release, EveryControlActsOnTheReleaseOverItWhereverThePressBegan)
{
    for (const auto& [name, build, actsOnPress] : controls(icons)) {
        SCOPED_TRACE(name);
        // The counter is shared by all controls and by the three checks on each, so it starts from
        // 0 before every one of them.
        calls = 0;
        const auto control = panel->addChild(build(counter()));
        control->setPosition(AT);
        const QPointF on = middleOf(control);
        // The press falls on the bare panel, so a count of 1 can come only from the release. A
        // control that needed its own press first would stay at 0.
        drag(BESIDE, on);
        EXPECT_EQ(calls, actsOnPress ? 0 : 1) << "pressed beside, released on it";
        calls = 0;
        // The reverse drag: leaving the control before the release cancels the action, except for
        // the button that acts on the press, which has already counted.
        drag(on, BESIDE);
        EXPECT_EQ(calls, actsOnPress ? 1 : 0) << "pressed on it, released beside it";
        // A click that the pen screen's window reports at a point comes as a release alone.
        calls = 0;
        // This call goes past the router, straight to the control, with no press or movement
        // before it.
        control.as<IMouseInputControlable>()->doUp();
        EXPECT_EQ(calls, actsOnPress ? 0 : 1) << "a release alone";
        // The next control is put at the same place, so this one must be gone or it could receive
        // the drag.
        control->removeFromParent();
    }
}

TEST_F(Release, OnlyTheControlUnderTheReleaseActs)
{
    int pressedOn = 0;
    // The first button has a counter of its own, so the test can tell which of the two acted.
    const auto first = panel->addChild(make<ZdButton>({.label = "Back", .onClick = {unowned, [&] { ++pressedOn; }}}));
    const auto second = panel->addChild(make<ZdButton>({.label = "Next", .onClick = counter()}));
    first->setPosition(BESIDE);
    second->setPosition(AT);
    drag(middleOf(first), middleOf(second));
    EXPECT_EQ(pressedOn, 0);
    EXPECT_EQ(calls, 1);
    // A release on the empty panel adds nothing, so the count stays at 1 from the drag before.
    drag(middleOf(second), {500, 350});
    EXPECT_EQ(calls, 1);

    // While the router is off, as it is during a stroke, a release over a control does nothing.
    router->activateListeners(false);
    drag({500, 350}, middleOf(second));
    // The router is switched on again before the count is read, so a release that had merely been
    // held back would show as well.
    router->activateListeners(true);
    EXPECT_EQ(calls, 1);
}

} // namespace

} // namespace vistrel
