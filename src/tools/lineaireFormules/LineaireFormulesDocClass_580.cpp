/*
 * Builds the screen of a linear formula exercise and keeps it in step with its settings and its
 * saved state. The screen holds a formula row, a coordinate plane, a notes panel with answer rows
 * and a settings flyout; appInit builds it once, and a change of mode draws a new random formula
 * through settingsUpdated. Axis changes go through the plane first and are then read back into the
 * settings boxes, so the plane holds the true lengths. Saving writes four entries by position, and
 * loading replays them in a fixed order: settings, formula, dots and axes, then answers and marks.
 * State may arrive before or after the screen is built, and _appInitialized and _stateLoaded
 * decide when it is applied.
 */
#include "tools/lineaireFormules/LineaireFormulesDocClass_580.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/lineaireFormules/rules/FormuleEntry.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/math/ZdCoordinateSystem.h"
#include "widgets/ui/math/ZdTable.h"
#include "widgets/ui/sliders/ZdHorizontalSlider.h"

namespace vistrel {

namespace {

constexpr double ICON_BUTTON = 27, MENU_GAP = 4;
constexpr Rgb DIVIDER = 0xBBC7E4;
constexpr double DIVIDER_LENGTH = 290, SLIDER_LENGTH = 220;
// Both rectangles are x, y, width, height. The plane ends at x = 15 + 405 = 420, an edge that also
// sets the width of the formula box and the place of the cross beside it.
constexpr QRectF PLANE{15, 75, 405, 405};
constexpr QRectF NOTES{450, 75, 385, 405};
// Marks are 20 wide, so they end at 828, inside the notes frame that runs from 450 to 835.
constexpr double MARK_X = 808;
/// The zoom knob's steps: 5 at the left end, 20 only at the right end.
constexpr int ZOOM_LOW = 5, ZOOM_STEPS = 15;
// Lengths of a half axis in units: the plane opens with 8 on each side of the origin, while the
// centre button sets 10.
constexpr int START_AXIS = 8, CENTRE_AXIS = 10;
// The backslash makes the minus a character of its own instead of a range sign, so the set is the
// minus plus 0 to 9. Inputs that also take a fraction append a slash to it.
const QString MINUS_DIGITS = QStringLiteral("\\-0-9");

// The visible line is 1 high, at y = 4. The second rectangle is drawn with zero opacity and
// stretches the sprite to a height of 9, which gives the line room above and below when a column
// stacks it.
Ref<Sprite> divider()
{
    auto rule = make<Sprite>();
    rule->graphics().fillRect({0, 4, DIVIDER_LENGTH, 1}, DIVIDER);
    rule->graphics().fillRect({0, 0, DIVIDER_LENGTH, 9}, 0xFFFFFF, 0);
    return rule;
}

} // namespace

void registerLineaireFormules()
{
    TabletToolLoader::add<LineaireFormulesDocClass_580>(580);
}

LineaireFormulesDocClass_580::LineaireFormulesDocClass_580()
{
    _checkForInfo = true;
}

// A repeated call returns at once, as a second build would add every part to the screen again.
// State that came in earlier waits in _loadedStateData and is applied here, after the controls
// that it fills exist.
void LineaireFormulesDocClass_580::appInit()
{
    if (_appInitialized)
        return;
    _appInitialized = true;
    setupToolMenu();
    if (_stateLoaded)
        applyState();
}

Ref<ZdLabelSizeColor> LineaireFormulesDocClass_580::label(const QString& text, double size, bool bold)
{
    return make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text, .size = size, .color = 0, .bold = bold});
}

// The order of building matters. The plane comes before setupNotes, which reads the name of the y
// axis from it, and setupSettings comes before settingsUpdated, which reads the radio buttons and
// refits the flyout. That last call also starts the first exercise.
void LineaireFormulesDocClass_580::setupToolMenu()
{
    _rowsAndColumns.clear();
    _myButtonRow = make<XRow>(0, 8);
    _btNew = _myButtonRow->addMC(make<ZdButton>(
        ZdButton::Options{.label = lang->get("btNew"), .width = 100, .onClick = {this, [this] { newFormule(); }}}));
    _btNew->setName("btNew");
    _btCenter = _myButtonRow->addMC(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = assetLibrary->instanceSprite("lineaireFormules_Symbol_center"),
                                         .onClick = {this, &LineaireFormulesDocClass_580::btCenterClicked}}));
    _btCenter->setName("btCenter");
    const double right = getMenuRightPosition() - ICON_BUTTON + MENU_OFFSET - 12;
    // The flyout does not exist yet at this point. The click handler looks up _foSettings through
    // this when it runs, by which time setupSettings has made it.
    _btSettings = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                         .onClick = {this, [this] { _foSettings->toggleVisibility(true); }}}));
    _btSettings->setName("btSettings");
    _btSettings->setX(right);
    _menu->addChild(_myButtonRow);
    _myButtonRow->positionObjects();
    // The info button is moved only if the menu has one. It lands 27 + 4 = 31 to the left of the
    // settings button, which leaves a gap of 4 between them.
    if (const auto info = _menu->find<ZdButton>("info"))
        info->setX(right - ICON_BUTTON - MENU_GAP);

    // Added before the other parts of _app, so that the white sheet lies behind them; children
    // added later are drawn on top.
    auto& background = _app->addChild(make<Sprite>())->graphics();
    background.beginFill(0xFFFFFF);
    background.drawRoundRect(0, 0, 850, 500, 26, 26);
    background.endFill();
    _app->addChild(label(lang->get("formule"), 20))->setPosition(15, 18);
    setupFormuleRow();

    // At most two dots, since two points fix a line. loadCoordinationSystem keeps to the same
    // limit when it puts saved dots back.
    _coordinateSystem = _app->addChild(make<ZdCoordinateSystem>(ZdCoordinateSystem::Options{
        .width = PLANE.width(),
        .height = PLANE.height(),
        .xPositive = START_AXIS,
        .yPositive = START_AXIS,
        .xNegative = START_AXIS,
        .yNegative = START_AXIS,
        .draggingEnabled = true,
        .maxDots = 2,
        .onSystemDragged = {this, &LineaireFormulesDocClass_580::onCoordinationSystemDragged}}));
    _coordinateSystem->setPosition(PLANE.topLeft());
    _coordinateSystem->setName("coordinateSystem");
    _coordinateSystem->addEventListener(MouseEvent::MOUSE_UP,
                                        {this, &LineaireFormulesDocClass_580::onCoordinateMouseUp});
    auto& frame = _app->addChild(make<Sprite>())->graphics();
    frame.lineStyle(3, BaseStyles::colorBlue);
    frame.drawRoundRect(NOTES.x(), NOTES.y(), NOTES.width(), NOTES.height(), 20, 20);
    _tutorialLabel = _app->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("tutorial1"),
                                                                                     .size = 14,
                                                                                     .color = 0,
                                                                                     .width = NOTES.width() - 10,
                                                                                     .bold = false,
                                                                                     .multiline = true}));
    _tutorialLabel->setPosition(NOTES.x() + 10, 4);
    _tutorialLabel->setName("tutorial");

    setupNotes();
    // The pair from marks starts in the notes column. The cross is the one kept here, and it moves
    // to x = 422, just past the right edge of the formula box.
    _formuleWrong = marks("formule").wrong;
    _formuleWrong->setPosition(PLANE.right() + 2, 17);
    setupSettings();
    settingsUpdated();
}

