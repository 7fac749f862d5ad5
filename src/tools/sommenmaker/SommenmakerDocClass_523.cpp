/*
 * Makes sheets of sums from a settings page and shows, prints and saves them. The settings feed a
 * generator whose results become JSON records, and makeRow turns such a record into a visible row,
 * both for a new sheet and for a loaded one. The rows in _questionAnswers and the records in
 * _questionSaveInformation run parallel by index and have to be filled and emptied together.
 * Printing draws the questions page twice onto one bitmap, without and with the answers. When a
 * state is loaded, the settings go first, because the rows are built from them.
 */
#include "tools/sommenmaker/SommenmakerDocClass_523.h"

#include "core/style/BaseStyles.h"
#include "core/util/display/PrintUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/MovieClip.h"
#include "platform/print/PrintJob.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/mathQuestion/ZdMathQuestion.h"
#include "tools/sommenmaker/SommenmakerRules.h"
#include "tools/sommenmaker/sommenGenerator.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/StoredTick.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/combos/ZdComboBoxEditable.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/labels/ZdLabelH1.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vistrel {

namespace {

// The order of the entries matters beyond the display: a saved state stores the chosen entry's id,
// and COUNTS and DECIMALS are indexed by that id. Inserting or moving an entry would give existing
// states another value.
constexpr std::array MINIMA{1, 10, 20, 100, 200, 1000};
constexpr std::array MAXIMA{10, 20, 100, 200, 1000};
constexpr std::array COUNTS{5, 10, 15, 20};
constexpr std::array DECIMALS{1, 2, 3};
constexpr double FIELD_WIDTH = 80, ITEM_HEIGHT = 27;
/// A list's entries leave its border showing on both sides.
constexpr double ITEM_WIDTH = FIELD_WIDTH - 2;
constexpr double ROW_FONT = 16, ROW_PADDING = 10, OPERATOR_WIDTH = 15, ROW_OFFSET = 10, ROW_HEIGHT = 20;
constexpr double SHEET_SCALE = 2.6, QUESTIONS_TOP = 100, ANSWERS_TOP = 1800;
constexpr int MIN_WIDTH = 10, MAX_WIDTH = 60;
constexpr double GRID_X = 28, GRID_Y = 58;
constexpr double BOX_SIZE = 20;

// Indexed by Range. Besides naming the fields, these are the stems of saved keys: the first one
// yields inputNumber1MinValue, inputNumber1MinSelected and inputNumber1MinCustomValue, so a
// changed stem would lose that setting from existing states.
const char* const RANGE_KEYS[] = {"inputNumber1Min", "inputNumber1Max", "inputNumber2Min", "inputNumber2Max"};

// Relies on the ranges alternating, with a minimum on an even number and its maximum directly
// after it. Other methods step between the two by adding or subtracting 1.
bool isMaximum(int range)
{
    return range % 2 == 1;
}

// Returns -1 when no entry is chosen, as can be the case when a number was typed. storedId also
// uses -1 for no usable choice, so the value survives saving and loading.
int selectedId(const Ref<ZdComboBox>& box)
{
    return box->selectedItem() ? box->selectedItem()->id() : -1;
}

/// An id of a list from a stored state, or -1.
int storedId(const QJsonValue& value, std::size_t count)
{
    // The limits are compared as doubles before the cast, so a huge or non-finite value gives -1
    // rather than an undefined conversion. For a list of 4, an id of 3 is kept and 4 is refused.
    const double id = toNumber(value);
    return std::isfinite(id) && id >= 0 && id < double(count) ? int(id) : -1;
}

int storedInt(const QJsonValue& value, int low, int high, int fallback)
{
    // A number that the state lost takes its start value, not the lowest one.
    if (value.isUndefined() || value.isNull())
        return fallback;
    // Fractions are cut off and the number is pulled into the range while still a double, then
    // cast. With limits 10 and 60, 72.9 gives 60 and 3 gives 10; something that is not a finite
    // number gives the fallback.
    const double number = toNumber(value);
    return std::isfinite(number) ? int(std::clamp(std::trunc(number), double(low), double(high))) : fallback;
}

} // namespace

void registerSommenmaker()
{
    TabletToolLoader::add<SommenmakerDocClass_523>(523);
}

SommenmakerDocClass_523::SommenmakerDocClass_523()
{
    _languageType = "xml";
}

void SommenmakerDocClass_523::appInit()
{
    // The menu comes before the pages because the closing showPage hides or shows its buttons and
    // lays out its row.
    setupToolMenu();
    _pages = make<ZdSimplePageManager>();
    _settingsPage = _app->addChild(make<Sprite>());
    _questionsPage = _app->addChild(make<Sprite>());
    // The order of registration fixes the page numbers used in the rest of the class and in saved
    // states: 0 is the settings page and 1 the questions page.
    _pages->registerPage(_settingsPage);
    _pages->registerPage(_questionsPage);
    setupSettingsPage();
    setupQuestionsPage();
    showPage(0);
}

