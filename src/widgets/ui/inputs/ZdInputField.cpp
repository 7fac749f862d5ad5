/*
 * Keeps the user's text apart from what the field shows, since the field may hold the placeholder
 * instead. Setters store their value and then call updateDisplayState(), which writes _value into
 * the field and lays out text, icons and counter, or drawBackground(), which paints the box. Edits
 * go the other way: readValue() takes the field's text into _value, and reportChange() tells the
 * owner, at once or after a delay. _hasValue and _showsPlaceholder must agree with the field's
 * content, because getText() and the password mask go by them.
 */
#include "widgets/ui/inputs/ZdInputField.h"

#include "core/interfaces/input/ITabletFullscreenInput.h"
#include "core/models/TextEditorOptions.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

constexpr double DEFAULT_HEIGHT = 27;
constexpr double INSET = 4;
/// What the box is higher than its text field.
constexpr double VERTICAL_MARGIN = 6;
constexpr double COUNTER_GAP = 2;
constexpr double COUNTER_MARGIN = 5;
constexpr auto CHANGE_DELAY = 0.6s;

} // namespace

ZdInputField::ZdInputField(const QString& text, const QString& tempText, double inputWidth)
    : _field(addChild(
          make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 12, .color = BaseStyles::colorTextInput},
                           .type = TextFieldType::Input,
                           .selectable = true}))),
      _value(text),
      _placeholder(tempText),
      _size(inputWidth, DEFAULT_HEIGHT),
      _corner(BaseStyles::cornerStyle2),
      _lineColor(BaseStyles::colorBlue_50),
      _backgroundColor(BaseStyles::colorWhite)
{
    _field->setTabIndex(1);
    drawBackground();
    // Arming looks at _placeholder, so a placeholder that is given only later with setTempText()
    // needs another call before the field follows the focus.
    ZdInputField::activateListeners(true);
    updateDisplayState();
}

QString ZdInputField::getText(bool tempTextWhenEmpty) const
{
    return _hasValue ? _field->text() : tempTextWhenEmpty ? _placeholder : QString();
}

void ZdInputField::setText(const QString& text)
{
    _value = text;
    updateDisplayState();
}

void ZdInputField::setTempText(const QString& placeholder)
{
    _placeholder = placeholder;
    updateDisplayState();
}

void ZdInputField::setMaxChars(int count)
{
    _field->setMaxChars(count);
    // The counter's room depends on the number of digits in the limit, so the layout is done
    // again.
    updateDisplayState();
}

void ZdInputField::setShowCharCount(bool show)
{
    if (show && !_counter) {
        _counter = addChild(make<TextField>({.format = {.font = BaseStyles::defaultFont,
                                                        .size = 14,
                                                        .color = BaseStyles::colorBlue_50,
                                                        .bold = true,
                                                        .align = TextAlign::Right}}));
    } else if (!show) {
        removeChild(std::exchange(_counter, {}));
    }
    updateDisplayState();
}

void ZdInputField::setShowMandatory(bool show)
{
    if (show && !_mandatoryMark) {
        _mandatoryMark = addChild(make<TextField>(
            {.text = "*", .format = BaseStyles::uiTextFormat(), .autoSize = AutoSize::Left, .mouseEnabled = false}));
    } else if (!show) {
        removeChild(std::exchange(_mandatoryMark, {}));
    }
    // Drawing the background is also what puts the mark in its place beside the box.
    drawBackground();
}

void ZdInputField::setDisplayAsPassword(bool on)
{
    _password = on;
    // The placeholder stays readable in a password field. This must therefore run again whenever
    // _showsPlaceholder changes, as showValue() and readValue() do.
    _field->setDisplayAsPassword(on && !_showsPlaceholder);
}

void ZdInputField::showError(bool state)
{
    _showsError = state;
    drawBackground();
}

void ZdInputField::setOnChange(const Callback<void()>& callback)
{
    _onChange = callback;
    _sharedOnChange = callback;
}

void ZdInputField::setOnKeyDown(Callback<void(KeyboardEvent&)> callback)
{
    _onKeyDown = std::move(callback);
    _field->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ZdInputField::onKeyDown});
}

void ZdInputField::setInputWidth(double width)
{
    _size.setWidth(width);
    drawBackground();
    updateDisplayState();
}

void ZdInputField::setInputHeight(double height)
{
    // updateDisplayState() writes _value back into the field. Reading it first keeps a text that
    // was put into the field directly while it had a value.
    _value = text();
    _size.setHeight(height);
    drawBackground();
    updateDisplayState();
}

void ZdInputField::setMultiline(bool multiline, bool wordWrap, double height)
{
    _field->setMultiline(multiline);
    _field->setWordWrap(wordWrap);
    setInputHeight(height);
}

