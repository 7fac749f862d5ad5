#pragma once

#include "platform/text/TextFormat.h"

#include <memory>
#include <vector>

namespace vistrel::text {

inline constexpr QChar BREAK = u'\r';

/// The text with every kind of line end turned into BREAK.
QString withUniformBreaks(QString text);

/// Characters with a complete format each. A paragraph takes its own properties from its first character; the place
/// past the last character has a format too, which serves an empty last paragraph.
class RichText {
public:
    struct Range {
        int begin = 0, end = 0;
    };

    RichText(const QString& text, const TextFormat& format);

    const QString& text() const { return _text; }
    int length() const { return int(_text.size()); }
    const TextFormat& formatAt(int index) const { return *_formats.at(index); }
    /// What the characters of the range agree on.
    TextFormat commonFormat(Range range) const;
    /// The format that text put in place of the range should take.
    const TextFormat& formatForReplacing(Range range) const;
    /// The paragraph that holds the index, without its break.
    Range paragraphAt(int index) const;
    std::vector<Range> paragraphs() const;
    /// The range cut into stretches of one format.
    std::vector<Range> runs(Range range) const;
    RichText slice(Range range) const;

    void replace(Range range, const RichText& other);
    void append(const QString& text, const TextFormat& format);
    /// Lays the format over the range, and its paragraph properties over the paragraphs that it touches.
    void applyFormat(Range range, const TextFormat& format);
    void setEndFormat(const TextFormat& format);
    /// Shows every character as this one.
    void mask(QChar character) { _text.fill(character); }

private:
    void layOver(int begin, int end, const TextFormat& format);

    QString _text;
    std::vector<std::shared_ptr<const TextFormat>> _formats;
};

} // namespace vistrel::text
