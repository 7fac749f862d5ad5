#pragma once

#include "platform/text/TextFormat.h"

#include <map>

namespace vistrel {

/// Formats for the HTML of a text field, by selector: a tag ("p", "h1", "a"), a class (".note"), or "a:link" and
/// "a:hover". A value: a field takes a copy.
class StyleSheet {
public:
    StyleSheet() = default;
    explicit StyleSheet(const QString& css) { parseCSS(css); }

    void setStyle(const QString& selector, const TextFormat& format);
    /// An empty format for an unknown selector.
    TextFormat getStyle(const QString& selector) const;
    /// Adds rules such as "a:hover { color: #FCBD2D; text-decoration: underline }", and skips what it does not know.
    void parseCSS(const QString& css);
    bool isEmpty() const { return _styles.empty(); }

private:
    std::map<QString, TextFormat> _styles;
};

} // namespace vistrel
