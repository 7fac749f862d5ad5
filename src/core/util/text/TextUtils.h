#pragma once

#include "core/style/BaseStyles.h"

#include <QStringList>

/// Measures, fits and shortens text for display.
namespace vistrel::TextUtils {

QString trimWhitespace(const QString& text);
/// Shortens a longer text to that many characters, "..." included.
QString trimTextLength(const QString& text, int maxLength);
/// Gives the field the keyboard focus; false if it is on no stage.
bool focus(TextField& field);
/// Shows the text in the field, shortened where it is wider than the field to end in "…". It is shortened letter by
/// letter as the reader sees them, so that a flag or an accented letter is never cut through.
void fitWithEllipsis(TextField& field, const QString& text);
/// The same within that width, for a field that grows with its text.
void fitWithEllipsis(TextField& field, const QString& text, double width);

struct Measuring {
    QString font = BaseStyles::defaultFont;
    double size = BaseStyles::fontSize12;
    bool bold = true;
    /// Wraps the texts at 100, so most callers switch it off.
    bool wordWrap = true;
};
/// The width of the widest text, without a field's gutter.
double getMaxTextWidth(const QStringList& texts, const Measuring& measuring = {});

struct Fitting {
    QString font = BaseStyles::defaultFont;
    bool bold = false;
    double width = 0;
    int startSize = BaseStyles::fontSize12;
    double maxHeight = 0;
};
/// A font size, from the start size down to 1, at which every text fits the height when wrapped at the width.
int getMaxFontSizeForHeight(const QStringList& texts, const Fitting& fitting);

} // namespace vistrel::TextUtils