// Lays out "y = slope x + intercept" as labels and two borderless inputs inside one drawn frame,
// so that the whole reads as a single box in which two places can be typed in.
void LineaireFormulesDocClass_580::setupFormuleRow()
{
    _formuleFrame = _app->addChild(make<Sprite>());
    _formuleFrame->setPosition(130, 5);
    auto& box = _formuleFrame->graphics();
    box.lineStyle(3, BaseStyles::colorBlue);
    box.beginFill(0xFFFFFF);
    // The frame stands at x = 130, so a width of 420 - 130 = 290 brings its right side level with
    // that of the plane.
    box.drawRoundRect(0, 0, PLANE.right() - 130, 44, 12, 12);
    box.endFill();
    _formuleRow = _formuleFrame->addChild(make<XRow>(0, 0));
    _lbFormule = _formuleRow->addMC(label("y = ", 20, true));
    // Shared by the slope and the intercept. The change handler copies the intercept flag, because
    // it runs long after this function has returned; the flag tells onFormuleChange which of the
    // two inputs was edited.
    const auto input = [&](double width, TextAlign align, const QString& characters, int count, bool intercept) {
        auto field = _formuleRow->addMC(make<ZdInputField>(QString(), QString(), width));
        field->setInputHeight(35);
        field->setShowBackground(false);
        field->setShowBorder(false);
        field->setInputTextStyle({.size = 20, .color = 0, .bold = true, .align = align});
        field->setRestrict(characters);
        field->setMaxChars(count);
        field->setOnChange({this, [this, intercept] { onFormuleChange(intercept); }});
        return field;
    };
    // The slope accepts a slash, so 3/4 can be typed, and is right-aligned to stay against the x
    // that follows. The intercept takes whole numbers and is left-aligned against the sign before
    // it.
    _lbFormule2 = input(55, TextAlign::Right, MINUS_DIGITS + "/", FormuleEntry::SLOPE_CHARACTERS, false);
    _lbFormule2->setName("slopeInput");
    // A slope typed longer than the one shown grows to the left, and the equals sign keeps clear of it.
    _lbFormule2->textField()->addEventListener(Event::CHANGE, {this, [this](Event&) { closeUpToSlope(); }});
    _lbFormule3 = _formuleRow->addMC(label("x ", 20, true));
    _lbFormule4 = _formuleRow->addMC(label("+ ", 20));
    _lbFormule5 = input(70, TextAlign::Left, MINUS_DIGITS, FormuleEntry::INTERCEPT_CHARACTERS, true);
    _lbFormule5->setName("interceptInput");
}

// Makes an input and a hidden bold label side by side in the same row, so that an answer can later
// be shown as plain text in place of its box. The pair is returned together, and the label is
// named after the input with "Label" added.
LineaireFormulesDocClass_580::Answer LineaireFormulesDocClass_580::answer(Sprite& row, const QString& name,
                                                                          const QString& characters, int)
{
    auto input = make<ZdInputField>(QString(), QStringLiteral(".."), 40);
    input->setInputHeight(25);
    input->setInputTextStyle({.size = 14, .color = 0, .bold = false, .align = TextAlign::Center});
    input->setRestrict(characters);
    // Three characters are enough for -10 or 3/4. loadNotesWindowInfo cuts saved answers to the
    // same length, so change both together.
    input->setMaxChars(3);
    input->setName(name);
    auto shown = label(QString(), 14, true);
    shown->setName(name + "Label");
    shown->setVisible(false);
    // A row that lays out its children has to be told of them through addMC; a plain sprite just
    // takes them as children.
    if (const auto line = dynamic_cast<XRow*>(&row)) {
        line->addMC(input);
        line->addMC(shown);
    } else {
        row.addChild(input);
        row.addChild(shown);
    }
    return {input, shown};
}

// Draws a green tick and a red cross of 20 by 20, both hidden and at the same x, as one answer
// shows one or the other. They are children of _app and not of the notes row, so they do not move
// along with it, and their height has to be set separately.
LineaireFormulesDocClass_580::Marks LineaireFormulesDocClass_580::marks(const QString& name)
{
    auto check = _app->addChild(make<Sprite>());
    check->graphics().lineStyle(6, 0x009900);
    check->graphics().moveTo(0, 10);
    check->graphics().lineTo(5, 20);
    check->graphics().lineTo(20, 0);
    check->setName(name + "Check");
    auto wrong = _app->addChild(make<Sprite>());
    wrong->graphics().lineStyle(6, 0xFF0000);
    wrong->graphics().moveTo(0, 0);
    wrong->graphics().lineTo(20, 20);
    wrong->graphics().moveTo(0, 20);
    wrong->graphics().lineTo(20, 0);
    wrong->setName(name + "Wrong");
    for (const auto& mark : {check, wrong}) {
        mark->setX(MARK_X);
        mark->setVisible(false);
    }
    return {check, wrong};
}