void SommenmakerDocClass_523::setupToolMenu()
{
    _menuRow = _menu->addChild(make<XRow>(0, 6));
    _opnieuwButton = _menuRow->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("opnieuw"), .width = 100, .onClick = {this, &SommenmakerDocClass_523::opnieuwClicked}}));
    _opnieuwButton->setName("opnieuw");
    _laatDeUitkomstZien = _menuRow->addMC(
        make<ZdButton>(ZdButton::Options{.label = lang->get("laatDeUitkomstZien"),
                                         .width = 150,
                                         .onClick = {this, &SommenmakerDocClass_523::showCorrectAnswers}}));
    _laatDeUitkomstZien->setName("laatDeUitkomstZien");
    _myPrintButton = _menuRow->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("print"), .width = 100, .onClick = {this, &SommenmakerDocClass_523::CallToPrintFunctie}}));
    _myPrintButton->addIcon(assetLibrary->instanceSprite("SommenMakerAssets_icon_print_document"),
                            {.autoPositioning = false});
    _myPrintButton->setName("print");
}

Ref<ZdComboBoxEditable> SommenmakerDocClass_523::makeRangeField(Range range)
{
    // Builds one of the four number fields. A maximum starts at 10 and a minimum at 1, the same
    // numbers that loadSettings falls back on for an unreadable value.
    const bool maximum = isMaximum(range);
    const auto field = _settingsPage->addChild(
        make<ZdComboBoxEditable>(ZdComboBox::Options{.arrowIcon = toolBridge->getIcon(Icons::ICONARROWDOWN),
                                                     .width = FIELD_WIDTH,
                                                     .onChange = {this, [this, range] { rangeChanged(range); }}},
                                 maximum ? "10" : "1"));
    for (const int entry :
         maximum ? std::vector<int>(MAXIMA.begin(), MAXIMA.end()) : std::vector<int>(MINIMA.begin(), MINIMA.end()))
        field->addItem(make<ZdComboBoxTextItem>(QString::number(entry), ITEM_WIDTH, ITEM_HEIGHT));
    field->restrict(ZdComboBoxEditable::RESTRICT_NUMERIC);
    // Both callbacks can share rangeChanged because it reads the field's current text instead of
    // relying on what kind of change took place.
    field->setOnSelectCallBack({this, [this, range] { rangeChanged(range); }});
    field->setForceOnTop(true);
    field->setName(RANGE_KEYS[range]);
    return field;
}

