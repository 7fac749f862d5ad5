/*
 * Builds a grid of text cells whose column and row edges follow the widest and tallest text in
 * each. _rows holds the cells row by row, all rows equally long. A change of the grid's size or of
 * a cell's text leads to layOut, which measures the fields, renews the edges, places the cells and
 * redraws the lines. selectField reads those edges to find the cell under a point. Loading
 * rebuilds the grid from stored counts and texts, and saving walks it. The buttons and the cell
 * layer have to exist before a table is built.
 */
#include "tools/ratioTable/RatioTableDocClass_594.h"

#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "core/util/data/DataHelper.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/ratioTable/RatioInputHolder.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <QJsonArray>

#include <cmath>
#include <stdexcept>

namespace vistrel {

namespace {

// Two buttons take 32 + 27 = 59 across, which leaves 5 before the table at TABLE_X.
constexpr double ICON_BUTTON = 27, BUTTON_STEP = 32, CELL_HEIGHT = 27;
// Even FIRST_TAB - 1 = 99 stays above the index 1 that keyDown gives the other cells.
constexpr int FIRST_TAB = 100, LAST_TAB = 100000;

// Clamps as a double before the cast, so that a huge number cannot overflow the int. With a
// maximum of 30, 2.9 gives 2, 0 gives 1 and 500 gives 30; NaN and infinity give 1.
int storedCount(const QJsonValue& value, int maximum)
{
    const double number = toNumber(value);
    return std::isfinite(number) ? int(std::clamp(std::trunc(number), 1.0, double(maximum))) : 1;
}

} // namespace

void registerRatioTable()
{
    TabletToolLoader::add<RatioTableDocClass_594>(594);
}

RatioTableDocClass_594::RatioTableDocClass_594()
{
    _loadLanguage = false;
    _loadConfig = false;
    useMenuBar = false;
    _useFixedBounds = false;
}

void RatioTableDocClass_594::appInit()
{
    const auto button = [&](const QString& icon, QPointF place, const char* name,
                            void (RatioTableDocClass_594::*act)()) {
        const auto made = _app->addChild(make<ZdButton>(ZdButton::Options{
            .width = ICON_BUTTON, .height = ICON_BUTTON, .icon = toolBridge->getIcon(icon), .onClick = {this, act}}));
        made->setPosition(place);
        made->setName(name);
        return made;
    };
    // All four buttons must be there before buildTable runs, as updateButtons uses them without a
    // null check.
    _removeColumn = button(Icons::ICONARROWBACKBIG, {0, 0}, "removeColumn", &RatioTableDocClass_594::removeColumn);
    _addColumn = button(Icons::ICONARROWFORWARDBIG, {BUTTON_STEP, 0}, "addColumn", &RatioTableDocClass_594::addColumn);
    _removeRow = button(Icons::ICONARROWUPBIG, {0, BUTTON_STEP}, "removeRow", &RatioTableDocClass_594::removeRow);
    _addRow = button(Icons::ICONARROWDOWNBIG, {BUTTON_STEP, BUTTON_STEP}, "addRow", &RatioTableDocClass_594::addRow);

    _holder = _app->addChild(make<RatioInputHolder>(Ref<RatioTableDocClass_594>(this)));
    _holder->setX(TABLE_X);
    _cellLayer = _holder->addChild(make<Sprite>());
    // With a state on its way, setLoadedData builds the table.
    if (!stateFollows())
        buildTable(START_COLUMNS, START_ROWS);
}

// A table that already stands is kept, so a call after loading does no harm to its texts.
void RatioTableDocClass_594::startWithoutState()
{
    if (_rows.empty())
        buildTable(START_COLUMNS, START_ROWS);
}

void RatioTableDocClass_594::setLoadedData(const Xml& state)
{
    if (_stateApplied) {
        startWithoutState();
        return;
    }
    // Set before the state is read, so a state that throws below is not tried again by a later
    // call.
    _stateApplied = true;
    const QJsonObject data = XMLtoJsonObject(state);
    if (!data.contains("version") || toNumber(data["version"]) <= 1) {
        // The new table shows; a table of no version that it reads stays in the lesson until the table is used,
        // where the next save wrote the empty table over the teacher's texts.
        if (!data.isEmpty())
            throw std::runtime_error("The ratio table's state has no version that it reads");
        startWithoutState();
        return;
    }
    buildTable(storedCount(data["nrOfColumns"], MAX_COLUMNS), storedCount(data["nrOfRows"], MAX_ROWS));
    // A place that is no number names no cell: read as 0, it would write over the first cell's text.
    const auto place = [](const QJsonValue& value) {
        return value.isDouble() ? value.toDouble() : value.isString() ? parseNumber(value.toString()) : NAN;
    };
    for (const auto& entry : data["texts"].toArray()) {
        const QJsonObject text = entry.toObject();
        // NAN fails the comparisons below and 1.5 fails the trunc test, so such a text is skipped,
        // as is one for a column or row beyond the clamped counts.
        const double column = place(text["columnId"]), row = place(text["rowId"]);
        if (column >= 0 && column < columns() && row >= 0 && row < rows() && column == std::trunc(column) &&
            row == std::trunc(row))
            cell(int(column), int(row))->setText(toText(text["text"]));
    }
    // The layout in buildTable measured empty cells; the texts need a new one.
    layOut();
}

// Replaces the whole grid. layOut comes last because it reads every row up to the length of the
// first.
void RatioTableDocClass_594::buildTable(int columnCount, int rowCount)
{
    clearTable();
    for (int row = 0; row < rowCount; ++row) {
        std::vector<Ref<ZdInputField>>& cells = _rows.emplace_back();
        for (int column = 0; column < columnCount; ++column)
            cells.push_back(makeCell(column, row));
    }
    updateButtons();
    layOut();
}

// Puts the cell on the cell layer but not in _rows; the caller must store it at this same column
// and row. The name joins both, such as "2:1" for the third column of the second row.
Ref<ZdInputField> RatioTableDocClass_594::makeCell(int column, int row)
{
    const auto cell = _cellLayer->addChild(make<ZdInputField>(QString(), "..", 100));
    cell->setMultiline(true, false, CELL_HEIGHT);
    cell->setShowBorder(false);
    cell->setShowBackground(false);
    const TextFormat format{.font = BaseStyles::defaultFontRegular,
                            .size = BaseStyles::fontSize14,
                            .color = BaseStyles::colorBlack,
                            .align = column == 0 ? TextAlign::Left : TextAlign::Center};
    cell->setInputTextStyle(format);
    cell->textField()->applyFormat(format);
    // The field's size follows its text, and layOut derives the column widths and row heights from
    // that size.
    cell->textField()->setAutoSize(AutoSize::Left);
    cell->textField()->setName(QString("%1:%2").arg(column).arg(row));
    cell->setUseDelayedChangeCall(false);
    cell->setOnChange({this, &RatioTableDocClass_594::layOut});
    cell->setOnKeyDown({this, &RatioTableDocClass_594::keyDown});
    cell->setTabletFullScreenInput(Config::tabletVersion, toolBridge->getTabletFullscreenInterface());
    return cell;
}

void RatioTableDocClass_594::clearTable()
{
    for (auto& row : _rows)
        for (auto& cell : row)
            destroyAndReset(cell);
    _rows.clear();
}

void RatioTableDocClass_594::addColumn()
{
    if (columns() >= MAX_COLUMNS)
        return;
    // Read once before the loop: columns() looks at the first row, which is already one longer
    // when the second row gets its cell.
    const int column = columns();
    for (std::size_t row = 0; row < _rows.size(); ++row)
        _rows.at(row).push_back(makeCell(column, int(row)));
    updateButtons();
    layOut();
}

void RatioTableDocClass_594::removeColumn()
{
    if (columns() <= 1)
        return;
    for (auto& row : _rows) {
        row.back()->destroy();
        row.pop_back();
    }
    updateButtons();
    layOut();
}

void RatioTableDocClass_594::addRow()
{
    if (rows() >= MAX_ROWS)
        return;
    // The row is filled apart from _rows, so that rows() remains the new row's index for each of
    // its cells.
    std::vector<Ref<ZdInputField>> cells;
    cells.reserve(std::size_t(columns()));
    for (int column = 0; column < columns(); ++column)
        cells.push_back(makeCell(column, rows()));
    _rows.push_back(std::move(cells));
    updateButtons();
    layOut();
}

void RatioTableDocClass_594::removeRow()
{
    if (rows() <= 1)
        return;
    for (auto& cell : _rows.back())
        cell->destroy();
    _rows.pop_back();
    updateButtons();
    layOut();
}

void RatioTableDocClass_594::updateButtons()
{
    _removeColumn->setButtonEnabled(columns() > 1);
    _removeRow->setButtonEnabled(rows() > 1);
    // The table grows no further than a stored table is read back, so nothing typed is lost on reopening.
    _addColumn->setButtonEnabled(columns() < MAX_COLUMNS);
    _addRow->setButtonEnabled(rows() < MAX_ROWS);
}

void RatioTableDocClass_594::layOut()
{
    if (_rows.empty())
        return;
    const auto width = [](const Ref<ZdInputField>& cell) { return cell->textField()->width(); };
    const auto height = [](const Ref<ZdInputField>& cell) { return cell->textField()->height(); };
    std::vector<double> widths(std::size_t(columns()), 0), heights(_rows.size(), 0);
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        for (std::size_t column = 0; column < widths.size(); ++column) {
            widths.at(column) = std::max(widths.at(column), width(_rows.at(row).at(column)));
            heights.at(row) = std::max(heights.at(row), height(_rows.at(row).at(column)));
        }
    }
    // There is one edge more than there are columns. Three columns with texts no wider than the
    // minimum give widths 80, 60 and 60, and so the edges 0, 90, 160 and 230.
    _columnEdges.assign(1, 0);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths.at(column) = std::max(widths.at(column), column == 0 ? FIRST_MIN_WIDTH : MIN_WIDTH);
        _columnEdges.push_back(_columnEdges.back() + widths.at(column) + SPACING);
    }
    _rowEdges.assign(1, 0);
    for (const double rowHeight : heights)
        _rowEdges.push_back(_rowEdges.back() + rowHeight + SPACING);

    for (std::size_t row = 0; row < _rows.size(); ++row) {
        for (std::size_t column = 0; column < widths.size(); ++column) {
            const auto& cell = _rows.at(row).at(column);
            // The first column's cells start on its left edge. In the others, a text 31 wide in a
            // column of 60 moves in by floor((60 + 10 - 31) / 2) = 19.
            double x = _columnEdges.at(column);
            // Centred between the column's lines, so that its widest text keeps clear of both.
            if (column > 0)
                x += std::floor((widths.at(column) + SPACING - width(cell)) / 2);
            cell->setPosition(x, _rowEdges.at(row));
        }
    }

    Graphics& lines = _holder->graphics();
    // Layout runs again on each change, so the former grid has to go first.
    lines.clear();
    const double right = _columnEdges.back(), bottom = _rowEdges.back();
    lines.beginFill(BaseStyles::colorWhite);
    lines.drawRect(0, 0, right, bottom);
    lines.endFill();
    lines.setLineStyle({.thickness = 1, .color = BaseStyles::colorBlack, .caps = Qt::FlatCap, .joints = Qt::MiterJoin});
    for (const double x : _columnEdges) {
        lines.moveTo(x, 0);
        lines.lineTo(x, bottom);
    }
    for (const double y : _rowEdges) {
        lines.moveTo(0, y);
        lines.lineTo(right, y);
    }
}