// Builds the answer rows of the notes panel. The rows start hidden, and those that need laying out
// are entered in _rowsAndColumns. The labels that contain the name of the y axis are made empty
// and filled by updateIntersectionTexts at the end.
void LineaireFormulesDocClass_580::setupNotes()
{
    _notes = _app->addChild(make<Sprite>());
    _notes->setPosition(NOTES.x() + 10, NOTES.y());
    // Each main row is hidden until its part of the exercise comes up, and is listed here for
    // layout. Its own place in the list comes before that of the columns and rows put into it
    // later.
    const auto row = [&](const QString& name) {
        auto made = _notes->addChild(make<XRow>(0, 4));
        made->setName(name);
        made->setVisible(false);
        _rowsAndColumns.push_back(made);
        return made;
    };
    // Puts lines under each other in a column inside the parent. It also enters the column in
    // _rowsAndColumns, at the place of the first listed line that it holds, or at the end if none
    // of its lines is listed.
    const auto stack = [&](Sprite& parent, const std::vector<Ref<DisplayObject>>& lines, bool centred = true) {
        auto column = make<YColumn>(0, 0);
        // The name "left" is what sets an uncentred column apart. directionLines below is given
        // the same name by hand because it is not made through stack.
        if (!centred)
            column->setName("left");
        for (const auto& line : lines)
            column->addMC(line);
        // Before the rows that it holds, so that those are laid out first.
        auto at = _rowsAndColumns.end();
        // A line that is not listed, such as a label, gives end() and so does not move the place.
        // For the lines upper, rule and lower, with upper and lower listed last, the place is that
        // of upper, and the list then ends in column, upper, lower.
        for (const auto& line : lines)
            at = std::min(at, std::ranges::find(_rowsAndColumns, line));
        _rowsAndColumns.insert(at, column);
        if (const auto line = dynamic_cast<XRow*>(&parent))
            return line->addMC(column);
        return parent.addChild(column);
    };
    const QString y = QStringLiteral("y");

    // Two points of the line, in the table.
    auto tableRow = row("tableRow");
    _tableRow = tableRow;
    tableRow->addMC(label(lang->get("table")));
    _table = tableRow->addMC(
        make<ZdTable>(ZdTable::Options{.arrowLeft = assetLibrary->instanceSprite("Symbol_arrow_left"),
                                       .arrowLeftOff = assetLibrary->instanceSprite("Symbol_arrow_left_off"),
                                       .arrowRight = assetLibrary->instanceSprite("Symbol_arrow_right"),
                                       .arrowRightOff = assetLibrary->instanceSprite("Symbol_arrow_right_off"),
                                       .tableMaxWidth = 290,
                                       .visibleWithoutValues = true,
                                       .onChange = {this, &LineaireFormulesDocClass_580::onTableChange}}));
    _table->setName("table");
    _tableMarks = marks("table");

    // Where the line meets the y axis.
    auto intersectionRow = row("intersectionRow");
    _intersectionRow = intersectionRow;
    // The text filled in later ends in "( 0,", and a closing bracket follows the input, so the row
    // reads as the point ( 0, answer ).
    _intersectionInfo1 = intersectionRow->addMC(label(QString()));
    _intersectionInput = answer(*intersectionRow, "intersectionInput", MINUS_DIGITS);
    _intersectionInput.input->setOnChange({this, &LineaireFormulesDocClass_580::onIntersectionValueChanged});
    intersectionRow->addMC(label(")"));
    _intersectionMarks = marks("intersection");

    // The direction over the step triangle, and over a single step.
    _directionRow = _notes->addChild(make<Sprite>());
    _directionRow->setName("directionRow");
    _directionRow->setVisible(false);
    auto directionLines = _directionRow->addChild(make<YColumn>(0, 6));
    directionLines->setName("left");
    _rowsAndColumns.push_back(directionLines);
    auto directionRow = directionLines->addMC(make<XRow>(0, 4));
    _directionLine = directionRow;
    _rowsAndColumns.push_back(directionRow);
    _directionLabel = directionRow->addMC(label(lang->get("direction")));
    // Kept as a member because the horizontal step of the first line can vary, while the second
    // line has a fixed step of 1.
    _lblDirectionLength = label("1", 14, true);
    stack(*directionRow, {_lblDirectionLength, label(lang->get("directionright"))});
    _directionInput = answer(*directionRow, "directionInput", MINUS_DIGITS);
    // Both direction inputs share one handler; the number passed along, 1 or 2, says which line
    // was edited. The two slope inputs further down work the same way.
    _directionInput.input->setOnChange<int>({this, &LineaireFormulesDocClass_580::onDirectionValueChanged}, 1);
    _directionTextUp = directionRow->addMC(label(lang->get("directionUp")));
    auto directionRow2 = directionLines->addMC(make<XRow>(0, 4));
    _directionRow2 = directionRow2;
    _directionRow2->setName("directionRow2");
    _directionRow2->setVisible(false);
    _rowsAndColumns.push_back(directionRow2);
    _dusLabel = directionRow2->addMC(label(lang->get("dus")));
    stack(*directionRow2, {label("1", 14, true), label(lang->get("directionright"))});
    // A slash is allowed here and not in the first line: a rise of 2 over a step of 3 is whole
    // there, but over a single step it is 2/3.
    _directionInput2 = answer(*directionRow2, "directionInput2", MINUS_DIGITS + "/");
    _directionInput2.input->setOnChange<int>({this, &LineaireFormulesDocClass_580::onDirectionValueChanged}, 2);
    _directionTextUp2 = directionRow2->addMC(label(lang->get("directionUp")));
    _directionMarks = marks("direction");

    // The slope as rise over run.
    auto rcRow = row("rcRow");
    _rcRow = rcRow;
    rcRow->addMC(label(lang->get("rc")));
    auto vertical = label(lang->get("verticaal"));
    // The underline of the upper text serves as the fraction bar, here and for the Δy over Δx that
    // follows.
    vertical->setTextFormat({.underline = true});
    stack(*rcRow, {vertical, label(lang->get("horizontaal"))});
    rcRow->addMC(label("= "));
    _rcY = label(QStringLiteral("Δy"), 14, true);
    _rcY->setTextFormat({.underline = true});
    _rcX = label(QStringLiteral("Δx"), 14, true);
    stack(*rcRow, {_rcY, _rcX});
    rcRow->addMC(label("= "));
    auto upper = make<XRow>(0, 0);
    auto lower = make<XRow>(0, 0);
    _rcInput1 = answer(*upper, "rcInput1", MINUS_DIGITS);
    _rcInput1.input->setOnChange<int>({this, &LineaireFormulesDocClass_580::onRcValueChanged}, 1);
    _rcInput2 = answer(*lower, "rcInput2", MINUS_DIGITS);
    _rcInput2.input->setOnChange<int>({this, &LineaireFormulesDocClass_580::onRcValueChanged}, 2);
    // Between two input boxes an underline cannot serve as the bar, so one is drawn: 2 high and 40
    // wide, the width of the inputs. The clear rectangle around it makes it 6 high, which keeps
    // the boxes apart.
    auto rule = make<Sprite>();
    rule->graphics().fillRect({0, 2, 40, 2}, 0);
    rule->graphics().fillRect({0, 0, 40, 6}, 0xFFFFFF, 0);
    _rowsAndColumns.push_back(upper);
    _rowsAndColumns.push_back(lower);
    stack(*rcRow, {upper, rule, lower});
    rcRow->addMC(label("= "));
    _rcOutput = rcRow->addMC(label(QString(), 14, true));
    _rcOutput->setName("rcOutput");
    _rcMarks = marks("rc");

    // The intercept worked out from a given point.
    auto intersectionRow2 = row("intersectionRow2");
    _intersectionRow2 = intersectionRow2;
    auto first = make<XRow>(0, 4);
    _intersectionInfo2 = first->addMC(label(QString()));
    _intersectionFormule = first->addMC(label("a", 14, true));
    first->addMC(label("x + b"));
    auto second = make<XRow>(0, 4);
    second->addMC(label(lang->get("point")));
    _intersectionPoint = second->addMC(label("(,)", 14, true));
    _intersectionPoint->setName("intersectionPoint");
    second->addMC(label(lang->get("fill")));
    _intersectionFormule1 = label("y = x + b");
    _intersectionFormule2 = label("y = x + b");
    auto last = make<XRow>(0, 4);
    _intersectionFormule3 = last->addMC(label("b= "));
    _intersection2Input = answer(*last, "intersection2Input", MINUS_DIGITS);
    _intersection2Input.input->setOnChange({this, &LineaireFormulesDocClass_580::onIntersection2ValueChanged});
    _rowsAndColumns.push_back(first);
    _rowsAndColumns.push_back(last);
    stack(*second, {_intersectionFormule1, _intersectionFormule2, last}, false);
    _rowsAndColumns.push_back(second);
    stack(*intersectionRow2, {first, second}, false);
    // Has to come after both intersection labels exist, as it writes into them.
    updateIntersectionTexts();
}

