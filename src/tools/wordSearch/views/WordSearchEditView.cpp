/*
 * Builds the teacher's input screen and translates between its controls, an EditRecord for storage
 * and a WordSearchSettingsModel for the puzzle. The constructor makes the text field first and
 * then the panel, whose last step loads a default record into all the controls. Clicks on
 * direction buttons change their checked state, and showDirections then recolours the arrows to
 * match. saveState is the one reader of the choices, also for createPuzzleSettingsModel, while
 * text goes in through setText, which strips the hash sign. _directions and _arrows run parallel,
 * and their order is fixed across all methods.
 */
#include "tools/wordSearch/views/WordSearchEditView.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/wordSearch/WordSearchDocClass_459.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::wordsearch {
namespace {

// PANEL_X below comes to 20 + 400 + 25 + 20 = 465, which leaves 125 for a label before the
// controls at 590.
constexpr double FIELD_X = 20, FIELD_WIDTH = 400, FIELD_HEIGHT = 372, CONTROL_X = 590;
/// The scroll bar stands beside the field, inside its frame.
constexpr double SCROLL_BAR = 25;
/// The settings' labels keep clear of the field's frame.
constexpr double PANEL_X = FIELD_X + FIELD_WIDTH + SCROLL_BAR + 20;

Ref<ZdLabelSizeColor> panelLabel(const QString& text, bool bold = true)
{
    return make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = BaseStyles::fontSize12, .bold = bold});
}

} // namespace

// Keeps a reference to the tool, which must therefore outlive the view. The field has to exist
// before buildPanel, because that ends in a reset that writes to it.
WordSearchEditView::WordSearchEditView(WordSearchDocClass_459& tool) : _tool(tool)
{
    const auto& lang = *tool.language();
    _scrollableInput = addChild(make<ZdInputFieldScrollable>({.width = FIELD_WIDTH,
                                                              .height = FIELD_HEIGHT,
                                                              .tempText = lang.get("tempInputText"),
                                                              .onTextChange = {this, &WordSearchEditView::textChanged},
                                                              .showBorder = true}));
    // Centres the field in a height of 455: (455 - 372) / 2 is 41.5, rounded to 42, level with the
    // panel's title.
    _scrollableInput->setPosition(FIELD_X, std::round((455 - FIELD_HEIGHT) / 2));
    // Bars the hash sign, which the grid uses to mark a free cell.
    _scrollableInput->txtInput()->setRestrict("^#");
    // Only the tablet build gets a separate text editor. The callback reads the bridge afresh when
    // it runs instead of holding on to this one.
    if (const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge; bridge && bridge->tabletBuild())
        _scrollableInput->setOnTabletEditor(
            {this, [](const TextEditorOptions& options) {
                 Ref<IToolsIntface>(ToolAppBase::toolBridge)->showTextEditorTablet(options);
             }});
    buildPanel();
}

