/*
 * Lays out MathML from the leaves up: Typesetter turns each element into a Box, an outline with
 * its measures, and the free functions join the children's boxes into their parent's. The work is
 * done at a font size of 100 and scaled to the wanted size at the very end. A box's origin is the
 * left end of its baseline; ascent and descent count away from it, up and down.
 */
#include "platform/text/MathMl.h"

#include "platform/data/Xml.h"
#include "platform/text/detail/Faces.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QTransform>

namespace vistrel {

namespace {

// Lengths are in hundredths of the font size, and y counts down from the baseline.
constexpr int EM = 100;
// AXIS is where fraction bars and the middles of tables lie, 29 above the baseline. SLANT is
// negative because y counts down: the tops of letters then lean to the right.
constexpr double ASCENT = 72, AXIS = -29, RULE = 8, GAP = 12, OPERATOR_SPACE = 20, SCRIPT_SCALE = 0.65, SLANT = -0.18;

struct Box {
    /// Puts the other's origin at that point, and grows to hold it.
    void add(const Box& other, double x, double y = 0)
    {
        path.addPath(other.path.translated(x, y));
        width = std::max(width, x + other.width);
        // A negative y lifts the other box and so adds to its ascent: a box of ascent 50 placed at
        // -40 needs 90 above the baseline.
        ascent = std::max(ascent, other.ascent - y);
        descent = std::max(descent, other.descent + y);
    }
    void addCentred(const Box& other, double within, double y) { add(other, (within - other.width) / 2, y); }
    Box small(double factor = SCRIPT_SCALE) const
    {
        return {QTransform::fromScale(factor, factor).map(path), width * factor, ascent * factor, descent * factor};
    }
    double height() const { return ascent + descent; }

