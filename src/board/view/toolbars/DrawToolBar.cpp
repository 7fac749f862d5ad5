/*
 * Builds the drawing tools' bar, with a grid of main buttons of which several open a flyout with
 * further entries. Presses go out through selectTool or to the managers of the application, and
 * the checked state of the tool buttons comes back through toolModeChanged, so the bar shows the
 * mode that was reported and not the press. Each menu keeps its entries in the order they were
 * added, and that position serves as the number of a tool choice, a shape or a mini tool. The same
 * buttons serve a standing bar and a lying one: orient moves them between this bar and the menu
 * bar.
 */
#include "board/view/toolbars/DrawToolBar.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/UIController.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/ShapeEngineVistrel.h"
#include "board/minitools/MiniToolManager.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/menus/ZdToolbarMount.h"
#include "board/view/toolbars/CameraPhoto.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/buttons/ZdButtonFactory.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/ZdGridLayout.h"

namespace vistrel {

namespace {

constexpr double BUTTON_SIZE = 27;
/// So short that every main button starts a new line of the grid.
constexpr double GRID_SIZE = 35;
/// Six entries to a column.
constexpr double ENTRY_COLUMN_HEIGHT = 220;
constexpr double GAP = 5, STANDING_GAP = 3;
constexpr double FLYOUT_OFFSET = 14;

} // namespace

// The order of the build calls is the order of the buttons along the bar. The handlers made here
// keep references to the menu members, so those must stay at the same place for as long as the bar
// lives.
DrawToolBar::DrawToolBar(Vistrel& mainApp) : FloatingBar(mainApp)
{
    _grid = _buttonBar->addChild(make<ZdGridLayout>({.size = GRID_SIZE}));
    _grid->setMargin(0, GAP, STANDING_GAP, 0);

    addModeButton(ToolManager::TOOLARROW, Icons::ICONTOOLBARPOINTERHAND);
    addModeButton(ToolManager::TOOLTRANSFORM, Icons::ICONTOOLBARTRANSFORM);
    buildToolMenu(_writing, "writing", writingChoices());
    buildEraser();
    buildToolMenu(_lines, "lines",
                  {{ToolManager::TOOLLIJN, Icons::ICONDRAWLINE},
                   {ToolManager::TOOLLIJNDOTTED, Icons::ICONDRAWLINEDOTTED},
                   {ToolManager::TOOLLIJNARROWEND, Icons::ICONDRAWLINEEND},
                   {ToolManager::TOOLLIJNARROWSTARTEND, Icons::ICONDRAWLINESTARTEND},
                   {ToolManager::TOOLPENARROW, Icons::ICONDRAWPENARROW}});
    buildShapes();
    buildMiniTools();
    addModeButton(ToolManager::TOOLTEXT, Icons::ICONTOOLTEXT);
    buildPan();
    _camera = addButton("camera", Icons::ICONTOOLCAMERA, {this, &DrawToolBar::takePhoto});
    _camera->setDetectMouseOver(false);

    addEventListener(MouseEvent::MOUSE_DOWN, {this, &DrawToolBar::pressed});
    EventCentral::addEventListener(EventTypes::TOOLMODECHANGEDEVENT, {this, &DrawToolBar::toolModeChanged});
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &DrawToolBar::drawToolbarUpdateDisplayState});
    verticalToolBar();
}

// The button fires on release, while the press itself goes to the bar's own mouse listener, which
// begins a drag. A null icon is allowed, as the shapes button gets its images later.
Ref<ZdButton> DrawToolBar::addButton(const char* name, const char* icon, const Callback<void()>& onClick)
{
    auto button = _grid->addChild(ZdButtonFactory::getToolButton(
        {.width = BUTTON_SIZE, .icon = icon ? _mainApp.getIcon(icon) : nullptr, .onClick = onClick},
        ZdButtonFactory::Fires::OnRelease));
    button->setName(name);
    return button;
}

// Listing the button with its tool lets toolModeChanged check and uncheck it. The handler keeps
// the pointer and not a copy of the text, so the tool name must last as long as the bar.
void DrawToolBar::addModeButton(const char* tool, const char* icon)
{
    _modeButtons.emplace_back(tool, addButton(tool, icon, {this, [this, tool] { selectTool(tool); }}));
}

