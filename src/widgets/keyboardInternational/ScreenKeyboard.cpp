/*
 * Loads the key layouts as XML, draws the window around the current page of keys, and turns
 * presses into edits of a weakly held text field. Mouse presses come in through processMouseDown
 * and those of further fingers through touched; both lead to pressKey and on to trigger, which
 * edits the field and sends the events of typing. A press that lasts, as a repeat, a drag or
 * scaling does, puts listeners on the stage, and released clears them all. The target must be set
 * before keys have an effect, and the layout list is null until build has run.
 */
#include "widgets/keyboardInternational/ScreenKeyboard.h"

#include "core/config/PreferenceManager.h"
#include "core/input/ListenAnywhere.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "widgets/keyboardInternational/KeyPages.h"
#include "widgets/keyboardInternational/ZdKeyButton.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/lists/ZdListArea.h"

namespace vistrel {

namespace {

using Function = ZdKeyButton::Function;

constexpr double START_SCALE = 1.1, LEAST_SCALE = 0.5;
// Left, top, right, bottom. The top of 40 is the bar's 32 and a gap of 8 to the keys.
constexpr QMarginsF KEY_MARGINS(10, 40, 10, 8);
constexpr QSize EMPTY_BOARD(200, 40);
constexpr double BAR_HEIGHT = 32, CORNER_RADIUS = 10;
constexpr double HANDLE_SIZE = 40, BAR_BUTTON_SIZE = 22;
constexpr double LIST_WIDTH = 120;
constexpr Duration REPEAT_INTERVAL = 100ms;
// Above the priority of 1000 at which VirtualKeyboardManager watches for the release. That watch
// may stop the event, and a drag or repeat would then go on after the button is up.
constexpr int RELEASE_PRIORITY = 100000;
constexpr int LINE_FEED = 10;
/// A document of every layout of a language is some 50 KB.
constexpr qint64 LAYOUTS_BYTES = qint64(1) << 20;
constexpr qsizetype MAX_LAYOUTS = 64;

/// A picture that takes the pointer all over its square.
Ref<Sprite> pictureButton(IIconsIntFace& icons, const QString& name, Rgb color, double size)
{
    auto button = make<Sprite>();
    button->setName(name);
    button->graphics().fillRect({0, 0, size, size}, color, 0);
    button->addChild(icons.getIcon(name, color));
    // Makes the button itself the event's target, not the picture in it: processMouseDown compares
    // targets by identity.
    button->setMouseChildren(false);
    button->setButtonMode(true);
    return button;
}

// Without a selection it first selects what stands before the caret, so that one replacement
// serves both cases. A surrogate pair goes as a whole: with the caret at 5 behind a pair at 3 and
// 4, it selects 3 to 5. At caret 0 nothing is selected and nothing changes.
void deleteBackwards(TextField& field)
{
    const int caret = field.caretIndex();
    if (field.selectionBeginIndex() == field.selectionEndIndex() && caret > 0) {
        const bool pair = caret > 1 && field.text().at(caret - 1).isLowSurrogate();
        field.setSelection(caret - (pair ? 2 : 1), caret);
    }
    field.replaceSelectedText({});
}

} // namespace

// The members are made in the order of their declaration, so the window's background is added
// first and lies beneath the scale handle and the keys. The close button and the chooser are made
// here, as fitWindow places them, but join the display only in build.
ScreenKeyboard::ScreenKeyboard(const Options& options)
    : _options(options),
      _scaleHandle(addChild(pictureButton(*options.icons, "ButtonScaleCorner", BaseStyles::colorBlue_50, HANDLE_SIZE))),
      _keys(addChild(make<KeyPages>(Callback<void(QSize)>(this, &ScreenKeyboard::fitWindow)))),
      _close(pictureButton(*options.icons, "keyboardCloser", BaseStyles::colorWhite, BAR_BUTTON_SIZE)),
      _chooser(pictureButton(*options.icons, "keyboardInternational", BaseStyles::colorWhite, BAR_BUTTON_SIZE)),
      _repeatTimer(make<Timer>(REPEAT_INTERVAL))
{
    setName("screenKeyboard");
    setScale(START_SCALE);
    _keys->setPosition(KEY_MARGINS.left(), KEY_MARGINS.top());
    _repeatTimer->addEventListener(TimerEvent::TIMER, {this, &ScreenKeyboard::repeat});
    fitWindow(EMPTY_BOARD);
    LoaderPool::getInstance()->uploadData(
        {.url = options.mediaQueryUrl +
                "?content=KEYBOARD&type=Menu&targetgroup=EDUP&locale=" + encodeURIComponent(options.locale),
         .maxBytes = LAYOUTS_BYTES},
        LoaderPool::XML, {this, &ScreenKeyboard::build}, {this, &ScreenKeyboard::layoutsFailed});
}

void ScreenKeyboard::build(const Xml& document)
{
    // destroy does not cancel the request, so the reply can still come after it.
    if (_destroyed)
        return;
    if (!document)
        return layoutsFailed();
    _document = document;
    QStringList texts;
    for (const Xml& option : document.child("countrySelect").children()) {
        if (_codes.size() == MAX_LAYOUTS)
            break;
        // Texts and codes stay in step: the list reports an index, and chooseLayout looks up the
        // code at it.
        texts << option.attribute("text");
        _codes << option.attribute("code");
    }
    _layoutList = make<ZdListArea>({.list = texts,
                                    .itemWidth = LIST_WIDTH,
                                    .areaSize = LIST_WIDTH,
                                    .callBack = {this, &ScreenKeyboard::chooseLayout}});
    _layoutList->grid()->setName("keyboardGrid");
    _layoutList->activateListeners(true);
    _windowBar->addChild(_close);
    addChild(_chooser);
    addChild(_layoutList->flyout());
    if (!_codes.isEmpty())
        loadLayout(_codes.contains(_options.defaultKeyboard) ? _options.defaultKeyboard : _codes.first());
    // The target may have been set before the layouts came, and loading has just shown the
    // layout's default page.
    if (numeric())
        showPageForTarget();
    // Comes after the first layout is loaded, so that a listener which places the window finds its
    // real size.
    _options.onBuilt();
    if (_codes.isEmpty())
        layoutsFailed();
}

void ScreenKeyboard::layoutsFailed()
{
    if (_destroyed)
        return;
    _failed = true;
    _options.onFailed();
}

// Needs _layoutList, so build makes the list first. A code that is listed but has no layout
// element loads an empty Xml, which leaves the window without keys.
void ScreenKeyboard::loadLayout(const QString& code)
{
    const auto layouts = _document.children();
    const auto layout = std::ranges::find_if(
        layouts, [&](const Xml& element) { return element.hasAttribute("code") && element.attribute("code") == code; });
    _layoutList->setSelectedItem(int(_codes.indexOf(code)));
    _keys->load(layout == layouts.end() ? Xml() : *layout, *_options.icons);
}

// A choice from the list is stored as a preference; the layout that build picks is not.
void ScreenKeyboard::chooseLayout(int index)
{
    loadLayout(_codes.value(index));
    PreferenceManager::getInstance()->setProperty("keyboardCode", _codes.value(index), true);
}

// Runs at construction and again for each page shown, in unscaled units. A board of 200 by 40
// gives a window of 220 by 88, with the handle at 180, 48, the close button at x 189 and the
// chooser at x 163.
void ScreenKeyboard::fitWindow(QSize board)
{
    _size = QSizeF(board).grownBy(KEY_MARGINS);
    const double width = _size.width(), height = _size.height();
    _scaleHandle->setPosition(width - HANDLE_SIZE, height - HANDLE_SIZE);
    _close->setPosition(width - BAR_BUTTON_SIZE - 9, 5);
    _chooser->setPosition(_close->x() - BAR_BUTTON_SIZE - 4, _close->y());

    Graphics& window = _windowBar->graphics();
    window.clear();
    window.lineStyle(1, BaseStyles::colorBlue);
    window.beginFill(BaseStyles::colorWhite);
    // This call takes the corner's full width, 20, where the one for the bar takes its radius, 10;
    // both give the same curve.
    window.drawRoundRect(0, 0, width, height, 2 * CORNER_RADIUS);
    window.endFill();
    window.beginFill(BaseStyles::colorBlue);
    window.drawRoundRectComplex(0, 0, width, BAR_HEIGHT, CORNER_RADIUS, CORNER_RADIUS, 0, 0);
    window.endFill();
}

void ScreenKeyboard::setTargetTextField(const Ref<TextField>& field)
{
    // Setting the same field again keeps the page that the user has switched to.
    if (field == _target)
        return;
    _target = field;
    showPageForTarget();
}

// Judges by the field's restriction: "0-9" counts through its 0, "A-Z" does not. No target or no
// restriction counts as not numeric.
bool ScreenKeyboard::numeric() const
{
    const QString permitted = _target ? _target->restrict().value_or(QString()) : QString();
    return std::ranges::any_of(permitted, [](QChar character) { return QStringView(u"0125").contains(character); });
}

void ScreenKeyboard::showPageForTarget()
{
    _keys->switchToPage(numeric() ? KeyPages::NUMBERS : KeyPages::LETTERS);
    _chooser->setVisible(!numeric());
    if (_layoutList)
        _layoutList->flyout()->close();
}

void ScreenKeyboard::enableScreenKeyboard(bool state)
{
    setVisible(state);
    if (!state) {
        // Must come before released, which ends by giving the focus back to the target.
        _target.reset();
        released();
        if (_layoutList)
            _layoutList->flyout()->close();
    }
    restoreFocus();
    activateListeners(state);
}

void ScreenKeyboard::restoreFocus()
{
    if (_target && _target->stage())
        _target->stage()->setFocus(_target);
}

// A press on the close button or in the layout list is taken too, but starts nothing here: the
// close button acts at MOUSE_UP. The chooser can be hit only once build has added it, by which
// time the list exists.
bool ScreenKeyboard::processMouseDown(MouseEvent& event)
{
    const auto target = event.targetAs<DisplayObject>();
    if (!contains(target))
        return false;
    event.stopImmediatePropagation();
    event.preventDefault();
    if (const auto key = target.as<ZdKeyButton>()) {
        pressKey(key);
    } else if (target == _scaleHandle) {
        listenAnywhere(*stage(), MouseEvent::MOUSE_MOVE, {this, &ScreenKeyboard::followScaleHandle});
        awaitRelease();
    } else if (target == _windowBar) {
        if (_layoutList)
            _layoutList->flyout()->close();
        _dragging = true;
        startDrag();
        awaitRelease();
    } else if (target == _chooser) {
        _layoutList->flyout()->getRectangleFrom(_chooser);
        _layoutList->flyout()->toggleVisibility(false);
    }
    return true;
}

// The first finger arrives as the mouse.
void ScreenKeyboard::touched(TouchEvent& event)
{
    if (event.isPrimaryTouchPoint)
        return;
    event.stopImmediatePropagation();
    event.preventDefault();
    if (const auto key = event.targetAs<ZdKeyButton>())
        pressKey(key);
}

void ScreenKeyboard::pressKey(const Ref<ZdKeyButton>& key)
{
    const Function function = key->function();
    if (function == Function::Backspace) {
        // Ends an earlier repeat, and must precede the new listeners, since it removes all that
        // this object has on the stage. The first deletion comes from trigger below, the others
        // from the timer every 100 ms.
        released();
        _repeatingKey = key;
        _repeatTimer->start();
        awaitRelease();
        listenAnywhere(*stage(), TouchEvent::TOUCH_END, {this, &ScreenKeyboard::released}, RELEASE_PRIORITY);
        key->setLit(true);
    } else if (function != Function::Shift && function != Function::Caps && function != Function::Page &&
               !key->singleHit()) {
        key->setLit(true);
        key->fadeOut();
    }
    trigger(*key);
}

// The target must be set, as trigger makes sure. A maxChars of 0 is no limit. In a numeric field a
// key passes if its character is a single one that the restriction leaves unchanged, so with "0-9"
// the 7 does.
bool ScreenKeyboard::accepts(const ZdKeyButton& key) const
{
    if (key.function() == Function::Backspace)
        return true;
    if (_target->maxChars() > 0 && _target->length() >= _target->maxChars())
        return false;
    const QString& character = key.character(false);
    return !numeric() || (character.size() == 1 && _target->restricted(character) == character);
}

void ScreenKeyboard::trigger(const ZdKeyButton& key)
{
    restoreFocus();
    // Keeps the field alive through the handlers that the edit and the events set off, as _target
    // is weak.
    const Ref<TextField> field = _target;
    if (!field || !accepts(key))
        return;
    switch (key.function()) {
    case Function::Page:
        _keys->togglePage(key.data());
        break;
    case Function::Shift:
        _keys->toggleShift();
        break;
    case Function::Caps:
        _keys->toggleCaps();
        break;
    case Function::Space:
        field->replaceSelectedText(" ");
        break;
    case Function::Tab:
        field->replaceSelectedText("\t");
        break;
    case Function::Enter:
        enter(*field);
        break;
    case Function::Backspace:
        deleteBackwards(*field);
        break;
    case Function::Character:
        // Reached only for an accepted key, so a refused one does not use up shift.
        field->replaceSelectedText(_keys->takeCharacter(key));
    }
    // Enter in a single-line field has hidden the keyboard and cleared the target; the events of
    // typing are then left out.
    if (!_target)
        return;
    field->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP));
    field->dispatchEvent(Event(Event::CHANGE, true));
}