void WordSearchEditView::buildPanel()
{
    const auto& lang = *_tool.language();
    const auto title = addChild(panelLabel(lang.get("settings")));
    title->setPosition(PANEL_X, 42);

    const auto sizeLabel = addChild(panelLabel(lang.get("boardSize")));
    sizeLabel->setPosition(PANEL_X, 80);
    _cbBoardSize = addChild(
        make<ZdComboBox>({.arrowIcon = Ref<IToolsIntface>(ToolAppBase::toolBridge)->getIcon(Icons::ICONARROWDOWN),
                          .width = 130,
                          .maxHeight = 400}));
    // The items must stay in steps of 5 from 10, since createPuzzleSettingsModel works the size
    // out from the chosen item's id.
    for (int size = 10; size <= 25; size += 5)
        _cbBoardSize->addItem(make<ZdComboBoxTextItem>(QStringLiteral("%1 x %1").arg(size), 128, 27));
    _cbBoardSize->setPosition(CONTROL_X, 76);
    _cbBoardSize->select(0);

    // The order of the keys in these rows has to agree with the numbers that
    // WordSearchSettingsModel gives to letters, letterType and orderList.
    _rbgLetters = radioRow("letters", {"capitals", "smallLetters"}, 122, false);
    _rbgLetterType = radioRow("letterType", {"typeLetter", "letterRead"}, 157, false);
    _rbgOrder = radioRow("orderList", {"alphabetic", "inOrder", "random"}, 192, true);

    const auto directionLabel = addChild(panelLabel(lang.get("searchDirection")));
    directionLabel->setPosition(PANEL_X, 290);
    // A braced list is evaluated from left to right, so the arrows that directionButton appends to
    // _arrows get the same indices as the buttons. The angles mirror the lines in the grid's
    // tryToPlaceWordAt: 0 and 90 for right and down, 270 and 180 for up and left, then the
    // diagonals.
    _directions = {directionButton(CONTROL_X, 286, 0, 90, {this, [this] { onStraightClick(0); }}),
                   directionButton(CONTROL_X + 65, 286, 270, 180, {this, [this] { onStraightClick(1); }}),
                   directionButton(CONTROL_X, 321, 315, 45, {this, [this] { onDiagonalClick(0); }}),
                   directionButton(CONTROL_X + 65, 321, 225, 135, {this, [this] { onDiagonalClick(1); }})};
    const auto minimal = addChild(panelLabel(lang.get("minimalActive"), false));
    minimal->setPosition(CONTROL_X + 135, 290);
    const auto optional = addChild(panelLabel(lang.get("optional"), false));
    optional->setPosition(CONTROL_X + 135, 325);
    // Comes last because loading the defaults touches every control made above.
    reset();
}

// Makes a label with its choices. The buttons become children of this view; the group only ties
// them together.
Ref<ZdRadioGroup> WordSearchEditView::radioRow(const char* labelKey, const std::vector<const char*>& keys, double y,
                                               bool stacked)
{
    const auto& lang = *_tool.language();
    const auto label = addChild(panelLabel(lang.get(labelKey)));
    label->setPosition(PANEL_X, y + 2);
    const auto group = make<ZdRadioGroup>();
    double x = CONTROL_X;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto button = addChild(make<ZdRadioButton>(lang.get(keys.at(i))));
        // In a row, each button starts 20 after the previous one, whose width depends on the
        // translated text. Stacked ones are 25 apart: three from 192 end at 242, above the
        // directions at 286.
        button->setPosition(stacked ? CONTROL_X : x, stacked ? y + double(i) * 25 : y);
        x += button->width() + 20;
        group->addItem(button);
    }
    return group;
}

// Draws two turned arrows on one button, since each setting covers two directions. The centres 18
// and 42 lie evenly about the middle of the width of 60.
Ref<ZdButton> WordSearchEditView::directionButton(double x, double y, double angle1, double angle2,
                                                  Callback<void()> onClick)
{
    const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge;
    const auto arrows = make<Sprite>();
    for (const auto& [angle, centre] : {std::pair{angle1, 18.0}, std::pair{angle2, 42.0}}) {
        const auto icon = bridge->getIcon(Icons::ICONARROWFORWARD, BaseStyles::colorBlue);
        const auto turned = arrows->addChild(make<Sprite>());
        turned->addChild(icon);
        // Moves the icon's middle to the origin of its holder, so that the rotation turns it in
        // place instead of swinging it round a corner.
        icon->setPosition(-icon->width() / 2, -icon->height() / 2);
        turned->setRotation(angle);
        // Brings the icon to a height of 26 whatever its own size: one of 13 is scaled by 2. The
        // lower bound of 1 avoids a division by zero for an icon without height.
        turned->setScale(1.3 * 20 / std::max(1.0, icon->height()));
        turned->setPosition(centre, 13.5);
    }
    const auto button = addChild(make<ZdButton>({.width = 60, .onClick = std::move(onClick)}));
    button->addChild(arrows);
    // The arrows let the mouse through, so that a click on them reaches the button.
    arrows->setMouseEnabled(false);
    arrows->setMouseChildren(false);
    _arrows.push_back(arrows);
    button->setPosition(x, y);
    return button;
}