void SommenmakerDocClass_523::setupSettingsPage()
{
    _settingsPage->addChild(assetLibrary->instanceSprite("SommenMakerAssetsBox"));
    const auto title =
        _settingsPage->addChild(make<ZdLabelH1>(ZdLabelH1::Options{.text = lang->get("sommenmaker"), .width = 500}));
    title->setPosition(25, 18);

    // Lays out a minimum and its maximum under one heading. Field, word and field take 80 + 95 +
    // 80 = 255, exactly the width of the heading, so the block that starts at 40 ends at 295. The
    // second field is found at minimum + 1, so the argument has to be one of the two minima.
    const auto numberBlock = [&](const char* heading, double x, Range minimum) {
        const auto label = _settingsPage->addChild(
            make<ZdLabel>(ZdLabel::Options{.text = lang->get(heading), .align = TextAlign::Center, .width = 255}));
        label->setPosition(x, 72);
        const auto brace = _settingsPage->addChild(assetLibrary->instanceSprite("SommenMakerAssetsAcolade"));
        brace->setPosition(x, 96);
        _rangeFields.at(minimum) = makeRangeField(minimum);
        _rangeFields.at(minimum)->setPosition(x, 128);
        const auto until = _settingsPage->addChild(
            make<ZdLabel>(ZdLabel::Options{.text = lang->get("tot"), .align = TextAlign::Center, .width = 95}));
        until->setPosition(x + FIELD_WIDTH, 131);
        _rangeFields.at(minimum + 1) = makeRangeField(Range(minimum + 1));
        _rangeFields.at(minimum + 1)->setPosition(x + FIELD_WIDTH + 95, 128);
    };
    numberBlock("somGetal1", 40, FIRST_MIN);
    numberBlock("somGetal2", 555, SECOND_MIN);

    const auto operators = _settingsPage->addChild(assetLibrary->instanceSprite("SommenMakerAssetsSelectieKader"));
    operators->setPosition(350, 62);
    // The width also selects the style: a positive one marks an operator with a large sign and a
    // fixed text width, and 0 leaves an ordinary option label as the checkbox makes it.
    const auto box = [&](const char* key, double x, double y, bool ticked, double width, Callback<void()> onClick) {
        // The operators are signs, written large.
        std::optional<TextFormat> format;
        if (width > 0)
            format = TextFormat{.size = 20};
        const auto made = _settingsPage->addChild(make<ZdCheckbox>(
            ZdCheckbox::Options{.label = lang->get(key), .onClick = std::move(onClick), .textFormat = format}));
        made->setSelected(ticked);
        if (width > 0) {
            made->setTextWidth(width);
            // The large sign stands level with its box.
            if (const auto& sign = made->textField())
                sign->setY((BOX_SIZE - sign->height()) / 2);
        }
        made->setPosition(x, y);
        made->setName(key);
        return made;
    };
    _plusCheckbox = box("plus", 385, 78, true, 40, {});
    _minusCheckbox = box("minus", 385, 112, false, 40, {});
    _multiplyCheckbox = box("multiply", 385, 146, false, 40, {});
    _divideCheckbox = box("divide", 385, 180, false, 40, {});

    const auto options = _settingsPage->addChild(assetLibrary->instanceSprite("SommenMakerAssetsOptieKader"));
    options->setPosition(40, 246);
    _vlekSommenCheckbox = box("vleksom", 58, 262, false, 0, {});
    // This option has a click handler because it decides which other controls are visible; the
    // others are simply read when a sheet is made or saved.
    _afgerondeSommen = box("afronden", 58, 298, false, 0, {this, &SommenmakerDocClass_523::kommagetallen});
    _tientalllenOverschrijdingCheckbox = box("tientaloverschrijding", 58, 334, true, 0, {});
    _restwaardeDeelsomCheckbox = box("deelsomcheckbox", 58, 370, false, 0, {});

    const auto smallLabel = [&](const char* key, double y) {
        const auto label =
            _settingsPage->addChild(make<ZdLabel>(ZdLabel::Options{.text = lang->get(key), .width = 220}));
        label->textField()->applyFormat({.size = BaseStyles::fontSize12});
        label->setPosition(470, y + 4);
        return label;
    };
    // The caller's callback refers to the member that receives the result, and that member is
    // still empty while this helper runs. The first selection is therefore left to the caller,
    // after the assignment.
    const auto dropDown = [&](std::span<const int> entries, double y, Callback<void()> onChange) {
        const auto made = _settingsPage->addChild(
            make<ZdComboBox>(ZdComboBox::Options{.arrowIcon = toolBridge->getIcon(Icons::ICONARROWDOWN),
                                                 .width = FIELD_WIDTH,
                                                 .onChange = std::move(onChange)}));
        for (const int entry : entries)
            made->addItem(make<ZdComboBoxTextItem>(QString::number(entry), ITEM_WIDTH, ITEM_HEIGHT));
        made->setForceOnTop(true);
        made->setPosition(700, y);
        return made;
    };
    smallLabel("numberOfQuestions", 258);
    _sumAmountDropDown = dropDown(COUNTS, 258, {this, [this] {
                                                    if (const auto item = _sumAmountDropDown->selectedItem())
                                                        _numberOfQuestions = COUNTS.at(std::size_t(item->id()));
                                                }});
    // Entry 3 of COUNTS is 20, the largest sheet on offer.
    _sumAmountDropDown->selectByID(3);
    _sumAmountDropDown->setName("numberOfQuestions");
    _commaLabel = smallLabel("somKommaGetallen", 298);
    _commaNumbersDropDown = dropDown(DECIMALS, 298, {this, [this] {
                                                         if (const auto item = _commaNumbersDropDown->selectedItem())
                                                             _numberOfDecimals = DECIMALS.at(std::size_t(item->id()));
                                                     }});
    _commaNumbersDropDown->selectByID(0);
    _commaNumbersDropDown->setName("somKommaGetallen");
    // The lists open over what lies below them.
    _settingsPage->setChildIndex(_sumAmountDropDown, _settingsPage->numChildren() - 1);
    // Raising the fields one by one puts them above the lists and labels made after them, so an
    // opened list is not covered.
    for (const auto& field : _rangeFields)
        _settingsPage->setChildIndex(field, _settingsPage->numChildren() - 1);
    // The decimals controls start hidden to match the unticked decimals option; kommagetallen
    // brings them up.
    _commaLabel->setVisible(false);
    _commaNumbersDropDown->setVisible(false);

    _makeButton = _settingsPage->addChild(make<ZdButton>(ZdButton::Options{
        .label = lang->get("maakSommen"), .width = 150, .onClick = {this, &SommenmakerDocClass_523::createQuestions}}));
    _makeButton->setPosition(40, 440);
    _makeButton->setName("maakSommen");
    // The range fields and the make button were placed above this list after it was first raised,
    // so it has to go to the front again.
    _settingsPage->setChildIndex(_sumAmountDropDown, _settingsPage->numChildren() - 1);
}