// Makes one labelled box for either an axis length or an axis name. With a handler it takes up to
// two digits and reports changes; with a null handler it takes one character, and the caller sets
// the text and attaches its own handler.
Ref<ZdInputField> LineaireFormulesDocClass_580::axisInput(XRow& row, const char* key, const QString& name,
                                                          void (LineaireFormulesDocClass_580::*handler)())
{
    row.addMC(label(lang->get(key), 13));
    // A lower end is typed as a length, digits only: the sign before it makes "x from −8 to 8" read as meant.
    if (QLatin1StringView(key).startsWith(QLatin1StringView("negative"))) {
        auto sign = row.addMC(label(QStringLiteral("\u2212"), 14));
        sign->setName(name + QStringLiteral("Sign"));
    }
    auto input = row.addMC(make<ZdInputField>(QString::number(START_AXIS), QStringLiteral(".."), 40));
    input->setInputHeight(25);
    input->setInputTextStyle({.size = 14, .color = 0, .bold = false, .align = TextAlign::Center});
    input->setName(name);
    if (handler) {
        input->setRestrict(QStringLiteral("0-9"));
        input->setMaxChars(2);
        input->setOnChange({this, handler});
    } else {
        input->setMaxChars(1);
    }
    return input;
}

// Builds the content of the flyout as a column of rows, then the flyout around it. The rows are
// also kept in _settingsRows, so that settingsUpdated can lay them out again when the line mode
// choices appear or disappear.
void LineaireFormulesDocClass_580::setupSettings()
{
    _settingsColumn = make<YColumn>(4, 6);
    YColumn& column = *_settingsColumn;
    const auto line = [&](double gap = 6) {
        auto made = column.addMC(make<XRow>(0, gap));
        _settingsRows.push_back(made);
        return made;
    };
    auto modes = line(16);
    _cbFormuleMode = modes->addMC(make<ZdRadioButton>(lang->get("formuleMode")));
    _cbFormuleMode->setName("cbFormuleMode");
    _cbLineMode = modes->addMC(make<ZdRadioButton>(lang->get("lineMode")));
    _cbLineMode->setName("cbLineMode");
    _lineDivider = column.addMC(divider());
    _lineModeRow = line(16);
    _cbLineModeZeroPoint = _lineModeRow->addMC(make<ZdRadioButton>(lang->get("line1Point")));
    _cbLineModeZeroPoint->setName("cbLineModeZeroPoint");
    _cbLineModeRandomPoint = _lineModeRow->addMC(make<ZdRadioButton>(lang->get("lineRandomPoint")));
    _cbLineModeRandomPoint->setName("cbLineModeRandomPoint");
    // Shared by both radio groups. Clearing _settingsFirstPress here means that, once the mode has
    // been changed, a later click on a preset button no longer starts an extra exercise through
    // the listeners below.
    const Callback<void()> modeChanged{this, [this] {
                                           _settingsFirstPress = false;
                                           settingsUpdated();
                                       }};
    _modeGroup = make<ZdRadioGroup>(modeChanged);
    _modeGroup->addItem(_cbFormuleMode);
    _modeGroup->addItem(_cbLineMode);
    _lineGroup = make<ZdRadioGroup>(modeChanged);
    _lineGroup->addItem(_cbLineModeZeroPoint);
    _lineGroup->addItem(_cbLineModeRandomPoint);
    // The preset choice: set on the buttons, not through the groups, so that a first press on it counts as well.
    _cbFormuleMode->setSelected(true);
    _cbLineModeZeroPoint->setSelected(true);
    // Pressing a button that is already chosen changes nothing in its group, yet the first such
    // press should still start an exercise. The flag lets that happen once; later presses on the
    // chosen button do nothing here.
    for (const auto& button : {_cbFormuleMode, _cbLineModeZeroPoint})
        button->addEventListener(MouseEvent::CLICK, {this, [this](MouseEvent&) {
                                                         if (_settingsFirstPress) {
                                                             _settingsFirstPress = false;
                                                             settingsUpdated();
                                                         }
                                                     }});

    column.addMC(divider());
    column.addMC(label(lang->get("extendAxes"), 14, true));
    auto xAxes = line();
    _inputNegX = axisInput(*xAxes, "negativexas", "inputNegX", &LineaireFormulesDocClass_580::onInputNegXChange);
    _inputPosX = axisInput(*xAxes, "positivexas", "inputPosX", &LineaireFormulesDocClass_580::onInputPosXChange);
    auto yAxes = line();
    _inputNegY = axisInput(*yAxes, "negativeyas", "inputNegY", &LineaireFormulesDocClass_580::onInputNegYChange);
    _inputPosY = axisInput(*yAxes, "positiveyas", "inputPosY", &LineaireFormulesDocClass_580::onInputPosYChange);
    _zoomSlider = column.addMC(make<ZdHorizontalSlider>(
        ZdHorizontalSlider::Options{.xSize = SLIDER_LENGTH,
                                    .xStartPos = 10,
                                    .yStartPos = 10,
                                    .onChange = {this, &LineaireFormulesDocClass_580::onZoomSliderChange}}));
    _zoomSlider->setName("zoomSlider");
    // The clear rectangle leaves 10 free at both ends of the bar, the radius of the knob, so the
    // knob stays within the bar's bounds at either end.
    auto bar = make<Sprite>();
    bar->graphics().fillRect({10, 6, SLIDER_LENGTH, 8}, BaseStyles::colorBlue);
    bar->graphics().fillRect({0, 0, SLIDER_LENGTH + 20, 20}, 0xFFFFFF, 0);
    auto knob = make<Sprite>();
    knob->graphics().lineStyle(1, BaseStyles::colorBlue);
    knob->graphics().beginFill(0xE7F0FA);
    knob->graphics().drawCircle(0, 0, 10);
    knob->graphics().endFill();
    _zoomSlider->setupBar(knob, bar);
    // The blue strip runs from y = 6 to 14, so 10 puts the centre of the knob on its middle.
    knob->setY(10);
    _zoomSlider->activateListeners(true);

    column.addMC(divider());
    auto names = line();
    _nameXInput = axisInput(*names, "nameX", "nameXInput", nullptr);
    // axisInput fills every box with the starting length 8, which is replaced here by the name of
    // the axis.
    _nameXInput->setText("x");
    _nameXInput->setOnChange({this, &LineaireFormulesDocClass_580::onNameXChange});
    _nameYInput = axisInput(*names, "nameY", "nameYInput", nullptr);
    _nameYInput->setText("y");
    _nameYInput->setOnChange({this, &LineaireFormulesDocClass_580::onNameYChange});
    const auto checkbox = [&](const char* key, const QString& name, void (LineaireFormulesDocClass_580::*handler)()) {
        auto box = column.addMC(make<ZdCheckbox>(lang->get(key), Callback<void()>{this, handler}));
        box->setName(name);
        box->setTextWidth(250);
        box->setSelected(true);
        return box;
    };
    column.addMC(divider());
    _cbLabelsVisible = checkbox("labelsZichtbaar", "cbLabelsVisible", &LineaireFormulesDocClass_580::onLabelHideClick);
    column.addMC(divider());
    _cbShowRC = checkbox("useRC", "cbShowRC", &LineaireFormulesDocClass_580::onUseRCClick);
    _cbUseFracture = checkbox("useFracture", "cbUseFracture", &LineaireFormulesDocClass_580::onUseFractureClick);
    _cbUseFracture->setTextWidth(200);
    // Rows first and the column after them, since the column can only stack rows whose size is
    // known.
    for (const auto& made : _settingsRows)
        made->positionObjects();
    column.positionObjects();

    _foSettings = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _settingsColumn,
                                                                           .direction = ZdFlyoutArea::Direction::Up,
                                                                           .titleBar = true,
                                                                           .title = lang->get("foSettings"),
                                                                           .closeButton = true,
                                                                           .divider = true,
                                                                           .closeOnClickOutside = true}));
    _foSettings->setName("foSettings");
    _foSettings->close();
    // Placed here once, and again by settingsUpdated whenever the content has changed size.
    placeSettings();
}

