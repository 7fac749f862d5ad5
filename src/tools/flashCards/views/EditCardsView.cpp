/*
 * Builds the editor, with the deck's inputs on the left and its settings on the right, and turns
 * what they hold into a deck. Order, timing and picked colours go into the tool's settings as they
 * are chosen; cards and times wait for prepareToStart, which reads the kind of input in use.
 * saveData and loadData carry the inputs to and from an EditRecord, except order and timing, which
 * loadData takes from the tool's settings, so those must be loaded first.
 */
#include "tools/flashCards/views/EditCardsView.h"

#include "core/style/BaseStyles.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/flashCards/FlashCardsDocClass_593.h"
#include "tools/flashCards/views/FlashCardCombiPreview.h"
#include "tools/flashCards/views/FlashCardCreateCombiView.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/pickers/ZdColorPicker.h"

namespace vistrel::flashcards {
namespace {

constexpr double INPUT_X = 20, INPUT_Y = 50, PANEL_X = 500;

Ref<ZdLabelSizeColor> label(const QString& text, bool bold = true)
{
    return make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = BaseStyles::fontSize12, .bold = bold});
}

} // namespace

EditCardsView::EditCardsView(FlashCardsDocClass_593& tool) : _tool(tool)
{
    const auto& lang = *tool.language();
    const auto kindLabel = addChild(label(lang.get("inputType")));
    kindLabel->setPosition(INPUT_X, 17);
    // The kinds are told apart by the order in which the buttons are added, so the keys below must
    // keep the order of INPUTTEXT, INPUTCOMBI and INPUTIMAGE.
    _rgInput = make<ZdRadioGroup>(Callback<void()>{this, &EditCardsView::inputKindChosen});
    double x = INPUT_X + kindLabel->width() + 20;
    for (const char* key : {"inputText", "inputCombi", "inputImage"}) {
        const auto button = addChild(make<ZdRadioButton>(lang.get(key)));
        button->setPosition(x, 14);
        x += button->width() + 20;
        _rgInput->addItem(button);
    }

    _wordListBox = addChild(make<Sprite>());
    _wordListBox->setPosition(INPUT_X, INPUT_Y);
    DrawRoundedBox::drawContentBox(_wordListBox->graphics(), {0, 0, 400, 334}, {.rounding = BaseStyles::cornerStyle4});
    _txtInput = _wordListBox->addChild(
        make<ZdInputFieldScrollable>({.width = 380, .height = 314, .tempText = lang.get("tempInputText")}));
    _txtInput->setPosition(10, 10);
    if (const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge; bridge->tabletBuild())
        _txtInput->setOnTabletEditor({this, [](const TextEditorOptions& options) {
                                          Ref<IToolsIntface>(ToolAppBase::toolBridge)->showTextEditorTablet(options);
                                      }});
    _images = addChild(make<FlashCardCreateImageOnlyView>(tool));
    _images->setPosition(INPUT_X, INPUT_Y);
    _combi = addChild(make<FlashCardCreateCombiView>(tool));
    _combi->setPosition(INPUT_X, INPUT_Y);
    buildSettings();
    // The first choice comes last because inputKindChosen reaches the word list and both picture
    // lists, which must exist by then.
    _rgInput->selectItem(EditRecord::INPUTTEXT);
}

void EditCardsView::buildSettings()
{
    const auto& lang = *_tool.language();
    const auto heading = addChild(label(lang.get("settings")));
    heading->setPosition(PANEL_X, INPUT_Y);

    // The flyout that the callback closes is not made until colorButton below; it is looked up
    // when a colour is picked.
    _textColor = make<ZdColorPicker>(ZdColorPicker::Options{.onColorChanged = {this,
                                                                               [this](Rgb color, bool) {
                                                                                   _tool.settings().textColor = color;
                                                                                   _textColorFlyout->close();
                                                                               }},
                                                            .swatchSize = {21, 21}});
    _cardColor = make<ZdColorPicker>(ZdColorPicker::Options{.onColorChanged = {this,
                                                                               [this](Rgb color, bool) {
                                                                                   _tool.settings().cardColor = color;
                                                                                   _cardColorFlyout->close();
                                                                               }},
                                                            .swatchSize = {21, 21}});
    _textColor->setColorTo(0x000000);
    _cardColor->setColorTo(0xFFFFFF);
    _btTextColor = colorButton(_textColor, _textColorFlyout, PANEL_X, INPUT_Y + 28, "textColor");
    _btCardColor = colorButton(_cardColor, _cardColorFlyout, PANEL_X + 165, INPUT_Y + 28, "cardColor");

    // Puts a caption at y and radio buttons from 24 below it in steps of 26, and returns their
    // group. The order block starts at 122, so its buttons stand at 146 and 172.
    const auto block = [&](const char* title, std::initializer_list<const char*> keys, double y,
                           Callback<void()> onChoice) {
        const auto caption = addChild(label(lang.get(title)));
        caption->setPosition(PANEL_X, y);
        const auto group = make<ZdRadioGroup>(std::move(onChoice));
        double at = y + 24;
        for (const char* key : keys) {
            const auto button = addChild(make<ZdRadioButton>(lang.get(key)));
            button->setPosition(PANEL_X, at);
            at += 26;
            group->addItem(button);
        }
        return group;
    };
    // The order of the keys gives ORDER as 0 and ORDERRANDOM as 1. A negative id counts as 0.
    _rgOrder = block("lblOrder", {"inOrder", "random"}, INPUT_Y + 72,
                     {this, [this] { _tool.settings().orderType = std::max(0, _rgOrder->selectedId()); }});
    _rgTime = block("lblTime", {"withTime", "withoutTime"}, INPUT_Y + 150,
                    {this, [this] {
                         // Id 1 is the choice without time; anything else counts as timed.
                         _tool.settings().useTime = _rgTime->selectedId() != 1;
                         _timeRows->setVisible(_tool.settings().useTime);
                     }});
    // Built before the first choice of time, whose callback shows or hides `_timeRows`.
    buildTimeRows(INPUT_Y + 228);
    _rgOrder->selectItem(0);
    _rgTime->selectItem(0);
    // The palettes lie above everything else of the editor.
    addChild(_textColorFlyout);
    addChild(_cardColorFlyout);
}