void SommenmakerDocClass_523::setupQuestionsPage()
{
    // The frame is white paper, so the heading lies on it.
    _questionsPage->addChild(assetLibrary->instanceSprite("SommenMakerAssetsBox"));
    // Kept as a member because makeSheet changes its text for the answers part of the print and
    // then puts it back.
    _myQuestionTitle =
        _questionsPage->addChild(make<ZdLabelH1>(ZdLabelH1::Options{.text = lang->get("maakSommen"), .width = 500}));
    _myQuestionTitle->setPosition(25, 18);
    _myGrid = _questionsPage->addChild(make<ZdGridLayout>(ZdGridLayout::Options{
        .size = 500, .vertical = true, .snapToPixel = true, .forceWidth = CELL_WIDTH, .forceHeight = CELL_HEIGHT}));
    _myGrid->setPosition(GRID_X, GRID_Y);
}

void SommenmakerDocClass_523::rangeChanged(Range range)
{
    const auto& field = _rangeFields.at(range);
    // The typed text is turned into a number by a rule that differs for a minimum and a maximum,
    // and the pair is then checked from its minimum. A change in SECOND_MAX, for example, leads to
    // a check of SECOND_MIN and SECOND_MAX.
    _values.at(range) = SommenmakerRules::typedValue(field->txtLabel()->text(), isMaximum(range));
    checkMinMax(isMaximum(range) ? Range(range - 1) : range);
}

void SommenmakerDocClass_523::checkMinMax(Range minimum)
{
    // When the pair does not fit, the maximum gives way and the minimum stays as entered. Value
    // and label change together, since the sums are made from the value while the user sees the
    // label.
    const auto maximum = Range(minimum + 1);
    if (const auto raised = SommenmakerRules::raisedMaximum(_values.at(minimum), _values.at(maximum))) {
        _values.at(maximum) = *raised;
        _rangeFields.at(maximum)->setLabelText(QString::number(*raised));
    }
}

void SommenmakerDocClass_523::kommagetallen()
{
    // Decimals and a remainder exclude each other: ticking decimals clears the remainder option
    // and hides it. Unticking makes the option visible again but does not restore its earlier
    // tick. loadSettings calls this too, so that the visible controls agree with the loaded ticks.
    const bool decimals = _afgerondeSommen->selected();
    if (decimals)
        _restwaardeDeelsomCheckbox->setSelected(false);
    _restwaardeDeelsomCheckbox->setVisible(!decimals);
    _commaLabel->setVisible(decimals);
    _commaNumbersDropDown->setVisible(decimals);
}

void SommenmakerDocClass_523::createQuestions()
{
    generateQuestions();
    showPage(1);
}

void SommenmakerDocClass_523::opnieuwClicked()
{
    // Rows and records are emptied together; getQuestionsSaveData refuses to pair lists of
    // different length. The settings themselves stay as they are for the next sheet.
    clearRows();
    _questionSaveInformation = {};
    showPage(0);
}

void SommenmakerDocClass_523::showPage(int page)
{
    _pages->setActivePage(page);
    const bool sums = page == 1;
    _laatDeUitkomstZien->setVisible(sums);
    _myPrintButton->setVisible(sums);
    // The row is laid out after the visibility of its buttons has changed, so that the layout
    // starts from the new situation.
    _menuRow->positionObjects();
}

int SommenmakerDocClass_523::activePage() const
{
    // Before appInit has created the pages, and after destroy has released them, this answers 0,
    // the number of the settings page.
    return _pages ? _pages->activePage() : 0;
}

Ref<ZdMathQuestion> SommenmakerDocClass_523::makeRow(const QJsonObject& question, int width, bool several)
{
    const sommenGeneratorResult sum = sommenGeneratorResult::fromJson(question);
    // A sheet made on a board of another language shows its numbers with this board's decimal sign; its record keeps
    // the texts as they were written.
    const QString sign = lang->get("dot");
    // A point or comma is replaced only between two digits, so punctuation at either end or beside
    // a letter stays. With a comma as this board's sign, "3.14" becomes "3,14". The loop bounds
    // keep both neighbours inside the text, and texts shorter than three characters pass
    // unchanged.
    const auto shown = [&](QString text) {
        for (qsizetype index = 1; index + 1 < text.size(); ++index)
            if ((text.at(index) == '.' || text.at(index) == ',') && text.at(index - 1).isDigit() &&
                text.at(index + 1).isDigit())
                text.replace(index, 1, sign);
        return text;
    };
    // The width and the several flag come from the caller, but the other options are read from the
    // checkboxes and _numberOfDecimals at this moment. Those must therefore be in their final
    // state before a row is made.
    return make<ZdMathQuestion>(*assetLibrary,
                                MathQuestionInformation{.firstNumber = shown(sum.firstNumber),
                                                        .mathOperator = sum.mathOperator,
                                                        .secondNumber = shown(sum.secondNumber),
                                                        .mathAnswer = shown(sum.mathAnswer)},
                                ZdMathQuestion::Options{.size = ROW_FONT,
                                                        .padding = ROW_PADDING,
                                                        .firstNumberWidth = double(width),
                                                        .operatorWidth = OPERATOR_WIDTH,
                                                        .secondNumberWidth = double(width),
                                                        .vlekSommen = _vlekSommenCheckbox->selected(),
                                                        .multipleSomOptions = several,
                                                        .restwaardeDeelsom = _restwaardeDeelsomCheckbox->selected(),
                                                        .kommaGetallen = _afgerondeSommen->selected(),
                                                        .aantalKommaGetallen = _numberOfDecimals});
}

