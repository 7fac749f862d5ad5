/*
 * Keeps a list of x/y pairs and rebuilds its whole display from it after a change: drawTable()
 * first stores text not yet reported, takes the old cells down, appends an empty pair when one is
 * due and lays out the pairs from _firstShown on. Typing goes the other way, from a cell through
 * cellChanged() and report() to the owner, followed by another rebuild. Because this replaces the
 * input fields in the middle of an edit, _editing remembers the cell and caret, _build tells stale
 * callbacks apart, and _rebuilding keeps the teardown from ending the edit.
 */
#include "widgets/ui/math/ZdTable.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr QSizeF CELL_SIZE{ZdTable::COLUMN_WIDTH - 4, 25};
constexpr double LINE = 2;
/// The half-height line begins a little inside the heading column.
constexpr double MIDDLE_LINE_START = 18;
// This limits characters, not their places, so "3-" can be typed and goes to TableCell::typed() as
// it is. With three characters, whole numbers run from -99 to 999.
const QString DIGITS = QStringLiteral("-0123456789");
constexpr int MAX_CHARS = 3;

/// A two-pixel line on a whole pixel covers whole pixels.
double crisp(double position)
{
    return std::round(position);
}

Ref<ZdButton> arrow(const Ref<DisplayObject>& look, const Ref<DisplayObject>& off, Callback<void()> onClick)
{
    const auto button = make<ZdButton>(ZdButton::Options{
        .width = ZdTable::ARROW_SIZE.width(), .height = ZdTable::ARROW_SIZE.height(), .onClick = std::move(onClick)});
    if (look || off)
        button->setStyleBackgroundObject({.out = look, .over = look, .disabled = off});
    button->setY((ZdTable::HEIGHT - ZdTable::ARROW_SIZE.height()) / 2);
    button->setVisible(false);
    return button;
}

} // namespace

ZdTable::ZdTable(const Options& options)
    : _left(arrow(options.arrowLeft, options.arrowLeftOff, {this, [this] { page(-1); }})),
      _right(arrow(options.arrowRight, options.arrowRightOff, {this, [this] { page(1); }})),
      _maxWidth(options.tableMaxWidth),
      _visibleWithoutValues(options.visibleWithoutValues),
      _onChange(options.onChange),
      _maxValues(options.maxValues),
      _showEmptyValue(options.showEmptyValue)
{
    addChild(_left);
    addChild(_right);
    _right->setX(_maxWidth - 26);
    drawTable();
}

int ZdTable::columnsThatFit() const
{
    // 24.5 is twice GRID_LEFT, and the 1 taken off is the heading column: for 290, 265.5 / 40
    // gives 6 whole columns, so 5 for values. drawTable() tests the same limit column by column,
    // so the two must change together.
    return int(std::floor((_maxWidth - 24.5) / COLUMN_WIDTH)) - 1;
}

bool ZdTable::emptyPairDue() const
{
    return _showEmptyValue && getNrOfValues(true) < _maxValues &&
           std::ranges::none_of(_pairs, [](const TablePair& pair) { return pair.empty(); });
}

void ZdTable::addEmptyValue()
{
    if (emptyPairDue())
        _pairs.emplace_back();
}

void ZdTable::addValue(double x, double y, bool ignoreMaxValues)
{
    if (_showEmptyValue)
        std::erase_if(_pairs, [](const TablePair& pair) { return !pair.complete(); });
    if (!ignoreMaxValues && getNrOfValues(true) >= _maxValues)
        return;
    _pairs.push_back({TableCell::number(x), TableCell::number(y)});
    sortPairs(_pairs);
    drawTable();
}

void ZdTable::removeValue(double x, double y)
{
    // A blank cell reads NaN, which equals nothing, so a half-filled pair is never removed here.
    std::erase_if(_pairs, [&](const TablePair& pair) { return pair.x.value() == x && pair.y.value() == y; });
    drawTable();
}

void ZdTable::removeAllValues()
{
    _pairs.clear();
    drawTable();
}

int ZdTable::getNrOfValues(bool countHalfValues) const
{
    return int(std::ranges::count_if(
        _pairs, [&](const TablePair& pair) { return pair.complete() || (countHalfValues && pair.half()); }));
}

QPointF ZdTable::getValueWithId(int index) const
{
    const TablePair& pair = _pairs.at(std::size_t(index));
    return {pair.x.value(), pair.y.value()};
}

void ZdTable::setLabelX(const QString& name)
{
    _labelX = name;
    drawTable();
}

void ZdTable::setLabelY(const QString& name)
{
    _labelY = name;
    drawTable();
}

void ZdTable::setInputEnabled(bool enabled)
{
    _inputEnabled = enabled;
    drawTable();
}