void ZdInputField::setLineColor(Rgb color)
{
    _lineColor = color;
    // This also does the redrawing, so a new line colour takes an error rim away.
    showError(false);
}

void ZdInputField::setBgColor(Rgb color)
{
    _backgroundColor = color;
    drawBackground();
}

void ZdInputField::setBorderCornerStyle(double ellipseSize)
{
    _corner = ellipseSize;
    drawBackground();
}

void ZdInputField::setShowBorder(bool show)
{
    _showsBorder = show;
    drawBackground();
}

void ZdInputField::setShowBackground(bool show)
{
    _showsBackground = show;
    drawBackground();
}

void ZdInputField::setExtraPadding(double padding)
{
    _extraPadding = padding;
    updateDisplayState();
}

void ZdInputField::setLabelYPosition(double y)
{
    _textTop = y;
    _field->setY(y);
}

void ZdInputField::setIcon(const Ref<DisplayObject>& icon, Side side, bool isDelete)
{
    if (!icon)
        return;
    if (side == Side::Right) {
        // A replaced icon must not go on emptying this field if its owner uses it elsewhere. The
        // same icon set again keeps its listener.
        if (_rightIcon && _rightIcon != icon)
            _rightIcon->removeEventListeners(this);
        removeChild(_rightIcon);
        _rightIconClears = isDelete;
    }
    (side == Side::Right ? _rightIcon : _leftIcon) = addChild(icon);
    updateDisplayState();
}

void ZdInputField::setTabletFullScreenInput(bool on, const Ref<ITabletFullscreenInput>& provider)
{
    _fullScreenInput = on ? provider : nullptr;
}

// Lays the parts out from the right: icon, counter, text. In a field 100 wide with a right icon of
// 20 and a counter of 25, the icon stands at 80, the counter at 53, and the text gets 92 - 20 - 27
// = 45 from x 4. showValue() comes first, because the counter needs an up-to-date _hasValue.
void ZdInputField::updateDisplayState()
{
    showValue(_field->hasFocus());
    const double left = INSET + (_leftIcon ? _leftIcon->width() : _extraPadding);
    double textWidth = _size.width() - 2 * (INSET + _extraPadding) - (_leftIcon ? left : 0);
    const double right = _size.width() - (_rightIcon ? _rightIcon->width() : 0);
    textWidth -= _size.width() - right;
    if (_rightIcon)
        _rightIcon->setX(right);
    if (_counter) {
        // The limit itself is measured, and updateCounter() then replaces it with what is left.
        // The counter so keeps its width while the number gets shorter.
        _counter->setText(QString::number(_field->maxChars()));
        _counter->setSize(_counter->textWidth() + COUNTER_MARGIN, _counter->textHeight() + 2 * TextField::GUTTER);
        _counter->setPosition(right - _counter->width() - COUNTER_GAP, _size.height() - _counter->height());
        textWidth -= _counter->width() + COUNTER_GAP;
        updateCounter();
    }
    _field->setSize(textWidth, _size.height() - VERTICAL_MARGIN);
    _field->setPosition(left, _textTop);
}

void ZdInputField::drawBackground()
{
    Graphics& graphics = _background->graphics();
    const auto fillBox = [&](double inset, Rgb color) {
        graphics.beginFill(color);
        graphics.drawRoundRect(inset, inset, _size.width() - 2 * inset, _size.height() - 2 * inset, _corner);
        graphics.endFill();
    };
    graphics.clear();
    // The rim is a full box with a second one laid over it, 1 smaller on each side: 100 by 27
    // under 98 by 25.
    if (_showsBorder)
        fillBox(0, _showsError ? BaseStyles::colorWrong : _lineColor);
    if (_showsBackground)
        fillBox(1, _backgroundColor);
    if (_mandatoryMark)
        _mandatoryMark->setX(_size.width() + INSET);
}

void ZdInputField::showValue(bool focused)
{
    _hasValue = !_value.isEmpty();
    _showsPlaceholder = !_hasValue && !focused && !_placeholder.isEmpty();
    _field->setText(_showsPlaceholder ? _placeholder : _value);
    setDisplayAsPassword(_password);
}

void ZdInputField::updateCounter()
{
    // With 200 allowed and 15 typed it shows 185. The placeholder does not count, as text() leaves
    // it out.
    if (_counter)
        _counter->setText(QString::number(_field->maxChars() - text().size()));
}

