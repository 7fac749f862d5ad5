/*
 * Turns strokes into text by sorting them into lines and running Tesseract once or twice on each.
 * Reading::read() does one run in a workspace of its own; recognizeText() picks the model, tries a
 * second layout when the first yields nothing, and joins the lines. The outcome is all or nothing:
 * one unreadable line, or too many lines, gives no text.
 */
#include "services/recognition/Recognizer.h"

#include "services/process/Workspace.h"
#include "services/util/Text.h"

#include <algorithm>

namespace vistrel::services {
namespace {

constexpr std::chrono::seconds timeLimit{20};
constexpr double lineHeight = 48;
constexpr double penWidth = 4.5;
// Bounds the work of one request: each line may cost two Tesseract runs, each with its own time
// limit.
constexpr std::size_t maxLines = 30;

/// Tall strokes found the lines; dots, accents and bars join the nearest one. Lines are never merged, so counting
/// stops once there are more than can be read.
std::vector<Ink> splitIntoLines(const std::vector<Stroke>& strokes)
{
    std::vector<Ink> pieces(strokes.begin(), strokes.end());
    // Tallest first, so that the lines exist before the small marks look for the one they belong
    // to.
    std::ranges::sort(pieces, std::greater{}, &Ink::height);
    std::vector<Ink> lines;
    for (const auto& piece : pieces) {
        const auto distance = [&](const Ink& line) { return std::abs(line.centre().y - piece.centre().y); };
        const auto nearest = std::ranges::min_element(lines, {}, distance);
        if (nearest != lines.end() &&
            (distance(*nearest) < nearest->height() * 0.6 || piece.height() < nearest->height() * 0.3))
            nearest->add(piece);
        else if (lines.push_back(piece); lines.size() > maxLines)
            return lines;
    }
    std::ranges::sort(lines, {}, &Ink::top);
    return lines;
}

std::string_view modelFor(std::string_view language)
{
    // Matches the whole locale code, so "nl_BE" or an empty language falls to English.
    return language == "nl_NL" ? "nld" : language == "de_DE" ? "deu" : "eng";
}

} // namespace

std::string Reading::read(const Ink& ink) const
{
    const Workspace workspace;
    workspace.write("ink.pgm", ink.draw(penWidth));
    std::vector<std::string> command{"tesseract",
                                     "ink.pgm",
                                     "stdout",
                                     "--dpi",
                                     "300",
                                     "-l",
                                     std::string(model),
                                     "--psm",
                                     std::to_string(int(layout))};
    if (!characters.empty())
        command.insert(command.end(), {"-c", "tessedit_char_whitelist=" + std::string(characters)});
    // A failed run also ends as the empty text, so callers cannot tell it from ink without a
    // reading. Tesseract ends a page with a form feed, which goes before the trimming.
    return trimmed(replaceAll(workspace.run(command, timeLimit).value_or(""), "\f", ""));
}

std::optional<std::string> recognizeText(const std::vector<Stroke>& strokes, std::string_view language)
{
    const auto lines = splitIntoLines(strokes);
    if (lines.size() > maxLines)
        return std::nullopt;
    std::string text;
    for (const auto& line : lines) {
        const Ink ink = line.placed(0, lineHeight);
        auto words = Reading{.model = modelFor(language)}.read(ink);
        if (words.empty())
            words = Reading{.layout = Reading::Layout::RawLine, .model = modelFor(language)}.read(ink);
        // The text replaces all of the ink, so a line that cannot be read would be lost.
        if (words.empty())
            return std::nullopt;
        text += (text.empty() ? "" : "\n") + words;
    }
    // No strokes give no lines and so end here, as no reading rather than an empty one.
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace vistrel::services