void DrawToolBar::addMenu(Menu& menu, const char* name, const char* icon, const Callback<void()>& onClick)
{
    menu.button = addButton(name, icon, onClick);
    // Six entries of 27 with a gap of 5 take 192 of the column's 220; a seventh with its gap would
    // need 224 and so starts a new column.
    menu.grid = make<ZdGridLayout>(
        {.size = ENTRY_COLUMN_HEIGHT, .vertical = true, .forceWidth = BUTTON_SIZE, .forceHeight = BUTTON_SIZE});
    menu.grid->setMargin(0, GAP, GAP, 0);
    // The flyout is added beside the main grid and not into it, so it takes up no cell and is not
    // counted in the bar's length.
    menu.flyout = _buttonBar->addChild(make<ZdFlyoutArea>({.content = menu.grid, .closeOnClickOutside = true}));
    menu.flyout->setFlyoutOffset(FLYOUT_OFFSET);
}

// Appends at the end, so an entry's index is the number of entries before it; the callers number
// their shapes and mini tools by this.
void DrawToolBar::addEntry(Menu& menu, const Ref<DisplayObject>& icon, const Callback<void()>& onClick)
{
    menu.entries.push_back(menu.grid->addChild(ZdButtonFactory::getToolSubButton(
        {.width = BUTTON_SIZE, .icon = icon, .onClick = onClick, .style = BaseStyles::subButtonStyle},
        ZdButtonFactory::Fires::OnRelease)));
}

void DrawToolBar::addEntry(Menu& menu, const char* icon, const Callback<void()>& onClick)
{
    addEntry(menu, _mainApp.getIcon(icon, BaseStyles::defaultColorBlue), onClick);
    menu.entries.back()->setName(icon);
}

// The entries are laid out first, because the flyout takes its size from the grid's bounds.
void DrawToolBar::fitFlyout(Menu& menu)
{
    menu.grid->positionItems();
    MenuParts::fitFlyout(*menu.flyout, menu.grid->getBounds().size());
}

// The first press selects the tool last used from this menu, and a press while that tool is active
// toggles the flyout. The list of choices must not be empty, since its first one gives the button
// its icon.
void DrawToolBar::buildToolMenu(ToolMenu& menu, const char* name, std::vector<Choice> choices)
{
    const auto press = [this, &menu] {
        if (_mainApp.myToolManager->getActiveTool() == menu.lastTool)
            menu.flyout->toggleVisibility();
        else
            selectTool(menu.lastTool);
    };
    addMenu(menu, name, choices.front().icon, {this, press});
    // Opening the flyout finishes the tools and closing it activates the tool again, so the two
    // callbacks belong together.
    menu.flyout->onOpenCallFunction({_mainApp.myToolManager, &ToolManager::finishTools});
    menu.flyout->onCloseCallFunction({_mainApp.myToolManager, &ToolManager::reActivateTool});
    fillToolMenu(menu, std::move(choices));
}

// Replaces the entries of a menu, both when it is first built and when its choices change later.
// The old entries are destroyed and the list is cleared before new ones come, so that entries and
// choices keep matching by position.
void DrawToolBar::fillToolMenu(ToolMenu& menu, std::vector<Choice> choices)
{
    menu.grid->removeAndDestroyChildren();
    menu.entries.clear();
    menu.choices = std::move(choices);
    for (const auto& [tool, icon] : menu.choices) {
        // The tool is selected before the flyout closes, because the close callback activates the
        // tool again and should find the new one.
        const auto choose = [this, &menu, tool] {
            menu.lastTool = tool;
            selectTool(tool);
            menu.flyout->close();
        };
        addEntry(menu, icon, {this, choose});
    }
    fitFlyout(menu);

    // Holds at the first filling and also when a reload drops the tool last used. If that was text
    // recognition and the setting is now off, the next press selects the pencil, the first choice.
    // The active tool itself is not changed here.
    if (std::ranges::none_of(menu.choices, [&](const Choice& choice) { return menu.lastTool == choice.tool; })) {
        menu.lastTool = menu.choices.front().tool;
        menu.button->addIcon(_mainApp.getIcon(menu.choices.front().icon));
    }
}

