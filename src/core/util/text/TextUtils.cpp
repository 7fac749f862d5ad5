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
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.toEnd();
    for (qsizetype end = letters.toPreviousBoundary(); end > 0 && field.textWidth() > room;
         end = letters.toPreviousBoundary())
        field.setText(text.left(end).trimmed() + QChar(0x2026));
}

} // namespace vistrel::TextUtils