// Works from the current width of the flyout, so it must run again after each change of content.
// At a width of 300 the shift is -(150 - 20) = -130. The bounds of the button are taken in the
// coordinates of _menu, the parent of the flyout.
void LineaireFormulesDocClass_580::placeSettings()
{
    // The box moves left, over the tool, while its arrow keeps pointing at the button.
    _foSettings->setShiftBackX(-(_foSettings->width() / 2 - 20));
    _foSettings->setAttachToRectangle(_btSettings->getBounds(_menu));
}

// Settings ------------------------------------------------------------------------------------------------------

void LineaireFormulesDocClass_580::settingsUpdated()
{
    // Mode 1 is the formula mode, 2 the line with the zero point and 3 the line with a random
    // point. In mode 1 the choice in the second group is ignored but kept, and counts again when
    // line mode is chosen.
    _mode = _cbFormuleMode->selected() ? 1 : _cbLineModeZeroPoint->selected() ? 2 : 3;
    const bool lineMode = _cbLineMode->selected();
    _lineModeRow->setVisible(lineMode);
    _lineDivider->setVisible(lineMode);
    for (const auto& made : _settingsRows)
        made->positionObjects();
    _settingsColumn->positionObjects();
    // The flyout fits the options that show.
    _foSettings->replaceContentArea(_settingsColumn, true, false);
    placeSettings();
    // The slope goes in as text because LineairFormule::read takes it in the form in which it is
    // typed, where it may be a fraction. If no formula comes back, the current exercise stays.
    const int slope = FormuleEntry::randRangeIgnoreZero(-10, 10);
    const int intercept = FormuleEntry::randRangeIgnoreZero(-10, 10);
    if (const auto drawn = LineairFormule::read(QString::number(slope), intercept))
        newFormule(*drawn);
}