// The three pens are there in any case, and the two recognition tools depend on settings that are
// read at each call.
std::vector<DrawToolBar::Choice> DrawToolBar::writingChoices() const
{
    std::vector<Choice> choices{{ToolManager::TOOLPOTLOOD, Icons::ICONDRAWPENCIL},
                                {ToolManager::TOOLPEN, Icons::ICONDRAWPEN},
                                {ToolManager::TOOLMARKER, Icons::ICONDRAWMARKER}};
    if (toBool(Config::setting("RECOGNITION", "TEXTENABLED")))
        choices.push_back({ToolManager::TOOLTEXTRECOGNITION, Icons::ICONDRAWTEXTRECOGNITION});
    if (toBool(Config::setting("RECOGNITION", "MATHENABLED")))
        choices.push_back({ToolManager::TOOLMATHRECOGNITION, Icons::ICONDRAWMATHRRECOGNITION});
    return choices;
}

void DrawToolBar::reloadDrawToolBar()
{
    fillToolMenu(_writing, writingChoices());
}

// Unlike the writing and lines menus, each press selects the eraser and also toggles the flyout.
void DrawToolBar::buildEraser()
{
    const auto press = [this] {
        selectTool(ToolManager::TOOLERASER);
        _erase.flyout->toggleVisibility();
    };
    addMenu(_erase, ToolManager::TOOLERASER, Icons::ICONTOOLBARERASE, {this, press});
    _modeButtons.emplace_back(ToolManager::TOOLERASER, _erase.button);

    const auto clear = [this](UIController::Clear what) {
        return Callback<void()>(this, [this, what] { _mainApp.myUIcontroller->wisModeClicked(what); });
    };
    // The press that opened the flyout has already selected the eraser, so this entry has only to
    // put the flyouts away.
    addEntry(_erase, Icons::ICONTOOLBARERASE, [] { ZdFlyoutArea::hideAll(); });
    addEntry(_erase, Icons::ICONTOOLBARCLEARCANVAS, clear(UIController::Clear::Writing));
    addEntry(_erase, Icons::ICONTOOLBARCLEARPAGE, clear(UIController::Clear::Page));
    fitFlyout(_erase);
}

// The number of a shape is at once its index in the factory, in the button's images and in the
// entries, so one loop fills both lists in step.
void DrawToolBar::buildShapes()
{
    const auto choose = [this](int shape) {
        _lastShape = shape;
        selectTool(ToolManager::TOOLSHAPE, QString::number(shape));
    };
    // The last shape is selected only by a press that opens the flyout; a press that closes it
    // leaves the tool as it is.
    const auto press = [this, choose] {
        if (!_shapes.flyout->visible())
            choose(_lastShape);
        _shapes.flyout->toggleVisibility();
    };
    addMenu(_shapes, ToolManager::TOOLSHAPE, nullptr, {this, press});
    _modeButtons.emplace_back(ToolManager::TOOLSHAPE, _shapes.button);

    const ShapeFactory& factory = _mainApp.myShapeEngine->shapeFactory();
    std::vector<Ref<DisplayObject>> images;
    for (int shape = 0; shape < factory.shapeCount(); ++shape) {
        const auto icon = [&](Rgb color) {
            return factory.getShapeIcon(shape, {.color = color, .padding = 4, .fixedRect = true});
        };
        images.push_back(icon(BaseStyles::colorWhite));
        addEntry(_shapes, icon(BaseStyles::defaultColorBlue), {this, [choose, shape] { choose(shape); }});
    }
    _shapes.button->setLeftImageArray(images);
    fitFlyout(_shapes);
}