void ZdInputField::activateListeners(bool state)
{
    // Taking everything off first means that arming twice does not double a listener, and that
    // each arming goes by the present placeholder, icon and removeFocusOnEnter.
    _field->removeEventListeners(this);
    if (_rightIcon)
        _rightIcon->setEventListener(state && _rightIconClears, MouseEvent::CLICK, {this, &ZdInputField::deleteText});
    if (!state)
        return;
    // The focus callbacks and the full-screen editor hang on these two listeners as well, so they
    // too need a placeholder at this moment.
    if (!_placeholder.isEmpty()) {
        _field->addEventListener(FocusEvent::FOCUS_IN, {this, &ZdInputField::textFieldGetsFocus});
        _field->addEventListener(FocusEvent::FOCUS_OUT, {this, &ZdInputField::textFieldLosesFocus});
    }
    if (const auto icon = _rightIcon.as<Sprite>(); icon && _rightIconClears)
        icon->setButtonMode(true);
    _field->addEventListener(Event::CHANGE, {this, &ZdInputField::onEdited});
    _field->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ZdInputField::onKeyDown});
    _field->setEventListener(removeFocusOnEnter, KeyboardEvent::KEY_UP, {this, &ZdInputField::onKeyUp});
}

// Call this only when the field holds the user's text: a placeholder that is still showing would
// become the value.
void ZdInputField::readValue()
{
    _value = _field->text();
    _hasValue = !_value.isEmpty();
    _showsPlaceholder = false;
    setDisplayAsPassword(_password);
    updateCounter();
}

void ZdInputField::onEdited()
{
    readValue();
    // The error is cleared first, so that a callback which still finds fault can show it again.
    if (_showsError)
        showError(false);
    reportChange();
}

// Fields with an equal _sharedOnChange wait as one. If A is edited at 0 s and B at 0.3 s, A's call
// is cancelled and B's comes at 0.9 s. The field finds itself in the list too, so further typing
// starts its own delay again.
void ZdInputField::reportChange()
{
    if (!_delaysChangeCall)
        return callOnChange();
    if (!_onChange)
        return;
    // Shared by all input fields. The references are weak, so a field that has gone is merely
    // dropped at the next edit.
    static std::vector<Weak<ZdInputField>> lastEdited;
    std::erase_if(lastEdited, [this](const Weak<ZdInputField>& other) {
        if (!other)
            return true;
        const bool isSuperseded = other->_sharedOnChange == _sharedOnChange;
        if (isSuperseded)
            EventLoop::cancel({other, &ZdInputField::callOnChange});
        return isSuperseded;
    });
    lastEdited.emplace_back(this);
    EventLoop::delayedCall(CHANGE_DELAY, {this, &ZdInputField::callOnChange});
}

void ZdInputField::onKeyUp(KeyboardEvent& event)
{
    if (event.charCode == Keyboard::ENTER && !_field->multiline() && stage())
        stage()->setFocus(nullptr);
}

void ZdInputField::textFieldGetsFocus(FocusEvent& event)
{
    event.stopPropagation();
    onFocusKeyboardCallback(_field);
    _onFocus();
    // Checked after _onFocus(), which may have set a text. The keyboard callback is told again
    // once the placeholder has made room, and the full-screen editor comes last, so that it gets
    // the field without the placeholder.
    if (!_hasValue) {
        showValue(true);
        onFocusKeyboardCallback(_field);
    }
    if (_fullScreenInput)
        _fullScreenInput->showTextEditorTablet(
            {.textField = _field, .callback = {this, &ZdInputField::onFinishFullScreenInput}});
}

void ZdInputField::textFieldLosesFocus(FocusEvent& event)
{
    event.stopPropagation();
    finishEditing();
}

void ZdInputField::finishEditing()
{
    // Skipped while the placeholder shows, or it would be read as input. An emptied field gets its
    // placeholder back just below.
    if (!_showsPlaceholder)
        readValue();
    if (!_hasValue)
        showValue(false);
    _onFocusLost();
}

// A text that differs from the placeholder must come from the editor, even if _showsPlaceholder is
// set. The change is reported before finishEditing() calls _onFocusLost().
void ZdInputField::onFinishFullScreenInput()
{
    // The editor takes the focus while it is open, which brings the placeholder back.
    if (!_showsPlaceholder || _field->text() != _placeholder)
        readValue();
    reportChange();
    finishEditing();
}

void ZdInputField::deleteText(MouseEvent& event)
{
    event.stopPropagation();
    // Goes straight to the field and reads it back, so that the placeholder does not appear before
    // the focus comes. The owner is told at once, without the delay.
    _field->setText({});
    readValue();
    if (stage())
        stage()->setFocus(_field);
    callOnChange();
}

void ZdInputField::destroy()
{
    // Must come before the icons are let go, since the click listener is removed through
    // _rightIcon. The class name keeps an override in a derived class from running instead.
    ZdInputField::activateListeners(false);
    // A change call that is still waiting would otherwise arrive after the end.
    EventLoop::cancelAll(this);
    _onChange = _onFocus = _onFocusLost = {};
    _onKeyDown = {};
    _sharedOnChange = {};
    _leftIcon = _rightIcon = {};
    _fullScreenInput.reset();
    _background->graphics().clear();
    removeChildren();
}

} // namespace vistrel
