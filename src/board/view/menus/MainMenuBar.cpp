/*
 * Lays out the main bar along the bottom of the stage and owns the flyouts that its buttons open.
 * setupFlyouts() builds the left and right rows; reloadMainMenuBar() then makes the media and
 * plugin windows, which can be destroyed and built again while the rows stay. Geometry runs
 * through toolMenuUpdateDisplayState(): it sizes the band, places the slots, scales both halves
 * and gives flyouts the rectangles of their buttons. The flag _initialized keeps that layout from
 * running while windows it needs are gone.
 */
#include "board/view/menus/MainMenuBar.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/plugins/PluginManager.h"
#include "board/view/mediaBrowser/MediaWindows.h"
#include "board/view/menus/BrushGroup.h"
#include "board/view/menus/FlyOutAdd.h"
#include "board/view/menus/FlyOutLoadSave.h"
#include "board/view/menus/FlyoutNavigate.h"
#include "board/view/menus/FlyoutViewModes.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/menus/PluginWindows.h"
#include "board/view/menus/ZdToolbarMount.h"
#include "board/view/objectFlyouts/FlyoutAdjust.h"
#include "board/view/objectFlyouts/FlyoutLinkTo.h"
#include "board/view/pages/FlyoutPageSorter.h"
#include "board/view/settings/FlyoutUserSettings.h"
#include "board/view/taviro/TaviroVistrelFlyOut.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/bars/ZdWorkAreaIcon.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

// These measures are unscaled; toolMenuUpdateDisplayState() turns them into screen sizes.
constexpr double BASE_HEIGHT = 35;
constexpr double GROUP_HEIGHT = 31;
constexpr double SPACING = 8;
constexpr double SLOT_GAP = 10;
constexpr double WIDE_ITEM_GAP = 6;

/// Each item is named after its icon.
Ref<ZdBarGroup> makeGroup(Vistrel& mainApp, std::initializer_list<const char*> icons,
                          const Callback<void(int)>& onClick, double itemGap = 0)
{
    ZdBarGroup::Options options{.callBack = onClick, .extraOffset = itemGap};
    for (const char* icon : icons)
        options.buttons.push_back({.icon = mainApp.getIconClass(icon)});
    auto group = make<ZdBarGroup>(std::move(options));
    // The second pass needs the finished group, as the buttons exist only once it is made.
    for (int index = 0; const char* icon : icons)
        group->getButtonRef(index++)->setName(icon);
    group->activateListeners(true);
    return group;
}

// Fades the item and takes its listeners away, so it stays visible but does not react.
void disable(ZdBarItem& item)
{
    constexpr double DISABLED_ALPHA = 0.4;
    item.setAlpha(DISABLED_ALPHA);
    item.activateListeners(false);
}

} // namespace

// Needs the band and both parts to exist. The rows come first, because the windows made by
// reloadMainMenuBar() are anchored to their buttons.
void MainMenuBar::setupFlyouts()
{
    const double rowGap = Config::tabletVersion ? 1 : 2;
    _menuLeft = _leftPart->addChild(make<XRow>(0, rowGap));
    _menuRight = _rightPart->addChild(make<XRow>(0, rowGap));
    buildLeft();
    buildRight();
    reloadMainMenuBar();

    Config::resetClassesOnLogout.emplace_back(this);
    _band->addEventListener(MouseEvent::MOUSE_DOWN, {this, &MainMenuBar::pressed});
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &MainMenuBar::toolMenuUpdateDisplayState});
    EventCentral::addEventListener(EventTypes::TOOLMODECHANGEDEVENT, {this, &MainMenuBar::toolModeChanged});
    EventCentral::addEventListener(EventTypes::PAGECHANGEDSECTOR,
                                   {this, [this](NavigatePageEvent& event) { setActiveWorkarea(event.sector); }});
    EventCentral::addEventListener(EventTypes::PAGECHANGED, {this, &MainMenuBar::closeWindowOfOtherPage});
}

