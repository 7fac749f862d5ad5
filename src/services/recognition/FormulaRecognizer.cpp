// Signs are told by their geometry, at which Tesseract is poor; it reads what is left, the digits and letters.

#include "services/recognition/Recognizer.h"

#include "services/util/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace vistrel::services {
namespace {

constexpr double glyphHeight = 44;
constexpr double glyphGap = 9;
constexpr std::size_t maxSymbols = 60;
constexpr std::string_view glyphCharacters = "0123456789xy";

struct Symbol {
    bool isDigit() const { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }
    bool isLetter() const { return text == "x" || text == "y"; }

    Ink ink;
    std::string text;
    bool raised = false;
};

/// Strokes that stand above each other or cross make one symbol.
std::vector<Symbol> splitIntoSymbols(const std::vector<Stroke>& strokes, double slack)
{
    std::vector<Ink> pieces(strokes.begin(), strokes.end());
    std::ranges::sort(pieces, {}, &Ink::left);
    std::vector<Symbol> symbols;
    for (const auto& piece : pieces) {
        Ink* last = symbols.empty() ? nullptr : &symbols.back().ink;
        if (last &&
            std::min(last->right, piece.right) - piece.left + slack > 0.4 * std::min(last->width(), piece.width()))
            last->add(piece);
        else
            symbols.push_back({.ink = piece});
    }
    return symbols;
}

/// The stroke's points at their greatest distances to the left and to the right of its chord, seen from top to bottom.
std::pair<double, double> bulges(const Stroke& stroke)
{
    auto from = stroke.front(), to = stroke.back();
    if (from.y > to.y)
        std::swap(from, to);
    const double chord = std::max(std::hypot(to.x - from.x, to.y - from.y), 1e-6);
    double left = 0, right = 0;
    for (const auto& [x, y] : stroke) {
        const double side = ((x - from.x) * (to.y - from.y) - (y - from.y) * (to.x - from.x)) / chord / chord;
        left = std::max(left, -side);
        right = std::max(right, side);
    }
    return {left, right};
}

/// One character for a simple stroke: . - | / \ ( ) < >, and ? for any other.
char shapeOf(const Stroke& stroke, double lineHeight)
{
    const Ink box(stroke);
    if (box.size() < 0.12 * lineHeight)
        return '.';
    const double across = stroke.back().x - stroke.front().x, down = stroke.back().y - stroke.front().y;
    if (std::hypot(across, down) < 0.6 * box.size())
        return '?';
    const auto [left, right] = bulges(stroke);
    if (std::max(left, right) < 0.1) {
        if (std::abs(down) < 0.4 * std::abs(across))
            return '-';
        return std::abs(across) < 0.3 * std::abs(down) ? '|' : across * down < 0 ? '/' : '\\';
    }

    // A bracket or an angle runs one way from top to bottom, and is farthest out near its middle.
    double climb = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i)
        climb += std::abs(stroke[i].y - stroke[i - 1].y);
    const bool opensRight = left > right;
    const auto [leftmost, rightmost] = std::ranges::minmax(stroke, {}, &InkPoint::x);
    const double tipOffset = std::abs((opensRight ? leftmost : rightmost).y - box.centre().y);
    if (std::min(left, right) > 0.04 || climb > 1.1 * std::abs(down) || tipOffset > 0.22 * box.height())
        return '?';
    if (box.width() < 0.42 * box.height())
        return opensRight ? '(' : ')';
    return box.height() < 0.85 * lineHeight ? (opensRight ? '<' : '>') : '?';
}

/// The sign that a symbol is, or the empty text for a digit or letter.
std::string signOf(const Ink& symbol, const Ink& line)
{
    static const std::map<std::string, std::string> signsByShapes{
        {"-", "−"}, {"--", "="}, {"-|", "+"}, {"/\\", "×"}, {"-..", "÷"}, {"..", ":"}, {".", "."},
        {"/", "/"}, {"|", "1"},  {"(", "("},  {")", ")"},   {"<", "<"},   {">", ">"}};
    std::string shapes;
    for (const auto& stroke : symbol.strokes)
        shapes += shapeOf(stroke, line.height());
    std::ranges::sort(shapes);
    if (symbol.strokes.size() == 1 && symbol.size() < 0.35 * line.height() && shapes != "-") {
        if (symbol.top > line.top + 0.65 * line.height())
            return shapes == "." ? "." : ",";
        if (shapes == ".")
            return "·";
    }
    if (shapes == "-|" || shapes == "/\\") {
        // Only strokes that cross near their middles are a sign; a 7 or a y can be made of the same two.
        const auto first = Ink(symbol.strokes[0]).centre(), second = Ink(symbol.strokes[1]).centre();
        if (std::hypot(first.x - second.x, first.y - second.y) > 0.22 * symbol.size())
            return "";
    }
    const auto found = signsByShapes.find(shapes);
    return found == signsByShapes.end() ? "" : found->second;
}

