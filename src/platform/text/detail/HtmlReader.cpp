/*
 * Reads HTML into formatted text in one pass, without building a tree. `Reader::read` alternates
 * between runs of text and tags; a stack of open tags holds the complete format at each depth, and
 * text takes the format on top. Paragraph breaks are owed when a block closes and written only
 * when something follows. Malformed input is not an error: what cannot be understood is skipped or
 * kept as text.
 */
#include "platform/text/detail/Html.h"

#include <algorithm>

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace vistrel::text {

namespace {

/// Tags nested deeper than this are ignored.
constexpr std::size_t DEEPEST = 128;
// Counts the "&" and the ";", so a name has at most 8 characters. The bound keeps a text full of
// "&" from being searched to its end for each one.
constexpr int LONGEST_ENTITY = 10;
/// Font sizes are kept within what the board itself writes (recognised handwriting reaches 500); a size past
/// that would make a text too large to draw at all.
constexpr double SMALLEST_SIZE = 1, LARGEST_SIZE = 500;

// Names are in lower case and values already decoded; of a repeated attribute the last one counts.
struct Tag {
    QString name;
    std::map<QString, QString> attributes;

    std::optional<QString> operator[](const char* attribute) const
    {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<double> length(const char* attribute) const { return readLength((*this)[attribute].value_or("")); }
};

/// What stands between "&" and ";"; empty if it names nothing.
QString entity(const QString& name)
{
    static const std::map<QString, QString> common{{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                                   {"quot", "\""}, {"apos", "'"}, {"nbsp", QChar(QChar::Nbsp)}};
    if (const auto found = common.find(name); found != common.end())
        return found->second;
    if (name.startsWith('#')) {
        // A failed conversion gives 0, which the test below refuses. "#65" and "#x41" both give
        // "A".
        const char32_t code =
            name.startsWith("#x", Qt::CaseInsensitive) ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
        return code > 0 && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code) ? QString::fromUcs4(&code, 1)
                                                                                          : QString();
    }
    // The name is about to be put into HTML for Qt to parse, so it must not contain characters
    // that could act as markup.
    if (!std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber(); }))
        return {};
    const QString named = QTextDocumentFragment::fromHtml('&' + name + ';').toPlainText();
    // A name that Qt doesn't know comes back as more than one character and counts as unknown.
    return named.size() == 1 ? named : QString();
}

QString decoded(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // For "a&lt;b" `end` is 3 and the name is the 2 characters before it; `i` then moves to
        // the ";" and the loop steps past that. An unknown entity stays as written. The result is
        // not decoded again, so "&amp;lt;" gives "&lt;".
        const qsizetype end = text[i] == '&' ? text.mid(i, LONGEST_ENTITY).indexOf(';') : -1;
        const QString meant = end > 1 ? entity(text.mid(i + 1, end - 1).toString()) : QString();
        if (meant.isEmpty()) {
            result += text[i];
        } else {
            result += meant;
            i += end;
        }
    }
    return result;
}

bool isBlock(const QString& tag)
{
    static const QStringList blocks{"p", "li", "div", "h1", "h2", "h3", "h4", "h5", "h6"};
    return blocks.contains(tag);
}

// Sets only what the tag says, except with both a face and kerning: then bold, italic, underline
// and link are set to off, so a "b" tag has to stand inside such a font tag to have an effect.
TextFormat fontFormat(const Tag& tag, const TextFormat& outer)
{
    TextFormat format{.font = tag["face"],
                      .size = tag.length("size"),
                      .color = readColor(tag["color"].value_or("")),
                      .letterSpacing = tag.length("letterspacing")};
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a size has its attribute; formats are complete
    if (format.size && (tag["size"]->startsWith('+') || tag["size"]->startsWith('-')))
        *format.size += *outer.size; // NOLINT(bugprone-unchecked-optional-access): the outer format is complete
    // Comes after the relative sizes are added up: "+2" in 12 gives 14, while "-20" gives -8 and
    // ends as 1.
    if (format.size)
        format.size = std::clamp(*format.size, SMALLEST_SIZE, LARGEST_SIZE);
    if (const auto kerning = tag.length("kerning"))
        format.kerning = *kerning != 0;
    // The form that we write says all there is to say, so the field's own style must not shine through it.
    if (format.font && format.kerning)
        return format.with({.bold = false, .italic = false, .underline = false, .url = "", .target = ""});
    return format;
}