Ref<ZdButton> EditCardsView::colorButton(const Ref<ZdColorPicker>& picker, Ref<ZdFlyoutArea>& flyout, double x,
                                         double y, const char* labelKey)
{
    // Compares addresses, which works because the member itself is passed by reference; with a
    // copy of the Ref the text colour's button would open the card colour's palette.
    const bool text = &picker == &_textColor;
    const auto button = addChild(make<ZdButton>({.width = 25, .height = 25}));
    button->addChild(picker->colorSwatch());
    picker->colorSwatch()->setPosition(2, 2);
    picker->colorSwatch()->setMouseEnabled(false);
    button->setOnClick({this, [this, text] { toggleColor(text); }});
    button->setPosition(x, y);
    const auto caption = addChild(label(_tool.language()->get(labelKey), false));
    caption->setPosition(x + 32, y + 4);
    // Fills the caller's member, `_textColorFlyout` or `_cardColorFlyout`, which toggleColor and
    // the picker's callback use later.
    flyout = make<ZdFlyoutArea>({.content = picker->colorChooser(),
                                 .direction = ZdFlyoutArea::Direction::Up,
                                 .titleBar = true,
                                 .closeButton = true});
    // The tool puts the editor under its title.
    flyout->setPositionInBounds(QRectF(0, -35, 850, 535));
    flyout->getRectangleFrom(button);
    return button;
}

// Each palette closes the other, and leaves the program's other flyouts open.
void EditCardsView::toggleColor(bool text)
{
    const auto& opening = text ? _textColorFlyout : _cardColorFlyout;
    const auto& other = text ? _cardColorFlyout : _textColorFlyout;
    other->close();
    opening->toggleVisibility(false);
}

// Adds the four fields to `_timeFields` in a fixed order: seconds and milliseconds of a card, then
// those between cards. prepareToStart, reset, saveData and loadData go by these positions, so a
// change of order here must be made there too.
void EditCardsView::buildTimeRows(double y)
{
    const auto& lang = *_tool.language();
    _timeRows = addChild(make<Sprite>());
    _timeRows->setPosition(PANEL_X, y);
    const auto row = [&](const char* title, double top, const QString& seconds, const QString& milliseconds) {
        const auto caption = _timeRows->addChild(label(lang.get(title)));
        caption->setY(top);
        double x = 0;
        for (const auto& [unit, text, chars] :
             {std::tuple{"sec", seconds, 2}, std::tuple{"miliSec", milliseconds, 3}}) {
            const auto field = _timeRows->addChild(make<ZdInputField>(text, QString(), chars == 2 ? 40 : 50));
            // Typing is held to what rules::timeField keeps: digits, up to the length of the
            // field.
            field->setRestrict("0-9");
            field->setMaxChars(chars);
            const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge;
            field->setTabletFullScreenInput(bridge->tabletBuild(), bridge->getTabletFullscreenInterface());
            field->setPosition(x, top + 22);
            x += field->width() + 6;
            const auto name = _timeRows->addChild(label(lang.get(unit), false));
            name->setPosition(x, top + 27);
            x += name->width() + 16;
            _timeFields.push_back(field);
        }
    };
    // The same starting values as in EditRecord and reset: 2000 milliseconds for a card and none
    // between cards.
    row("timePerCard", 0, "2", "000");
    row("timeBetweenCard", 56, "0", "000");
}

// The hidden inputs are not cleared, so switching back and forth loses nothing, and saveData
// stores them as well.
void EditCardsView::inputKindChosen()
{
    _inputKind = std::max(0, _rgInput->selectedId());
    _wordListBox->setVisible(_inputKind == EditRecord::INPUTTEXT);
    _combi->setVisible(_inputKind == EditRecord::INPUTCOMBI);
    _images->setVisible(_inputKind == EditRecord::INPUTIMAGE);
}