void ZdTable::page(int step)
{
    if (step < 0 && _firstShown == 0)
        return;
    // No upper check is needed, since drawTable() pulls the start back when it runs past the last
    // full view.
    _firstShown += step;
    drawTable();
}

void ZdTable::clearCells()
{
    // Destroying the focused field can report a lost focus while its build number is still
    // current, so this flag, not _build, is what keeps _editing. The former value is put back
    // afterwards so that a nested call does not clear the flag early.
    const bool wasRebuilding = std::exchange(_rebuilding, true);
    for (const Cell& cell : _cells)
        cell.field->destroy();
    _cells.clear();
    _cellLayer->removeChildren();
    _rebuilding = wasRebuilding;
    ++_build;
}

void ZdTable::drawTable()
{
    // What was typed but not yet reported still counts, before its cell is taken down.
    commitPendingEdits();
    clearCells();
    graphics().clear();
    for (auto* name : {&_xName, &_yName}) {
        if (*name)
            (*name)->removeFromParent();
        name->reset();
    }
    addEmptyValue();
    _left->setVisible(false);
    _right->setVisible(false);

    const int pairs = int(_pairs.size());
    // The largest start that still fills the view: with 7 pairs and 4 columns it is 3. When the
    // pairs drop to 5, a start of 3 goes back to 1.
    const int last = std::max(0, pairs - columnsThatFit());
    if (_firstShown > pairs - columnsThatFit())
        _firstShown = std::min(_firstShown, last);
    if (_pairs.empty() && !_visibleWithoutValues)
        return;
    _left->setVisible(_firstShown > 0);

    Graphics& lines = graphics();
    lines.setLineStyle({.thickness = LINE, .color = BaseStyles::colorBlack, .caps = Qt::FlatCap});
    // The heading column ends at 52.25, so its double rule falls at 50 and 54 after rounding.
    const double heading = GRID_LEFT + COLUMN_WIDTH;
    for (const double x : {heading - 2, heading + 2}) {
        lines.moveTo(crisp(x), 0);
        lines.lineTo(crisp(x), HEIGHT);
    }
    const auto name = [&](const QString& text, double top) {
        const auto label = addChild(make<ZdLabelSizeColor>(text, BaseStyles::fontSize14, BaseStyles::colorBlack));
        label->setPosition(GRID_LEFT + (COLUMN_WIDTH - label->width()) / 2, top + (HEIGHT / 2 - label->height()) / 2);
        return label;
    };
    _xName = name(_labelX, 0);
    _yName = name(_labelY, HEIGHT / 2);

    int shown = 0;
    for (int index = _firstShown; index < pairs; ++index, ++shown) {
        if ((shown + 2) * COLUMN_WIDTH + 24.5 > _maxWidth) {
            _right->setVisible(true);
            break;
        }
        const double left = heading + shown * COLUMN_WIDTH;
        lines.moveTo(crisp(left + COLUMN_WIDTH), 0);
        lines.lineTo(crisp(left + COLUMN_WIDTH), HEIGHT);
        addCell(std::size_t(index), true, left);
        addCell(std::size_t(index), false, left);
    }
    if (COLUMN_WIDTH * (shown + 2) > _maxWidth)
        _right->setVisible(false);
    lines.moveTo(MIDDLE_LINE_START, crisp(HEIGHT / 2));
    lines.lineTo(heading + shown * COLUMN_WIDTH, crisp(HEIGHT / 2));
    lines.lineStyle();
}

