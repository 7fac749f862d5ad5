/*
 * Keeps a formatted text, lays it out on demand and paints it with its box, selection and caret.
 * Changes to the text, the width or the wrapping go through changeLayout(), which drops the cached
 * layout and moves a fitted box so that its centre or right edge stays. Changes that leave the
 * lines alone go through setLook(). Measuring and painting ask layout(), which builds what is
 * shown from the stored text, the hovered link, the composition and the password mask. An editor,
 * once made, is told of text changes so that its indexes can follow.
 */
#include "platform/text/TextField.h"

#include "platform/render/PaintContext.h"
#include "platform/text/detail/Editor.h"
#include "platform/text/detail/Html.h"
#include "platform/text/detail/Layout.h"

#include <QPainter>

namespace vistrel {

using text::RichText;

namespace {

constexpr QChar PASSWORD_MASK = u'•';
constexpr Rgb SELECTION_COLOR = 0x359EEF;
constexpr double SELECTION_ALPHA = 0.35;
constexpr double LARGEST_SIDE = 1e6;

// A reversed or outlying range becomes an empty one: 8 to 3 in a text of 5 characters gives 5 to
// 5.
RichText::Range clamped(int begin, int end, int length)
{
    begin = std::clamp(begin, 0, length);
    return {begin, std::clamp(end, begin, length)};
}

// Negative values count as not given: (-1, -1) is the whole text, (-1, 4) the first four
// characters, (2, -1) the character at 2. Limiting `begin` before adding 1 keeps a huge index from
// overflowing.
RichText::Range formatRange(int begin, int end, int length)
{
    return begin < 0 ? clamped(0, end < 0 ? length : end, length)
                     : clamped(begin, end < 0 ? std::min(begin, length) + 1 : end, length);
}

} // namespace

// The layout is dropped before keepAnchor(), which may measure the box and would otherwise measure
// the former lines.
template <class Change>
void TextField::changeLayout(Change change)
{
    contentWillChange();
    change();
    _layout.reset();
    keepAnchor();
}

// For members that layout() does not read; one that it does read has to go through changeLayout(),
// or stale lines stay in use.
template <class T>
void TextField::setLook(T& member, T value)
{
    if (member == value)
        return;
    contentWillChange();
    member = value;
}

TextField::TextField() : _text(std::make_unique<RichText>(QString(), TextFormat::standard())) {}

TextField::TextField(const Options& options) : TextField()
{
    _type = options.type;
    _selectable = options.selectable;
    _multiline = options.multiline;
    _wordWrap = options.wordWrap;
    setMouseEnabled(options.mouseEnabled);
    setSize(options.width, options.height);
    _autoSize = options.autoSize;
    // The format comes before the text, which takes it over. The fit mode is set by now too, so a
    // centred field is placed within the given width: a fitted box of 40 in a width of 100 moves x
    // by 30.
    setDefaultTextFormat(options.format);
    options.html ? setHtmlText(options.text) : setText(options.text);
}

// Defined here because the header only declares the classes that the unique_ptr members own.
TextField::~TextField() = default;

QString TextField::text() const
{
    return _text->text();
}

int TextField::length() const
{
    return _text->length();
}

void TextField::setText(const QString& text)
{
    // Dropped even if the text turns out to be the same, or a later style sheet would bring the
    // old markup back.
    _markup.reset();
    // Clocks and counters write their text in every frame.
    if (text == _text->text() && _text->commonFormat({0, length()}) == _defaultFormat)
        return;
    replaceAll(RichText(text, _defaultFormat));
}

QString TextField::htmlText() const
{
    return _markup && !_styleSheet.isEmpty() ? *_markup : writeHtml(*_text);
}

void TextField::setHtmlText(const QString& html)
{
    replaceAll(text::readHtml(html, _defaultFormat, _styleSheet, _condenseWhite));
    _markup = html;
}

QString TextField::escapeHtml(const QString& text)
{
    // The apostrophe comes second, so that the ampersand of its entity is not escaped in turn.
    return text.toHtmlEscaped().replace('\'', "&apos;");
}

void TextField::replaceAll(RichText text)
{
    changeLayout([&] {
        const int formerLength = length();
        *_text = std::move(text);
        // The indexes of the hovered link belong to the former text.
        _hoveredLink = {};
        _scrollH = 0;
        if (_editor)
            _editor->textSet(formerLength);
    });
    // Waits until changeLayout() is done, since scrolling measures the new lines.
    if (hasFocus() && acceptsText())
        scrollToCaret();
}

void TextField::replaceRange(int begin, int end, const RichText& text)
{
    changeLayout([&] {
        _text->replace({begin, end}, text);
        _markup.reset();
        _hoveredLink = {};
        if (_editor)
            _editor->textReplaced({begin, end}, text.length());
    });
}

void TextField::appendText(const QString& text)
{
    replaceText(length(), length(), text);
}

void TextField::replaceText(int begin, int end, const QString& text)
{
    const auto range = clamped(begin, end, length());
    replaceRange(range.begin, range.end,
                 RichText(text, length() == 0 ? _defaultFormat : _text->formatForReplacing(range)));
}

void TextField::replaceSelectedText(const QString& text)
{
    // The count of characters after the selection survives the replacement, so it locates the
    // caret: with 3 to 5 of 10 selected, 5 follow; four new characters make the length 12 and the
    // caret 7.
    const int following = length() - selectionEndIndex();
    replaceText(selectionBeginIndex(), selectionEndIndex(), text);
    setSelection(length() - following, length() - following);
}

// Text that is already there keeps its format. An empty field is laid out again, because its end
// format is what gives the caret its height and colour.
void TextField::setDefaultTextFormat(const TextFormat& format)
{
    _defaultFormat = _defaultFormat.with(format);
    if (length() == 0)
        changeLayout([&] { _text->setEndFormat(_defaultFormat); });
    else if (_editor)
        _editor->setTypingFormat(format);
}

TextFormat TextField::getTextFormat(int begin, int end) const
{
    return _text->commonFormat(formatRange(begin, end, length()));
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    // Without this, the next style sheet would read the markup again and undo the format.
    _markup.reset();
    changeLayout([&] { _text->applyFormat(formatRange(begin, end, length()), format); });
}

void TextField::applyFormat(const TextFormat& format)
{
    setDefaultTextFormat(format);
    setTextFormat(format);
}

void TextField::setStyleSheet(const StyleSheet& styles)
{
    _styleSheet = styles;
    if (_markup)
        setHtmlText(QString(*_markup));
}

void TextField::setWidth(double width)
{
    if (!std::isfinite(width))
        return;
    changeLayout([&] { _size.setWidth(std::clamp(width, 0.0, LARGEST_SIDE)); });
}

// The height does not affect how lines break, so the layout stays.
void TextField::setHeight(double height)
{
    if (std::isfinite(height))
        setLook(_size.rheight(), std::clamp(height, 0.0, LARGEST_SIDE));
}

void TextField::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

// For callers from outside; keepAnchor() calls the base method instead, as this one would forget
// the shift. With a width of 100 and a right-aligned box of 40, the shift is 60; setX(10) makes
// the width 40 and the shift 0, so the right edge stays at 50 from then on.
void TextField::setX(double x)
{
    // The fitted box is being placed, so its edges are the ones to keep from now on.
    if (std::exchange(_anchorShift, 0) != 0)
        _size.setWidth(boxSize().width());
    InteractiveObject::setX(x);
}

// x() includes _anchorShift, so the field moves by the difference between the new shift and the
// old. Centred in a width of 100, a box of 40 has a shift of 30; when it grows to 60 the shift is
// 20 and x drops by 10. An empty text has no shift. Where no share applies, nothing is measured
// and the layout stays unbuilt.
void TextField::keepAnchor()
{
    const double share = _wordWrap ? 0 : _autoSize == AutoSize::Center ? 0.5 : _autoSize == AutoSize::Right ? 1 : 0;
    const double shift = share > 0 && length() > 0 ? (_size.width() - boxSize().width()) * share * scaleX() : 0;
    if (shift != _anchorShift)
        InteractiveObject::setX(x() + shift - std::exchange(_anchorShift, shift));
}

void TextField::setAutoSize(AutoSize mode)
{
    if (mode == _autoSize)
        return;
    // A field that was fitted to a text goes on from the box that it has.
    if (_autoSize != AutoSize::None && length() > 0) {
        // Has to precede the change of mode, on which boxSize() depends.
        _size = boxSize();
        _anchorShift = 0;
    }
    changeLayout([&] { _autoSize = mode; });
}

void TextField::setWordWrap(bool on)
{
    changeLayout([&] { _wordWrap = on; });
}

void TextField::setBackground(bool on)
{
    setLook(_background, on);
}

void TextField::setBackgroundColor(Rgb color)
{
    setLook(_backgroundColor, color);
}

void TextField::setBorder(bool on)
{
    setLook(_border, on);
}

void TextField::setBorderColor(Rgb color)
{
    setLook(_borderColor, color);
}

void TextField::setAlwaysShowSelection(bool on)
{
    setLook(_alwaysShowSelection, on);
}

void TextField::setSelectable(bool on)
{
    // Once set, this no longer follows the type, as an empty optional does.
    setLook(_selectable, std::optional(on));
}

void TextField::setType(TextFieldType type)
{
    setLook(_type, type);
    if (hasFocus())
        editor().focusChanged();
}

void TextField::setDisplayAsPassword(bool on)
{
    if (on != _password)
        changeLayout([&] { _password = on; });
}

void TextField::setComposition(const QString& text)
{
    if (text == editor().composition())
        return;
    changeLayout([&] { editor().setComposition(text); });
    scrollToCaret();
}

void TextField::hoverLinkAt(std::optional<QPointF> point)
{
    if (_styleSheet.isEmpty())
        return;
    std::pair<int, int> link;
    if (const QString url = point ? linkAt(*point) : QString(); !url.isEmpty()) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is a link only at a point
        link.first = link.second = getCharIndexAtPoint(point->x(), point->y());
        // Widens the range from the character under the pointer to its neighbours with the same
        // address: a link over characters 4 to 8, met at 6, gives {4, 9}. Without a link the pair
        // stays {0, 0}, which layout() takes as none.
        while (link.first > 0 && _text->formatAt(link.first - 1).url == url)
            --link.first;
        while (link.second < length() && _text->formatAt(link.second).url == url)
            ++link.second;
    }
    if (link != _hoveredLink)
        changeLayout([&] { _hoveredLink = link; });
}