// Returns only the members that the tag sets, for `open` to lay over the outer format. An unknown
// tag, or an attribute that is missing or unreadable, leaves them unset and so inherited.
TextFormat formatOfTag(const Tag& tag, const TextFormat& outer)
{
    if (tag.name == "font")
        return fontFormat(tag, outer);
    if (tag.name == "b" || tag.name == "strong")
        return {.bold = true};
    if (tag.name == "i" || tag.name == "em")
        return {.italic = true};
    if (tag.name == "u")
        return {.underline = true};
    if (tag.name == "a")
        return {.url = tag["href"], .target = tag["target"]};
    if (tag.name == "textformat") {
        return {.leftMargin = tag.length("leftmargin"),
                .rightMargin = tag.length("rightmargin"),
                .indent = tag.length("indent"),
                .leading = tag.length("leading"),
                .blockIndent = tag.length("blockindent")};
    }
    if (isBlock(tag.name))
        return {.align = textAlignFromName(tag["align"].value_or(""))};
    return {};
}

// Keeps references to the HTML and the styles, which must outlive it, and gives its text away in
// `read`, so one reader serves for one reading. `_at` only moves forward, apart from the bounded
// looks around it.
class Reader {
public:
    Reader(const QString& html, const TextFormat& base, const StyleSheet& styles, bool condenseWhite)
        : _html(html), _styles(styles), _condenseWhite(condenseWhite), _text({}, base), _open{{{}, base}}, _latest(base)
    {}

    RichText read()
    {
        while (_at < _html.size()) {
            const qsizetype begin = _at;
            while (_at < _html.size() && !atTag())
                ++_at;
            addText(_html.mid(begin, _at - begin));
            if (_at < _html.size())
                readTag();
        }
        // A break still owed at the end is not written; its format becomes the end format.
        // "<p>a</p>" is therefore just "a".
        _text.setEndFormat(_breakOwed.value_or(_latest));
        return std::move(_text);
    }

private:
    struct Open {
        QString tag;
        TextFormat format;
    };

    // Gives a null character past the end, so callers need no check of their own there. `_at` may
    // itself stand past the end after an unclosed quote or tag.
    QChar peek(int ahead = 0) const { return _at + ahead < _html.size() ? _html[_at + ahead] : QChar(); }
    // A "<" before anything else, as in "a < b", is plain text.
    bool atTag() const { return peek() == '<' && (peek(1).isLetter() || peek(1) == '/' || peek(1) == '!'); }
    bool atLineStart() const { return _text.length() == 0 || _text.text().back() == BREAK; }

    template <class Test>
    QString takeUntil(Test isEnd)
    {
        const qsizetype begin = _at;
        while (_at < _html.size() && !isEnd(_html[_at]))
            ++_at;
        return _html.mid(begin, _at - begin);
    }
    void skipBlanks()
    {
        takeUntil([](QChar c) { return !c.isSpace(); });
    }
    QString takeName()
    {
        return takeUntil([](QChar c) { return c.isSpace() || c == '>' || c == '/' || c == '='; }).toLower();
    }

    QString takeValue()
    {
        skipBlanks();
        const QChar quote = peek();
        if (quote != '"' && quote != '\'')
            return takeUntil([](QChar c) { return c.isSpace() || c == '>'; });
        ++_at;
        const QString value = takeUntil([quote](QChar c) { return c == quote; });
        // Steps over the closing quote. Where there is none, the value has taken the rest of the
        // text.
        ++_at;
        return value;
    }

    void readTag()
    {
        if (QStringView(_html).mid(_at).startsWith(u"<!--")) {
            const qsizetype end = _html.indexOf("-->", _at);
            // A comment that is never closed takes the rest of the text with it.
            _at = end < 0 ? _html.size() : end + 3;
            return;
        }
        const bool closes = peek(1) == '/';
        _at += closes ? 2 : 1;
        Tag tag{.name = takeName()};
        while (_at < _html.size() && peek() != '>') {
            const QString name = takeName();
            if (name.isEmpty()) {
                // A stray "/" or "=" yields no name and must be stepped over, or the loop would
                // never end.
                ++_at;
                continue;
            }
            skipBlanks();
            if (peek() == '=') {
                ++_at;
                tag.attributes[name] = decoded(takeValue());
            }
        }
        const bool isEmpty = peek(-1) == '/';
        ++_at;
        // A line break has no content, so it never enters the stack; "</br>" gives a break as
        // well.
        if (tag.name == "br")
            return append(BREAK);
        if (!closes)
            open(tag);
        if (closes || isEmpty)
            close(tag.name);
    }