void RatioTableDocClass_594::selectField(double x, double y)
{
    if (_rows.empty() || x > _columnEdges.back() || y > _rowEdges.back())
        return;
    // Finds the last edge strictly before the value, leaving out the closing edge. With the edges
    // 0, 90, 160 and 230, 100 gives 1, while 90 still gives 0, so a point on a line belongs to the
    // cell before it. Zero and negative values give 0.
    const auto last = [](const std::vector<double>& edges, double value) {
        std::size_t index = 0;
        for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge)
            if (edges.at(edge) < value)
                index = edge;
        return index;
    };
    const auto field = _rows.at(last(_rowEdges, y)).at(last(_columnEdges, x))->textField();
    if (stage() && stage()->focus() != field)
        stage()->setFocus(field);
}

// Does not move the focus itself, but numbers the fields around the pressed one so that Tab and
// Shift+Tab find their neighbours.
void RatioTableDocClass_594::keyDown(KeyboardEvent& event)
{
    if (event.keyCode != Keyboard::TAB)
        return;
    std::vector<Ref<TextField>> order;
    for (const auto& row : _rows)
        for (const auto& cell : row)
            order.push_back(cell->textField());
    const auto pressed = std::ranges::find(order, event.targetAs<TextField>());
    if (pressed == order.end())
        return;
    for (const auto& field : order)
        field->setTabIndex(1);
    const int first = DataHelper::randRange(FIRST_TAB, LAST_TAB);
    const std::size_t index = std::size_t(pressed - order.begin());
    // The neighbours wrap around: among six cells, the first has the second as next and the sixth
    // as previous. Adding the size before taking off 1 keeps the unsigned index from dropping
    // below zero.
    order.at((index + 1) % order.size())->setTabIndex(first + 1);
    order.at((index + order.size() - 1) % order.size())->setTabIndex(first - 1);
    (*pressed)->setTabIndex(first);
}

// Empty cells are left out, as the counts bring them back. The version must stay above 1, or
// setLoadedData refuses the state.
QString RatioTableDocClass_594::saveState()
{
    QJsonArray texts;
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < columns(); ++column)
            if (const QString text = cell(column, row)->text(); !text.isEmpty())
                texts.append(QJsonObject{{"columnId", column}, {"rowId", row}, {"text", text}});
    return jsonObjectToXMLstring(
        QJsonObject{{"version", 2}, {"nrOfColumns", columns()}, {"nrOfRows", rows()}, {"texts", texts}});
}

void RatioTableDocClass_594::activateListeners(bool state)
{
    for (const auto& row : _rows)
        for (const auto& cell : row)
            cell->activateListeners(state);
}

void RatioTableDocClass_594::destroy()
{
    // The cells go before the layer and the background that hold them.
    clearTable();
    destroyAndReset(_removeColumn, _addColumn, _removeRow, _addRow, _cellLayer, _holder);
    ToolAppBase::destroy();
}

} // namespace vistrel