void MainMenuBar::buildLeft()
{
    // Made before the flyout, which receives the group as the target for its import screen.
    _loadSaveGroup = _menuLeft->addMC(
        makeGroup(_mainApp, {Icons::ICONNEWFOLDER}, {this, &MainMenuBar::loadSaveClicked}), {.extraOffset = SPACING});
    _loadSave = make<FlyOutLoadSave>(_mainApp, _loadSaveGroup);
    _leftPart->addChild(_loadSave->flyoutWindow());

    // The order of the icons sets the button indexes that getButtonRef() and the click callback
    // work with.
    _addGroup = _menuLeft->addMC(makeGroup(_mainApp, {Icons::ICONIMAGEVIDEO, Icons::ICONTOOLS, Icons::ICONTAVIROQUIZ},
                                           {this, &MainMenuBar::addClicked}, WIDE_ITEM_GAP),
                                 {.extraOffset = SPACING});
    _add = make<FlyOutAdd>(_mainApp);
    _leftPart->addChild(_add->flyOutWindow());

    _undoGroup = _menuLeft->addMC(makeGroup(_mainApp, {Icons::ICONUNDO}, {this, &MainMenuBar::undoRedoClicked}),
                                  {.extraOffset = 2 * SPACING});

    // Sits directly on the left part and not in the row, so placeSlots() has to position it. The
    // same goes for the brush group and the mount.
    _adjustGroup = _leftPart->addChild(makeGroup(_mainApp, {Icons::ICONADJUST}, {this, &MainMenuBar::adjustClicked}));
    _adjustGroup->setVisible(false);
    _adjust = make<FlyoutAdjust>(_mainApp);
    _linkTo = make<FlyoutLinkTo>(_mainApp, FlyoutLinkTo::Look::Window);

    _mount = _leftPart->addChild(make<ZdToolbarMount>());
    _mount->setVisible(false);
    _brush = make<BrushGroup>(_mainApp, *_leftPart);
}

void MainMenuBar::setupTaviro()
{
    // Counts from 0: after the file group and the add group, before undo.
    constexpr int PLACE = 2;
    // Once more, for a classroom logic that came later.
    if (_taviroGroup)
        _menuLeft->removeMC(std::exchange(_taviroGroup, {}));
    if (_taviro)
        std::exchange(_taviro, {})->flyoutWindow()->removeFromParent();
    _taviroGroup = makeGroup(_mainApp, {Icons::ICONTAVIRO}, {this, &MainMenuBar::taviroClicked});
    _menuLeft->addMCAt(PLACE, _taviroGroup, {.extraOffset = SPACING});
    // Without the logic the button is shown faded and _taviro stays empty, which anchorFlyouts()
    // allows for.
    if (!_mainApp.taviroLogic) {
        disable(*_taviroGroup->getButtonRef(0));
        return;
    }
    _taviro = make<TaviroVistrelFlyOut>(_mainApp);
    _leftPart->addChild(_taviro->flyoutWindow());
    toolMenuUpdateDisplayState();
}

