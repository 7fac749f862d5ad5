/*
 * Shows a grid with four arrow buttons that add or remove a column or a row. A click goes through
 * step, which changes the counts in _cells, and draw then repaints the grid and switches the
 * arrows on or off. A restored state replaces the same counts and is drawn the same way. draw
 * needs the sprite and all four arrows, so appInit has to make them first.
 */
#include "tools/grafiek/simple/GrafiekSimpleDocClass_366.h"

#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawCharts.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

constexpr QPointF GRID_ORIGIN{94.5, 481.5};
constexpr double ARROW = 30;

} // namespace

GrafiekSimpleDocClass_366::GrafiekSimpleDocClass_366()
{
    _loadLanguage = _loadConfig = useMenuBar = _useFixedBounds = false;
}

void GrafiekSimpleDocClass_366::appInit()
{
    _grid = _app->addChild(make<Sprite>());
    _grid->setPosition(GRID_ORIGIN);
    // Below the base line: up over down at the left edge, back and forward to their lower right.
    const double top = GRID_ORIGIN.y() + 12;
    // The order matters, as draw finds the arrows by index: 0 and 1 change the rows, 2 and 3 the
    // columns.
    _arrows = {addArrow(Icons::ICONARROWUPBIG, {0, top}, 0, 1),
               addArrow(Icons::ICONARROWDOWNBIG, {0, top + ARROW + 4}, 0, -1),
               addArrow(Icons::ICONARROWBACKBIG, {ARROW + 8, top + ARROW + 4}, -1, 0),
               addArrow(Icons::ICONARROWFORWARDBIG, {2 * ARROW + 12, top + ARROW + 4}, 1, 0)};
    draw();
}

Ref<ZdButton> GrafiekSimpleDocClass_366::addArrow(const char* icon, QPointF at, int columnChange, int rowChange)
{
    auto button = _app->addChild(
        make<ZdButton>({.width = ARROW,
                        .height = ARROW,
                        .icon = toolBridge->getIcon(icon),
                        .onClick = {this, [this, columnChange, rowChange] { step(columnChange, rowChange); }}}));
    button->setPosition(at);
    return button;
}

void GrafiekSimpleDocClass_366::step(int columnChange, int rowChange)
{
    _cells.step(columnChange, rowChange);
    draw();
}

void GrafiekSimpleDocClass_366::draw()
{
    Graphics& graphics = _grid->graphics();
    graphics.clear();
    DrawGrid::doDraw(graphics, {.columns = _cells.columns,
                                .rows = _cells.rows,
                                .size = _cells.size(),
                                .axisMarks = true,
                                .background = true,
                                .inversedY = true});
    // An arrow goes off where the limits in GridCells would undo its step: with one row left, the
    // down arrow can't be pressed.
    _arrows[0]->setButtonEnabled(_cells.rows < GridCells::MAX_COUNT);
    _arrows[1]->setButtonEnabled(_cells.rows > 1);
    _arrows[2]->setButtonEnabled(_cells.columns > 1);
    _arrows[3]->setButtonEnabled(_cells.columns < GridCells::MAX_COUNT);
}

void GrafiekSimpleDocClass_366::setLoadedData(const Xml& state)
{
    // Only the first state that holds both counts is applied. One without them leaves the flag
    // unset, so a later state can still be taken.
    if (_stateLoadedDataApplied)
        return;
    if (const auto cells = GridCells::fromState(XMLtoJsonObject(state))) {
        _stateLoadedDataApplied = true;
        _cells = *cells;
        draw();
    }
}

QString GrafiekSimpleDocClass_366::saveState()
{
    return jsonObjectToXMLstring(_cells.toState());
}

void GrafiekSimpleDocClass_366::destroy()
{
    _arrows.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