// Copies the lengths that the plane really has into the four boxes. The axis handlers end with it,
// so a length that was adjusted replaces the one that was typed.
void LineaireFormulesDocClass_580::showAxes()
{
    _inputNegX->setText(numberText(_coordinateSystem->xNegative()));
    _inputPosX->setText(numberText(_coordinateSystem->xPositive()));
    _inputNegY->setText(numberText(_coordinateSystem->yNegative()));
    _inputPosY->setText(numberText(_coordinateSystem->yPositive()));
}

void LineaireFormulesDocClass_580::btCenterClicked()
{
    _coordinateSystem->setAllAxes(CENTRE_AXIS);
    showAxes();
}

// The length of the opposite half goes along to halfAxis, so the accepted value can depend on both
// ends of the axis. The other three handlers do the same for their own side.
void LineaireFormulesDocClass_580::onInputNegXChange()
{
    _coordinateSystem->setXNegative(
        FormuleEntry::halfAxis(parseNumber(_inputNegX->text()), _coordinateSystem->xPositive()));
    showAxes();
}

void LineaireFormulesDocClass_580::onInputPosXChange()
{
    _coordinateSystem->setXPositive(
        FormuleEntry::halfAxis(parseNumber(_inputPosX->text()), _coordinateSystem->xNegative()));
    showAxes();
}

void LineaireFormulesDocClass_580::onInputNegYChange()
{
    _coordinateSystem->setYNegative(
        FormuleEntry::halfAxis(parseNumber(_inputNegY->text()), _coordinateSystem->yPositive()));
    showAxes();
}

void LineaireFormulesDocClass_580::onInputPosYChange()
{
    _coordinateSystem->setYPositive(
        FormuleEntry::halfAxis(parseNumber(_inputPosY->text()), _coordinateSystem->yNegative()));
    showAxes();
}

// Turns the knob position into one length for all four half axes: 0 gives 5, 0.5 gives floor(7.5)
// + 5 = 12, 0.99 gives 19 and 1 gives 20. It works one way: changing the axes by other means does
// not move the knob.
void LineaireFormulesDocClass_580::onZoomSliderChange(double fraction)
{
    const int length = int(std::floor(std::clamp(fraction, 0.0, 1.0) * ZOOM_STEPS)) + ZOOM_LOW;
    _coordinateSystem->setAllAxes(length);
    showAxes();
}

// After a drag the halves are turned into whole units and passed through draggedHalves. An axis is
// written back only if that changed something, and then both of its halves are set together so
// that they stay a matching pair.
void LineaireFormulesDocClass_580::onCoordinationSystemDragged()
{
    const auto [xNegative, xPositive] =
        FormuleEntry::draggedHalves(int(_coordinateSystem->xNegative()), int(_coordinateSystem->xPositive()));
    const auto [yNegative, yPositive] =
        FormuleEntry::draggedHalves(int(_coordinateSystem->yNegative()), int(_coordinateSystem->yPositive()));
    if (xNegative != int(_coordinateSystem->xNegative()) || xPositive != int(_coordinateSystem->xPositive())) {
        _coordinateSystem->setXNegative(xNegative);
        _coordinateSystem->setXPositive(xPositive);
    }
    if (yNegative != int(_coordinateSystem->yNegative()) || yPositive != int(_coordinateSystem->yPositive())) {
        _coordinateSystem->setYNegative(yNegative);
        _coordinateSystem->setYPositive(yPositive);
    }
    showAxes();
}

// Carries a new name to each place where the x axis is named: plane, table, Δ label, step
// triangles and formula. An empty box is ignored, so the last name stays in use while the user is
// typing. The layout comes last, because the texts may have a new width.
void LineaireFormulesDocClass_580::onNameXChange()
{
    const QString name = _nameXInput->text().trimmed();
    if (name.isEmpty())
        return;
    _coordinateSystem->setLabelX(name);
    _table->setLabelX(name);
    _table->drawTable();
    _rcX->setText(QStringLiteral("Δ") + name);
    renameSteps(true, name);
    updateFormuleText();
    layoutNotes();
}

// Works like onNameXChange, with the intersection texts added. The plane must get its name first,
// as updateIntersectionTexts reads it from there. The worked row is rewritten only in mode 3 from
// part 3 on.
void LineaireFormulesDocClass_580::onNameYChange()
{
    const QString name = _nameYInput->text().trimmed();
    if (name.isEmpty())
        return;
    _coordinateSystem->setLabelY(name);
    _table->setLabelY(name);
    _table->drawTable();
    _rcY->setText(QStringLiteral("Δ") + name);
    renameSteps(false, name);
    updateIntersectionTexts();
    if (_mode == 3 && _modePart >= 3)
        updateIntersectionRow2();
    updateFormuleText();
    layoutNotes();
}

// Changes the texts of the step triangles in place. The one character after Δ is replaced, which
// fits because a name is a single character: with the name t, "Δx = 3" becomes "Δt = 3". A text
// without Δ, or with nothing after it, is left alone. One redraw at the end covers all steps.
void LineaireFormulesDocClass_580::renameSteps(bool horizontal, const QString& name)
{
    for (const auto& step : _coordinateSystem->getAllDirectionInfoLines()) {
        QString& text = horizontal ? step->horizontalText : step->verticalText;
        const auto at = text.indexOf(QStringLiteral("Δ"));
        if (at >= 0 && at + 1 < text.size())
            text.replace(at + 1, 1, name);
    }
    _coordinateSystem->drawLines();
}