std::string readRow(std::span<Symbol* const> glyphs, Reading::Layout layout)
{
    Ink row;
    for (const auto* glyph : glyphs)
        row.add(glyph->ink.placed(row.strokes.empty() ? 0 : row.right + glyphGap, glyphHeight));
    return replaceAll(Reading{.layout = layout, .characters = glyphCharacters}.read(row), " ", "");
}

/// Tesseract reads a tidy row better than single characters, so those are the second try.
bool readGlyphs(const std::vector<Symbol*>& glyphs)
{
    auto text = glyphs.empty() ? "" : readRow(glyphs, Reading::Layout::Line);
    if (text.size() != glyphs.size()) {
        text.clear();
        for (auto* glyph : glyphs) {
            auto single = readRow(std::array{glyph}, Reading::Layout::Character);
            if (single.size() != 1)
                single = readRow(std::array{glyph, glyph, glyph}, Reading::Layout::RawLine);
            if (single.empty())
                return false;
            text += single.front();
        }
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i]->text = text[i];
    return true;
}

/// Settles what only the neighbours can tell: a cross is "times" between two values and else the letter, and a digit
/// that floats above the middle of its base is a power.
void readInContext(std::vector<Symbol>& symbols)
{
    const auto endsValue = [](const Symbol& symbol) {
        return symbol.isDigit() || symbol.isLetter() || symbol.text == ")";
    };
    const Symbol* base = nullptr;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        auto& symbol = symbols[i];
        const auto floatsAbove = [](const Symbol& high, const Symbol& low) {
            return high.isDigit() && high.ink.bottom < low.ink.centre().y + 0.1 * low.ink.height();
        };
        if (symbol.text == "×" || symbol.text == "x") {
            const Symbol* next = i + 1 < symbols.size() ? &symbols[i + 1] : nullptr;
            const bool valueFollows = next && (next->isDigit() || next->text == "(") && !floatsAbove(*next, symbol);
            symbol.text = base && endsValue(*base) && valueFollows ? "×" : "x";
        }
        symbol.raised = base && endsValue(*base) && floatsAbove(symbol, *base);
        if (!symbol.raised)
            base = &symbol;
    }
}

std::string toMathMl(const std::vector<Symbol>& symbols)
{
    std::vector<std::string> elements;
    for (auto next = symbols.begin(); next != symbols.end();) {
        const Symbol& first = *next++;
        std::string text = first.text;
        const auto continuesNumber = [&](const Symbol& symbol) {
            return symbol.raised == first.raised && (symbol.isDigit() || symbol.text == "." || symbol.text == ",");
        };
        while (first.isDigit() && next != symbols.end() && continuesNumber(*next))
            text += next++->text;
        const std::string tag = first.isDigit() ? "mn" : first.isLetter() ? "mi" : "mo";
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation): a few symbols
        const auto element = "<" + tag + ">" + escapeMarkup(text) + "</" + tag + ">";
        if (first.raised)
            elements.back() = "<msup>" + elements.back() + element + "</msup>";
        else
            elements.push_back(element);
    }
    std::string row;
    for (const auto& element : elements)
        row += element;
    return R"(<math xmlns="http://www.w3.org/1998/Math/MathML"><mstyle displaystyle="true"><mrow>)" + row +
           "</mrow></mstyle></math>";
}

} // namespace

std::optional<std::string> recognizeFormula(const std::vector<Stroke>& strokes)
{
    Ink line;
    for (const auto& stroke : strokes)
        line.add(stroke);
    auto symbols = splitIntoSymbols(strokes, 0.05 * line.height());
    if (symbols.empty() || symbols.size() > maxSymbols || line.size() < 1)
        return std::nullopt;

    std::vector<Symbol*> glyphs;
    for (auto& symbol : symbols) {
        symbol.text = signOf(symbol.ink, line);
        if (symbol.text.empty())
            glyphs.push_back(&symbol);
    }
    if (!readGlyphs(glyphs))
        return std::nullopt;
    readInContext(symbols);
    return toMathMl(symbols);
}

} // namespace vistrel::services
