/*
 * Lays a panel over the stage in which a copy of a field's text is edited until it is confirmed.
 * Opening takes over the text, its limits and the wanted controls, then shows the panel before
 * laying it out, since layout and focus do nothing while it is hidden. Confirming only calls back:
 * the panel neither copies the text back nor closes itself. The formatting bar reports its flyouts
 * through freeze, and the field's type then records whether one is open.
 */
#include "board/text/TextEditorTabletView.h"

#include "board/text/TextFormatBar.h"
#include "core/config/Config.h"
#include "core/models/TextEditorOptions.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/system/SoftKeyboard.h"
#include "platform/text/TextField.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double CONTROL_SCALE = 1.8;
// Both sides must reach this for the double scale: 2048 by 1536 does, 2048 by 1500 does not.
constexpr QSize HIGH_DENSITY_SCREEN(2048, 1536);
constexpr double BAR_MARGIN = 8, BAR_GAP = 5, MARGIN = 10;
constexpr QSizeF BUTTON_SIZE(150, 59);
constexpr double BUTTON_GAP = 7;
/// From the panel's right edge to the buttons, and what the field leaves of its width.
constexpr double BUTTON_INSET = 182, FIELD_INSET = 200;
constexpr double LEAST_FIELD_SIZE = 100;
constexpr Rgb DELETE_COLOR = 0xAF2222;
constexpr DropShadowFilter BAR_SHADOW{.distance = 2, .angle = 0, .alpha = 0.7, .blurX = 3, .blurY = 3, .strength = 0.5};

Ref<ZdButton> largeButton(const Callback<void()>& onClick, const ButtonStyle& style = {})
{
    return make<ZdButton>({.width = BUTTON_SIZE.width(),
                           .height = BUTTON_SIZE.height(),
                           .labelY = 11,
                           .onClick = onClick,
                           .style = style,
                           .fontSize = 28});
}

} // namespace

// Children stack in the order in which the members are declared: the content lowest, then the
// bar's background, the title and the bar. So the shadow and the bar's flyouts fall over the
// field. The confirm callback is kept as well as given to OK, because Escape needs it too.
TextEditorTabletView::TextEditorTabletView(IIconsIntFace& icons, const Callbacks& callbacks)
    : _title(addChild(make<ZdLabelSizeColor>())),
      _bar(addChild(make<TextFormatBar>(
          icons, TextFormatBar::Callbacks{callbacks.onStyle, {this, &TextEditorTabletView::freeze}}))),
      _field(_content->addChild(make<TextField>({.multiline = true, .wordWrap = true, .type = TextFieldType::Input}))),
      _delete(_content->addChild(
          largeButton({this, &TextEditorTabletView::emptyField}, {.outColor = DELETE_COLOR,
                                                                  .outTextColor = BaseStyles::colorWhite,
                                                                  .overColor = DELETE_COLOR,
                                                                  .overTextColor = BaseStyles::colorWhite}))),
      _ok(_content->addChild(largeButton(callbacks.onConfirm))),
      _onConfirm(callbacks.onConfirm)
{
    _title->setScale(CONTROL_SCALE);
    _title->setPosition(BAR_MARGIN, BAR_GAP);
    _barBack->setFilters({BAR_SHADOW});
    _field->setPosition(MARGIN, MARGIN);
    _field->setBackground(true);
    _field->setBorder(true);
    _field->setBorderColor(BaseStyles::colorBlue);
    _field->setNeedsSoftKeyboard(Config::tabletVersion);
    _field->addEventListener(FocusEvent::MOUSE_FOCUS_CHANGE, {this, &TextEditorTabletView::keepFocus});
    _field->addEventListener(FocusEvent::KEY_FOCUS_CHANGE, {this, &TextEditorTabletView::keepFocus});
    setVisible(false);
    // The buttons are made without labels and get their first ones here. The class is final, so
    // this virtual call in the constructor reaches the right version.
    resetLanguage();
    Config::containsLanguageClasses.emplace_back(this);
}

void TextEditorTabletView::open(const TextEditorOptions& options)
{
    _title->setText(options.title);
    _bar->offer(options);
    _field->setDisplayAsPassword(options.textField->displayAsPassword());
    // The panel takes the same characters as the field it stands in for, and no more of them.
    _field->setRestrict(options.textField->restrict());
    _field->setMaxChars(options.textField->maxChars());
    _field->setText(options.textField->text());
    setVisible(true);
    positionView();
    // The field starts out typable, whatever state the last use left it in.
    freeze(false);
    focusField();
    // This needs the new text in place, as it counts its length. With 5 characters, selectAll
    // gives 0 to 5; otherwise it is 5 to 5, a bare caret.
    _field->setSelection(options.selectAll ? 0 : _field->length(), _field->length());
}

void TextEditorTabletView::close()
{
    _bar->closeFlyouts();
    // A focus outside the panel is left alone, so that closing does not take it from another
    // control.
    if (stage() && contains(stage()->focus()))
        stage()->setFocus({});
    setVisible(false);
}

