/*
 * Merges and compares text formats member by member, and turns alignments into names and back.
 * `with` and `commonWith` each hand a small rule to `combined`, which applies it to a copy, so the
 * formats given stay unchanged. The two name functions share one table, whose positions are the
 * values of the enum.
 */
#include "platform/text/TextFormat.h"

#include <array>

namespace vistrel {

namespace {

constexpr std::array ALIGN_NAMES{"left", "center", "right", "justify"};

/// Calls `combine(into, from)` for each member.
template <class Combine>
TextFormat combined(TextFormat result, const TextFormat& other, Combine combine)
{
    using F = TextFormat;
    // Folds over pointers to members, so one rule serves members of different types. A member left
    // out of the list below would keep the value of `result` in both `with` and `commonWith`.
    const auto each = [&](auto... members) { (combine(result.*members, other.*members), ...); };
    each(&F::font, &F::size, &F::color, &F::bold, &F::italic, &F::underline, &F::url, &F::target, &F::align,
         &F::leftMargin, &F::rightMargin, &F::indent, &F::leading, &F::blockIndent, &F::bullet, &F::letterSpacing,
         &F::kerning);
    return result;
}

} // namespace

QString textAlignName(TextAlign align)
{
    return ALIGN_NAMES.at(std::size_t(align));
}

std::optional<TextAlign> textAlignFromName(const QString& name)
{
    // " Center " is found at position 1, which is TextAlign::Center, so the table must keep the
    // order of the enum.
    const auto found =
        std::ranges::find(ALIGN_NAMES, name.trimmed().toLower(), [](const char* n) { return QString(n); });
    return found == ALIGN_NAMES.end() ? std::nullopt : std::optional(TextAlign(found - ALIGN_NAMES.begin()));
}

const TextFormat& TextFormat::standard()
{
    static const TextFormat format{.font = "Ubuntu",
                                   .size = 12,
                                   .color = 0,
                                   .bold = false,
                                   .italic = false,
                                   .underline = false,
                                   .url = "",
                                   .target = "",
                                   .align = TextAlign::Left,
                                   .leftMargin = 0,
                                   .rightMargin = 0,
                                   .indent = 0,
                                   .leading = 0,
                                   .blockIndent = 0,
                                   .bullet = false,
                                   .letterSpacing = 0,
                                   .kerning = true};
    return format;
}

TextFormat TextFormat::with(const TextFormat& other) const
{
    return combined(*this, other, [](auto& into, const auto& from) {
        // Asks whether the member is set, not whether it is true: a set `bold = false` overrides
        // `true`.
        if (from)
            into = from;
    });
}

TextFormat TextFormat::commonWith(const TextFormat& other) const
{
    return combined(*this, other, [](auto& into, const auto& from) {
        // An unset member differs from a set one, so a property missing on either side comes out
        // unset.
        if (into != from)
            into.reset();
    });
}

TextFormat TextFormat::paragraphPart() const
{
    return {.align = align,
            .leftMargin = leftMargin,
            .rightMargin = rightMargin,
            .indent = indent,
            .leading = leading,
            .blockIndent = blockIndent,
            .bullet = bullet};
}

} // namespace vistrel
