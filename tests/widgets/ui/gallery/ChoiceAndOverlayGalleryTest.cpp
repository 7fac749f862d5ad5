/*
 * Fills a grid with controls in their various states and saves each page as screenshots for people
 * to compare by eye. Every control goes through add(), which gives it a cell of its own and
 * returns it so that its state can be set in the same statement. Each test ends with capture(),
 * which lets animations run, lines the cells up, checks that the page fits the screen and saves it
 * at two settings. Apart from that check and one on the shown texts, nothing about the looks is
 * asserted.
 */
#include "core/util/text/LanguageObject.h"
#include "support/ControlsTest.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/bars/ZdWorkAreaIcon.h"
#include "widgets/ui/buttons/ZdButtonTab.h"
#include "widgets/ui/choices/ZdCheckboxBlock.h"
#include "widgets/ui/choices/ZdCheckboxColor.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioButtonBlock.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/imageButtons/ZdButtonImage.h"
#include "widgets/ui/info/ZdInfoBubble.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/info/ZdLoadSaveToolfileDialog.h"
#include "widgets/ui/info/ZdSimpleMessage.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/pickers/ZdInkoraBrushSize.h"
#include "widgets/ui/pickers/ZdInkoraColorPicker.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/progress/ZdProgressBar.h"
#include "widgets/ui/progress/ZdProgressBarSimple.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/sliders/ZdStepSlider.h"
#include "widgets/ui/windows/ZdSlideout.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

using namespace vistrel;

namespace {

/// Lays controls out in their states, for screenshots to look at.
struct ChoiceAndOverlayGallery : ControlsTest {
    // Wraps the control in a Sprite that serves as the grid cell. The control must be the cell's
    // first child, since capture() shifts child 0 to line it up, while the grid places the cell
    // itself.
    template <class T>
    Ref<T> add(const Ref<T>& control)
    {
        cells->addChild(make<Sprite>())->addChild(control);
        return control;
    }

    Ref<Sprite> icon(const char* name) const { return icons->getIcon(name, BaseStyles::colorBlue); }

    // Must be the last step of a test: it moves the controls and leaves the stage resized.
    void capture(const QString& name)
    {
        // Gives whatever was opened or animated time to settle before anything is measured.
        advance(1s);
        // Shifts each control so that its visible bounds start at the cell's corner: bounds
        // beginning at (-12, -5) put the child at (12, 5). The position is set, not added to, so
        // this holds only for a control still at (0, 0).
        for (const auto& cell : cells->children())
            cell.as<Sprite>()->getChildAt(0)->setPosition(-cell->getBounds().topLeft());
        cells->setMargin(8, 8, 8, 8);
        // Comes after the shift, so that the cells are laid out with their controls already in
        // place.
        cells->positionItems();
        // A page with too many controls fails here instead of being cut off in the picture.
        EXPECT_TRUE(QRectF(0, 0, 1366, 768).contains(cells->getBounds(stage)));
        EXPECT_TRUE(shownTexts().filter("/!\\").isEmpty());
        saveScreenshot(name);
        resize({1366, 768}, 2);
        saveScreenshot(name + "@2");
    }