    QPainterPath path;
    double width = 0, ascent = 0, descent = 0;
    bool isBracket = false;
};

using Boxes = std::vector<Box>;

// Sets boxes side by side in two passes. The first measures everything but the brackets; the
// second stretches each bracket whose ink is lower than that.
Box row(const Boxes& parts)
{
    Box inner;
    for (const Box& part : parts) {
        if (!part.isBracket) {
            inner.ascent = std::max(inner.ascent, part.ascent);
            inner.descent = std::max(inner.descent, part.descent);
        }
    }
    Box result;
    for (Box part : parts) {
        // An empty outline is left alone, since its height is the divisor below.
        if (const QRectF ink = part.path.boundingRect();
            part.isBracket && inner.height() > ink.height() && !ink.isEmpty()) {
            part.ascent = inner.ascent + RULE;
            part.descent = inner.descent + RULE;
            // The step named last is applied first: the ink's top moves to 0, is scaled, then
            // lifted to the new ascent. Around contents of ascent 110 and descent 60 a bracket
            // gets 118 and 68, so ink 100 high is scaled by 1.86.
            part.path = QTransform::fromTranslate(0, -part.ascent)
                            .scale(1, part.height() / ink.height())
                            .translate(0, -ink.top())
                            .map(part.path);
        }
        result.add(part, result.width);
    }
    return result;
}

Box fraction(const Box& above, const Box& below)
{
    // Parts 60 and 90 wide give a width of 126, with the bar from 6 to 120. Each part keeps a
    // distance of GAP from the bar, measured from its descent or ascent.
    Box result{.width = std::max(above.width, below.width) + 3 * GAP};
    result.path.addRect(GAP / 2, AXIS - RULE / 2, result.width - GAP, RULE);
    result.addCentred(above, result.width, AXIS - RULE / 2 - GAP - above.descent);
    result.addCentred(below, result.width, AXIS + RULE / 2 + GAP + below.ascent);
    return result;
}

Box scripts(Box base, const Box& lower, const Box& upper)
{
    // Both depend on the base's own size, so scripts move outwards on a tall base. With ascent 72
    // and descent 0, the upper script's bottom is 41.76 above the baseline and the lower script's
    // baseline 20.16 below it.
    const double x = base.width + RULE / 2, raise = base.ascent - ASCENT * 0.42, drop = base.descent + ASCENT * 0.28;
    // A bracket that carries scripts must not be stretched by row(), which would pull the scripts
    // along with it.
    base.isBracket = false;
    if (lower.width > 0)
        base.add(lower.small(), x, drop);
    if (upper.width > 0)
        base.add(upper.small(), x, -raise - upper.small().descent);
    return base;
}

Box limits(const Box& base, const Box& lower, const Box& upper)
{
    // As wide as the widest of the three, so that each can be centred over the others. An absent
    // limit has no width and is skipped.
    Box result{.width = std::max({base.width, lower.small().width, upper.small().width})};
    result.addCentred(base, result.width, 0);
    if (lower.width > 0)
        result.addCentred(lower.small(), result.width, base.descent + GAP + lower.small().ascent);
    if (upper.width > 0)
        result.addCentred(upper.small(), result.width, -base.ascent - GAP - upper.small().descent);
    return result;
}

Box root(const Box& inside, const Box& degree)
{
    constexpr double HOOK = 16, FOOT = 32, SIGN = 56, HOOK_HEIGHT = 42;
    const Box index = degree.small(0.5);
    // Shifts the sign to the right when the index is wider than the space over the hook. An index
    // 50 wide gives 26, and it then starts at 26 + 32 - 50 = 8; a narrow one leaves the sign at 8.
    const double left = std::max(RULE, index.width - FOOT + RULE);
    const double top = -inside.ascent - GAP - RULE, hook = inside.descent - HOOK_HEIGHT;
    const double right = left + SIGN + inside.width + GAP;
    // The stroke goes from the small hook down to the foot, up to the bar and along it past the
    // contents. The top and the foot follow the contents' height, while the horizontal steps are
    // fixed.
    QPainterPath sign({left, hook + RULE});
    for (const QPointF corner : {QPointF(left + HOOK, hook), QPointF(left + FOOT, inside.descent),
                                 QPointF(left + SIGN, top), QPointF(right, top)})
        sign.lineTo(corner);
    QPainterPathStroker pen;
    pen.setWidth(RULE);
    pen.setJoinStyle(Qt::RoundJoin);
    Box result{pen.createStroke(sign), right + RULE, RULE - top, inside.descent + RULE / 2};
    result.add(inside, left + SIGN + GAP / 2);
    result.add(index, left + FOOT - index.width, hook - GAP - index.descent);
    return result;
}

// A first pass finds the column widths and the total height, a second places the cells. Rows may
// differ in length, as the widths grow to the longest.
Box table(const std::vector<Boxes>& rows)
{
    constexpr double CELL_GAP = 3 * GAP;
    std::vector<double> widths;
    double height = 0;
    for (const Boxes& cells : rows) {
        widths.resize(std::max(widths.size(), cells.size()));
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], cells[column].width + CELL_GAP);
        height += row(cells).height() + CELL_GAP;
    }
    Box result;
    // The total has one gap too many, after the last row. Two rows 100 high sum to 272, so 236 is
    // centred on the axis and y starts at -147, the top of the first row.
    double y = AXIS - (height - CELL_GAP) / 2;
    for (const Boxes& cells : rows) {
        Box line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const double x = line.width;
            line.add(cells[column], x + (widths[column] - cells[column].width) / 2);
            // Adding a cell widens the line just to that cell's end; the next one must start at
            // the column's edge.
            line.width = x + widths[column];
        }
        result.add(line, 0, y + line.ascent);
        y += line.height() + CELL_GAP;
    }
    return result;
}

class Typesetter {
public:
    explicit Typesetter(const QFont& font) : _font(font) { _font.setPixelSize(EM); }

