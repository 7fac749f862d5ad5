#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextFormat.h"

#include <memory>

namespace vistrel {

namespace text {
class Editor;
class Layout;
class RichText;
} // namespace text

/// Which edge stays where it is while a field fits itself to its text. A wrapping field fits only its height.
enum class AutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

struct TextLineMetrics {
    double x = 0, width = 0, height = 0, ascent = 0, descent = 0, leading = 0;
};

/// A box of formatted text, shown or edited. All text is drawn smoothly with the program's own faces, and every
/// measure can be read at once. The user's edits dispatch a bubbling Event::CHANGE, "event:" links TextEvent::LINK,
/// scrolling Event::SCROLL; changes made by code dispatch nothing.
///
///     addChild(make<TextField>({.text = "12", .format = {.size = 24}, .autoSize = AutoSize::Left}));
class TextField : public InteractiveObject {
public:
    /// The room between the box and the text, on every side.
    static constexpr double GUTTER = 2;
    /// What text() has between paragraphs, whichever kind of line end was written or typed.
    static constexpr QChar LINE_BREAK = u'\r';

    struct Options {
        QString text;
        TextFormat format;
        double width = 100;
        double height = 100;
        AutoSize autoSize = AutoSize::None;
        bool multiline = false;
        bool wordWrap = false;
        /// Whether `text` is markup.
        bool html = false;
        TextFieldType type = TextFieldType::Dynamic;
        /// Unless set, only an input field is.
        std::optional<bool> selectable;
        bool mouseEnabled = true;
    };

    TextField();
    explicit TextField(const Options& options);
    ~TextField() override;

    QString text() const;
    /// The whole text takes the default format.
    void setText(const QString& text);
    /// The text with its formats, in upper-case tags; setting it gives the same text and formats again.
    QString htmlText() const;
    /// Reads P, BR, LI, FONT, B, I, U, A, SPAN and TEXTFORMAT, and the style sheet's tags. Other tags are dropped.
    void setHtmlText(const QString& html);
    /// Makes a text safe to put into markup.
    static QString escapeHtml(const QString& text);
    int length() const;
    void appendText(const QString& text);
    /// The new text takes the format of the text that it replaces or follows.
    void replaceText(int begin, int end, const QString& text);
    void replaceSelectedText(const QString& text);

    /// The format of text that is set, or typed into an empty field. Setting it changes only the members given.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    /// Without a range the whole text; with only `begin`, that one character.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    /// Sets both the default format and that of the whole text.
    void applyFormat(const TextFormat& format);
    Rgb textColor() const { return *_defaultFormat.color; }
    void setTextColor(Rgb color) { applyFormat({.color = color}); }
    const StyleSheet& styleSheet() const { return _styleSheet; }
    /// Also restyles markup that was set before.
    void setStyleSheet(const StyleSheet& styles);
    /// Whether runs of white space in markup count as one blank.
    void setCondenseWhite(bool on) { _condenseWhite = on; }

