/*
 * Holds a text beside a list of shared formats, one for each character and one more for the end,
 * so an edit must change both in step. Paragraphs and runs are worked out on request, by searching
 * for breaks and comparing neighbouring formats.
 */
#include "platform/text/detail/RichText.h"

namespace vistrel::text {

QString withUniformBreaks(QString text)
{
    // The pair goes first, or its line feed would become a break beside a leftover carriage
    // return.
    text.replace(QLatin1String("\r\n"), BREAK);
    for (const char16_t other : {u'\n', u'\u2028', u'\u2029'})
        text.replace(QChar(other), BREAK);
    return text;
}

RichText::RichText(const QString& text, const TextFormat& format)
    : _text(withUniformBreaks(text)), _formats(_text.size() + 1, std::make_shared<const TextFormat>(format))
{}

TextFormat RichText::commonFormat(Range range) const
{
    TextFormat common = formatAt(range.begin);
    for (const Range run : runs(range))
        common = common.commonWith(formatAt(run.begin));
    return common;
}

// An insertion continues the format of the character before it, except at a paragraph's start.
const TextFormat& RichText::formatForReplacing(Range range) const
{
    const bool followsText = range.begin == range.end && range.begin > 0 && _text[range.begin - 1] != BREAK;
    return formatAt(followsText ? range.begin - 1 : range.begin);
}

RichText::Range RichText::paragraphAt(int index) const
{
    // A break belongs to the paragraph it ends: with one at 2 in a text of 5, index 2 gives 0 to 2
    // and index 3 gives 3 to 5. Index 0 is set apart because lastIndexOf takes -1 as the last
    // character.
    const int end = int(_text.indexOf(BREAK, index));
    return {index == 0 ? 0 : int(_text.lastIndexOf(BREAK, index - 1)) + 1, end < 0 ? length() : end};
}

std::vector<RichText::Range> RichText::paragraphs() const
{
    std::vector<Range> result{paragraphAt(0)};
    while (result.back().end < length())
        result.push_back(paragraphAt(result.back().end + 1));
    return result;
}

std::vector<RichText::Range> RichText::runs(Range range) const
{
    std::vector<Range> result;
    for (int i = range.begin; i < range.end; ++i) {
        // Comparing pointers first spares comparing values within a shared stretch.
        if (i == range.begin || (_formats[i] != _formats[i - 1] && *_formats[i] != *_formats[i - 1]))
            result.push_back({i, i});
        ++result.back().end;
    }
    return result;
}

RichText RichText::slice(Range range) const
{
    RichText part(_text.mid(range.begin, range.end - range.begin), formatAt(range.end));
    std::copy(_formats.begin() + range.begin, _formats.begin() + range.end, part._formats.begin());
    return part;
}

void RichText::replace(Range range, const RichText& other)
{
    // Deleting up to the end keeps the old end format.
    if (range.end == length() && other.length() > 0)
        _formats.back() = other._formats.back();
    _text.replace(range.begin, range.end - range.begin, other._text);
    const auto place = _formats.erase(_formats.begin() + range.begin, _formats.begin() + range.end);
    // The other text's end entry stays out, so the list remains one longer than the text.
    _formats.insert(place, other._formats.begin(), other._formats.end() - 1);
}

void RichText::append(const QString& text, const TextFormat& format)
{
    replace({length(), length()}, RichText(text, format));
}

void RichText::applyFormat(Range range, const TextFormat& format)
{
    layOver(range.begin, range.end == length() ? range.end + 1 : range.end, format);
    // Paragraph settings cover whole paragraphs and their breaks. The -1 keeps a range that ends
    // just after a break from reaching the next paragraph.
    if (const TextFormat part = format.paragraphPart(); part != TextFormat())
        layOver(paragraphAt(range.begin).begin, paragraphAt(std::max(range.begin, range.end - 1)).end + 1, part);
}

void RichText::setEndFormat(const TextFormat& format)
{
    _formats.back() = std::make_shared<const TextFormat>(format);
}

void RichText::layOver(int begin, int end, const TextFormat& format)
{
    std::shared_ptr<const TextFormat> before, after;
    for (int i = begin; i < end; ++i) {
        // Neighbours that shared a format share the new one too, so a stretch costs one
        // allocation.
        if (_formats[i] != before) {
            before = _formats[i];
            after = std::make_shared<const TextFormat>(before->with(format));
        }
        _formats[i] = after;
    }
}

} // namespace vistrel::text
