#pragma once

#include "platform/events/InputEvents.h"
#include "platform/text/detail/RichText.h"
#include "platform/time/Timer.h"

namespace vistrel {
class Stage;
class TextField;
} // namespace vistrel

namespace vistrel::text {

/// The caret and the selection of a text field, and what the user's keys and pointer do to them and to the text.
class Editor {
public:
    explicit Editor(TextField& field);

    int caret() const { return _caret; }
    RichText::Range selection() const { return {std::min(_anchor, _caret), std::max(_anchor, _caret)}; }
    void select(int anchor, int caret);
    /// Keeps the selection on its text when `range` has become `length` characters.
    void textReplaced(RichText::Range range, int length);
    /// Keeps the selection within a wholly new text, and a caret that stood at the end there.
    void textSet(int formerLength);
    /// What is typed next takes this format, until the user moves the caret.
    void setTypingFormat(const TextFormat& format) { _typingFormat = _typingFormat.with(format); }

    bool caretIsLit() const { return _caretLit; }
    /// What an input method is composing at the caret; it is no part of the text yet.
    const QString& composition() const { return _composition; }
    void setComposition(const QString& text) { _composition = text; }

    void focusChanged();
    void press(const MouseEvent& event);
    void keyDown(KeyboardEvent& event);
    void keyUp(const KeyboardEvent& event);
    void type(const QString& text);

private:
    void blink();
    void restartBlink();
    void followPointer(const Ref<Stage>& stage);
    int indexAt(QPointF point) const;
    void moveCaret(int index, bool extend);
    std::optional<int> caretTarget(const KeyboardEvent& event);
    int neighbour(int index, bool forward, bool byWord) const;
    int indexInLine(int line);
    void erase(bool forward, bool byWord);
    void enter(RichText text);
    void commit(RichText::Range range, const RichText& text);
    bool useClipboard(const KeyboardEvent& event);
    void copy() const;
    void paste();

    TextField& _field;
    int _anchor = 0;
    int _caret = 0;
    /// The place that the caret keeps to while it moves up and down.
    std::optional<double> _column;
    TextFormat _typingFormat;
    QString _composition;
    Ref<Timer> _blinker;
    bool _caretLit = false;
    bool _justFocused = false;
    Weak<Stage> _dragStage;
    Callback<void(MouseEvent&)> _onDrag;
    std::optional<std::int64_t> _lastPressTime;
    int _lastPressIndex = 0;
};

} // namespace vistrel::text