void SommenmakerDocClass_523::addRows(const std::vector<Ref<ZdMathQuestion>>& rows)
{
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // A new column begins at index 0 and after each full block, so _blocks has an entry before
        // back() is used. The last column may be shorter when a loaded sheet does not fill it.
        if (index % ROWS_PER_BLOCK == 0)
            _blocks.push_back(_myGrid->addChild(make<YColumn>()));
        // A row of long numbers, such as a product of two with three decimals, is drawn smaller to stay in its column.
        const Ref<ZdMathQuestion>& row = rows.at(index);
        // The scale is the cell width divided by the right edge: a row reaching one and a half
        // times the cell width is drawn at two thirds. Rows that fit keep their size.
        if (const double right = row->getBounds(row).right(); right > CELL_WIDTH)
            row->setScale(CELL_WIDTH / right);
        _blocks.back()->addMC(row, {.extraOffset = ROW_OFFSET, .constrainHeight = ROW_HEIGHT});
        _questionAnswers.push_back(rows.at(index));
    }
    _myGrid->setScale(GRID_SCALE);
    // Positioning waits until the rows are in their columns and the scale is set, so the grid is
    // arranged once with its final contents.
    _myGrid->positionItems();
}

void SommenmakerDocClass_523::clearRows()
{
    // The rows are destroyed through their own references first, then the lists let go of them and
    // of the columns, and finally the grid destroys what it still contains. This needs an existing
    // grid, which destroy checks beforehand. The saved records are left to the caller.
    for (auto& row : _questionAnswers)
        destroyAndReset(row);
    _questionAnswers.clear();
    _blocks.clear();
    _myGrid->removeAndDestroyChildren();
}

void SommenmakerDocClass_523::generateQuestions()
{
    clearRows();
    _questionSaveInformation = {};
    // The maxima are limited before the width is worked out, so the width and the generator start
    // from the same numbers.
    _values.at(FIRST_MAX) = std::min(_values.at(FIRST_MAX), SommenmakerRules::HIGHEST);
    _values.at(SECOND_MAX) = std::min(_values.at(SECOND_MAX), SommenmakerRules::HIGHEST);
    // One width serves the whole sheet, for the first and the second number alike, which keeps the
    // operators and answers aligned from row to row. It is stored with each record so that a
    // loaded row can be built the same way.
    const int width =
        SommenmakerRules::numberWidth(_values.at(FIRST_MAX), _values.at(SECOND_MAX), _afgerondeSommen->selected());

    sommenGenerator generator;
    generator.setFirstNumber(_values.at(FIRST_MIN), _values.at(FIRST_MAX));
    generator.setSecondNumber(_values.at(SECOND_MIN), _values.at(SECOND_MAX));
    generator.outcomeLargerThenTen = _tientalllenOverschrijdingCheckbox->selected();
    generator.roundNumbers = _afgerondeSommen->selected();
    generator.remainderByDevision = _restwaardeDeelsomCheckbox->selected();
    generator.numbersBehindComma = _numberOfDecimals;
    generator.decimalSign = lang->get("dot");
    generator.remainderWord = lang->get("rest");

    int ticked = 0;
    // With no operation ticked, addition is switched on visibly, so the checkbox agrees with the
    // sheet. This has to happen before questionTypes passes the ticks to the generator.
    for (const auto& box : {_plusCheckbox, _minusCheckbox, _multiplyCheckbox, _divideCheckbox})
        ticked += box->selected() ? 1 : 0;
    if (ticked == 0)
        _plusCheckbox->setSelected(true);
    // The count dates from before the fallback to addition, but 0 and 1 both mean a single
    // operation here. Plus and minus together give 2, and the sheet counts as mixed.
    const bool several = ticked >= 2;
    generator.questionTypes(_plusCheckbox->selected(), _minusCheckbox->selected(), _multiplyCheckbox->selected(),
                            _divideCheckbox->selected());

    std::vector<Ref<ZdMathQuestion>> rows;
    // Integer division rounds the count down to full blocks. If a block held 5 rows, a count of 13
    // would give 10 sums.
    for (int index = 0; index < _numberOfQuestions / ROWS_PER_BLOCK * ROWS_PER_BLOCK; ++index) {
        // The row is built from the JSON form and not from the generator's result directly, so a
        // new row and a loaded one take the same path through makeRow.
        const QJsonObject question = generator.getQuestion().toJson();
        _questionSaveInformation.append(
            QJsonObject{{"question", question}, {"fileLength", width}, {"multipleSomOptions", several}});
        rows.push_back(makeRow(question, width, several));
    }
    addRows(rows);
}

