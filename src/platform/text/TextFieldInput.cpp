// How a text field answers the user: selection, permitted characters, links and the wheel.

#include "platform/display/Stage.h"
#include "platform/system/Desktop.h"
#include "platform/text/TextField.h"
#include "platform/text/detail/Editor.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace vistrel {

namespace {

constexpr QLatin1String EVENT_SCHEME("event:");

/// The last character or range of the pattern that holds the character decides.
bool permits(const QList<uint>& pattern, uint character)
{
    // A pattern that opens with "^" starts from everything and takes away; others start from
    // nothing. The loop meets that same "^" again and turns to excluding there. So "^0-9^5"
    // refuses 3 but permits 5 and letters.
    bool permitted = pattern.startsWith('^');
    bool including = true;
    const auto take = [&](qsizetype& i) {
        // A backslash makes the next character literal and moves the index on to it; at the very
        // end it stands for itself.
        return pattern[i] == '\\' && i + 1 < pattern.size() ? pattern[++i] : pattern[i];
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '^') {
            including = !including;
            continue;
        }
        const uint low = take(i);
        // A hyphen makes a range only if something follows it, so the one in "a-" is literal. The
        // index jumps to the upper end, which may be escaped as well.
        const uint high = i + 2 < pattern.size() && pattern[i + 1] == '-' ? take(i += 2) : low;
        if (low <= character && character <= high)
            permitted = including;
    }
    return permitted;
}

} // namespace

QString TextField::restricted(const QString& text) const
{
    if (!_restrict)
        return text;
    // Compares whole code points, so that a character made of two UTF-16 units is not split.
    const QList<uint> pattern = _restrict->toUcs4();
    QString result;
    for (const char32_t typed : text.toUcs4()) {
        // A letter that is permitted only in its other case is taken in that one.
        for (const char32_t character : {typed, QChar::toUpper(typed), QChar::toLower(typed)}) {
            // Line breaks pass whatever the pattern says. The typed form is tried first: "A-Z"
            // turns b into B, while "a-zA-Z" leaves it as it is. A character that fails in its
            // three forms is dropped.
            if (character == LINE_BREAK.unicode() || permits(pattern, character)) {
                result += QString::fromUcs4(&character, 1);
                break;
            }
        }
    }
    return result;
}

text::Editor& TextField::editor() const
{
    // Even asking for the caret makes an editor. Painting and layout() test _editor instead, so
    // showing a label does not.
    if (!_editor)
        _editor = std::make_unique<text::Editor>(const_cast<TextField&>(*this));
    return *_editor;
}

int TextField::caretIndex() const
{
    return editor().caret();
}

int TextField::selectionBeginIndex() const
{
    return editor().selection().begin;
}

int TextField::selectionEndIndex() const
{
    return editor().selection().end;
}

void TextField::setSelection(int begin, int end)
{
    editor().select(begin, end);
}

bool TextField::hasFocus() const
{
    const auto onStage = stage();
    return onStage && onStage->focus() == this;
}

void TextField::requestSoftKeyboard()
{
    QGuiApplication::inputMethod()->show();
}

QString TextField::linkAt(QPointF point) const
{
    const int index = getCharIndexAtPoint(point.x(), point.y());
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): every character has a complete format
    return index < 0 ? QString() : *_text->formatAt(index).url;
}

void TextField::followLinkAt(QPointF point)
{
    const QString link = linkAt(point);
    // The listener gets what follows the scheme: "event:next" arrives as "next".
    if (link.startsWith(EVENT_SCHEME))
        dispatchEvent(TextEvent(TextEvent::LINK, link.mid(EVENT_SCHEME.size())));
    else
        Desktop::openWebAddress(link);
}

std::optional<Qt::CursorShape> TextField::cursorAt(QPointF point) const
{
    // An input field shows no hand, as a click there places the caret and follows no link.
    if (!acceptsText() && !linkAt(point).isEmpty())
        return Qt::PointingHandCursor;
    return takesFocusOnPress() ? std::optional(Qt::IBeamCursor) : std::nullopt;
}

void TextField::defaultAction(Event& event)
{
    if (const auto* mouse = dynamic_cast<MouseEvent*>(&event)) {
        // The focus has to be here before the press is handled; a press on a field that did not
        // get it selects nothing.
        if (event.type == MouseEvent::MOUSE_DOWN && takesFocusOnPress() && hasFocus())
            editor().press(*mouse);
        else if (event.type == MouseEvent::CLICK && !acceptsText())
            followLinkAt(mouse->localPoint());
        else if (event.type == MouseEvent::MOUSE_MOVE)
            hoverLinkAt(mouse->localPoint());
        else if (event.type == MouseEvent::MOUSE_OUT)
            hoverLinkAt({});
        else if (event.type == MouseEvent::MOUSE_WHEEL && _mouseWheelEnabled && (_multiline || _wordWrap))
            setScrollV(scrollV() - mouse->delta);
    } else if (auto* key = dynamic_cast<KeyboardEvent*>(&event); key && takesFocusOnPress()) {
        // Keys also reach a selectable field that takes no input, whereas typed text below needs
        // an input field.
        event.type == KeyboardEvent::KEY_DOWN ? editor().keyDown(*key) : editor().keyUp(*key);
    } else if (const auto* typed = dynamic_cast<TextEvent*>(&event); typed && acceptsText()) {
        editor().type(typed->text);
    } else if (event.type == FocusEvent::FOCUS_IN || event.type == FocusEvent::FOCUS_OUT) {
        // Both focus events come here; hasFocus() then tells them apart, so that losing the focus
        // does not ask for the keyboard.
        editor().focusChanged();
        if (_needsSoftKeyboard && hasFocus())
            requestSoftKeyboard();
    }
}

} // namespace vistrel