void LineaireFormulesDocClass_580::updateIntersectionTexts()
{
    const QString y = _coordinateSystem->labelY();
    _intersectionInfo1->setText(lang->get("intersectionInfo") + "  " + y + lang->get("intersectionInfo1") + ": ( 0,");
    _intersectionInfo2->setText(lang->get("intersectionInfo") + "  " + y + lang->get("intersectionInfo1") + ": " +
                                lang->get("intersectionInfo2") + " " + y + " =");
}

void LineaireFormulesDocClass_580::onLabelHideClick()
{
    _coordinateSystem->setLabelsVisible(_cbLabelsVisible->selected());
}

void LineaireFormulesDocClass_580::onUseRCClick()
{
    _useRC = _cbShowRC->selected();
    positionChecks();
    layoutNotes();
}

void LineaireFormulesDocClass_580::onUseFractureClick()
{
    _useFractures = _cbUseFracture->selected();
}

// Saved state ---------------------------------------------------------------------------------------------------

QJsonArray LineaireFormulesDocClass_580::saveSettings() const
{
    return {_cbFormuleMode->selected(),       _cbLineMode->selected(),      _cbLineModeRandomPoint->selected(),
            _cbLineModeZeroPoint->selected(), _cbLabelsVisible->selected(), _cbShowRC->selected()};
}

// Holds the list of dots first, then the half axes as positive x, negative x, positive y, negative
// y. Both negative halves are stored as lengths. loadCoordinationSystem relies on these positions.
QJsonArray LineaireFormulesDocClass_580::saveCoordinationSystem() const
{
    QJsonArray dots;
    for (const auto& dot : _coordinateSystem->getAllDots())
        dots.append(QJsonObject{{"x", dot->xPos}, {"y", dot->yPos}});
    return {dots, _coordinateSystem->xPositive(), _coordinateSystem->xNegative(), _coordinateSystem->yPositive(),
            _coordinateSystem->yNegative()};
}

// Six answer texts at positions 0 to 5, then a tick and a cross for each of four rows at 6 to 13.
// The order has to match that in loadNotesWindowInfo.
QJsonArray LineaireFormulesDocClass_580::saveNotesWindowInfo() const
{
    QJsonArray list;
    for (const Answer* given :
         {&_intersectionInput, &_intersection2Input, &_directionInput, &_directionInput2, &_rcInput1, &_rcInput2})
        list.append(given->input->text());
    for (const Marks* shown : {&_tableMarks, &_intersectionMarks, &_directionMarks, &_rcMarks}) {
        list.append(shown->check->visible());
        list.append(shown->wrong->visible());
    }
    return list;
}

QString LineaireFormulesDocClass_580::saveState()
{
    // Before the exercise is built, the state that it is to start from is told as it is.
    QJsonObject state = _loadedStateData;
    if (!_appInitialized)
        return jsonObjectToXMLstring(state);
    // The four entries are written over a copy of the loaded state, so other entries that came
    // with it are passed on unchanged. applyState needs all four of them.
    state["settings"] = saveSettings();
    state["formule"] = FormuleEntry::storedText(formule());
    state["coordinationSystem"] = saveCoordinationSystem();
    state["notesWindowInfo"] = saveNotesWindowInfo();
    return jsonObjectToXMLstring(state);
}

// If the screen is not built yet, the state is just kept and appInit applies it. A new state
// replaces the previous one entirely.
void LineaireFormulesDocClass_580::setLoadedData(const Xml& state)
{
    _loadedStateData = XMLtoJsonObject(state);
    _stateLoaded = true;
    if (_appInitialized)
        applyState();
}

// Sets the buttons by position and repairs choices that contradict each other. It ends in
// settingsUpdated, which derives the mode from the buttons and draws a random exercise; applyState
// then loads the saved formula over it.
void LineaireFormulesDocClass_580::loadSettings(const QJsonArray& list)
{
    const std::array<Ref<ZdRadioButton>, 4> buttons{_cbFormuleMode, _cbLineMode, _cbLineModeRandomPoint,
                                                    _cbLineModeZeroPoint};
    for (std::size_t index = 0; index < buttons.size() && index < std::size_t(list.size()); ++index)
        buttons.at(index)->setSelected(toBool(list.at(qsizetype(index))));
    // One of each pair stays chosen, whatever the state says.
    if (_cbFormuleMode->selected() == _cbLineMode->selected()) {
        // With both off, the first term is true; with both on, the second is. Either way formula
        // mode is chosen, and the next line switches the other button off by reading the value
        // just set.
        _cbFormuleMode->setSelected(!_cbLineMode->selected() || _cbFormuleMode->selected());
        _cbLineMode->setSelected(!_cbFormuleMode->selected());
    }
    if (_cbLineModeZeroPoint->selected() == _cbLineModeRandomPoint->selected()) {
        _cbLineModeZeroPoint->setSelected(true);
        _cbLineModeRandomPoint->setSelected(false);
    }
    if (list.size() > 4) {
        _cbLabelsVisible->setSelected(toBool(list.at(4)));
        onLabelHideClick();
    }
    if (list.size() > 5) {
        _cbShowRC->setSelected(toBool(list.at(5)));
        _useRC = _cbShowRC->selected();
    }
    settingsUpdated();
}