void SommenmakerDocClass_523::showCorrectAnswers()
{
    for (const auto& row : _questionAnswers)
        row->outputCorrect();
}

Ref<Sprite> SommenmakerDocClass_523::makeSheet()
{
    // White paper: on a clear sheet the white of a hidden answer would print with a dark rim where it is smoothed.
    const auto pixels = make<BitmapData>(SHEET_WIDTH, SHEET_HEIGHT, false, BaseStyles::colorWhite);
    // Answers are switched off before the first drawing, so the top part holds the questions
    // alone. The same page is then drawn again lower down with another title and the answers
    // switched on, and afterwards both are put back. Drawing copies the page's state at that
    // moment, so these steps cannot be reordered.
    for (const auto& row : _questionAnswers)
        row->showPrintAnswers(false);
    // Points are scaled first and then moved down. The grid at y = 58 lands at 100 + 2.6 × 58 =
    // 250.8 in the questions part, and at 1800 + 150.8 = 1950.8 in the answers part.
    pixels->draw(_questionsPage, QTransform::fromTranslate(0, QUESTIONS_TOP).scale(SHEET_SCALE, SHEET_SCALE));
    _myQuestionTitle->setText(lang->get("somAntwoorden"));
    for (const auto& row : _questionAnswers)
        row->showPrintAnswers(true);
    pixels->draw(_questionsPage, QTransform::fromTranslate(0, ANSWERS_TOP).scale(SHEET_SCALE, SHEET_SCALE));
    for (const auto& row : _questionAnswers)
        row->showPrintAnswers(false);
    _myQuestionTitle->setText(lang->get("maakSommen"));
    const auto sheet = make<Sprite>();
    sheet->addChild(make<Bitmap>(pixels));
    return sheet;
}

void SommenmakerDocClass_523::CallToPrintFunctie()
{
    // Cancelling the dialog leaves the page as it was.
    PrintJob job;
    if (!job.start())
        return;
    // The page stays hidden while the title, answers and icons are changed for the print, and the
    // icons are switched off before makeSheet draws the rows.
    _questionsPage->setVisible(false);
    for (const auto& row : _questionAnswers)
        row->showIconState(false);
    const auto sheet = makeSheet();
    // The whole sheet on the page: it is taller than the paper's proportion.
    job.addPage(sheet, PrintUtil::fitOnPage({0, 0, double(SHEET_WIDTH), double(SHEET_HEIGHT)}, job.pageSize()));
    job.send();
    for (const auto& row : _questionAnswers)
        row->showIconState(true);
    // Visibility follows the active page instead of simply being switched on, so the questions
    // page does not appear over the settings page.
    _questionsPage->setVisible(_pages->activePage() == 1);
}

QJsonArray SommenmakerDocClass_523::getQuestionsSaveData() const
{
    // Records and rows are matched by index. If their numbers differ, an empty list is returned
    // rather than answers attached to the wrong sums.
    if (qsizetype(_questionAnswers.size()) != _questionSaveInformation.size())
        return {};
    QJsonArray records;
    for (qsizetype index = 0; index < _questionSaveInformation.size(); ++index) {
        // This is a copy, so the row's own state under kvMath goes into the saved data while the
        // record in memory keeps just the sum, the width and the several flag.
        QJsonObject record = _questionSaveInformation.at(index).toObject();
        record["kvMath"] = _questionAnswers.at(std::size_t(index))->saveMathQuestion();
        records.append(record);
    }
    return records;
}