// Works on a copy, so text() keeps the real characters. The order matters: the hover range counts
// in the stored text and has to be applied before the composition shifts what follows the caret,
// and the mask comes last to cover the composition too.
const text::Layout& TextField::layout() const
{
    if (_layout)
        return *_layout;
    RichText shown = *_text;
    if (_hoveredLink.first < _hoveredLink.second)
        shown.applyFormat({_hoveredLink.first, _hoveredLink.second}, _styleSheet.getStyle("a:hover"));
    if (_editor && !_editor->composition().isEmpty()) {
        const RichText::Range caret{_editor->caret(), _editor->caret()};
        shown.replace(caret,
                      RichText(_editor->composition(), shown.formatForReplacing(caret).with({.underline = true})));
    }
    if (_password)
        shown.mask(PASSWORD_MASK);
    const bool fitsWidth = _autoSize != AutoSize::None && !_wordWrap;
    const auto width = fitsWidth ? std::nullopt : std::optional(_size.width() - 2 * GUTTER);
    _layout = std::make_unique<text::Layout>(std::move(shown), width, _wordWrap);
    return *_layout;
}

QSizeF TextField::boxSize() const
{
    if (_autoSize == AutoSize::None)
        return _size;
    return {_wordWrap ? _size.width() : layout().neededWidth() + 2 * GUTTER, layout().height() + 2 * GUTTER};
}

