/*
 * Puts a borderless multiline input into a scroll area and moves it so that the caret stays in
 * view. Edits and key presses come in through onTextChange(), which scrolls first and then tells
 * the owner; releasing a key only scrolls. Where a tablet editor is set, a press on the view opens
 * it on the same text field, and takeEditedText() brings the result back into the input.
 */
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"

#include "platform/display/Stage.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

constexpr double RIGHT_MARGIN = 5;
/// The room that is kept below the caret's line.
constexpr double BOTTOM_MARGIN = 7;

} // namespace

ZdInputFieldScrollable::ZdInputFieldScrollable(const Options& options)
    : _view(options.width, options.height),
      _input(make<ZdInputField>(options.text, options.tempText, options.width - RIGHT_MARGIN)),
      _onTextChange(options.onTextChange)
{
    _input->setOnChange({this, &ZdInputFieldScrollable::onTextChange});
    _input->setOnKeyDown({this, &ZdInputFieldScrollable::onTextChange});
    _input->setMultiline(true, true, options.height);
    // The field now grows with its text beyond the view's height, which gives the scroll area
    // something to scroll.
    _input->textField()->setAutoSize(AutoSize::Left);
    // The view has to follow the caret at every edit, not after a pause.
    _input->setUseDelayedChangeCall(false);
    _input->setShowBorder(false);
    _input->setShowBackground(false);
    // A caret key has had its effect only when it comes up again.
    _input->addEventListener(KeyboardEvent::KEY_UP, {this, &ZdInputFieldScrollable::keepCaretInView});
    addEventListener(MouseEvent::CLICK, {this, &ZdInputFieldScrollable::focusFromEmptyRoom});
    ZdInputFieldScrollable::activateListeners(true);

    _scrollArea = addChild(make<ZdThrowScroll>({.content = _input,
                                                .bounds = {{}, _view},
                                                .drawBackground = !options.showBorder,
                                                .useScrollBar = true,
                                                .useThrow = options.useThrow}));
    _scrollArea->activateListeners(true);
    // Nothing shows at zero opacity, but the view gets a surface to click on, also below a short
    // text.
    graphics().fillRect({0, 0, options.width, options.height}, BaseStyles::colorWhite, 0);

    if (options.showBorder) {
        // Measured after the scroll area was added, so that the rim takes in what that adds beside
        // the text.
        const QRectF box(0, 0, width(), options.height);
        DrawRoundedBox::doDraw(
            addChild(make<Shape>())->graphics(), box,
            {.color = BaseStyles::colorBlue_50, .borderWidth = 1, .rounding = BaseStyles::cornerStyle3});
    }
}

void ZdInputFieldScrollable::onTextChange()
{
    keepCaretInView();
    _onTextChange();
}

void ZdInputFieldScrollable::keepCaretInView()
{
    if (!_scrollArea)
        return;
    // The text may have grown or shrunk, so the scroll area is brought up to date before it is
    // moved.
    _scrollArea->update();
    // Counted where the line is seen, in the field that scrolls, not in its text, which stands a little lower.
    const auto field = _input->textField();
    const QRectF caret = field->caretRect().translated(field->position());
    // Moves no further than needed. In a view 100 high with the content at 0, a caret from 150 to
    // 165 gives min(0, 100 - 7 - 165) = -72. From there a caret from 20 to 35 gives max(-72, -20)
    // = -20, which puts it at the top edge. If both limits cannot hold, the lower one wins.
    const double offset =
        std::min(std::max(_input->y(), -caret.top()), _view.height() - BOTTOM_MARGIN - caret.bottom());
    _scrollArea->setContentY(offset);
}

void ZdInputFieldScrollable::focusFromEmptyRoom(MouseEvent& event)
{
    const auto field = _input->textField();
    // A click to the right of the view, beside the text, leaves the focus alone, and a field that
    // has the focus keeps its caret.
    if (_onTabletEditor || !stage() || field->hasFocus() || globalToLocal(event.stagePoint()).x() > _view.width())
        return;
    stage()->setFocus(field);
    field->setSelection(field->length(), field->length());
}

void ZdInputFieldScrollable::openEditor()
{
    _onEditorOpens();
    if (!_onTabletEditor)
        return;
    // Without a value the field may be showing the placeholder, which must not reach the editor as
    // text.
    if (!_input->hasValue())
        _input->textField()->setText({});
    _onTabletEditor({.textField = _input->textField(), .callback = {this, &ZdInputFieldScrollable::takeEditedText}});
}

void ZdInputFieldScrollable::takeEditedText()
{
    // The editor wrote into the text field directly. Setting the same text on the input updates
    // its stored value, but does not call back, hence the call that follows.
    _input->setText(_input->textField()->text());
    onTextChange();
    _onEditorCloses();
}

// Switches only the opening of the editor; typing, scrolling and the click for the focus stay
// armed until destroy().
void ZdInputFieldScrollable::activateListeners(bool state)
{
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP})
        setEventListener(state, type, {this, &ZdInputFieldScrollable::openEditor});
}

void ZdInputFieldScrollable::destroy()
{
    removeEventListeners(this);
    destroyAndReset(_scrollArea);
    _input->removeEventListeners(this);
    _input->destroy();
    _onTextChange = _onEditorOpens = _onEditorCloses = {};
    _onTabletEditor = {};
    removeChildren();
}

} // namespace vistrel
