/*
 * Independent helpers that trim, shorten, replace, check and wrap plain text. They work on UTF-16
 * units, and all but bolden(), which formats a field in place, hand back a result and leave their
 * input as it was.
 */
#include "core/util/text/StringUtils.h"

#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"

#include <QRegularExpression>

namespace vistrel::StringUtils {

QString trim(const QString& text)
{
    constexpr QStringView WHITE_SPACE = u" \t\n\r\v\f";
    QStringView rest = text;
    while (!rest.isEmpty() && WHITE_SPACE.contains(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && WHITE_SPACE.contains(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QString cutText(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // The dots come on top of the length: "abcdef" cut at 4 gives "abcd...". A negative length
    // keeps nothing but the dots.
    QString kept = text.left(std::max(0, maxLength));
    // A character stored as two units may be cut in the middle; its lone first half is dropped
    // too, which leaves one unit fewer.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept + "...";
}

QString str_replace(const QString& replacement, const QString& search, const QString& subject)
{
    // An empty search splits between all characters and also yields an empty part at both ends.
    // Skipping those puts the replacement only between characters: "abc" with "-" gives "a-b-c".
    return subject.split(search, search.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts).join(replacement);
}

QString leadingZero(double number)
{
    return (number < 10 ? "0" : "") + numberText(number);
}

QString removeTabsAndNewLines(QString text)
{
    return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}

bool isValidMail(const QString& text)
{
    static const QString word = "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+";
    static const QString label = "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?";
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(word + "(?:\\." + word + ")*@(?:" + label + "\\.)+" + label));
    return address.match(text).hasMatch();
}

void bolden(TextField& field, const QString& needle, const QString& font)
{
    const auto begin = int(field.text().indexOf(needle));
    // An empty needle would be found at 0, so it is ruled out apart from one that does not occur.
    if (begin >= 0 && !needle.isEmpty())
        field.setTextFormat({.font = font, .bold = true}, begin, begin + int(needle.size()));
}

QString generateRandomString(int size)
{
    constexpr QStringView ALPHABET = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    while (text.size() < size)
        text += ALPHABET[Random::between(0, int(ALPHABET.size()) - 1)];
    return text;
}

QString isolate(const QString& text)
{
    constexpr char16_t FIRST_STRONG_ISOLATE = 0x2068, POP_ISOLATE = 0x2069;
    QString kept;
    kept.reserve(text.size() + 2);
    kept += QChar(FIRST_STRONG_ISOLATE);
    // The closing controls have to go as well: a stray 0x2069 inside the text would end the
    // wrapper early and leave the rest outside it.
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Left-to-right and right-to-left embeddings and overrides, their end, and the four isolate controls.
        if ((unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069))
            continue;
        kept += c;
    }
    return kept + QChar(POP_ISOLATE);
}

} // namespace vistrel::StringUtils