QJsonObject SommenmakerDocClass_523::getSaveData() const
{
    // The keys form the contract with loadSettings and setLoadedData, so their spelling has to
    // stay. Some settings are stored twice, as a value and as the id of the chosen entry; on
    // loading, a valid id of the count or decimals list takes precedence over the number.
    QJsonObject data{
        {"inputNumber1MinValue", _values.at(FIRST_MIN)},
        {"inputNumber1MaxValue", _values.at(FIRST_MAX)},
        {"inputNumber2MinValue", _values.at(SECOND_MIN)},
        {"inputNumber2MaxValue", _values.at(SECOND_MAX)},
        {"plusCheckbox", _plusCheckbox->selected()},
        {"minusCheckbox", _minusCheckbox->selected()},
        {"multiplyCheckbox", _multiplyCheckbox->selected()},
        {"divideCheckbox", _divideCheckbox->selected()},
        {"numberOfQuestions", _numberOfQuestions},
        {"numberOfCommaQuestions", _numberOfDecimals},
        {"vlekSommenCheckbox", _vlekSommenCheckbox->selected()},
        {"tientalllenOverschrijdingCheckbox", _tientalllenOverschrijdingCheckbox->selected()},
        {"restwaardeDeelsomCheckbox", _restwaardeDeelsomCheckbox->selected()},
        {"afgerondeSommen", _afgerondeSommen->selected()},
        {"myCommaNumbersDropDownSelected", selectedId(_commaNumbersDropDown)},
        {"myDropDownSelected", selectedId(_sumAmountDropDown)},
        {"questionData", getQuestionsSaveData()},
        {"settingsPage", activePage() == 0},
        {"questionsPage", activePage() == 1},
        {"activePage", activePage()},
    };
    // A field stores both its chosen id and its text. For a typed number the id is -1, and loading
    // then goes by the text.
    for (std::size_t range = 0; range < _rangeFields.size(); ++range) {
        data[QString(RANGE_KEYS[range]) + "Selected"] = selectedId(_rangeFields.at(range));
        data[QString(RANGE_KEYS[range]) + "CustomValue"] = _rangeFields.at(range)->txtLabel()->text();
    }
    return data;
}

QString SommenmakerDocClass_523::saveState()
{
    return jsonObjectToXMLstring(getSaveData());
}

void SommenmakerDocClass_523::setLoadedData(const Xml& state)
{
    if (_stateLoadedDataApplied)
        return;
    const QJsonObject data = XMLtoJsonObject(state);
    // A state that lost some of its settings or its sums still brings back what it holds, where the whole sheet was
    // dropped and the next save wrote an empty one over it; what it lacks keeps its start value. One that holds
    // nothing of a sheet stays in the lesson, with the notice that it could not be read, until the tool is used.
    const QStringList keys = getSaveData().keys();
    if (std::ranges::none_of(keys, [&data](const QString& key) { return data.contains(key); })) {
        if (!data.isEmpty())
            throw std::runtime_error("The sum maker's state holds nothing of a sheet");
        return;
    }
    // Set once the state has been recognised. An empty or unrecognised state leaves the flag down,
    // so a later call can still load one.
    _stateLoadedDataApplied = true;
    // The settings go first because makeRow reads the ticks and the number of decimals that they
    // restore.
    loadSettings(data);
    loadCalculations(data["questionData"].toArray());
    // A sums page whose sums were lost has nothing to show, reveal or print: the settings page shows instead.
    if (activePage() == 1 && _questionSaveInformation.isEmpty())
        showPage(0);
}

