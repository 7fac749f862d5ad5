#pragma once

#include "core/interfaces/controls/IZdDropDown.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace vistrel {

class ITabletFullscreenInput;

/// The text input: a box with a rim that holds one editable field, with a placeholder, a counter, a mandatory mark
/// and icons as its owner asks. It is armed when made. Only the user's edits call back.
class ZdInputField : public Sprite,
                     public virtual IZdDropDown,
                     public virtual IActivateListeners,
                     public virtual IDestroyableComponent {
public:
    enum class Side { Left, Right };

    /// Whether Enter ends the editing of single-line fields that are armed from now on.
    static inline bool removeFocusOnEnter = false;
    /// Told of every field that takes the focus.
    static inline Callback<void(const Ref<TextField>&)> onFocusKeyboardCallback;

    /// Only a field that has a placeholder (`tempText`) when it is armed follows the focus.
    explicit ZdInputField(const QString& text = {}, const QString& tempText = {}, double inputWidth = 100);

    /// Never the placeholder.
    QString text() const { return getText(); }
    QString getText(bool tempTextWhenEmpty = false) const;
    void setText(const QString& text) override;
    bool hasValue() const { return _hasValue; }
    Ref<TextField> textField() const { return _field; }
    void setTempText(const QString& placeholder);

    /// Both limit typing only; see TextField.
    void setRestrict(const QString& characters) { _field->setRestrict(characters); }
    void setMaxChars(int count);
    /// Shows how many characters are left.
    void setShowCharCount(bool show);
    void setShowMandatory(bool show);
    void setDisplayAsPassword(bool on);
    /// A red rim, until the user's next edit.
    void showError(bool state);
    bool showsError() const { return _showsError; }
    /// A disabled field can still be selected and copied from.
    void setEnabled(bool enabled) { _field->setType(enabled ? TextFieldType::Input : TextFieldType::Dynamic); }

    /// Called 0.6 s after the last edit. Fields that share a callback give one call, from the one edited last.
    void setOnChange(const Callback<void()>& callback);
    /// The same for a shared callback that is told which field it was.
    template <class Argument>
    void setOnChange(const std::type_identity_t<Callback<void(Argument)>>& callback, Argument argument)
    {
        _onChange = {this, [callback, argument] { callback(argument); }};
        _sharedOnChange = callback;
    }
    /// False calls back at every edit.
    void setUseDelayedChangeCall(bool delayed) { _delaysChangeCall = delayed; }
    /// Called before the key reaches the text.
    void setOnKeyDown(Callback<void(KeyboardEvent&)> callback);
    void setOnFocusCallback(Callback<void()> callback) { _onFocus = std::move(callback); }
    void setOnFocusLostCallback(Callback<void()> callback) { _onFocusLost = std::move(callback); }

    void setInputWidth(double width);
    void setInputHeight(double height);
    void setMultiline(bool multiline, bool wordWrap, double height);
    void setLineColor(Rgb color);
    void setBgColor(Rgb color);
    void setBorderCornerStyle(double ellipseSize);
    void setShowBorder(bool show);
    void setShowBackground(bool show);
    /// More room on both sides of the text.
    void setExtraPadding(double padding);
    void setLabelYPosition(double y);
    void setTextAlign(TextAlign align) { _field->applyFormat({.align = align}); }
    /// Shows on text that is set or typed afterwards.
    void setInputTextStyle(const TextFormat& format) { _field->setDefaultTextFormat(format); }
    /// The owner sets the icon's y. With `isDelete` a click on a right icon empties the field, once it is armed again.
    void setIcon(const Ref<DisplayObject>& icon, Side side = Side::Right, bool isDelete = false);

    /// Hands the editing to the provider's full-screen editor whenever the field takes the focus.
    void setTabletFullScreenInput(bool on, const Ref<ITabletFullscreenInput>& provider);
    void activateVirtualKeyboard(bool active) { _field->setNeedsSoftKeyboard(active); }

    void setIconIndex(int) override {}
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void updateDisplayState();
    void drawBackground();
    void showValue(bool focused);
    void updateCounter();
    void readValue();
    void onEdited();
    void reportChange();
    void callOnChange() { _onChange(); }
    void onKeyDown(KeyboardEvent& event) { _onKeyDown(event); }
    void onKeyUp(KeyboardEvent& event);
    void textFieldGetsFocus(FocusEvent& event);
    void textFieldLosesFocus(FocusEvent& event);
    void finishEditing();
    void onFinishFullScreenInput();
    void deleteText(MouseEvent& event);

    Ref<Shape> _background = addChild(make<Shape>());
    Ref<TextField> _field;
    Ref<TextField> _counter;
    Ref<TextField> _mandatoryMark;
    Ref<DisplayObject> _leftIcon;
    Ref<DisplayObject> _rightIcon;
    Weak<ITabletFullscreenInput> _fullScreenInput;

    QString _value;
    QString _placeholder;
    QSizeF _size;
    double _extraPadding = 0;
    double _textTop = 5;
    double _corner;
    Rgb _lineColor;
    Rgb _backgroundColor;

    Callback<void()> _onChange;
    /// What tells whether two fields have the same change callback.
    CallbackBase _sharedOnChange;
    Callback<void(KeyboardEvent&)> _onKeyDown;
    Callback<void()> _onFocus;
    Callback<void()> _onFocusLost;

    bool _hasValue = false;
    bool _showsPlaceholder = false;
    bool _password = false;
    bool _showsError = false;
    bool _showsBorder = true;
    bool _showsBackground = true;
    bool _rightIconClears = false;
    bool _delaysChangeCall = true;
};

} // namespace vistrel
