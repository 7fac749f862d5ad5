/*
 * Runs an exercise on a straight line as a chain of parts, kept in _modePart: two points, the
 * intercept, the step up or down, rise over run, and the intercept worked out from a point. Mode 1
 * starts at the points; modes 2 and 3 give the points and start at part 2 or 3. A handler judges
 * an answer, marks it, locks it and calls goToNextPart, which ends in updateNoteWindow to reveal
 * the rows reached so far. The check marks are also state: in modes 2 and 3 the formula shows a
 * number once its mark is visible.
 */
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "tools/lineaireFormules/LineaireFormulesDocClass_580.h"
#include "tools/lineaireFormules/rules/FormuleEntry.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/math/ZdCoordinateSystem.h"
#include "widgets/ui/math/ZdTable.h"

#include <QStringList>

namespace vistrel {

namespace {

// A found answer gets the same colour in the notes and in the formula, which ties the two
// together.
constexpr Rgb RIGHT_LINE = 0x0000FF, WRONG_LINE = 0xFF0000, INTERCEPT_FOUND = 0xF83CF8, SLOPE_FOUND = 0xFF0000;
const std::array<QString, 4> FRACTIONS{"1/2", "1/3", "1/4", "1/5"};

/// The top of the notes column's rows: the marks stand beside their middles.
constexpr double NOTES_TOP = 75;
constexpr double FORMULA_HEIGHT = 44;

// An empty text gives NaN, not zero. NaN equals nothing and is not finite, so the handlers can
// tell a cell that is still open from a typed 0.
double number(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nan("") : parseNumber(trimmed);
}

} // namespace

// A new exercise --------------------------------------------------------------------------------------------------

void LineaireFormulesDocClass_580::newFormule()
{
    QString slope = QString::number(FormuleEntry::randRangeIgnoreZero(-10, 10));
    // Four of the eleven draws give a unit fraction.
    if (_useFractures && FormuleEntry::randRange(0, 10) >= 7)
        slope = FRACTIONS.at(std::size_t(FormuleEntry::randRange(0, int(FRACTIONS.size()) - 1)));
    // If the drawn text cannot be read as a formula, nothing changes and the running exercise
    // stays.
    if (const auto drawn = LineairFormule::read(slope, FormuleEntry::randRangeIgnoreZero(-10, 10)))
        newFormule(*drawn);
}

void LineaireFormulesDocClass_580::newFormule(const LineairFormule& formula)
{
    _formuleWrong->setVisible(false);
    _modePart = 1;
    // The formula must be stored before resetGUI, which picks the words for up or down by the sign
    // of its slope.
    _currentFormule = formula;
    _tutorialLabel->setText(lang->get("tutorial1"));
    resetGUI();
    if (_mode != 1) {
        const FormuleEntry::Axes axes{.xPositive = int(_coordinateSystem->xPositive()),
                                      .xNegative = int(_coordinateSystem->xNegative()),
                                      .yPositive = int(_coordinateSystem->yPositive()),
                                      .yNegative = int(_coordinateSystem->yNegative())};
        for (const QPoint& given : FormuleEntry::givenPoints(formula, _mode == 2, axes)) {
            // Dots and table values are added in pairs, here and in the click handler, because the
            // later checks read some of them from the graph and others from the table.
            _coordinateSystem->addDot(given.x(), given.y(), false);
            _table->addValue(given.x(), given.y());
        }
        // In mode 2 the intercept is the first question. In mode 3 it is the last, and its worked
        // lines are filled in now, as they depend only on the formula and the second given point.
        if (_mode == 2) {
            goToNextPart(2);
        } else {
            updateIntersectionRow2();
            goToNextPart(3);
        }
        // Given points may not be edited; onTableChange also returns at once while the table is
        // locked.
        _table->setInputEnabled(false);
        redrawLine();
    }
    _table->drawTable();
    updateFormuleText();
    updateNoteWindow();
}

void LineaireFormulesDocClass_580::loadFormule(const LineairFormule& formula)
{
    // Unlike newFormule, this leaves _modePart as it is and adds no points, so the rows that
    // return are those of the part already set.
    _formuleWrong->setVisible(false);
    _currentFormule = formula;
    _tutorialLabel->setText(lang->get("tutorial1"));
    resetGUI();
    updateFormuleText();
    updateNoteWindow();
}

void LineaireFormulesDocClass_580::resetGUI()
{
    _coordinateSystem->removeDots();
    _coordinateSystem->removeLines();
    _coordinateSystem->removeDirectionInfoLines();
    _coordinateSystem->drawLines();
    _table->removeAllValues();
    _table->setInputEnabled(true);
    _table->drawTable();
    for (const Marks* shown : {&_tableMarks, &_intersectionMarks, &_directionMarks, &_rcMarks})
        showMarks(*shown, std::nullopt);
    for (const auto& row : {_tableRow, _intersectionRow, _directionRow, _directionRow2, _rcRow, _intersectionRow2})
        row->setVisible(false);
    // Undoes what fix() does to an answer. A visible label is the sign that an answer is settled,
    // so hiding it opens the question again.
    for (const Answer* given :
         {&_intersectionInput, &_intersection2Input, &_directionInput, &_directionInput2, &_rcInput1, &_rcInput2}) {
        given->input->setText(QString());
        given->input->setVisible(true);
        given->input->setEnabled(true);
        given->input->activateListeners(true);
        given->label->setText(QString());
        given->label->setVisible(false);
        given->label->setLabelColor(0);
    }
    const QString word = lang->get(formule().slope() > 0 ? "directionUp" : "directionDown");
    _directionTextUp->setText(word);
    _directionTextUp2->setText(word);
    // This text is more than display: directionLength() reads the length of the step back from it,
    // and a length of 1 keeps the line for the single step hidden.
    _lblDirectionLength->setText("1");
    _rcOutput->setText(QString());
    _rcOutput->setLabelColor(0);
    for (const auto& input : {_lbFormule2, _lbFormule5})
        input->textField()->setTextColor(0);
    _lbFormule4->setLabelColor(0);
    positionChecks();
}

// Layout --------------------------------------------------------------------------------------------------------

void LineaireFormulesDocClass_580::positionChecks()
{
    const bool randomPoint = _mode == 3;
    // In mode 3 the intercept comes after the slope, so its marks move down to 315, or to 395 when
    // the rise over run row stands in between at 290. layoutNotes uses the same middles for the
    // rows; a change here must be made there too, or marks and rows drift apart.
    const double table = 115, intersection = randomPoint ? (_useRC ? 395 : 315) : 195;
    const double direction = randomPoint ? 210 : 263, rc = randomPoint ? 290 : 350;
    for (const auto& [shown, middle] : {std::pair(&_tableMarks, table), std::pair(&_intersectionMarks, intersection),
                                        std::pair(&_directionMarks, direction), std::pair(&_rcMarks, rc)}) {
        shown->check->setY(middle - 10);
        shown->wrong->setY(middle - 10);
    }
    layoutNotes();
}

void LineaireFormulesDocClass_580::layoutNotes()
{
    // Walks the list from its end. A row or column measures its children, so one that is nested in
    // another must come later in the list to have its final size by then.
    for (auto entry = _rowsAndColumns.rbegin(); entry != _rowsAndColumns.rend(); ++entry) {
        if (const auto row = entry->as<XRow>()) {
            row->positionObjects();
            double height = 0;
            for (int index = 0; index < row->numChildren(); ++index)
                height = std::max(height, row->getChildAt(index)->height());
            for (int index = 0; index < row->numChildren(); ++index) {
                const auto item = row->getChildAt(index);
                // Centres the item and corrects for content that does not begin at its origin. In
                // a row 40 high, an item 20 high whose bounds start at -2 gets y = 10 + 2 = 12.
                item->setY(std::round((height - item->height()) / 2 - item->getBounds(item).top()));
            }
        } else if (const auto column = entry->as<YColumn>()) {
            column->positionObjects();
            double width = 0;
            for (int index = 0; index < column->numChildren(); ++index)
                width = std::max(width, column->getChildAt(index)->width());
            // The column named "left" keeps its items flush left; other columns centre them on the
            // widest one.
            const bool centred = column->name() != "left";
            for (int index = 0; index < column->numChildren(); ++index) {
                const auto item = column->getChildAt(index);
                item->setX(centred ? std::round((width - item->width()) / 2) : 0);
            }
        }
    }
    // The single step stands under the step over the triangle.
    _directionRow2->setX(std::max(0.0, _directionLabel->width() - _dusLabel->width()));
    const bool randomPoint = _mode == 3;
    // The typed intercept keeps its middle at 195 in each mode; these values place the row for the
    // calculated one, which follows the marks set in positionChecks.
    const double intersection = randomPoint ? (_useRC ? 395 : 315) : 195;
    const double direction = randomPoint ? 210 : 263, rc = randomPoint ? 290 : 350;
    for (const auto& [row, middle] :
         {std::pair(_tableRow, 115.0), std::pair(_intersectionRow, 195.0), std::pair(_directionRow, direction),
          std::pair(_rcRow, rc), std::pair(_intersectionRow2, intersection)}) {
        // A hidden line still counts in the bounds of its row.
        const double height =
            row == _directionRow && !_directionRow2->visible() ? _directionLine->height() : row->height();
        row->setY(std::round(middle - NOTES_TOP - height / 2));
    }
}

// Parts of the exercise -------------------------------------------------------------------------------------------

void LineaireFormulesDocClass_580::focus(const Answer& answer)
{
    if (const auto root = stage())
        root->setFocus(answer.input->textField());
}

void LineaireFormulesDocClass_580::showMarks(const Marks& marks, std::optional<bool> right)
{
    // There are three cases: an empty optional equals neither true nor false, so both marks are
    // hidden for an answer that is not judged yet.
    marks.check->setVisible(right == true);
    marks.wrong->setVisible(right == false);
}

int LineaireFormulesDocClass_580::directionLength() const
{
    return int(parseNumber(_lblDirectionLength->text()));
}

void LineaireFormulesDocClass_580::goToNextPart(int part)
{
    _modePart = part;
    // The next answer takes the focus once the notes are laid out, so that what marks it stands clear of them.
    const Answer* next = nullptr;
    if (part == 2) {
        _tutorialLabel->setText(lang->get("tutorial2"));
        next = _mode == 3 ? &_directionInput : &_intersectionInput;
        redrawLine();
    } else if (part == 3) {
        _tutorialLabel->setText(lang->get("tutorial3"));
        redrawLine();
        next = &_directionInput;
        std::optional<std::int64_t> length;
        // In mode 1 the triangle starts at the first point of the pupil, and its end is computed
        // from the formula. For y = 2x + 1, a first point (1, 3) and a length of 1, it runs to (2,
        // 5).
        if (_mode == 1 && _table->getNrOfValues(false) >= 1) {
            const QPointF first = _table->getValueWithId(0);
            const auto x0 = std::int64_t(first.x());
            length = FormuleEntry::stepLength(formule(), x0);
            const double x2 = double(x0 + *length);
            _coordinateSystem->addDirectionInfoLine(make<CsDot>(first.x(), first.y()),
                                                    make<CsDot>(x2, formule().getY(x2)), false, true);
        } else if (_mode != 1 && _table->getNrOfValues(false) >= 2) {
            // In the other modes the triangle spans the two given points. From (1, 3) to (3, 7)
            // the length is 2, so the pupil is asked for the rise over the whole step and for the
            // rise over a single one.
            const QPointF first = _table->getValueWithId(0), second = _table->getValueWithId(1);
            length = std::int64_t(second.x() - first.x());
            _coordinateSystem->addDirectionInfoLine(make<CsDot>(first.x(), first.y()),
                                                    make<CsDot>(second.x(), second.y()), false, true);
        }
        // Has to be written before updateNoteWindow below, which decides by this length whether
        // the second line is shown.
        if (length)
            _lblDirectionLength->setText(QString::number(*length));
        redrawLine();
    } else if (part == 4) {
        if (_useRC) {
            _tutorialLabel->setText(lang->get("tutorial4"));
            next = &_rcInput1;
        } else {
            _tutorialLabel->setText(QString());
        }
    } else if (part == 5) {
        _tutorialLabel->setText(lang->get("tutorial2"));
        next = &_intersection2Input;
    }
    // In mode 3 without rise over run, this call moves on to part 5 by itself and gives the focus
    // to the last answer. For part 4 next is then still empty, so the focus is not taken away
    // again.
    updateNoteWindow();
    if (next)
        focus(*next);
}

void LineaireFormulesDocClass_580::updateNoteWindow()
{
    // Rows are revealed up to the current part and stay visible; apart from the single step line,
    // hiding them is left to resetGUI. The points are marked when there are two of them, so one
    // correct point does not earn a check mark yet.
    if (_modePart >= 1) {
        _tableRow->setVisible(true);
        if (_table->getNrOfValues(false) == 2)
            showMarks(_tableMarks, checkIfAllTableValuesAreRight());
        else
            showMarks(_tableMarks, std::nullopt);
    }
    if (_modePart >= 2 && _mode != 3)
        _intersectionRow->setVisible(true);
    if (_modePart >= 3) {
        _directionRow->setVisible(true);
        _directionRow2->setVisible(directionLength() > 1);
    }
    // Without rise over run there is nothing to answer in part 4, so mode 3 goes straight on.
    // goToNextPart calls this method again, but with part 5, so it does not come back here.
    if (_modePart >= 4) {
        if (_useRC)
            _rcRow->setVisible(true);
        else if (_mode == 3 && _modePart == 4)
            return goToNextPart(5);
    }
    if (_modePart >= 5)
        _intersectionRow2->setVisible(true);
    updateFormuleText();
    layoutNotes();
}

void LineaireFormulesDocClass_580::updateFormuleText()
{
    const LineairFormule& formula = formule();
    const QString x = _coordinateSystem->labelX(), y = _coordinateSystem->labelY();
    // Signs are written apart from the numbers: a slope of -3 and an intercept of -4 give "- 3",
    // "- " and "4", which read as y = - 3x - 4.
    const QString slope = (formula.slope() < 0 ? "- " : "") + formula.slopeText();
    const QString sign = formula.yIntercept() > 0 ? "+ " : "- ";
    const QString intercept = QString::number(formula.positiveYIntercept());
    if (_mode == 1) {
        _lbFormule->setText(y + " = ");
        _lbFormule2->setText(slope);
        _lbFormule3->setText(x + " ");
        _lbFormule4->setText(sign);
        _lbFormule5->setText(intercept);
    } else if (_modePart == 1) {
        _lbFormule->setText("?");
        for (const auto& input : {_lbFormule2, _lbFormule5})
            input->setText(QString());
        _lbFormule3->setText(QString());
        _lbFormule4->setText(QString());
    } else {
        _lbFormule->setText(y + " = ");
        // Until they are found, slope and intercept read as "a" and "+ b". The marks decide this,
        // so a handler has to set its mark before it asks for the formula to be written again.
        _lbFormule2->setText(_directionMarks.check->visible() ? slope : "a");
        _lbFormule3->setText(x + " ");
        const bool found = _intersectionMarks.check->visible();
        _lbFormule4->setText(found ? sign : QString());
        _lbFormule5->setText(found ? intercept : "+ b");
    }
    _formuleRow->positionObjects();
    // The labels share one line, whatever their texts, and the inputs' texts stand on it.
    const double height = _lbFormule2->height();
    for (const auto& text : {_lbFormule, _lbFormule3, _lbFormule4})
        text->setY(std::round((height - _lbFormule->height()) / 2) + 4);
    // The slope input keeps its width to be typed into, and its text stands at its right end: the label before it
    // closes up to that text, so that the formula reads without a gap, and the row is centred on what it shows.
    _lbFormuleRowX = _lbFormule->x();
    closeUpToSlope();
    // The shift leaves an empty strip at the start of the row, which is kept out of the centring.
    // With a row 200 wide and 20 unused, the visible 180 start at round(105 / 2) = 53 in the frame
    // of 285, so the row itself goes to 33.
    const double unused = _lbFormule->x() - _lbFormuleRowX;
    const double frameWidth = 290 - 5;
    _formuleRow->setPosition(std::round((frameWidth - _formuleRow->rowWidth() + unused) / 2) - unused,
                             std::round((FORMULA_HEIGHT - height) / 2));
}

// Counts from the place that positionObjects gave the label, so repeated calls do not add up. If
// the text field is at 0, its first character starts at 30 and the gutter is 2, the label moves 28
// to the right. An empty text has no first character, and the label returns to its place.
void LineaireFormulesDocClass_580::closeUpToSlope()
{
    double unused = 0;
    const Ref<TextField> slopeText = _lbFormule2->textField();
    if (const auto first = slopeText->getCharBoundaries(0))
        unused = std::max(0.0, slopeText->x() + first->left() - TextField::GUTTER);
    _lbFormule->setX(_lbFormuleRowX + unused);
}

void LineaireFormulesDocClass_580::updateIntersectionRow2()
{
    // Needs the second point, which is the one filled into the formula. For y = 2x + 1 and the
    // point (3, 7) the lines read "7 = 2 · 3 + b" and "7 = 6 + b", which leaves b = 1 for the
    // pupil.
    if (_table->getNrOfValues(false) < 2)
        return;
    const LineairFormule& formula = formule();
    const QPointF point = _table->getValueWithId(1);
    const QString y = _coordinateSystem->labelY();
    const QString x1 = numberText(point.x()), y1 = numberText(point.y());
    const bool positive = formula.slope() > 0;
    _intersectionFormule->setText((positive ? "" : "- ") + formula.slopeText());
    _intersectionPoint->setText("(" + x1 + "," + y1 + ")");
    _intersectionFormule1->setText(y1 + (positive ? " = " : " = - ") + formula.slopeText() + " · " + x1 + " + b");
    _intersectionFormule2->setText(y1 + " = " + LocaleNumbers::format(formula.slope() * point.x()) + " + b");
    _intersectionFormule3->setText("b =");
    layoutNotes();
}

bool LineaireFormulesDocClass_580::checkIfAllDotsAreRight()
{
    const auto& dots = _coordinateSystem->getAllDots();
    // The test for an empty list matters, as all_of is true when there is nothing to check.
    return !dots.empty() && std::ranges::all_of(dots, [this](const Ref<CsDot>& dot) {
        return formule().isOnLine(dot->xPos, dot->yPos);
    });
}

bool LineaireFormulesDocClass_580::checkIfAllTableValuesAreRight() const
{
    const int count = _table->getNrOfValues(true);
    // An empty table is not right, or an exercise without points would count as solved.
    if (count == 0)
        return false;
    for (int index = 0; index < count; ++index) {
        const QPointF pair = _table->getValueWithId(index);
        if (!formule().isOnLine(pair.x(), pair.y()))
            return false;
    }
    return true;
}

void LineaireFormulesDocClass_580::redrawLine()
{
    _coordinateSystem->removeLines();
    if (_coordinateSystem->getAllDots().size() >= 2) {
        // A correct line is drawn from the formula, through x = 0 and x = 1, and not from the
        // points. A wrong one runs through the first two entered points, so the pupil sees the
        // line those points really make.
        if (checkIfAllTableValuesAreRight())
            _coordinateSystem->addLineairLine({0, formule().getY(0)}, {1, formule().getY(1)}, RIGHT_LINE);
        else if (_table->getNrOfValues(true) >= 2)
            _coordinateSystem->addLineairLine(_table->getValueWithId(0), _table->getValueWithId(1), WRONG_LINE);
    }
    _coordinateSystem->drawLines();
    layoutNotes();
}

// Handlers ------------------------------------------------------------------------------------------------------

void LineaireFormulesDocClass_580::onFormuleChange(bool interceptEdited)
{
    // A readable formula starts the exercise over from the beginning. With an unreadable one the
    // warning appears and the current formula stays in force; newFormule hides the warning again.
    const auto formula =
        FormuleEntry::typed(_lbFormule2->text(), _lbFormule5->text(), interceptEdited, formule().yIntercept());
    if (!formula) {
        _formuleWrong->setVisible(true);
        return;
    }
    newFormule(*formula);
}

void LineaireFormulesDocClass_580::onCoordinateMouseUp(MouseEvent& event)
{
    // Moving the graph also ends with the button coming up, and that must not place a point.
    if (_coordinateSystem->didDrag())
        return;
    const QPointF local = _coordinateSystem->globalToLocal(event.stagePoint());
    onCoordinateClick(_coordinateSystem->getCoordsFromMousePosition(local.x(), local.y()));
}

void LineaireFormulesDocClass_580::onCoordinateClick(QPointF point)
{
    // In part 1 a click adds a point, or takes its table value out again when addDot returns
    // false. Two correct points lock the table and move on; two points that are not both right get
    // their line drawn instead. In part 2 only the height of the click counts, so (0, 4) and (3,
    // 4) both answer 4. In later parts a click does nothing.
    if (_modePart == 1) {
        if (_coordinateSystem->addDot(point.x(), point.y())) {
            _table->addValue(point.x(), point.y());
            _table->drawTable();
            if (_table->getNrOfValues(false) == 2 && checkIfAllDotsAreRight()) {
                _table->setInputEnabled(false);
                goToNextPart(2);
            } else if (_coordinateSystem->getAllDots().size() == 2) {
                redrawLine();
            }
        } else {
            _table->removeValue(point.x(), point.y());
            _table->drawTable();
            redrawLine();
        }
        updateNoteWindow();
    } else if (_modePart == 2) {
        _intersectionInput.input->setText(numberText(point.y()));
        onIntersectionValueChanged();
    }
}

void LineaireFormulesDocClass_580::onTableChange(const QString& oldX, const QString& oldY, const QString& newX,
                                                 const QString& newY)
{
    if (!_table->inputEnabled())
        return;
    const double ox = number(oldX), oy = number(oldY), nx = number(newX), ny = number(newY);
    // A pair has a dot only when both cells hold a number. Changing (3, empty) into (3, 5)
    // therefore just adds a dot, and emptying the 5 again just removes it.
    if (std::isfinite(ox) && std::isfinite(oy))
        _coordinateSystem->removeDot(ox, oy);
    if (std::isfinite(nx) && std::isfinite(ny))
        _coordinateSystem->addDot(nx, ny);
    if (_coordinateSystem->getAllDots().size() == 2 && checkIfAllTableValuesAreRight()) {
        // The table is locked before the next part begins, so the points that the triangle is
        // built on can no longer change.
        _table->setInputEnabled(false);
        goToNextPart(2);
    }
    redrawLine();
    _table->drawTable();
    updateNoteWindow();
}

// Swaps the input for a label with the same text, after which the handlers treat the answer as
// settled. The colour is optional because the direction answers are coloured later, when rise over
// run has been found.
void LineaireFormulesDocClass_580::fix(const Answer& answer, std::optional<Rgb> color)
{
    answer.input->activateListeners(false);
    answer.input->setEnabled(false);
    answer.input->setVisible(false);
    answer.label->setText(answer.input->text());
    answer.label->setVisible(true);
    if (color)
        answer.label->setLabelColor(*color);
}

void LineaireFormulesDocClass_580::showInterceptFound()
{
    // The dot on the vertical axis goes into the graph but not into the table, which keeps its two
    // points for the triangle and the checks.
    _coordinateSystem->addDot(0, formule().getY(0), false, true);
    _coordinateSystem->drawLines();
    _lbFormule4->setLabelColor(INTERCEPT_FOUND);
    _lbFormule5->textField()->setTextColor(INTERCEPT_FOUND);
    showMarks(_intersectionMarks, true);
}

void LineaireFormulesDocClass_580::onIntersectionValueChanged()
{
    const QString typed = _intersectionInput.input->text().trimmed();
    // An empty field is not wrong, just open, so its marks disappear. A settled answer is not
    // judged again.
    if (typed.isEmpty() || _intersectionInput.label->visible()) {
        if (typed.isEmpty())
            showMarks(_intersectionMarks, std::nullopt);
    } else if (number(typed) == double(formule().yIntercept())) {
        // The mark is set first and the next part comes last, since goToNextPart rewrites the
        // formula from the marks.
        showInterceptFound();
        fix(_intersectionInput, INTERCEPT_FOUND);
        goToNextPart(3);
    } else {
        showMarks(_intersectionMarks, false);
    }
    updateNoteWindow();
}

void LineaireFormulesDocClass_580::onIntersection2ValueChanged()
{
    const QString typed = _intersection2Input.input->text().trimmed();
    if (typed.isEmpty()) {
        showMarks(_intersectionMarks, std::nullopt);
    } else if (!_intersection2Input.label->visible()) {
        // This is the last question of mode 3, so a right answer clears the instruction and no
        // further part follows; the call at the end writes the intercept into the formula.
        if (number(typed) == double(formule().yIntercept())) {
            showInterceptFound();
            fix(_intersection2Input, INTERCEPT_FOUND);
            _tutorialLabel->setText(QString());
        } else {
            showMarks(_intersectionMarks, false);
        }
    }
    updateNoteWindow();
}

void LineaireFormulesDocClass_580::onDirectionValueChanged(int id)
{
    const int length = directionLength();
    // With a step longer than 1 there are two answers, so leaving the first leads to the second.
    // With a step of 1 the second line is hidden and gets no focus.
    if (id == 1 && length != 1)
        focus(_directionInput2);
    const QString rise = _directionInput.input->text().trimmed();
    const QString single = _directionInput2.input->text().trimmed();
    if (_directionInput.label->visible()) {
        // Already right.
    } else if (rise.isEmpty() || (length != 1 && single.isEmpty())) {
        // Both answers are judged together. As long as one that is needed is empty, neither a
        // check nor a cross is shown.
        showMarks(_directionMarks, std::nullopt);
    } else if (formule().directionRight(length, rise, single)) {
        showMarks(_directionMarks, true);
        // The height of the triangle is the answer itself, so its label appears once the pupil has
        // found it.
        for (const auto& step : _coordinateSystem->getAllDirectionInfoLines())
            step->showVerticalLabel = true;
        redrawLine();
        fix(_directionInput);
        if (length != 1)
            fix(_directionInput2);
        goToNextPart(4);
    } else {
        showMarks(_directionMarks, false);
    }
    updateNoteWindow();
}

void LineaireFormulesDocClass_580::onRcValueChanged(int id)
{
    if (id == 1)
        focus(_rcInput2);
    // The two inputs are settled together, so the label of the first stands for both.
    if (_rcInput1.label->visible())
        return updateNoteWindow();
    const double deltaY = number(_rcInput1.input->text()), deltaX = number(_rcInput2.input->text());
    // With one of the two fields still empty there is no quotient to show or judge.
    if (!std::isfinite(deltaY) || !std::isfinite(deltaX)) {
        showMarks(_rcMarks, std::nullopt);
        _rcOutput->setText(QString());
        return updateNoteWindow();
    }
    // Dividing by 0 gives infinity or NaN, and the result then stays blank. Otherwise it is
    // rounded to two decimals: 1 over 3 shows 0.33.
    const double quotient = deltaY / deltaX;
    _rcOutput->setText(std::isfinite(quotient) ? LocaleNumbers::format(std::round(quotient * 100) / 100) : QString());
    if (!formule().riseOverRunRight(deltaY, deltaX)) {
        showMarks(_rcMarks, false);
        return updateNoteWindow();
    }
    const LineairFormule& formula = formule();
    showMarks(_rcMarks, true);
    // For a right answer the rounded quotient gives way to the slope as the formula writes it, so
    // 0.33 becomes 1/3.
    _rcOutput->setText((formula.slope() > 0 ? "" : "- ") + formula.slopeText());
    _rcOutput->setLabelColor(SLOPE_FOUND);
    // With a step of 1 the first direction answer is the slope itself; with a longer step the
    // slope is the answer for the single step.
    if (directionLength() == 1)
        _directionInput.label->setLabelColor(SLOPE_FOUND);
    _directionInput2.label->setLabelColor(SLOPE_FOUND);
    _lbFormule2->textField()->setTextColor(SLOPE_FOUND);
    fix(_rcInput1);
    fix(_rcInput2);
    _tutorialLabel->setText(QString());
    // The earlier triangle loses its labels, as the one added below brings its own.
    for (const auto& step : _coordinateSystem->getAllDirectionInfoLines()) {
        step->showHorizontalLabel = false;
        step->showVerticalLabel = false;
    }
    if (_table->getNrOfValues(false) >= 1) {
        const QPointF first = _table->getValueWithId(0);
        // The new triangle has the width that the pupil typed. For y = 2x + 1, a first point (1,
        // 3) and the answer 6 over 3, it runs to (4, 9) and is labelled Δx=3 and Δy=6.
        const double x1 = first.x() + deltaX;
        const auto step = _coordinateSystem->addDirectionInfoLine(make<CsDot>(first.x(), first.y()),
                                                                  make<CsDot>(x1, formula.getY(x1)), true, true);
        if (step) {
            step->horizontalText =
                QStringLiteral("Δ") + _coordinateSystem->labelX() + "=" + LocaleNumbers::format(deltaX);
            step->verticalText = QStringLiteral("Δ") + _coordinateSystem->labelY() + "=" +
                                 LocaleNumbers::format(formula.getY(x1) - first.y());
        }
    }
    _coordinateSystem->drawLines();
    // Mode 3 still has the intercept to ask for; in the other modes this was the last answer.
    if (_mode == 3)
        goToNextPart(5);
    updateNoteWindow();
}

} // namespace vistrel