    Box set(const Xml& element) const
    {
        // Drops a namespace prefix, so "m:mfrac" is read as "mfrac".
        const QString name = element.name().section(':', -1);
        if (name == "mi" || name == "mn" || name == "mo" || name == "mtext")
            return token(name, element.text().simplified());
        if (name == "mspace")
            return {.width = OPERATOR_SPACE};
        // Annotations repeat the formula in another notation and would otherwise be drawn as a
        // row.
        if (name.startsWith("annotation"))
            return {};
        if (name == "mtable") {
            std::vector<Boxes> rows;
            for (const Xml& line : element.children())
                rows.push_back(partsOf(line));
            return table(rows);
        }
        Boxes parts = partsOf(element);
        if (name == "mfenced")
            return fenced(element, parts);
        if (name == "msqrt")
            return root(row(parts), {});
        // Made before the resize, which cuts off children after the third. An element that
        // arrange() does not know, such as mrow, needs them all.
        const Box asRow = row(parts);
        // A missing argument is empty.
        parts.resize(3);
        return arrange(name, parts[0], parts[1], parts[2]).value_or(asRow);
    }

private:
    static std::optional<Box> arrange(const QString& name, const Box& first, const Box& second, const Box& third)
    {
        if (name == "mfrac")
            return fraction(first, second);
        if (name == "mroot")
            return root(first, second);
        if (name == "msup")
            return scripts(first, {}, second);
        if (name == "msub" || name == "msubsup")
            return scripts(first, second, third);
        // The second child of mover is the upper limit, whereas munder and munderover name the
        // lower one first.
        if (name == "mover")
            return limits(first, {}, second);
        if (name == "munder" || name == "munderover")
            return limits(first, second, third);
        return {};
    }

    Boxes partsOf(const Xml& element) const
    {
        Boxes parts;
        for (const Xml& child : element.children())
            parts.push_back(set(child));
        return parts;
    }

    Box token(const QString& kind, QString text) const
    {
        // Invisible times, function application and their kin.
        text.removeIf([](QChar letter) { return letter.category() == QChar::Other_Format; });
        // An empty text counts as contained in any string, so without this test it would pass for
        // a bracket below.
        const bool isOperator = kind == "mo" && !text.isEmpty();
        if (isOperator)
            text.replace(u'-', u'−');
        const bool bracket = isOperator && QStringView(u"()[]{}|").contains(text);
        // The space goes on both sides, so a plus sign becomes 40 wider than its glyph. Brackets
        // and punctuation get none.
        const double space = isOperator && !bracket && !QStringView(u",.!'%").contains(text) ? OPERATOR_SPACE : 0;
        Box box{.width = QFontMetricsF(_font).horizontalAdvance(text) + 2 * space, .isBracket = bracket};
        box.path.addText(space, 0, _font, text);
        // A variable of one letter is slanted, a name such as "sin" stays upright. The extra width
        // makes room for the lean.
        if (kind == "mi" && text.size() == 1) {
            box.path = QTransform().shear(SLANT, 0).map(box.path);
            box.width += RULE;
        }
        // Low letters count as 72 high too, so the scripts on x and on h sit at the same level.
        box.ascent = std::max(-box.path.boundingRect().top(), ASCENT);
        box.descent = std::max(box.path.boundingRect().bottom(), 0.0);
        return box;
    }

    Box fenced(const Xml& element, const Boxes& parts) const
    {
        // An attribute that is present but empty gives an empty box, hence no bracket; the usual
        // sign stands in only where the attribute is absent.
        const auto bracket = [&](const char* name, const char* fallback) {
            return token("mo", element.hasAttribute(name) ? element.attribute(name) : fallback);
        };
        Boxes all{bracket("open", "(")};
        for (const Box& part : parts) {
            // The opening bracket is already in the list, so this holds from the second part on.
            if (all.size() > 1)
                all.push_back(bracket("separators", ","));
            all.push_back(part);
        }
        all.push_back(bracket("close", ")"));
        return row(all);
    }

    QFont _font;
};

} // namespace

QPainterPath typesetMathMl(const Xml& math, const TextFormat& format)
{
    // Fills in what the caller's format leaves open, as the face lookup and the size below read
    // their values without a test.
    const TextFormat whole = TextFormat::standard().with(format);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the standard format has a size
    QPainterPath path = Typesetter(text::faceOf(whole).font).set(math).small(*whole.size / EM).path;
    // Pieces of the outline can overlap, and the default odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    return path.translated(-path.boundingRect().topLeft());
}

} // namespace vistrel
