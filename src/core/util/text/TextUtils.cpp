#include "core/util/text/TextUtils.h"

#include "core/util/text/StringUtils.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <QTextBoundaryFinder>

namespace vistrel::TextUtils {

QString trimWhitespace(const QString& text)
{
    return StringUtils::trim(text);
}

QString trimTextLength(const QString& text, int maxLength)
{
    return text.size() > maxLength ? StringUtils::cutText(text, maxLength - 3) : text;
}

bool focus(TextField& field)
{
    if (const auto stage = field.stage(); stage && !field.hasFocus())
        stage->setFocus(&field);
    return field.hasFocus();
}

double getMaxTextWidth(const QStringList& texts, const Measuring& measuring)
{
    const auto field =
        make<TextField>({.format = {.font = measuring.font, .size = measuring.size, .bold = measuring.bold},
                         .wordWrap = measuring.wordWrap});
    double widest = 0;
    for (const QString& text : texts) {
        field->setText(text);
        widest = std::max(widest, field->textWidth());
    }
    return widest;
}

int getMaxFontSizeForHeight(const QStringList& texts, const Fitting& fitting)
{
    int size = fitting.startSize;
    const auto field = make<TextField>({.format = {.font = fitting.font, .size = size, .bold = fitting.bold},
                                        .width = fitting.width,
                                        .wordWrap = true});
    for (const QString& text : texts) {
        field->setText(text);
        while (size > 1 && field->textHeight() > fitting.maxHeight)
            field->setTextFormat({.size = --size});
    }
    return size;
}

void fitWithEllipsis(TextField& field, const QString& text)
{
    fitWithEllipsis(field, text, field.width() - 2 * TextField::GUTTER);
}

void fitWithEllipsis(TextField& field, const QString& text, double room)
{
    field.setText(text);
    if (field.textWidth() <= room)
        return;
    // The ends of the letters as the reader sees them, so that no cut falls inside one.
    QList<qsizetype> ends;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = letters.toNextBoundary(); end > 0 && end < text.size(); end = letters.toNextBoundary())
        ends.append(end);
    if (ends.isEmpty())
        return;
    const auto shorten = [&](qsizetype kept) {
        field.setText(text.left(ends.at(kept - 1)).trimmed() + QChar(0x2026));
        return field.textWidth() <= room;
    };
    // The most letters that fit before the "…", at least one: found by halves, as a text that a document or a pupil
    // gives may be thousands of letters long, and laying it out again letter by letter held the board for seconds.
    qsizetype fits = 1;
    for (qsizetype low = 1, high = ends.size(); low <= high;) {
        const qsizetype middle = low + (high - low) / 2;
        if (shorten(middle)) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    shorten(fits);
}

} // namespace vistrel::TextUtils