// Builds the deck anew from the chosen kind of input and brings the tool's settings up to date. A
// row makes one card, as does a piece of the word list, blank ones included.
void EditCardsView::prepareToStart()
{
    FlashCardSettings& settings = _tool.settings();
    settings.flashCards.clear();
    if (_inputKind == EditRecord::INPUTTEXT) {
        const QString text = _txtInput->txtInput()->text();
        // Cutting an empty text would still give one empty piece, and so a blank card; with this
        // test the deck stays empty.
        if (!text.isEmpty()) {
            for (const QString& piece : rules::cutWordList(text))
                settings.flashCards.push_back({.text = piece});
        }
    } else {
        const auto& rows =
            _inputKind == EditRecord::INPUTCOMBI ? _combi->flashCardsCombi() : _images->flashCardsImages();
        for (const auto& row : rows)
            settings.flashCards.push_back(row->card());
    }
    // Without time the fields are out of sight, and the earlier times stay as they were.
    if (settings.useTime) {
        settings.timeCardVisible = rules::timePerCard(_timeFields.at(0)->text(), _timeFields.at(1)->text());
        settings.timeBetweenCards = rules::timeBetweenCards(_timeFields.at(2)->text(), _timeFields.at(3)->text());
    }
    settings.gotImageInList =
        std::ranges::any_of(settings.flashCards, [](const FlashCard& card) { return !card.imageUrl.isEmpty(); });
    // Taken from the pickers, since loadData sets those from the editor's record while the tool's
    // settings were loaded from their own keys.
    settings.textColor = _textColor->activeColor();
    settings.cardColor = _cardColor->activeColor();
}

// Empties the word list and both picture lists and returns colours, order, timing and times to
// their starting values. The kind of input stays as chosen, and adding the first blank rows is
// left to the tool.
void EditCardsView::reset()
{
    _tool.settings().flashCards.clear();
    _txtInput->txtInput()->setText({});
    _combi->reset();
    _images->reset();
    _textColor->setColorTo(0x000000);
    _cardColor->setColorTo(0xFFFFFF);
    _tool.settings().textColor = 0x000000;
    _tool.settings().cardColor = 0xFFFFFF;
    _rgOrder->selectItem(0);
    _rgTime->selectItem(0);
    const QStringList times{"2", "000", "0", "000"};
    for (std::size_t i = 0; i < _timeFields.size(); ++i)
        _timeFields.at(i)->setText(times.at(qsizetype(i)));
}

// Stores the time fields as typed, not as milliseconds, so an empty field comes back empty.
EditRecord EditCardsView::saveData() const
{
    return {.inputType = _inputKind,
            .combiRows = _combi->saveData(),
            .imageRows = _images->saveData(),
            .txtInput = _txtInput->txtInput()->text(),
            .colorText = _textColor->activeColor(),
            .colorCard = _cardColor->activeColor(),
            .timePerCardSec = _timeFields.at(0)->text(),
            .timePerCardMiliSec = _timeFields.at(1)->text(),
            .timeBetweenCardSec = _timeFields.at(2)->text(),
            .timeBetweenCardMiliSec = _timeFields.at(3)->text()};
}

void EditCardsView::loadData(const EditRecord& editView)
{
    _rgInput->selectItem(editView.inputType);
    // Pictures that the rows fetch here are counted by the tool, which finishes the restore once
    // they have reported.
    _combi->loadData(editView.combiRows);
    _images->loadData(editView.imageRows);
    _textColor->setColorTo(editView.colorText);
    _cardColor->setColorTo(editView.colorCard);
    const FlashCardSettings& settings = _tool.settings();
    _rgOrder->selectItem(settings.orderType);
    _rgTime->selectItem(settings.useTime ? 0 : 1);
    _txtInput->txtInput()->setText(editView.txtInput);
    // In the order in which buildTimeRows added the fields; four texts for four fields keep the
    // index below in range.
    const QStringList times{editView.timePerCardSec, editView.timePerCardMiliSec, editView.timeBetweenCardSec,
                            editView.timeBetweenCardMiliSec};
    for (std::size_t i = 0; i < _timeFields.size(); ++i)
        _timeFields.at(i)->setText(times.at(qsizetype(i)));
}

void EditCardsView::activateListeners(bool on)
{
    _txtInput->activateListeners(on);
    _combi->activateListeners(on);
    _images->activateListeners(on);
    // An open palette would otherwise stay up while the editor no longer listens.
    if (!on) {
        _textColorFlyout->close();
        _cardColorFlyout->close();
    }
}

void EditCardsView::destroy()
{
    destroyAndReset(_rgInput, _rgOrder, _rgTime, _txtInput, _combi, _images, _textColorFlyout, _cardColorFlyout,
                    _textColor, _cardColor, _btTextColor, _btCardColor, _timeRows, _wordListBox);
    // The list holds references of its own to the fields, so it is cleared apart from `_timeRows`.
    // removeChildren then takes out what no member holds, such as the captions and radio buttons.
    _timeFields.clear();
    removeChildren();
}

} // namespace vistrel::flashcards