void MainMenuBar::buildPageGroup()
{
    constexpr QRectF NUMBER_BOX{1, 10, 20, 16};
    _pageGroup = _menuRight->addMC(
        makeGroup(_mainApp,
                  {Icons::ICONARROWPREVIOUSPAGE, Icons::ICONPAGESORTER, Icons::ICONARROWNEXTPAGE, Icons::ICONWORKAREAS},
                  {this, &MainMenuBar::pageGroupClicked}),
        {.extraOffset = SPACING});
    // The number lies on top of the page sorter's button and ignores the mouse, so that presses
    // reach the button. The width adds the gutter on both sides, which leaves 20 units for the
    // digits.
    _pageNumber = _pageGroup->getButtonRef(PAGE_SORTER)
                      ->addChild(make<TextField>({.text = "1",
                                                  .format = {.font = BaseStyles::defaultFont,
                                                             .size = 10,
                                                             .color = BaseStyles::defaultButtonBackgroundColor,
                                                             .align = TextAlign::Center},
                                                  .width = NUMBER_BOX.width() + 2 * TextField::GUTTER,
                                                  .height = NUMBER_BOX.height(),
                                                  .mouseEnabled = false}));
    _pageNumber->setPosition(NUMBER_BOX.x(), NUMBER_BOX.y());
    _workAreaIcon = make<ZdWorkAreaIcon>();
    // Replaces the icon given above by one that can mark the active sector; the group is then laid
    // out again.
    _pageGroup->setIcon(_workAreaIcon, NAVIGATOR);
    _pageGroup->positionObjects();

    _pageSorter = make<FlyoutPageSorter>(_mainApp);
    _rightPart->addChild(_pageSorter->flyoutWindow());

    _navigator = make<FlyoutNavigate>(_mainApp);
    const auto navigator = _rightPart->addChild(_navigator->flyoutWindow());
    // Paging with these two buttons leaves the navigator open, and its picture follows the page.
    navigator->addCloseOnClickedOutsideException(_pageGroup->getButtonRef(PREVIOUS_PAGE));
    navigator->addCloseOnClickedOutsideException(_pageGroup->getButtonRef(NEXT_PAGE));
}

void MainMenuBar::buildRight()
{
    buildPageGroup();

    const char* viewIcon = Config::tabletVersion ? Icons::ICONVIEWPRESENTATIONMODE : Icons::ICONVIEWSETTINGS;
    _settingsGroup = _menuRight->addMC(
        makeGroup(_mainApp, {viewIcon, Icons::ICONSETTINGS}, {this, &MainMenuBar::settingsGroupClicked}, WIDE_ITEM_GAP),
        {.extraOffset = SPACING});
    _viewModes = make<FlyoutViewModes>(_mainApp);
    _rightPart->addChild(_viewModes->flyoutWindow());

    _userSettings = make<FlyoutUserSettings>(_mainApp);
    _rightPart->addChild(_userSettings->flyoutWindow());

    // What follows is for desktop devices alone, and the touch table button is left out on a Mac
    // as well.
    if (Config::device != Devices::DESKTOP)
        return;
    const auto addButton = [this](const char* icon, const Callback<void()>& onClick) {
        const auto button = make<ZdButton>(
            {.width = GROUP_HEIGHT, .height = GROUP_HEIGHT, .icon = _mainApp.getIcon(icon), .onClick = onClick});
        _menuRight->addMC(button, {.extraOffset = SPACING})->setName(icon);
    };
    if (!Config::isMac)
        addButton(Icons::ICONTOUCHTABLEINVERTED, {this, &MainMenuBar::touchTableToolClick});
    addButton(Icons::ICONANNOTATE, {this, &MainMenuBar::annotateClicked});
}

void MainMenuBar::buildMediaWindows()
{
    // The old windows go before new ones are made, so that two sets never exist side by side.
    destroyAndReset(_mediaWindows);
    _mediaWindows = make<MediaWindows>(_mainApp, _addGroup->getButtonRef(MEDIA), _addGroup->getButtonRef(TOOLS));
}

void MainMenuBar::reset()
{
    // Cleared first, so that a layout set off during the teardown returns early and does not reach
    // the windows being destroyed.
    _initialized = false;
    ZdFlyoutArea::hideAll();
    destroyAndReset(_pluginWindows, _touchTableMenu);
    destroyAndReset(_mediaWindows);
}

// Can run repeatedly: it tears down, rebuilds the windows and collects the file buttons of all
// window plugins before handing them to the file menu in one call, since setPluginButtons()
// replaces the earlier set.
void MainMenuBar::reloadMainMenuBar()
{
    reset();
    buildMediaWindows();

    _pluginWindows = make<PluginWindows>();
    std::vector<PluginWindowSettings::Button> fileButtons;
    for (const auto& plugin : _mainApp.myPluginManager->getPlugins(PluginTypes::WINDOW))
        std::ranges::copy(_pluginWindows->add(*plugin, *_leftPart, *_rightPart), std::back_inserter(fileButtons));
    _loadSave->setPluginButtons(fileButtons);

    // Set only now, when the plugin windows that anchorFlyouts() uses exist again.
    _initialized = true;
    toolMenuUpdateDisplayState();
}