void TextEditorTabletView::focusField()
{
    if (visible() && stage())
        stage()->setFocus(_field);
}

bool TextEditorTabletView::showOptionsRow() const
{
    return _bar->visible();
}

// Without the focus, keys would act on the page behind the panel.
void TextEditorTabletView::keepFocus(FocusEvent& event)
{
    // The focus may move only to something inside the panel that accepts text; a press on a button
    // leaves it where it was.
    if (!contains(event.relatedObject) || !event.relatedObject->acceptsText())
        event.preventDefault();
}

// Escape closes an open list first, and then the editor, keeping what was typed, as OK does.
void TextEditorTabletView::keyPressed(KeyboardEvent& event)
{
    if (event.keyCode != Keyboard::ESCAPE || !visible())
        return;
    event.stopImmediatePropagation();
    // Input means that no flyout is open, since freeze makes the field Dynamic for as long as one
    // is.
    if (_field->type() == TextFieldType::Input)
        _onConfirm();
    else
        _bar->closeFlyouts();
}

void TextEditorTabletView::freeze(bool frozen)
{
    _field->setType(frozen ? TextFieldType::Dynamic : TextFieldType::Input);
}

// Empties the copy only; the panel stays open, and the field takes the focus back so that typing
// can go on.
void TextEditorTabletView::emptyField()
{
    _field->setText({});
    focusField();
}

// Works in the panel's own units, which are stage units divided by its scale, and goes from top to
// bottom, because each part starts where the one above it ends.
void TextEditorTabletView::positionView()
{
    const auto stage = this->stage();
    if (!stage || !visible())
        return;
    const QSize screen = stage->screenSize();
    const bool dense = screen.expandedTo(HIGH_DENSITY_SCREEN) == screen;
    setScale(dense ? 2 : 1);
    const QSizeF size = QSizeF(stage->stageWidth(), stage->stageHeight()) / scaleX();

    // A running total of what stands above the content. With no title and the bar at 1.8 it comes
    // to 8 + 49 (27 * 1.8 = 48.6, rounded) + 5 = 62.
    double barHeight = BAR_MARGIN;
    _title->setVisible(!_title->text().isEmpty());
    if (_title->visible())
        barHeight += _title->height() + BAR_GAP;
    if (showOptionsRow()) {
        // A wide row shrinks to fit between the margins: 700 units in a panel of 1024 get (1024 -
        // 16) / 700 = 1.44 instead of 1.8.
        _bar->setScale(std::min(CONTROL_SCALE, (size.width() - 2 * BAR_MARGIN) / _bar->rowWidth()));
        _bar->setPosition(BAR_MARGIN, barHeight);
        barHeight += std::round(_bar->scaleY() * TextFormatBar::HEIGHT) + BAR_GAP;
    }
    _barBack->graphics().clear();
    _barBack->graphics().fillRect({0, 0, size.width(), barHeight}, BaseStyles::colorWhite);
    _content->setY(barHeight);
    // Without clearing, each layout would add another fill, and the slightly transparent white
    // would grow opaque.
    _content->graphics().clear();
    _content->graphics().fillRect({0, 0, size.width(), size.height() - barHeight}, BaseStyles::colorWhite, 0.97);

    // The keyboard's height is turned into panel units: 600 at scale 2 covers 300.
    const double covered = SoftKeyboard::getInstance()->height() / scaleY();
    const QSizeF room(size.width() - FIELD_INSET, size.height() - covered - barHeight - 2 * MARGIN);
    // In a panel of 1024 by 768 with 300 covered and a bar of 62, the field gets 824 by 386. The
    // lower limit keeps it usable, and its size positive, when the keyboard leaves hardly any
    // room.
    _field->setSize(std::max(room.width(), LEAST_FIELD_SIZE), std::max(room.height(), LEAST_FIELD_SIZE));
    _delete->setPosition(size.width() - BUTTON_INSET, MARGIN);
    _ok->setPosition(_delete->x(), MARGIN + BUTTON_SIZE.height() + BUTTON_GAP);
}

// The key listener also hears keys while the panel is hidden, which is why keyPressed checks for
// that itself. Showing or hiding the keyboard calls for a new layout, as the field's height
// depends on it.
void TextEditorTabletView::activateListeners(bool state)
{
    _bar->activateListeners(state);
    const Listener<Event> layOut{this, &TextEditorTabletView::positionView};
    Stage::main()->setEventListener(state, Event::RESIZE, layOut);
    Stage::main()->setEventListener(state, KeyboardEvent::KEY_DOWN, {this, &TextEditorTabletView::keyPressed});
    SoftKeyboard::getInstance()->setEventListener(state, SoftKeyboard::SHOWN, layOut);
    SoftKeyboard::getInstance()->setEventListener(state, SoftKeyboard::HIDDEN, layOut);
}

void TextEditorTabletView::resetLanguage()
{
    _delete->setLabelText(Config::text("verwijder"));
    _ok->setLabelText(Config::text("ok"));
    _bar->relabel();
}

} // namespace vistrel