    /// These size the box and never scale the text.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);
    void setX(double x) override;
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize mode);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool on);
    /// Whether the user can enter line breaks.
    bool multiline() const { return _multiline; }
    void setMultiline(bool on) { _multiline = on; }
    /// Both are off at first; the background is white and the border black until their colours are set.
    void setBackground(bool on);
    void setBackgroundColor(Rgb color);
    void setBorder(bool on);
    void setBorderColor(Rgb color);
    /// Whether the box shows round the text, by its border or its background; without either only the text is seen.
    bool boxShown() const { return _border || _background; }

    /// The size of the text alone, without the gutter.
    double textWidth() const;
    double textHeight() const;
    /// Lines count from 0. What does not exist gives -1, or an empty result.
    int numLines() const;
    TextLineMetrics getLineMetrics(int line) const;
    QString getLineText(int line) const;
    int getLineOffset(int line) const;
    int getLineLength(int line) const;
    int getLineIndexOfChar(int index) const;
    int getLineIndexAtPoint(double x, double y) const;
    int getCharIndexAtPoint(double x, double y) const;
    /// In the field's coordinates; none for a line break.
    std::optional<QRectF> getCharBoundaries(int index) const;

    /// The first line shown, counting from 1.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    double scrollH() const;
    void setScrollH(double offset);
    double maxScrollH() const;
    void setMouseWheelEnabled(bool on) { _mouseWheelEnabled = on; }

    TextFieldType type() const { return _type; }
    void setType(TextFieldType type);
    bool selectable() const { return _selectable.value_or(acceptsText()); }
    void setSelectable(bool on);
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool on);
    /// The most characters that the user can enter; 0 for no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }
    /// The characters that the user can enter, such as "0-9a-f\\-". "^" turns to excluding; none allows all.
    const std::optional<QString>& restrict() const { return _restrict; }
    void setRestrict(std::optional<QString> characters) { _restrict = std::move(characters); }
    /// What `restrict` lets through of that text.
    QString restricted(const QString& text) const;
    int caretIndex() const;
    int selectionBeginIndex() const;
    int selectionEndIndex() const;
    /// The caret comes to `end`.
    void setSelection(int begin, int end);
    void setAlwaysShowSelection(bool on);
    /// Whether formats travel with text that is copied and pasted between fields.
    void setUseRichTextClipboard(bool on) { _richClipboard = on; }
    /// Whether taking the focus asks the device for its own keyboard.
    void setNeedsSoftKeyboard(bool on) { _needsSoftKeyboard = on; }
    void requestSoftKeyboard();
    bool hasFocus() const;

    std::optional<Qt::CursorShape> cursorAt(QPointF point) const override;
    bool takesFocusOnPress() const override { return selectable() || acceptsText(); }
    void defaultAction(Event& event) override;
    bool acceptsText() const override { return _type == TextFieldType::Input; }
    /// Where the caret stands, also at a line's end and in an empty field.
    QRectF caretRect() const override;
    void setComposition(const QString& text) override;

protected:
    std::optional<QRectF> contentBounds(bool withLines) const override;
    void paintContent(PaintContext& context) const override;
    int contentWeight() const override;

private:
    friend class text::Editor;

    template <class Change>
    void changeLayout(Change change);
    template <class T>
    void setLook(T& member, T value);
    void replaceRange(int begin, int end, const text::RichText& text);
    void replaceAll(text::RichText text);
    void keepAnchor();
    const text::Layout& layout() const;
    QSizeF boxSize() const;
    /// From the layout's coordinates to the field's.
    QPointF textOrigin() const;
    text::Editor& editor() const;
    void scrollToCaret();
    QString linkAt(QPointF point) const;
    void hoverLinkAt(std::optional<QPointF> point);
    void followLinkAt(QPointF point);

    std::unique_ptr<text::RichText> _text;
    mutable std::unique_ptr<text::Layout> _layout;
    /// Made on first use: most fields are labels.
    mutable std::unique_ptr<text::Editor> _editor;
    TextFormat _defaultFormat = TextFormat::standard();
    StyleSheet _styleSheet;
    /// The markup that the text came from, until the text changes otherwise.
    std::optional<QString> _markup;
    std::pair<int, int> _hoveredLink;
    QSizeF _size{100, 100};
    /// How far fitting has moved the field to keep its centre or right edge.
    double _anchorShift = 0;
    int _scrollV = 1;
    double _scrollH = 0;
    int _maxChars = 0;
    std::optional<QString> _restrict;
    Rgb _backgroundColor = 0xFFFFFF;
    Rgb _borderColor = 0;
    AutoSize _autoSize = AutoSize::None;
    TextFieldType _type = TextFieldType::Dynamic;
    std::optional<bool> _selectable;
    bool _wordWrap = false;
    bool _multiline = false;
    bool _background = false;
    bool _border = false;
    bool _password = false;
    bool _condenseWhite = false;
    bool _mouseWheelEnabled = true;
    bool _alwaysShowSelection = false;
    bool _richClipboard = false;
    bool _needsSoftKeyboard = false;
};

} // namespace vistrel