// Pressing the button first leaves no tool active and then toggles the flyout. The order matters,
// because a reported change of tool mode unchecks this button, and the opening checks it again.
void DrawToolBar::buildMiniTools()
{
    const auto press = [this] {
        selectTool({});
        _miniTools.flyout->toggleVisibility();
    };
    addMenu(_miniTools, "miniTools", Icons::ICONTOOLBARMINITOOLS, {this, press});
    _miniTools.flyout->onOpenCallFunction({this, [this] { _miniTools.button->setChecked(true); }});
    _miniTools.flyout->onCloseCallFunction({this, [this] {
                                                _miniTools.button->setChecked(false);
                                                // Goes back to the pointer only if no tool was
                                                // picked meanwhile; a tool chosen while the flyout
                                                // was open stays active.
                                                if (_mainApp.myToolManager->getActiveTool().isEmpty())
                                                    selectTool(ToolManager::TOOLARROW);
                                            }});

    for (const char* icon : {Icons::ICONTOOLSETSQUARE, Icons::ICONTOOLRULER, Icons::ICONTOOLCOMPASS,
                             Icons::ICONTOOLPROTRACTOR, Icons::ICONSTOPWATCHANALOGUE}) {
        // The id is taken before the entry is added, so the set square gets 0 and the stopwatch 4.
        // The icons must stay in the order of the mini tool manager's numbers, which
        // updateMiniToolButton uses as well.
        const auto toggle = [this, id = int(_miniTools.entries.size())] { toggleMiniTool(id); };
        addEntry(_miniTools, icon, {this, toggle});
    }
    fitFlyout(_miniTools);
}

void DrawToolBar::toggleMiniTool(int toolId)
{
    _mainApp.myMiniToolsManager->toggleTool(toolId);
}

// Each press selects panning and toggles the flyout; the zoom entries act on the canvas and leave
// the tool alone.
void DrawToolBar::buildPan()
{
    const auto press = [this] {
        selectTool(ToolManager::TOOLPAN);
        _zoom.flyout->toggleVisibility();
    };
    addMenu(_zoom, ToolManager::TOOLPAN, Icons::ICONTOOLPAN, {this, press});
    _modeButtons.emplace_back(ToolManager::TOOLPAN, _zoom.button);
    addEntry(_zoom, Icons::ICONZOOMIN, {_mainApp.myZoomPan, &ZoomPan::zoomIn});
    addEntry(_zoom, Icons::ICONZOOMOUT, {_mainApp.myZoomPan, &ZoomPan::zoomOut});
    addEntry(_zoom, Icons::ICONZOOM100, {_mainApp.myZoomPan, &ZoomPan::zoomFullsize});
    fitFlyout(_zoom);
}

/// With the computer's camera where it has one; the file dialog stands in for one that is missing or refused.
void DrawToolBar::takePhoto()
{
    const auto pickFile = [this] {
        _mainApp.myUIcontroller->selectLocalMedia(
            [](const QString& key) { StageObjectCommandFactory::getInstance()->createBitmapCommandFrom(key, 0); },
            LocalDataTypes::IMAGECAPTURE);
    };
    // Made at the first press and then kept. Its flyout is added to the button bar at once, since
    // CameraPhoto can fit it into the room only when it has a parent.
    if (!_cameraPhoto) {
        _cameraPhoto = make<CameraPhoto>(_mainApp, Callback<void()>{this, pickFile});
        _buttonBar->addChild(_cameraPhoto->flyout());
    }
    if (_cameraPhoto->flyout()->visibleStatus())
        return _cameraPhoto->flyout()->close();
    ZdFlyoutArea::hideAll();
    const Ref<Stage> stage = _mainApp.stage();
    // The room ends above the menu bar, so the preview is not placed over it.
    _cameraPhoto->open(_camera, _mainApp.menubar->toolbarIsMounted(),
                       {0, 0, double(stage->stageWidth()), stage->stageHeight() - bottomRoom()});
}

void DrawToolBar::updateMiniToolButton(int toolId, bool state)
{
    _miniTools.entries.at(toolId)->setChecked(state);
}

bool DrawToolBar::isWritingFlyoutOpen() const
{
    return _writing.flyout->visible();
}

