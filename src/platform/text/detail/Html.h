#pragma once

#include "platform/text/StyleSheet.h"
#include "platform/text/detail/RichText.h"

namespace vistrel::text {

/// Reads any text, however malformed, in time proportional to its length. Nothing is ever fetched.
RichText readHtml(const QString& html, const TextFormat& base, const StyleSheet& styles = {},
                  bool condenseWhite = false);
QString writeHtml(const RichText& text);

/// A finite number, with or without "px" or "pt".
std::optional<double> readLength(QString value);
/// "#RRGGBB".
std::optional<Rgb> readColor(const QString& value);

} // namespace vistrel::text