// Keeps at least one straight direction on. If only forwards is on and gets clicked, it goes off
// and backwards comes on; if both were on, the other simply stays on.
void WordSearchEditView::onStraightClick(int which)
{
    const auto clicked = _directions.at(std::size_t(which));
    clicked->setChecked(!clicked->checked());
    if (!clicked->checked())
        _directions.at(std::size_t(1 - which))->setChecked(true);
    showDirections();
}

// Blue arrows on the yellow of a direction that is on, white ones on the blue of one that is off.
void WordSearchEditView::showDirections()
{
    // The tint does not follow the checked state by itself, so each method that changes a
    // direction must call this afterwards.
    for (std::size_t i = 0; i < _directions.size(); ++i)
        _arrows.at(i)->setTint(_directions.at(i)->checked() ? BaseStyles::colorBlue : BaseStyles::colorWhite);
}

// Diagonals are optional, so both may be off and neither click affects the other button. They
// stand at indices 2 and 3.
void WordSearchEditView::onDiagonalClick(int which)
{
    const auto clicked = _directions.at(2 + std::size_t(which));
    clicked->setChecked(!clicked->checked());
    showDirections();
}

void WordSearchEditView::textChanged()
{
    // Pasted text and text from the tablet's editor pass no restriction.
    const QString typed = _scrollableInput->txtInput()->text();
    // The test also ends a possible loop: if setting the text calls this method again, the
    // stripped text no longer passes it.
    if (typed.contains('#'))
        setText(typed);
}

QString WordSearchEditView::text() const
{
    return _scrollableInput->txtInput()->text();
}

void WordSearchEditView::setText(const QString& text)
{
    _scrollableInput->txtInput()->setText(file::withoutHash(text));
}

// Stops at the first problem, in the order no words, too many, too long. Each problem returns
// false at once; the answer of the alert comes later, through onAlert.
bool WordSearchEditView::checkForValidInput(bool useAlert, Callback<void(bool)> onAlert)
{
    const auto& lang = *_tool.language();
    const bool alert = useAlert && onAlert;
    // The callback copies onAlert and goOn, because the alert closes after this method has
    // returned and its locals are gone.
    const auto fail = [&](const char* title, const QString& description, bool goOn) {
        if (alert)
            showAlert(lang.get(title), description, {this, [onAlert, goOn] { onAlert(goOn); }});
        return false;
    };
    int fitting = 0;
    QStringList tooLong;
    for (const QString& word : rules::cutWords(text())) {
        // Measures UTF-16 units, so an emoji counts as two or more here though it takes one cell
        // in the grid. createPuzzleSettingsModel must use the same measure, or it would drop words
        // that passed here.
        if (word.size() > rules::MAX_WORD_LENGTH)
            tooLong.append(word);
        else
            ++fitting;
    }
    // Without a single usable word there is no puzzle to make, so this is the one case that does
    // not let the user go on.
    if (fitting == 0)
        return fail("noWordsAlertTitle", lang.get("noWordsAlertDesc"), false);
    // Going on is possible because puzzleWords uses just the first 30: of 32 fitting words the
    // last two are left out.
    if (fitting > rules::MAX_WORDS)
        return fail("toManyWordsAlertTitle", lang.get("toManyWordsAlertDesc"), true);
    // Names each word that is too long on its own line; going on leaves those words out of the
    // settings.
    if (!tooLong.isEmpty())
        return fail("toLongWordsAlertTitle", lang.get("toLongWordsAlertDesc") + '\n' + tooLong.join('\n'), true);
    return true;
}