// Works out the checked states anew from the reported mode. With the dotted line as mode, the
// second entry of the lines menu is checked, its button takes over that icon, and the writing
// button is unchecked but keeps the icon it had.
void DrawToolBar::toolModeChanged(ToolModeChangeChangedEvent& event)
{
    const QString& mode = event.activeTool;
    for (const auto& [tool, button] : _modeButtons)
        button->setChecked(mode == tool);
    _miniTools.button->setChecked(false);

    for (ToolMenu* menu : {&_writing, &_lines}) {
        menu->button->setChecked(false);
        for (std::size_t index = 0; const auto& [tool, icon] : menu->choices) {
            menu->entries[index++]->setChecked(mode == tool);
            if (mode == tool) {
                menu->button->addIcon(_mainApp.getIcon(icon));
                menu->button->setChecked(true);
            }
        }
    }

    // The shape number travels as text, the way buildShapes sent it; text that is not a number
    // becomes 0, the first shape. In other modes the shape entries keep their checks.
    if (mode == ToolManager::TOOLSHAPE) {
        const int shape = event.subTool.toInt();
        _shapes.button->setLeftSelectedImage(shape);
        for (int index = 0; const auto& entry : _shapes.entries)
            entry->setChecked(index++ == shape);
    }
}

// Lays the buttons out for the new direction and then moves them to the holder that belongs to it.
// It goes through the flyout of each menu, so the menus must have been built before.
void DrawToolBar::orient(Qt::Orientation orientation)
{
    const bool lying = orientation == Qt::Horizontal;
    // The grid wraps after every button, so it flows across the bar.
    _grid->setVertical(lying);
    // The grid is laid out before its width is read for mounting.
    _grid->positionItems();
    if (lying)
        _mainApp.menubar->toolbarContainer()->mount(_buttonBar, _grid->width());
    else
        _scaledHolder->addChild(_buttonBar)->setPosition(0, 0);
    _mainApp.menubar->toolbarMounted(lying);
    // A lying bar is shown by the menu bar, so this sprite, with its own ground, is visible only
    // when standing and in design mode.
    setVisible(!lying && _mainApp.appMode() == AppMode::Design);
    drawToolbarUpdateDisplayState();

    // The list's type is written out because two of the menus are of another type than the rest.
    // The camera's flyout is missing here, as takePhoto gives it its direction at each opening.
    for (Menu* menu : std::initializer_list<Menu*>{&_writing, &_erase, &_lines, &_shapes, &_miniTools, &_zoom}) {
        menu->flyout->setFlyoutDirection(lying ? ZdFlyoutArea::Direction::Up : ZdFlyoutArea::Direction::Right);
        menu->flyout->getRectangleFrom(menu->button);
    }
}

// Sizes the ground for a standing bar and centres the buttons across it. Ten buttons need 10 times
// 30 less the last gap of 3, which is 297, plus the room for the logo, all times the scale. The
// scale does not go below 1, so the buttons do not shrink under their own size.
void DrawToolBar::drawToolbarUpdateDisplayState()
{
    const double scale = std::max(_mainApp.getMenuScalingFactor(), 1.0);
    const double column = _grid->numChildren() * (BUTTON_SIZE + STANDING_GAP) - STANDING_GAP;
    const QSize size(thickness(scale), int((column + LOGO_ROOM) * scale));
    drawGround(size, Qt::Vertical, scale);
    const double margin = (size.width() - BUTTON_SIZE * scale) / 2;
    _scaledHolder->setScale(scale);
    _scaledHolder->setPosition(margin, margin);
    keepOnStage();
}

double DrawToolBar::bottomRoom() const
{
    return _mainApp.getMenuBarHeight() + STAGE_MARGIN;
}

// Stops the press here, so that what lies further up does not handle it as well, and lets it start
// a drag of the bar.
void DrawToolBar::pressed(MouseEvent& event)
{
    event.stopPropagation();
    event.preventDefault();
    beginDrag();
}

// Covers the main buttons only; the flyouts are not children of the grid and keep their own input
// state.
void DrawToolBar::setInputEnabled(bool enabled)
{
    _grid->setMouseEnabled(enabled);
    _grid->setMouseChildren(enabled);
}

// Takes a click that came from elsewhere and passes it to the button at that point. The grid's
// direction is the reverse of the bar's, as it wraps after each button, so a vertical grid means a
// row. A click that finds no button selects the pointer.
void DrawToolBar::onExternalClick(QPointF stagePoint)
{
    if (!MenuParts::pressControlAt(_grid->children(), stagePoint, _grid->vertical() ? Qt::Horizontal : Qt::Vertical))
        selectTool(ToolManager::TOOLARROW);
}

} // namespace vistrel