void MainMenuBar::toolMenuUpdateDisplayState()
{
    const Ref<Stage> stage = _mainApp.stage();
    // Scale events can arrive before the bar is complete or while it is off the stage.
    if (!_initialized || !stage)
        return;
    // Whole pixels, one more than the truncated product: a factor of 1.5 gives 52 + 1 = 53. The
    // scale is then taken from that height, 53 / 35 or about 1.51, and not from the factor.
    const int height = int(BASE_HEIGHT * _mainApp.getMenuScalingFactor()) + 1;
    const double scale = height / BASE_HEIGHT;
    const double width = stage->stageWidth();
    _mainApp.setMenuBarHeight(height);
    // The extra pixel is the blue line above the white band, which begins at y 1.
    setY(stage->stageHeight() - (height + 1));

    _band->graphics().clear();
    _band->graphics().fillRect({0, 0, width, 1}, BaseStyles::defaultColorBlue);
    _band->graphics().fillRect({0, 1, width, double(height)}, BaseStyles::colorWhite, 0.5);

    // Must precede the widths below, because the mount's x enters into leftWidth.
    placeSlots();
    // On a narrow screen the lying toolbar would run under the groups on the right: then both sides shrink.
    const double rightWidth = _menuRight->width() + 2 * SPACING;
    const double leftWidth = toolbarIsMounted() ? _mount->x() + mountWidth() + SLOT_GAP : 0;
    // With a width of 1280, a left side of 1000, a right side of 416 and a scale of 1.03, the
    // quotient 1280 / 1416 is about 0.90 and wins. Without a mounted toolbar leftWidth is 0, and
    // the right side alone sets the limit.
    const double partScale = std::min(scale, width / (leftWidth + rightWidth));
    // Centres the groups below the blue line: with height 53 and scale 1.51 a group is 46 high, so
    // top is 1 + 7 / 2 = 4 in whole numbers.
    const int top = 1 + (height - int(GROUP_HEIGHT * partScale)) / 2;
    _leftPart->setScale(partScale);
    _leftPart->setY(top);
    _rightPart->setScale(partScale);
    // The width is scaled before it is subtracted, so the right part ends at the stage's edge at
    // any scale.
    _rightPart->setPosition(width - rightWidth * partScale, top);
    anchorFlyouts(scale);
}

void MainMenuBar::placeSlots()
{
    // Hidden groups keep their room, so that nothing shifts under the user's hand.
    _adjustGroup->setX(_undoGroup->x() + _undoGroup->width() + SLOT_GAP);
    const Ref<ZdBarGroup> brush = _brush->group();
    brush->setX(_adjustGroup->x() + _adjustGroup->width() + SLOT_GAP);
    // Uses the group's greatest width instead of its present one, since BrushGroup hides items as
    // the tool changes and the toolbar should not move with them.
    _mount->setX(brush->x() + brush->getMaxWidth() + SLOT_GAP);
}