// Escapes first and puts in the line breaks afterwards; the other way round the break tags would
// be escaped too. Escaping matters because the description can hold words as the user typed them.
void WordSearchEditView::showAlert(const QString& title, const QString& description, Callback<void()> onClose)
{
    AlertOptions alert{.stage = Ref<DisplayObjectContainer>(&_tool),
                       .title = title,
                       .description = TextField::escapeHtml(description).replace('\n', QLatin1String("<br/>")),
                       .descriptionWidth = 320};
    alert.buttons.push_back({_tool.language()->get("oke"), std::move(onClose)});
    ZdAlert::show(std::move(alert));
}

// Drops words that are too long but does not limit their number, which is left to puzzleWords.
WordSearchSettingsModel WordSearchEditView::createPuzzleSettingsModel() const
{
    WordSearchSettingsModel settings;
    for (const QString& word : rules::cutWords(text())) {
        if (word.size() <= rules::MAX_WORD_LENGTH)
            settings.inputWords.append(word);
    }
    const EditRecord record = saveState();
    // Turns the id of the chosen item back into cells: 0 gives 10 and 3 gives 25.
    settings.boardSize = 10 + 5 * record.boardSize.value_or(0);
    settings.letters = record.letters.value_or(0);
    settings.letterType = record.letterType.value_or(0);
    settings.orderList = record.order.value_or(0);
    settings.searchDirectionHorizontal = record.directionHorizontal;
    settings.searchDirectionHorizontalInverted = record.directionHorizontalInverted;
    settings.searchDirectionDiagonal = record.directionDiagonal;
    settings.searchDirectionDiagonalInverted = record.directionDiagonalInverted;
    return settings;
}

// Where nothing is chosen, the size falls back to 0 and a negative radio id is raised to 0, so the
// record always holds a first choice instead of a gap.
EditRecord WordSearchEditView::saveState() const
{
    const auto selected = _cbBoardSize->selectedItem();
    return {.inputText = text(),
            .boardSize = selected ? selected->id() : 0,
            .letters = std::max(0, _rbgLetters->selectedId()),
            .letterType = std::max(0, _rbgLetterType->selectedId()),
            .order = std::max(0, _rbgOrder->selectedId()),
            .directionHorizontal = _directions.at(0)->checked(),
            .directionHorizontalInverted = _directions.at(1)->checked(),
            .directionDiagonal = _directions.at(2)->checked(),
            .directionDiagonalInverted = _directions.at(3)->checked()};
}

// A choice missing from the record leaves its control as it was, whereas the text and the four
// directions are always overwritten.
void WordSearchEditView::loadState(const EditRecord& record)
{
    setText(record.inputText);
    if (record.boardSize)
        _cbBoardSize->select(*record.boardSize);
    if (record.letters)
        _rbgLetters->selectItem(*record.letters);
    if (record.letterType)
        _rbgLetterType->selectItem(*record.letterType);
    if (record.order)
        _rbgOrder->selectItem(*record.order);
    // A record with both straight directions off gets forwards on, which keeps the rule of
    // onStraightClick and matches the fallback of the grid's Generator.
    const bool straight = record.directionHorizontal || record.directionHorizontalInverted;
    _directions.at(0)->setChecked(record.directionHorizontal || !straight);
    _directions.at(1)->setChecked(record.directionHorizontalInverted);
    _directions.at(2)->setChecked(record.directionDiagonal);
    _directions.at(3)->setChecked(record.directionDiagonalInverted);
    showDirections();
}

// Replaces only the words; the choices in the panel stay as they are.
void WordSearchEditView::loadOldState(const QString& text)
{
    setText(text);
}

// What a reset gives is decided by the default values of EditRecord, read by the rules of
// loadState.
void WordSearchEditView::reset()
{
    loadState({});
}

void WordSearchEditView::destroy()
{
    destroyAndReset(_scrollableInput, _cbBoardSize, _rbgLetters, _rbgLetterType, _rbgOrder);
    for (const auto& button : _directions)
        button->destroy();
    // Both lists are emptied together to keep them parallel. From here on saveState and loadState
    // must not be called, as the controls they read are gone.
    _directions.clear();
    _arrows.clear();
    removeChildren();
}

} // namespace vistrel::wordsearch