std::optional<QRectF> TextField::contentBounds(bool) const
{
    return QRectF({}, boxSize());
}

int TextField::contentWeight() const
{
    return 4 + length();
}

void TextField::paintContent(PaintContext& context) const
{
    const double pixelsPerUnit = context.scale();
    if (pixelsPerUnit <= 0)
        return;
    QPainter& painter = context.painter;
    const auto paintOf = [&](Rgb color, double alpha = 1) { return context.colors.apply(toQColor(color, alpha)); };
    const QRectF box({}, boxSize());
    painter.save();
    if (_background)
        painter.fillRect(box, paintOf(_backgroundColor));
    if (_border) {
        // One pixel, times the pixel ratio, at whatever scale: a ratio of 2 at 4 pixels per unit
        // gives 0.5 units, which cover 2 pixels.
        const double thickness = context.pixelRatio / pixelsPerUnit;
        painter.setPen(QPen(paintOf(_borderColor), thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the outline, so half its thickness is taken off to keep the border
        // inside the box.
        painter.drawRect(box.marginsRemoved(QMarginsF() + thickness / 2));
    }
    painter.setClipRect(box, Qt::IntersectClip);

    const QPointF origin = textOrigin();
    // From here on the painter works in the layout's coordinates; the clip and the caret are in
    // the field's and are moved back by the origin.
    painter.translate(origin);
    const auto [begin, end] = _editor ? _editor->selection() : RichText::Range();
    if (begin < end && (hasFocus() || _alwaysShowSelection)) {
        for (int line = layout().lineOfIndex(begin); line <= layout().lineOfIndex(end); ++line)
            painter.fillRect(layout().rangeRect(line, begin, end), paintOf(SELECTION_COLOR, SELECTION_ALPHA));
    }
    layout().paint(painter, context.colors, (context.localClip() & box).translated(-origin));
    if (_editor && _editor->caretIsLit() && begin == end)
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): every character has a complete format
        painter.fillRect(caretRect().translated(-origin), paintOf(*_text->formatForReplacing({begin, end}).color));
    painter.restore();
}

} // namespace vistrel