// Puts the dots back in plane and table and then sets the axes. It relies on the mode and the
// formula being loaded already, since the dots are checked against them on the way.
void LineaireFormulesDocClass_580::loadCoordinationSystem(const QJsonArray& list)
{
    if (!list.isEmpty()) {
        int taken = 0;
        for (const auto& value : list.at(0).toArray()) {
            const QJsonObject dot = value.toObject();
            // The count is raised last in the test, so a dot that fails an earlier check does not
            // use up one of the two places: (2.5, 1) is skipped and two good dots after it still
            // fit.
            const double x = toNumber(dot["x"]), y = toNumber(dot["y"]);
            // Dots stand on grid points near the plane; anything else is not a dot that the tool placed.
            if (x != std::round(x) || y != std::round(y) || std::abs(x) > LineairFormule::MAX_PART ||
                std::abs(y) > LineairFormule::MAX_PART || ++taken > 2)
                continue;
            // The table gets a point only if the plane accepted the dot, so the two keep showing
            // the same points.
            if (_coordinateSystem->addDot(x, y))
                _table->addValue(x, y);
            // Replays the progress of formula mode: once two correct points are in, the table is
            // locked and the exercise moves on to part 2, before the answers of the later parts
            // are loaded.
            if (_mode == 1 && _modePart == 1 && _table->getNrOfValues(false) == 2 && checkIfAllDotsAreRight()) {
                _table->setInputEnabled(false);
                goToNextPart(2);
            }
        }
        _table->drawTable();
    }
    // Pairs each setter with its position in the saved list. The opposite half is passed as 1
    // because the real one may not have been loaded yet; the checks after the loop look at both
    // halves together.
    const std::array<std::pair<void (ZdCoordinateSystem::*)(double), qsizetype>, 4> axes{
        {{&ZdCoordinateSystem::setXPositive, 1},
         {&ZdCoordinateSystem::setXNegative, 2},
         {&ZdCoordinateSystem::setYPositive, 3},
         {&ZdCoordinateSystem::setYNegative, 4}}};
    for (const auto& [set, index] : axes)
        if (index < list.size())
            ((*_coordinateSystem).*set)(FormuleEntry::halfAxis(toNumber(list.at(index)), 1));
    // Each axis keeps at least one unit.
    if (_coordinateSystem->xPositive() + _coordinateSystem->xNegative() < 1)
        _coordinateSystem->setXPositive(1);
    if (_coordinateSystem->yPositive() + _coordinateSystem->yNegative() < 1)
        _coordinateSystem->setYPositive(1);
    showAxes();
}

// Fills in the answers and runs their handlers, so that the notes respond as they do to typing.
// Entries missing from a short list are skipped, and the second intersection answer is loaded in
// mode 3 only.
void LineaireFormulesDocClass_580::loadNotesWindowInfo(const QJsonArray& list)
{
    const auto text = [&](qsizetype index) { return toText(list.at(index)).left(3); };
    if (list.size() > 0) {
        _intersectionInput.input->setText(text(0));
        onIntersectionValueChanged();
    }
    if (_mode == 3 && list.size() > 1) {
        _intersection2Input.input->setText(text(1));
        onIntersection2ValueChanged();
    }
    if (list.size() > 2)
        _directionInput.input->setText(text(2));
    if (list.size() > 3)
        _directionInput2.input->setText(text(3));
    // Runs once both direction texts are in place, so that the handler finds the complete pair.
    // The slope handler below likewise waits for its second input.
    onDirectionValueChanged(2);
    if (list.size() > 4)
        _rcInput1.input->setText(text(4));
    if (list.size() > 5) {
        _rcInput2.input->setText(text(5));
        onRcValueChanged(2);
    }
    // The marks come after the handlers, so the saved ones win over any that the handlers showed.
    // Index 0 here is position 6 in the list, because six texts stand before the marks.
    const std::array<Ref<Sprite>, 8> shown{_tableMarks.check,        _tableMarks.wrong,     _intersectionMarks.check,
                                           _intersectionMarks.wrong, _directionMarks.check, _directionMarks.wrong,
                                           _rcMarks.check,           _rcMarks.wrong};
    for (std::size_t index = 0; index < shown.size(); ++index)
        if (qsizetype(index) + 6 < list.size())
            shown.at(index)->setVisible(toBool(list.at(qsizetype(index) + 6)));
}

// Restores an exercise, or does nothing if one of the four entries is absent. The order is fixed:
// the settings choose the mode and draw a fresh exercise, the formula replaces it, the dots are
// checked against that formula, and the answers need the part that was reached.
void LineaireFormulesDocClass_580::applyState()
{
    const QJsonObject& state = _loadedStateData;
    for (const char* key : {"settings", "formule", "coordinationSystem", "notesWindowInfo"})
        if (!state.contains(key))
            return;
    loadSettings(state["settings"].toArray());
    // A formula that the formula row would refuse leaves the fresh exercise of those settings in place.
    const auto formula = FormuleEntry::stored(toText(state["formule"]));
    if (!formula)
        return;
    loadFormule(*formula);
    // The axis names are not part of the state: a reopened exercise names its axes x and y.
    loadCoordinationSystem(state["coordinationSystem"].toArray());
    // In the line modes the points are given, so the table takes no input and the exercise goes
    // straight to part 2 or 3. In mode 3 the worked intersection row is written first. Mode 1 has
    // already moved on while its dots were loaded.
    if (_mode == 2 || _mode == 3) {
        _table->setInputEnabled(false);
        if (_mode == 3)
            updateIntersectionRow2();
        goToNextPart(_mode == 2 ? 2 : 3);
        redrawLine();
    }
    loadNotesWindowInfo(state["notesWindowInfo"].toArray());
    redrawLine();
    updateNoteWindow();
}

// Takes the parts down only if appInit made them. The inputs go first, because their handlers use
// the table and the plane, which are destroyed after them. The lists are cleared to let go of the
// rows they hold, and the base class comes last.
void LineaireFormulesDocClass_580::destroy()
{
    if (_appInitialized) {
        // A change still waiting for its delay goes with its input.
        destroyAndReset(_lbFormule2, _lbFormule5, _inputNegX, _inputPosX, _inputNegY, _inputPosY, _nameXInput,
                        _nameYInput, _intersectionInput.input, _intersection2Input.input, _directionInput.input,
                        _directionInput2.input, _rcInput1.input, _rcInput2.input);
        destroyAndReset(_modeGroup);
        destroyAndReset(_lineGroup);
        destroyAndReset(_foSettings);
        destroyAndReset(_zoomSlider);
        destroyAndReset(_table);
        destroyAndReset(_coordinateSystem);
        destroyAndReset(_myButtonRow);
        _rowsAndColumns.clear();
        _settingsRows.clear();
        _currentFormule.reset();
    }
    ToolAppBase::destroy();
}

} // namespace vistrel
