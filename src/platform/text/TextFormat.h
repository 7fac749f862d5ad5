#pragma once

#include "platform/graphics/Color.h"

#include <QString>

#include <optional>

namespace vistrel {

enum class TextAlign { Left, Center, Right, Justify };

/// "left", "center", "right" or "justify".
QString textAlignName(TextAlign align);
/// Reads such a name in any letter case.
std::optional<TextAlign> textAlignFromName(const QString& name);

/// How text looks: `{.font = "Ubuntu", .size = 14, .color = 0x2266AF}`. An unset member leaves that property of the
/// text as it is; in a format read from a range it means that the range is mixed.
struct TextFormat {
    /// A face name. Bold or italic text of a family's regular face draws in the family's cut for it where one ships
    /// (see FontFaces::styled); any other face of the program is drawn as it is, whatever `bold` and `italic` say.
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<Rgb> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    /// The address of a link, and its window; empty for no link.
    std::optional<QString> url;
    std::optional<QString> target;

    // These hold for whole paragraphs.
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    /// Of the first line.
    std::optional<double> indent;
    /// Extra room between lines.
    std::optional<double> leading;
    std::optional<double> blockIndent;
    std::optional<bool> bullet;

    std::optional<double> letterSpacing;
    std::optional<bool> kerning;

    /// The format of a new field, with every member set: "Ubuntu", 12, black.
    static const TextFormat& standard();
    /// This format with the set members of the other laid over it.
    TextFormat with(const TextFormat& other) const;
    /// The members on which both agree.
    TextFormat commonWith(const TextFormat& other) const;
    /// Only the members that hold for whole paragraphs.
    TextFormat paragraphPart() const;
    bool operator==(const TextFormat&) const = default;
};

} // namespace vistrel