void ZdTable::addCell(std::size_t pair, bool isX, double left)
{
    const TableCell& value = isX ? _pairs.at(pair).x : _pairs.at(pair).y;
    // A cell that was erased shows the dots only until it gets the focus.
    const QString text = value.shownText();
    const auto field = _cellLayer->addChild(
        make<ZdInputField>(text, text.isEmpty() ? TableCell::BLANK : QString(), CELL_SIZE.width()));
    field->setShowBorder(false);
    field->setShowBackground(false);
    field->setInputHeight(CELL_SIZE.height());
    field->setInputTextStyle({.font = BaseStyles::defaultFont,
                              .size = BaseStyles::fontSize14,
                              .color = BaseStyles::colorBlack,
                              .bold = false,
                              .align = TextAlign::Center});
    field->setTextAlign(TextAlign::Center);
    field->setText(text);
    field->setRestrict(DIGITS);
    field->setMaxChars(MAX_CHARS);
    field->setEnabled(_inputEnabled);
    field->setPosition(left + (COLUMN_WIDTH - CELL_SIZE.width()) / 2,
                       (isX ? 0 : HEIGHT / 2) + (HEIGHT / 2 - CELL_SIZE.height()) / 2);
    const int build = _build;
    // The callback holds its own field weakly, since a strong reference would let the field keep
    // itself alive.
    field->setOnChange(Callback<void()>{this, [this, build, pair, isX, field = Weak<ZdInputField>(field)] {
                                            if (build == _build && field)
                                                cellChanged(pair, isX, field->text());
                                        }});
    // A press on the dots takes them all, so that what is typed replaces them.
    if (text == TableCell::BLANK) {
        field->textField()->addEventListener(
            MouseEvent::MOUSE_UP, {this, [field = Weak<TextField>(field->textField())] {
                                       if (field && field->selectionBeginIndex() == field->selectionEndIndex() &&
                                           field->text() == TableCell::BLANK)
                                           field->setSelection(0, int(TableCell::BLANK.size()));
                                   }});
    }
    field->setOnFocusLostCallback({this, [this, build] {
                                       if (build == _build)
                                           focusLost();
                                   }});
    // The text is read back from the field, so commitPendingEdits() compares with what the field
    // holds after the limits above, not with what was passed in.
    _cells.push_back({field, pair, isX, field->text()});

    // The cell that was being edited gets the focus back, in its new column, with the caret where it was.
    const TablePair& values = _pairs.at(pair);
    // Matched by contents, not by index, because sorting may have moved the pair since the text
    // was typed.
    if (_editing && _editing->isX == isX && _editing->x == values.x.storedText() &&
        _editing->y == values.y.storedText() && stage()) {
        stage()->setFocus(field->textField());
        field->textField()->setSelection(_editing->caret, _editing->caret);
    }
}

// Changing x from 2 to 3 in the pair (2, 4) gives the owner "2", "4", "3", "4".
void ZdTable::report(std::size_t pair, bool isX, const QString& text)
{
    // In a batch from commitPendingEdits() the owner may have removed pairs during an earlier
    // call, so the index is checked anew.
    if (pair >= _pairs.size())
        return;
    TablePair& values = _pairs[pair];
    TableCell& cell = isX ? values.x : values.y;
    const QString before = cell.filled() ? cell.storedText() : QStringLiteral("NaN");
    cell = TableCell::typed(text);
    const QString x = values.x.storedText();
    const QString y = values.y.storedText();
    // The owner may change the table from here, so nothing of it is held across the call.
    if (isX)
        _onChange(before, y, x, y);
    else
        _onChange(x, before, x, y);
}

void ZdTable::cellChanged(std::size_t pair, bool isX, const QString& text)
{
    if (pair >= _pairs.size())
        return;
    // Marked as shown before the report; otherwise the drawTable() below, or one run by the owner,
    // would find this text pending and report it twice.
    for (Cell& cell : _cells) {
        if (cell.pair == pair && cell.isX == isX)
            cell.shown = text;
    }
    int caret = int(text.size());
    if (const auto focused = stage() ? stage()->focus() : Ref<InteractiveObject>()) {
        if (const auto field = focused.as<TextField>())
            caret = field->caretIndex();
    }
    // The memory describes the pair as it will be once the text is stored, which is what addCell()
    // compares with. It is set before report() because the owner may redraw inside that call.
    const TablePair& values = _pairs[pair];
    _editing = EditMemory{
        .isX = isX, .x = isX ? text : values.x.storedText(), .y = isX ? values.y.storedText() : text, .caret = caret};
    report(pair, isX, text);
    // The owner may have removed the pair meanwhile. A pair with a blank cell causes no sort here,
    // so starting a new pair does not by itself reorder the columns.
    if (pair < _pairs.size() && _pairs[pair].complete())
        sortPairs(_pairs);
    drawTable();
}

void ZdTable::commitPendingEdits()
{
    // Gathered first, since an owner that redraws during report() replaces _cells. Updating shown
    // at once keeps that nested redraw from reporting the same text again, and sorting waits until
    // the end because the gathered indices refer to the present order.
    std::vector<std::tuple<std::size_t, bool, QString>> pending;
    for (Cell& cell : _cells) {
        if (const QString text = cell.field->text(); text != cell.shown) {
            pending.emplace_back(cell.pair, cell.isX, text);
            cell.shown = text;
        }
    }
    for (const auto& [pair, isX, text] : pending)
        report(pair, isX, text);
    if (!pending.empty())
        sortPairs(_pairs);
}

void ZdTable::focusLost()
{
    // An edit that really ended is forgotten, so that the next rebuild does not pull the focus
    // back into its cell.
    if (!_rebuilding)
        _editing.reset();
}

void ZdTable::destroy()
{
    // Pending text is not committed here, and the raised _build makes late callbacks of these
    // cells do nothing.
    clearCells();
    _left->destroy();
    _right->destroy();
    _pairs.clear();
    _onChange = {};
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