    void open(const Tag& tag)
    {
        if (_open.size() > DEEPEST)
            return;
        const TextFormat& outer = _open.back().format;
        // Later layers win: the style of the tag, then that of a link, then that of the class, and
        // last the tag's own attributes.
        TextFormat format = outer.with(_styles.getStyle(tag.name));
        if (tag.name == "a")
            format = format.with(_styles.getStyle("a:link"));
        if (const auto styleClass = tag["class"])
            format = format.with(_styles.getStyle('.' + *styleClass));
        format = format.with(formatOfTag(tag, outer));
        if (isBlock(tag.name)) {
            // A paragraph inside a list item keeps the bullet, while a block outside any item
            // turns it off.
            format.bullet = tag.name == "li" || std::ranges::count(_open, QString("li"), &Open::tag) > 0;
            // Ends the line that a block interrupts: "a<p>b</p>" gives "a", a break and "b". If a
            // closed block already owes a break, that one serves, so two paragraphs in a row get a
            // single break.
            if (!_breakOwed && !atLineStart())
                _breakOwed = _latest;
            payBreak();
        }
        _open.push_back({tag.name, _latest = format});
    }

    void close(const QString& tag)
    {
        // Goes from the innermost tag outwards and takes the unclosed ones inside along: in
        // "<b><i>x</b>" both end. Entry 0 is the base format and is never closed, so the stack
        // never runs empty. A closing tag without a partner does nothing.
        for (std::size_t i = _open.size() - 1; i > 0; --i) {
            if (_open[i].tag != tag)
                continue;
            // Nested blocks that close together, as in "</p></li>", owe one break between them.
            if (isBlock(tag) && !_breakOwed)
                _breakOwed = _latest;
            return _open.resize(i);
        }
    }

    void addText(QString text)
    {
        static const QRegularExpression blanks("[ \t\r\n]+");
        // Drops the white space between blocks, which would otherwise make a paragraph of its own.
        // The test sees the text undecoded, so a paragraph of "&nbsp;" survives.
        if (_breakOwed && text.trimmed().isEmpty())
            return;
        if (_condenseWhite) {
            text.replace(blanks, " ");
            // The last character is looked at only when not at the start of a line, so there is
            // one. Spaces written as entities are decoded later and stay as they are.
            if (text.startsWith(' ') && (_breakOwed || atLineStart() || _text.text().back() == ' '))
                text.remove(0, 1);
        }
        if (!text.isEmpty())
            append(decoded(text));
    }

    void append(const QString& text)
    {
        // The owed break belongs to the paragraph before, so it goes in ahead of the new text and
        // with its own format.
        payBreak();
        _text.append(text, _latest = _open.back().format);
    }

    void payBreak()
    {
        if (const auto format = std::exchange(_breakOwed, {}))
            _text.append(BREAK, *format);
    }

    const QString& _html;
    const StyleSheet& _styles;
    bool _condenseWhite;
    qsizetype _at = 0;
    RichText _text;
    std::vector<Open> _open;
    /// The format last opened or written in, which an empty paragraph keeps.
    TextFormat _latest;
    /// A closed paragraph gets its break only when something follows it.
    std::optional<TextFormat> _breakOwed;
};

} // namespace

std::optional<double> readLength(QString value)
{
    bool isNumber = false;
    const double number = value.remove("px").remove("pt").toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<Rgb> readColor(const QString& value)
{
    bool isNumber = false;
    const Rgb color = value.trimmed().remove('#').toUInt(&isNumber, 16);
    // Keeps the lower 24 bits, so "#FF2266AF" reads as 0x2266AF.
    return isNumber ? std::optional(color & 0xFFFFFF) : std::nullopt;
}

// `base` must have its size set, because relative font sizes are added to it.
RichText readHtml(const QString& html, const TextFormat& base, const StyleSheet& styles, bool condenseWhite)
{
    return Reader(html, base, styles, condenseWhite).read();
}

} // namespace vistrel::text
