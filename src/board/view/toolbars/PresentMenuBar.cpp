/*
 * Lays out one row of controls on the floating ground and turns presses on them into page changes,
 * tool changes or the return to design mode. The row and its flyout are built once; opening and
 * closing only switch visibility and the pointer listeners. Button highlights come back through
 * the tool mode event rather than from the press itself, so they also follow changes made
 * elsewhere. Each change of stage scale recomputes the ground, the row and the flyout's anchor
 * together.
 */
#include "board/view/toolbars/PresentMenuBar.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/logic/ToolManager.h"
#include "board/view/menus/FlyoutNavigate.h"
#include "board/view/menus/MenuParts.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/bars/ZdWorkAreaIcon.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

// These values are indexes into the button list given to the bar group, so both must keep the same
// order.
enum PageItem : std::uint8_t { PREVIOUS_PAGE, NEXT_PAGE, NAVIGATOR };

constexpr double BUTTON_SIZE = 27;
constexpr double GAP = 2;
constexpr double ROW_MARGIN = 3;
constexpr double BOTTOM_MARGIN_AFTER_RESIZE = 30;

} // namespace

PresentMenuBar::PresentMenuBar(Vistrel& mainApp)
    : FloatingBar(mainApp), _row(addChild(make<XRow>(0, 0))), _navigator(make<FlyoutNavigate>(mainApp))
{
    addChild(_navigator->flyoutWindow());

    _pageGroup = make<ZdBarGroup>({.buttons = {{mainApp.getIconClass(Icons::ICONARROWPREVIOUSPAGE)},
                                               {mainApp.getIconClass(Icons::ICONARROWNEXTPAGE)},
                                               {mainApp.getIconClass(Icons::ICONWORKAREAS)}},
                                   .callBack = {this, &PresentMenuBar::pageGroupClicked},
                                   .height = BUTTON_SIZE});
    const auto workArea = make<ZdWorkAreaIcon>();
    _pageGroup->setIcon(workArea, NAVIGATOR);
    _pageGroup->positionObjects();
    _row->addMC(_pageGroup, {.extraOffset = GAP});

    for (const auto& [tool, icon] : {std::pair{ToolManager::TOOLPOTLOOD, Icons::ICONDRAWPENCIL},
                                     std::pair{ToolManager::TOOLARROW, Icons::ICONTOOLBARPOINTERHAND},
                                     std::pair{ToolManager::TOOLPAN, Icons::ICONTOOLPAN}})
        _modeButtons.emplace_back(tool, addButton(icon, {this, [this, tool] { selectTool(tool); }}));
    addButton(Icons::ICONCLOSE, {this, [this] { _mainApp.setAppMode(AppMode::Design); }});

    EventCentral::addEventListener(EventTypes::PAGECHANGEDSECTOR, {this, [workArea](NavigatePageEvent& event) {
                                                                       workArea->setActiveField(event.sector);
                                                                   }});
    // These stage and tool listeners stay registered while the bar is closed, so size and
    // highlight are current when it opens again.
    EventCentral::addEventListener(EventTypes::TOOLMODECHANGEDEVENT, {this, &PresentMenuBar::toolModeChanged});
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &PresentMenuBar::presentbarUpdateDisplayState});
    closePresentBar();
}

Ref<ZdButton> PresentMenuBar::addButton(const char* icon, const Callback<void()>& onClick)
{
    auto button = make<ZdButton>({.width = BUTTON_SIZE, .icon = _mainApp.getIcon(icon), .onClick = onClick});
    button->setName(icon);
    return _row->addMC(button, {.extraOffset = GAP});
}

void PresentMenuBar::openPresentBar()
{
    activateListeners(true);
    setVisible(true);
    // The ground has to be drawn at its current size first, because the corner position is worked
    // out from its width and height. Going to the corner replaces any place the bar was dragged to
    // during an earlier opening.
    presentbarUpdateDisplayState();
    keepInLowerRightCorner();
}

void PresentMenuBar::closePresentBar()
{
    _navigator->flyoutWindow()->close();
    activateListeners(false);
    setVisible(false);
}

void PresentMenuBar::activateListeners(bool state)
{
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &PresentMenuBar::pressed});
    _row->activateListeners(state);
}

void PresentMenuBar::presentbarUpdateDisplayState()
{
    const int height = thickness(_mainApp.getMenuScalingFactor());
    // The scale is derived back from the whole-pixel height, so that a button and its two margins
    // fill the bar exactly. At a menu factor of 1 the height is 34, the scale (34 - 6) / 27, about
    // 1.04, and a button is 28 high.
    const double scale = (height - 2 * ROW_MARGIN) / BUTTON_SIZE;
    const int width = int((_row->rowWidth() + LOGO_ROOM) * scale + ROW_MARGIN);
    drawGround(QSize(width, height), Qt::Horizontal, scale);
    _row->setScale(scale);
    // The row is set against the right end, which leaves the scaled LOGO_ROOM free on the left for
    // the logo.
    _row->setPosition(width - _row->rowWidth() * scale - ROW_MARGIN, ROW_MARGIN);
    keepOnStage(BOTTOM_MARGIN_AFTER_RESIZE);

    const Ref<ZdFlyoutArea> navigator = _navigator->flyoutWindow();
    navigator->setScale(scale);
    // The bounds are taken in the bar's own coordinates and include the row's scale and position,
    // so this must follow the placing of the row.
    navigator->setAttachToRectangle(_pageGroup->getButtonRef(NAVIGATOR)->getBounds(this));
}

void PresentMenuBar::pageGroupClicked(int index)
{
    if (index == PREVIOUS_PAGE)
        _mainApp.myUIcontroller->previousPage();
    else if (index == NEXT_PAGE)
        _mainApp.myUIcontroller->nextPage();
    else
        _navigator->toggleAndUpdateFlyout();
}

void PresentMenuBar::toolModeChanged(ToolModeChangeChangedEvent& event)
{
    // A mode without a button here, such as one chosen before presenting, leaves all three unlit.
    for (const auto& [tool, button] : _modeButtons)
        button->setChecked(event.activeTool == tool);
}

void PresentMenuBar::pressed()
{
    // While the pan tool is active a press does not start a drag, and the bar stays where it is.
    if (_mainApp.myToolManager->getActiveTool() != ToolManager::TOOLPAN)
        beginDrag();
}

void PresentMenuBar::onExternalClick(QPointF stagePoint)
{
    if (!MenuParts::pressControlAt(_row->children(), stagePoint))
        selectTool(ToolManager::TOOLARROW);
}

} // namespace vistrel