    Ref<ZdGridLayout> cells = show(make<ZdGridLayout>({.size = 1366}));
    // Supplies the texts for the brush size chooser and the load and save dialogs.
    Ref<LanguageObject> lang = make<LanguageObject>(QHash<QString, QString>{{"inkoraPressure", "Pen pressure"},
                                                                            {"inkoraPressureSoft", "Soft"},
                                                                            {"inkoraPressureHard", "Hard"},
                                                                            {"loading", "Loading"},
                                                                            {"saved", "Saved"},
                                                                            {"savedOkButton", "OK"}});
};

TEST_F(ChoiceAndOverlayGallery, Choices)
{
    // Each control appears twice, first unselected and then selected.
    for (const bool on : {false, true}) {
        add(make<ZdCheckbox>("Check box"))->setSelected(on);
        add(make<ZdCheckboxColor>({.color = 0xFE6500, .label = "Metals"}))->setSelected(on);
        add(make<ZdRadioButton>("Radio"))->setSelected(on);
        add(make<ZdCheckboxBlock>("20", QSizeF(66, 27)))->setSelected(on);
        add(make<ZdRadioButtonBlock>({.width = 90, .height = 55, .text = "3", .picture = icon(Icons::ICONSTAR)}))
            ->setSelected(on);
        add(make<ZdButtonImage>({.image = icon(Icons::ICONFROG), .text = "Animals"}))->selectForce(on);
        // The cast turns false and true into the first two tab types, so the page shows one type
        // unchecked and the other checked, not all four combinations.
        add(make<ZdButtonTab>(ZdButton::Options{.label = "Tab"}, ZdButtonTab::Type(on)))->setChecked(on);
    }
    add(make<ZdCheckbox>("Required"))->showError(true);
    add(make<ZdCheckbox>("Disabled"))->setCheckEnabled(false);
    add(make<ZdStepSlider>(
            {.barWidth = 300, .addMargeItem = true, .show2Handles = true, .steps = {{2}, {6}, {12}, {20, "17+"}}}))
        ->setRange(6, 12);
    const ZdBarItem::Options undo{icons->getIconClass(Icons::ICONUNDO)},
        sectors{icons->getIconClass(Icons::ICONWORKAREAS)};
    add(make<ZdBarGroup>({.buttons = {undo, undo}, .title = "Undo and redo it"}))->setButtonY(-6);
    // Replaces the icon of the second item, index 1, with a ZdWorkAreaIcon.
    add(make<ZdBarGroup>({.buttons = {undo, sectors}}))->setIcon(make<ZdWorkAreaIcon>(), 1);
    // Takes the first bar item on the stage, which belongs to the titled group added two
    // statements earlier. A bar group added before that one would get the check mark instead.
    findAll<ZdBarItem>().front()->setChecked(true);
    add(make<ZdColorChooser>({.color = 0xFF3700, .label = "Colour"}));
    add(make<ZdProgressBar>(0.4));
    add(make<ZdProgressBarSimple>())->setProgress(42);
    add(make<ZdLoadingIcon>(icons))->animate(true);

    const auto colors = make<ZdInkoraColorPicker>({.noColorActive = true});
    colors->setColorTo(0x13BFFF);
    // The last argument, the touch screen, is left empty here and for the brush sizes, so the
    // pressure offset is set by hand below.
    colors->initInkora("Pen buttons", icon(Icons::ICONTOUCHPENCOLORPICKER), {});
    const auto sizes = make<ZdInkoraBrushSize>({});
    sizes->setBrushSizeTo(12);
    sizes->initInkora(*lang, {});
    sizes->setPressureOffset(2);
    for (const auto& chooser : {colors->colorChooser(), sizes->brushChooser()}) {
        const auto flyout = add(make<ZdFlyoutArea>({.content = chooser,
                                                    .anchor = QRectF(400, 700, 9, 9),
                                                    .titleBar = true,
                                                    .title = "Line",
                                                    .closeButton = true}));
        flyout->addIcon(icon(Icons::ICONDRAWLINE));
        flyout->open();
        // Opening may place the flyout by its anchor. It has to be back at (0, 0), or the shift in
        // capture() would leave it off its cell's corner.
        flyout->setPosition({});
    }
    // The content is larger than the bounds in both directions, so there is something to scroll
    // each way.
    add(make<ZdThrowScroll>({.content = block(500, 500, 0xD2EFFF),
                             .bounds = {0, 0, 200, 200},
                             .direction = ZdThrowScroll::Direction::Both,
                             .useScrollBar = true}));
    const auto strip = add(make<Sprite>());
    // The argument is evaluated first, so the block becomes a child of the strip before the scroll
    // window does and lies beneath it.
    strip
        ->addChild(make<ZdScrollWindowHorizontal>(
            {.content = strip->addChild(block(900, 80, 0xD2EFFF)), .view = {0, 0, 300, 80}}))
        ->positionContent();
    // Clips the strip, whose block is 900 wide, to a little more than the view of 300, with about
    // 40 left below the 80 high content.
    strip->setScrollRect(QRectF(0, 0, 301, 121));
    capture("gallery-choices");
}

TEST_F(ChoiceAndOverlayGallery, Overlays)
{
    // The block takes the place of the stage, so the alert opens over it inside a grid cell. The
    // third button is passed false and shows the disabled look.
    ZdAlert::show({.stage = add(block(440, 170, 0xD2EFFF)),
                   .title = "Delete this page?",
                   .description = "Everything on <u>page 3</u> will be lost, and cannot be brought back.",
                   .titleIcon = icon(Icons::ICONTRASHCAN),
                   .buttons = {{"Keep"}, {"Delete"}, {"Disabled", {}, false}}});
    add(make<ZdWindowPanel>({.width = 200, .height = 150}))->openWindow();
    // The same slideout in both window styles, opened at once so that the captured page shows it
    // in its open state.
    for (const auto style : {ZdSlideout::Style::Tool, ZdSlideout::Style::Taviro}) {
        add(make<ZdSlideout>({.content = block(100, 60),
                              .width = 170,
                              .height = 170,
                              .closeOnClickOutside = false,
                              .title = "Settings",
                              .titleIcon = icon(Icons::ICONSETTINGS),
                              .windowStyle = style,
                              .useCloseButton = true}))
            ->openSlide();
    }
    add(make<ZdInfoBubble>({.text = "Tap a card\nto change it"}));
    add(make<ZdSimpleMessage>({.text = "Enter a title"}));
    add(make<ZdSimpleMessage>({.text = "Use at least <b>eight</b> characters, with a digit.",
                               .direction = ZdSimpleMessage::Arrow::Down,
                               .multiline = true,
                               .type = ZdSimpleMessage::Type::Info}));
    add(make<ZdInfoDialog>({.heading = "Sounds", .message = "Loading, please wait", .width = 450, .height = 120}))
        ->addMC(make<ZdProgressBar>(0.6, 426), 10);
    // The dialogs are not added to the grid themselves, only the sprites they are shown on. This
    // list holds a Ref to each until after the capture.
    std::vector<Ref<ZdLoadSaveToolfileDialog>> dialogs;
    for (const auto kind : {ZdLoadSaveToolfileDialog::Kind::Loading, ZdLoadSaveToolfileDialog::Kind::Saved}) {
        const auto tool = add(make<Sprite>());
        dialogs.push_back(
            make<ZdLoadSaveToolfileDialog>({lang, block(80, 16), icon(Icons::ICONCHECK), icon(Icons::ICONMINDMAP)}));
        dialogs.back()->showDialog(tool, kind);
        // Shows only the 420 by 205 area around the dialog, so that the cell does not take up the
        // room of a whole tool.
        tool->setScrollRect(QRectF(215, 165, 420, 205));
    }
    capture("gallery-overlays");
}

} // namespace
