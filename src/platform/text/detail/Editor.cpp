/*
 * Turns key, pointer and clipboard input into changes of a field's selection and text. Positions
 * are UTF-16 indices; the anchor stays while the caret moves, and either may be the greater.
 * Pointer and arrow keys go through `moveCaret` to `select`, which clamps both ends and restarts
 * the blinking. Typing, pasting and erasing end in `commit`, which replaces the text, places the
 * caret and then sends the change event. The field reports changes of its text back through
 * `textReplaced` and `textSet`.
 */
#include "platform/text/detail/Editor.h"

#include "platform/display/Stage.h"
#include "platform/input/StageInput.h"
#include "platform/text/detail/Emoji.h"
#include "platform/text/detail/Html.h"
#include "platform/text/detail/Layout.h"
#include "platform/time/Clock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBoundaryFinder>

namespace vistrel::text {

namespace {

constexpr auto BLINK_INTERVAL = 500ms;
constexpr int DOUBLE_PRESS_MILLIS = 400;
constexpr auto RICH_TEXT_TYPE = "application/x-vistrel-text";

// Surrogates count as parts of words, so a search for a word's edge never stops between the two
// halves of a pair.
bool isInWord(QChar character)
{
    return character.isLetterOrNumber() || character.isMark() || character.isSurrogate();
}

// Looks both ways from `index`: in "ab cd", index 2 touches "ab" and gives {0, 2}. Between two
// characters that are in no word the range is empty.
RichText::Range wordAround(const QString& text, int index)
{
    RichText::Range word{index, index};
    while (word.begin > 0 && isInWord(text[word.begin - 1]))
        --word.begin;
    while (word.end < text.size() && isInWord(text[word.end]))
        ++word.end;
    return word;
}

} // namespace

Editor::Editor(TextField& field)
    : _field(field), _anchor(field.length()), _caret(_anchor), _blinker(make<Timer>(BLINK_INTERVAL))
{
    _blinker->addEventListener(TimerEvent::TIMER, {&_field, [this] { blink(); }});
    // Extends the selection for as long as the button is held. An event without the button ends
    // the drag, be it the release itself or a later move.
    _onDrag = {&_field, [this](MouseEvent& event) {
                   if (event.buttonDown)
                       moveCaret(indexAt(_field.globalToLocal(event.stagePoint())), true);
                   else
                       followPointer(nullptr);
               }};
}

void Editor::select(int anchor, int caret)
{
    _field.contentWillChange();
    _anchor = std::clamp(anchor, 0, _field.length());
    _caret = std::clamp(caret, 0, _field.length());
    // Forgets the column too, so a caller that moves by lines has to put it back afterwards, as
    // `keyDown` does.
    _column.reset();
    _justFocused = false;
    restartBlink();
    if (_field.hasFocus())
        _field.scrollToCaret();
}

void Editor::textReplaced(RichText::Range range, int length)
{
    // With {2, 5} replaced by 1 character, an index of 7 becomes 7 - 5 + 2 + 1 = 5, and one of 3,
    // inside the range, goes to the end of the new text, 3. An index at or before 2 stays.
    for (int* index : {&_anchor, &_caret}) {
        if (*index > range.begin)
            *index = std::max(*index, range.end) - range.end + range.begin + length;
    }
}

void Editor::textSet(int formerLength)
{
    // The field must hold its new text by now, while `formerLength` is the length before it.
    for (int* index : {&_anchor, &_caret})
        *index = *index == formerLength ? _field.length() : std::min(*index, _field.length());
    _typingFormat = {};
}

void Editor::focusChanged()
{
    _field.setComposition({});
    _field.contentWillChange();
    _justFocused = _field.hasFocus();
    restartBlink();
    if (_justFocused) {
        // Left, a line reads from its start; focused again by the program, it shows its caret. A press that gives
        // the focus reads the line as it shows and puts the caret under the pointer, in view.
        const auto stage = _field.stage();
        if (_field.acceptsText() && !(stage && stage->input().buttonDown()))
            _field.scrollToCaret();
        return;
    }
    followPointer(nullptr);
    // A line that ran past the field's end reads from its start again once the field is left.
    if (!_field.multiline() && !_field.wordWrap())
        _field.setScrollH(0);
}

void Editor::restartBlink()
{
    _caretLit = _field.acceptsText() && _field.hasFocus();
    // Resetting the timer on each call gives the caret a full interval of light after every move.
    _blinker->reset();
    if (_caretLit)
        _blinker->start();
}

void Editor::blink()
{
    _caretLit = !_caretLit;
    // Where the field has lost the focus or no longer takes text, this overrides the toggle above,
    // leaving the caret dark and the timer stopped.
    if (!_field.acceptsText() || !_field.hasFocus())
        restartBlink();
    _field.contentChangedIn(_field.caretRect().adjusted(-1, -1, 1, 1));
}

void Editor::press(const MouseEvent& event)
{
    const int index = indexAt(event.localPoint());
    const bool isSecond =
        _lastPressTime && Clock::millis() - *_lastPressTime < DOUBLE_PRESS_MILLIS && index == _lastPressIndex;
    // A second press clears the time, so a third quick one counts as a first press again.
    _lastPressTime = isSecond ? std::nullopt : std::optional(Clock::millis());
    _lastPressIndex = index;
    if (isSecond) {
        // A password is selected whole, since the edges of its words would tell something about
        // it.
        const auto word = _field._password ? RichText::Range{0, _field.length()} : wordAround(_field.text(), index);
        return select(word.begin, word.end);
    }
    moveCaret(index, event.shiftKey);
    followPointer(_field.stage());
}

void Editor::followPointer(const Ref<Stage>& stage)
{
    const auto listen = [this](bool state) {
        if (!_dragStage)
            return;
        for (const bool capture : {true, false}) {
            for (const auto type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
                _dragStage->setEventListener(state, type, _onDrag, {.capture = capture});
        }
    };
    // The listeners must leave the former stage before `_dragStage` changes, as `listen` works on
    // whichever stage is stored. With a null stage the last call does nothing, which is how a drag
    // ends.
    listen(false);
    _dragStage = stage;
    listen(true);
}

int Editor::indexAt(QPointF point) const
{
    point -= _field.textOrigin();
    const Layout& layout = _field.layout();
    return std::min(layout.caretIndexAt(layout.lineAtY(point.y()), point.x()), _field.length());
}

void Editor::moveCaret(int index, bool extend)
{
    // `commit` calls `select` directly and so passes this by: a typing format lasts from one typed
    // character to the next.
    _typingFormat = {};
    select(extend ? _anchor : index, index);
}

int Editor::neighbour(int index, bool forward, bool byWord) const
{
    const QString text = _field.text();
    const int limit = forward ? int(text.size()) : 0;
    if (index == limit || (byWord && _field._password))
        return limit;
    // Skips what lies between words, then takes the whole word: in "ab, cd", going forward from 2
    // passes the comma and the space to 4 and returns 6.
    if (byWord) {
        while (index != limit && !isInWord(text[forward ? index : index - 1]))
            index += forward ? 1 : -1;
        const auto word = wordAround(text, index);
        return forward ? word.end : word.begin;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(index);
    const int next = int(forward ? characters.toNextBoundary() : characters.toPreviousBoundary());
    // The finder parts a flag that follows another emoji; its two letters are one step, as its picture is one.
    return insideFlag(text, next) ? next + (forward ? 2 : -2) : next;
}

int Editor::indexInLine(int line)
{
    const Layout& layout = _field.layout();
    // Measured only at the first of several moves by line, so passing through a short line does
    // not lose the place.
    if (!_column)
        _column = layout.rangeRect(layout.lineOfIndex(_caret), _caret, _caret).x();
    return line < 0 ? 0 : line >= layout.lineCount() ? _field.length() : layout.caretIndexAt(line, *_column);
}

std::optional<int> Editor::caretTarget(const KeyboardEvent& event)
{
    const Layout& layout = _field.layout();
    const int line = layout.lineOfIndex(_caret);
    const int page = _field.bottomScrollV() - _field.scrollV() + 1;
    const bool collapses = _anchor != _caret && !event.shiftKey;
    // Taken out for every key and put back only by `byLines`, so any other key that gets here ends
    // the run of moves by line.
    const auto column = std::exchange(_column, {});
    const auto byLines = [&](int lines) {
        _column = column;
        return indexInLine(line + lines);
    };
    switch (event.keyCode) {
    case Keyboard::LEFT:
        return collapses ? selection().begin : neighbour(_caret, false, event.ctrlKey);
    case Keyboard::RIGHT:
        return collapses ? selection().end : neighbour(_caret, true, event.ctrlKey);
    case Keyboard::HOME:
        return event.ctrlKey ? 0 : layout.line(line).begin;
    case Keyboard::END:
        // The end of a wrapped line is also the start of the next, so the caret stops one before
        // it: a line {0, 10} gives 9.
        return event.ctrlKey ? _field.length() : layout.line(line).end - (layout.line(line).endsParagraph ? 0 : 1);
    case Keyboard::UP:
        return byLines(-1);
    case Keyboard::DOWN:
        return byLines(1);
    case Keyboard::PAGE_UP:
        return byLines(-page);
    case Keyboard::PAGE_DOWN:
        return byLines(page);
    default:
        return {};
    }
}

void Editor::keyDown(KeyboardEvent& event)
{
    const int key = event.keyCode;
    // Comes first because Shift+Delete is a cut here and would otherwise reach `erase` below.
    if (useClipboard(event))
        return;
    if (const auto target = caretTarget(event)) {
        // `moveCaret` clears the column through `select`, so it is carried across the call.
        const auto column = _column;
        moveCaret(*target, event.shiftKey);
        _column = column;
    } else if (key == 'A' && event.ctrlKey) {
        select(0, _field.length());
    } else if (!_field.acceptsText()) {
        return;
    } else if (key == Keyboard::BACKSPACE || key == Keyboard::DELETE) {
        erase(key == Keyboard::DELETE, event.ctrlKey);
    } else if (key == Keyboard::ENTER && _field._multiline &&
               _field.dispatchEvent(TextEvent(TextEvent::TEXT_INPUT, "\n"))) {
        type(BREAK);
    }
}

void Editor::keyUp(const KeyboardEvent& event)
{
    // The tab key went down in another field and comes up in this one.
    if (event.keyCode == Keyboard::TAB && _justFocused && !_field._multiline)
        select(0, _field.length());
}

void Editor::erase(bool forward, bool byWord)
{
    RichText::Range range = selection();
    // Without a selection, one end of the range moves to the neighbour. At the edge of the text
    // the neighbour is the caret itself, so the range stays empty and no change event is sent.
    if (range.begin == range.end)
        (forward ? range.end : range.begin) = neighbour(_caret, forward, byWord);
    if (range.begin != range.end)
        commit(range, RichText({}, _field._defaultFormat));
}

void Editor::type(const QString& text)
{
    QString line = withUniformBreaks(text);
    // On a single line "a\nb\n" becomes "a b": breaks at the end go, those inside turn into
    // spaces.
    if (!_field._multiline) {
        while (line.endsWith(BREAK))
            line.chop(1);
        line.replace(BREAK, ' ');
    }
    const TextFormat& around =
        _field.length() == 0 ? _field._defaultFormat : _field._text->formatForReplacing(selection());
    enter(RichText(_field.restricted(line), around.with(_typingFormat)));
}

void Editor::enter(RichText text)
{
    const RichText::Range range = selection();
    if (_field._maxChars > 0) {
        // The selection is about to go, so its length counts as room: at most 10, with 9 present
        // and 3 of them selected, leaves 4. A limit of 0 means none.
        int room = std::clamp(_field._maxChars - _field.length() + range.end - range.begin, 0, text.length());
        // A cut between the halves of a surrogate pair drops the first half as well.
        if (room > 0 && text.text()[room - 1].isHighSurrogate())
            --room;
        text = text.slice({0, room});
    }
    // When nothing is left to insert, the selected text stays too.
    if (text.length() > 0)
        commit(range, text);
}

void Editor::commit(RichText::Range range, const RichText& text)
{
    _composition.clear();
    _lastPressTime.reset();
    _field.replaceRange(range.begin, range.end, text);
    // Follows the replacement because `select` clamps to the field's present length; the event
    // comes last, so listeners find text and caret in their final state.
    select(range.begin + text.length(), range.begin + text.length());
    _field.dispatchEvent(Event(Event::CHANGE, true));
}

bool Editor::useClipboard(const KeyboardEvent& event)
{
    const auto is = [&](int letter, int classicKey, bool classicModifier) {
        return (event.ctrlKey && event.keyCode == letter) || (classicModifier && event.keyCode == classicKey);
    };
    if (is('C', Keyboard::INSERT, event.ctrlKey)) {
        copy();
    } else if (is('X', Keyboard::DELETE, event.shiftKey)) {
        copy();
        // `copy` takes nothing from a password, so a cut must not erase it either.
        if (_field.acceptsText() && _anchor != _caret && !_field._password)
            erase(true, false);
    } else if (is('V', Keyboard::INSERT, event.shiftKey)) {
        paste();
    } else {
        return false;
    }
    return true;
}

void Editor::copy() const
{
    if (_anchor == _caret || _field._password)
        return;
    const RichText part = _field._text->slice(selection());
    auto data = std::make_unique<QMimeData>();
    data->setText(QString(part.text()).replace(BREAK, '\n'));
    if (_field._richClipboard)
        data->setData(RICH_TEXT_TYPE, writeHtml(part).toUtf8());
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void Editor::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !_field.acceptsText())
        return;
    // Text and HTML are both read before the event, because a listener may change the clipboard
    // and `data` would no longer be valid.
    const QString plain = data->text();
    // Formatted text goes straight to `enter`, past the restriction and the joining of lines in
    // `type`, so it is taken only where neither applies.
    const bool takesFormats = _field._richClipboard && _field._multiline && !_field._restrict;
    const QString html = takesFormats ? QString::fromUtf8(data->data(RICH_TEXT_TYPE)) : QString();
    if (plain.isEmpty() || !_field.dispatchEvent(TextEvent(TextEvent::TEXT_INPUT, plain)))
        return;
    html.isEmpty() ? type(plain) : enter(readHtml(html, _field._defaultFormat));
}

} // namespace vistrel::text