// Rectangles are taken in the space of the part that holds the flyout, so they stay valid when the
// part is scaled. Call it after placing the rows.
void MainMenuBar::anchorFlyouts(double scale)
{
    const QRectF fileButton = _loadSaveGroup->getBounds(_leftPart);
    _loadSave->flyoutWindow()->setAttachToRectangle(fileButton);
    _pluginWindows->anchor(fileButton, _menuRight->width());
    _add->flyOutWindow()->setAttachToRectangle(_addGroup->getButtonRef(MEDIA)->getBounds(_leftPart));
    if (_taviro)
        _taviro->flyoutWindow()->setAttachToRectangle(_taviroGroup->getBounds(_leftPart));
    _navigator->flyoutWindow()->setAttachToRectangle(_pageGroup->getButtonRef(NAVIGATOR)->getBounds(_rightPart));
    _viewModes->flyoutWindow()->setAttachToRectangle(_settingsGroup->getButtonRef(VIEW_MODES)->getBounds(_rightPart));

    _pageSorter->flyoutWindow()->setAttachToRectangle(_pageGroup->getButtonRef(PAGE_SORTER)->getBounds(_rightPart));
    _userSettings->flyoutWindow()->setAttachToRectangle(
        _settingsGroup->getButtonRef(USER_SETTINGS)->getBounds(_rightPart));

    if (_mediaWindows)
        _mediaWindows->place(scale);
}

// Height 0 brings the rows back to full opacity; another value moves both parts by that amount and
// fades the rows out. The brush group and the mounted toolbar are not in the rows, so they move
// but do not fade.
void MainMenuBar::moveMenuBar(double height)
{
    constexpr double RESTING_Y = 3;
    for (const auto& row : {_menuLeft, _menuRight})
        Tween::to(row, 0.3s, {.alpha = height == 0 ? 1 : 0});
    for (const auto& part : {_leftPart, _rightPart})
        Tween::to(part, 0.3s, {.y = RESTING_Y + height});
}

QRectF MainMenuBar::stageBounds() const
{
    // Measures the band alone, so open flyouts do not enlarge the result.
    return _band->getBounds(stage());
}

void MainMenuBar::setInputEnabled(bool enabled)
{
    // The first switch covers the bar itself, the second its children; blocking the buttons takes
    // both.
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

void MainMenuBar::onExternalClick(QPointF stagePoint)
{
    // The conditions are tried from left to right and stop at the first control that takes the
    // press, so the toolbar is asked last.
    if (MenuParts::pressControlAt(_menuLeft->children(), stagePoint) ||
        MenuParts::pressControlAt({_adjustGroup, _brush->group()}, stagePoint) ||
        MenuParts::pressControlAt(_menuRight->children(), stagePoint) || !toolbarIsMounted())
        return;
    const double x = _mount->globalToLocal(stagePoint).x();
    // Just the horizontal position is tested, in the mount's own unscaled units, which are also
    // those of mountWidth().
    if (x >= 0 && x <= mountWidth())
        _mainApp.myDrawToolbar->onExternalClick(stagePoint);
}

double MainMenuBar::mountWidth() const
{
    // Without the flyouts of the toolbar.
    const auto ground = _mount->graphics().bounds(false);
    return ground ? ground->width() : 0;
}

void MainMenuBar::toolbarMounted(bool state)
{
    // Has to come before the layout, which reads this visibility through toolbarIsMounted() to
    // reserve room for the toolbar.
    _mount->setVisible(state);
    toolMenuUpdateDisplayState();
}

bool MainMenuBar::toolbarIsMounted() const
{
    // Also answers false before the mount has been made.
    return _mount && _mount->visible();
}

// The document and the view report from before the bar is built.

void MainMenuBar::updatePageText(int pageNumber)
{
    if (_pageNumber)
        _pageNumber->setText(QString::number(pageNumber + 1));
}

void MainMenuBar::setActiveWorkarea(int sector)
{
    if (_workAreaIcon)
        _workAreaIcon->setActiveField(sector);
}

void MainMenuBar::setFullscreenButton(bool fullScreen)
{
    _viewModes->setFullScreen(fullScreen);
}

void MainMenuBar::setBrushProperties(const BrushSettings& brush)
{
    _brush->setBrushProperties(brush);
}

void MainMenuBar::setColor(Rgb lineColor)
{
    _brush->setLineColor(lineColor);
}

bool MainMenuBar::brushPropertiesFlyoutsOpen() const
{
    // Before the brush group exists, no flyout can be open, so the answer is false.
    return _brush && _brush->flyoutOpen();
}

} // namespace vistrel