// A single-line field gets its KEY_DOWN while it is still the target; then the keyboard hides and
// the focus is cleared.
void ScreenKeyboard::enter(TextField& field)
{
    if (field.multiline())
        return field.replaceSelectedText(TextField::LINE_BREAK);
    field.dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, LINE_FEED, LINE_FEED));
    enableScreenKeyboard(false);
    Stage::main()->setFocus({});
}

// Stops by itself once the key or field is gone or the field is empty, even without a release.
void ScreenKeyboard::repeat()
{
    if (_repeatingKey && _target && _target->length() > 0)
        trigger(*_repeatingKey);
    else
        released();
}

void ScreenKeyboard::awaitRelease()
{
    listenAnywhere(*stage(), MouseEvent::MOUSE_UP, {this, &ScreenKeyboard::released}, RELEASE_PRIORITY);
}

// Ends whatever a press has started: a repeat, a drag or scaling.
void ScreenKeyboard::released()
{
    if (stage())
        stage()->removeEventListeners(this);
    _repeatTimer->reset();
    if (const Ref<ZdKeyButton> key = std::exchange(_repeatingKey, {}))
        key->fadeOut();
    if (std::exchange(_dragging, false))
        stopDrag();
    restoreFocus();
}

// The mouse position is in the window's own units, which change with the scale, so it is
// multiplied back first. With the handle at 300, 400 and the mouse at 330, 440 under a scale of
// 1.1, 605 / 500 gives 1.21.
void ScreenKeyboard::followScaleHandle()
{
    const double reach = QLineF({}, mousePosition() * scaleX()).length();
    setScale(std::max(LEAST_SCALE, reach / QLineF({}, _scaleHandle->position()).length()));
}

// The one way of hiding that calls onClose; Enter and a call to enableScreenKeyboard do not.
void ScreenKeyboard::closePressed(MouseEvent& event)
{
    event.stopPropagation();
    _options.onClose();
    enableScreenKeyboard(false);
}

void ScreenKeyboard::activateListeners(bool state)
{
    _close->setEventListener(state, MouseEvent::MOUSE_UP, {this, &ScreenKeyboard::closePressed});
    setEventListener(state, TouchEvent::TOUCH_BEGIN, {this, &ScreenKeyboard::touched});
}

void ScreenKeyboard::destroy()
{
    _destroyed = true;
    // Done while still on the stage, because released can take its listeners off only there.
    enableScreenKeyboard(false);
    destroyAndReset(_layoutList);
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