void SommenmakerDocClass_523::loadSettings(const QJsonObject& data)
{
    // This first pass takes the stored numbers, limited to 1 up to HIGHEST. The later pass over
    // the fields replaces a number when its field goes by typed text.
    for (std::size_t range = 0; range < _rangeFields.size(); ++range) {
        const QString key = QString(RANGE_KEYS[range]) + "Value";
        if (data.contains(key))
            _values.at(range) = storedInt(data[key], 1, SommenmakerRules::HIGHEST, isMaximum(int(range)) ? 10 : 1);
    }
    tickAsStored(*_plusCheckbox, data, "plusCheckbox");
    tickAsStored(*_minusCheckbox, data, "minusCheckbox");
    tickAsStored(*_multiplyCheckbox, data, "multiplyCheckbox");
    tickAsStored(*_divideCheckbox, data, "divideCheckbox");
    tickAsStored(*_vlekSommenCheckbox, data, "vlekSommenCheckbox");
    tickAsStored(*_afgerondeSommen, data, "afgerondeSommen");
    tickAsStored(*_tientalllenOverschrijdingCheckbox, data, "tientalllenOverschrijdingCheckbox");
    tickAsStored(*_restwaardeDeelsomCheckbox, data, "restwaardeDeelsomCheckbox");
    // The sums are made as the lists and fields show them: a stored number that disagrees with its list's choice
    // gives way to it, and a list or field whose own key was lost shows the value that the sheet is made with.
    const int countId = data.contains("myDropDownSelected") ? storedId(data["myDropDownSelected"], COUNTS.size()) : -1;
    // A valid id decides the count. Otherwise the stored number is rounded down to whole blocks,
    // with at least one block; a missing number counts as MOST_SUMS. If a block held 5 rows, a
    // stored 12 would become 10 and a stored 3 would become 5.
    _numberOfQuestions =
        countId >= 0 ? COUNTS.at(std::size_t(countId))
                     : std::max(1, storedInt(data["numberOfQuestions"], 1, MOST_SUMS, MOST_SUMS) / ROWS_PER_BLOCK) *
                           ROWS_PER_BLOCK;
    // Turns the count back into a list position, which works as long as COUNTS holds successive
    // multiples of ROWS_PER_BLOCK, starting with one block.
    _sumAmountDropDown->selectByID(_numberOfQuestions / ROWS_PER_BLOCK - 1);
    const int decimalsId = data.contains("myCommaNumbersDropDownSelected")
                               ? storedId(data["myCommaNumbersDropDownSelected"], DECIMALS.size())
                               : -1;
    _numberOfDecimals =
        decimalsId >= 0 ? DECIMALS.at(std::size_t(decimalsId)) : storedInt(data["numberOfCommaQuestions"], 1, 3, 1);
    // DECIMALS runs 1, 2, 3, so a number of decimals sits at the position one below it: 2 decimals
    // select entry 1.
    _commaNumbersDropDown->selectByID(_numberOfDecimals - 1);

    for (std::size_t range = 0; range < _rangeFields.size(); ++range) {
        const auto& field = _rangeFields.at(range);
        const QString key = RANGE_KEYS[range];
        if (!data.contains(key + "Selected") && !data.contains(key + "CustomValue")) {
            // A sheet that kept only its numbers shows them.
            if (data.contains(key + "Value"))
                field->setLabelText(QString::number(_values.at(range)));
            continue;
        }
        const int id = storedId(data[key + "Selected"], field->items().size());
        if (id >= 0) {
            field->selectByID(id, false);
        } else {
            // Nine characters bound the number to 999999999, which fits in a 32-bit int. The value
            // is then derived from the label, as for typing, so it agrees with the text on show.
            field->setLabelText(toText(data[key + "CustomValue"]).left(9));
            _values.at(range) = SommenmakerRules::typedValue(field->txtLabel()->text(), isMaximum(int(range)));
        }
    }
    // The pairs are checked after both of their ends have been loaded; an earlier check would
    // compare a loaded number with a start value and might raise the wrong maximum.
    checkMinMax(FIRST_MIN);
    checkMinMax(SECOND_MIN);
    // If a state has both decimals and remainder ticked, decimals win here, before any row is
    // built.
    kommagetallen();
    // The page number is limited to 0 or 1. When it is missing, the separate questionsPage flag
    // decides.
    showPage(storedInt(data["activePage"], 0, 1, toBool(data["questionsPage"]) ? 1 : 0));
}

void SommenmakerDocClass_523::loadCalculations(const QJsonArray& questions)
{
    // An empty list returns before anything is cleared, so rows already present stay. Otherwise
    // the old sheet is replaced, and sums beyond MOST_SUMS are ignored.
    if (questions.isEmpty())
        return;
    clearRows();
    _questionSaveInformation = {};
    std::vector<Ref<ZdMathQuestion>> rows;
    for (qsizetype index = 0; index < questions.size() && index < MOST_SUMS; ++index) {
        const QJsonObject record = questions.at(index).toObject();
        // A width from a stored sheet stays within what a row can show.
        const int width = storedInt(record["fileLength"], MIN_WIDTH, MAX_WIDTH, MIN_WIDTH);
        const bool several = toBool(record["multipleSomOptions"]);
        // Going through the result type and back gives the record the same form as one from
        // generateQuestions, so a loaded sheet is saved again like a new one.
        const QJsonObject question = sommenGeneratorResult::fromJson(record["question"].toObject()).toJson();
        _questionSaveInformation.append(
            QJsonObject{{"question", question}, {"fileLength", width}, {"multipleSomOptions", several}});
        rows.push_back(makeRow(question, width, several));
    }
    addRows(rows);
    // The loop runs over the rows, not the stored questions, because the limit may have left some
    // questions without a row. Both lists start at the same sum, so an index means the same sum in
    // each.
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows.at(index)->loadMathQuestion(questions.at(qsizetype(index)).toObject()["kvMath"].toObject());
}

void SommenmakerDocClass_523::destroy()
{
    // Without a grid there are no rows to clear, and clearRows would use an empty reference; this
    // covers a tool closed before appInit ran.
    if (_myGrid)
        clearRows();
    for (auto& field : _rangeFields)
        destroyAndReset(field);
    destroyAndReset(_plusCheckbox, _minusCheckbox, _multiplyCheckbox, _divideCheckbox, _vlekSommenCheckbox,
                    _afgerondeSommen, _tientalllenOverschrijdingCheckbox, _restwaardeDeelsomCheckbox);
    destroyAndReset(_sumAmountDropDown, _commaNumbersDropDown, _opnieuwButton, _laatDeUitkomstZien, _myPrintButton,
                    _makeButton, _menuRow, _myGrid, _pages);
    // The pages are released after their controls have been destroyed, and the base class finishes
    // last, when this class no longer needs what it provides.
    _settingsPage = _questionsPage = {};
    _questionSaveInformation = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
