/*
 * Draws a square grid whose numbers of columns and rows are typed into two inputs. Each change of
 * an input runs setupGrid, which corrects the text, derives xInt and yInt from it and repaints.
 * Restoring a state fills the inputs and takes the same path, so the inputs lead and the two
 * counts follow. Saving writes the counts, not the text.
 */
#include "tools/grid/GridTool.h"

#include "toolFramework/TabletToolLoader.h"
#include "tools/grid/GridCounts.h"
#include "widgets/draw/DrawCharts.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

namespace {

constexpr double SIDE = 450;
constexpr QPointF GRID_ORIGIN{70, 14};
constexpr QPointF ROW_INPUT_AT{536, 450};
constexpr double INPUT_HEIGHT = 25;
constexpr double COUNT_SIZE = 16;

} // namespace

void registerGrid()
{
    TabletToolLoader::add<GridDocClass_482>(482);
}

GridDocClass_482::GridDocClass_482()
{
    _loadLanguage = _loadConfig = useMenuBar = false;
}

void GridDocClass_482::appInit()
{
    gridMC = _app->addChild(make<Sprite>());
    gridMC->setPosition(GRID_ORIGIN);
    // The inputs have to exist before setupGrid, which reads its counts from them.
    setupToolMenu();
    setupGrid();
}

void GridDocClass_482::setupToolMenu()
{
    const auto makeInput = [this](QPointF at) {
        auto input = _app->addChild(make<ZdInputField>("10", QString(), 50));
        input->setInputHeight(INPUT_HEIGHT);
        // The counts are read across the room, as the grid is.
        const TextFormat count = input->textField()->defaultTextFormat().with({.size = COUNT_SIZE});
        input->setInputTextStyle(count);
        // The style is that of what is typed next; the count that stands in the input from the start takes it too.
        input->textField()->applyFormat(count);
        input->setRestrict("0123456789");
        input->setOnChange({this, &GridDocClass_482::setupGrid});
        input->setPosition(at);
        return input;
    };
    xAxisInput = makeInput({0, 0});
    yAxisInput = makeInput(ROW_INPUT_AT);
}

void GridDocClass_482::setupGrid()
{
    for (const auto& input : {xAxisInput, yAxisInput}) {
        // Only a number above the maximum is rewritten, so "250" becomes "100". An emptied input
        // stays empty for further typing, while the grid shows one cell that way.
        if (const QString shown = GridCounts::shownText(input->text()); shown != input->text())
            input->setText(shown);
    }
    xInt = GridCounts::count(xAxisInput->text());
    yInt = GridCounts::count(yAxisInput->text());
    Graphics& graphics = gridMC->graphics();
    graphics.clear();
    // The outer size is fixed and the cells adapt: 10 columns are 45 units wide each, 100 columns
    // 4.5.
    DrawGrid::doDraw(graphics,
                     {.columns = xInt, .rows = yInt, .size = {SIDE, SIDE}, .background = true, .backAlpha = 0});
}

void GridDocClass_482::setLoadedData(const Xml& state)
{
    // A restored 0 stands in the input as "0", yet is drawn, and saved again, as 1.
    xAxisInput->setText(QString::number(GridCounts::restored(state.child("xint").integer("val"))));
    yAxisInput->setText(QString::number(GridCounts::restored(state.child("yint").integer("val"))));
    setupGrid();
}

QString GridDocClass_482::saveState()
{
    return GridCounts::stateText(xInt, yInt);
}

void GridDocClass_482::activateListeners(bool state)
{
    // Both inputs are made together in setupToolMenu, so testing one is enough; before that there
    // is nothing to switch.
    if (!xAxisInput)
        return;
    xAxisInput->activateListeners(state);
    yAxisInput->activateListeners(state);
}

} // namespace vistrel
