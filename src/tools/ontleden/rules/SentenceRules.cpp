/*
 * Turns typed text into words, words into places and signs into rows, using plain numbers and
 * lists only. A sentence passes through splitSentence, its measured word widths through layOut,
 * and a sign through rowForNewSign or rowAfterStretch, whose row signY turns into a height. A drag
 * goes through moveTarget first and then moveWords, which gives the new word order and the new
 * sign spans together. Nothing is kept between calls, so the caller has to store each result and
 * pass current lists. An empty optional means that there is no row or no word to choose.
 */
#include "tools/ontleden/rules/SentenceRules.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace vistrel::ontleden {

namespace {

bool isClosingMark(QChar character)
{
    return character == u'?' || character == u'!' || character == u'.';
}

bool isLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

/// In the secondary tool brackets may lie on the words themselves.
bool isBracket(const ParsingVariant& variant, int type)
{
    // Type 2 is the bar in the secondary tool, so its brackets are types 1 and 3 to 9. In the
    // primary tool this is false for each type.
    return variant.bracketsOnWords && type != variant.barType && type >= 1 && type <= 9;
}

// Only signs in the same row of the same word line count, and that line is found by an exactly
// equal textY. The sign itself must not be among the others, since it would conflict with its own
// extent.
bool isFree(const ParsingVariant& variant, const LaidSign& sign, int row, const std::vector<LaidSign>& others)
{
    return std::ranges::none_of(others, [&](const LaidSign& other) {
        return other.row == row && other.textY == sign.textY &&
               !(variant.bracketsOnWords && other.type == variant.barType) && conflicts(other.extent, sign.extent);
    });
}

std::optional<int> firstFreeRow(const ParsingVariant& variant, const LaidSign& sign,
                                const std::vector<LaidSign>& others)
{
    // Row 0 lies on the words and is not for this search; rows 1 to 3 are tried from the top down.
    for (int row = 1; row < ROWS; ++row) {
        if (isFree(variant, sign, row, others))
            return row;
    }
    return {};
}

bool anyInRow(const std::vector<LaidSign>& signs, int row)
{
    return std::ranges::any_of(signs, [row](const LaidSign& sign) { return sign.row == row; });
}

} // namespace

bool completes(const QString& text)
{
    // A line break counts as an end too: Enter finishes a sentence, and SentenceBlock::complete
    // then puts a "." in its place.
    return !text.isEmpty() && (isClosingMark(text.back()) || isLineBreak(text.back()));
}

QString withClosingMark(const QString& text)
{
    // The editor is multiline: Enter pressed after the mark leaves a line break behind it.
    QString sentence = text;
    while (!sentence.isEmpty() && sentence.back().isSpace())
        sentence.chop(1);
    return !sentence.isEmpty() && isClosingMark(sentence.back()) ? sentence : sentence + '.';
}

QStringList splitSentence(const QString& text)
{
    QString sentence = text;
    for (QChar& character : sentence) {
        if (isLineBreak(character))
            character = u' ';
    }
    // Trimming comes after the line breaks have become spaces, so Enter at the end adds no empty
    // word. "Jan slaapt.\n" gives "Jan", "slaapt" and ".".
    sentence = sentence.trimmed();
    // Only the first of each mark is set apart, so "Jan las. Piet sliep." keeps "sliep." whole.
    for (const QChar mark : {u'?', u'!', u'.'}) {
        const qsizetype at = sentence.indexOf(mark);
        if (at >= 0)
            sentence.insert(at, u' ');
    }
    return sentence.split(u' ');
}

bool isWidened(const QString& word, bool isLast)
{
    // "Jan" is widened, while "slaapt" is long enough and "Jan," keeps its own width because of
    // the comma.
    return !isLast && word.size() < 5 && !word.contains(u',') && !word.contains(u'?') && !word.contains(u'!');
}

WordLayout layOut(const std::vector<double>& widths, const LayoutOptions& options)
{
    WordLayout layout{.places = std::vector<QPointF>(widths.size())};
    double x = 0, y = 0;
    bool lineHasWords = false;
    for (int index = 0; index < int(widths.size()); ++index) {
        // A skipped word moves neither x nor y and does not count as the first of its line. The
        // default range, 0 to -1, skips nothing.
        if (index >= options.skipFrom && index <= options.skipTo)
            continue;
        const double width = widths[index];
        // A word too wide for any line still starts one of its own, and leaves no empty line behind.
        if (lineHasWords && (x + width > options.limit || options.breakBefore == index)) {
            x = 0;
            y += LINE_HEIGHT;
            ++layout.lines;
        }
        // The margin is added to the place only; the limit is tested without it. With limit 100
        // and widths 60, 40 and 20, the second word would end at 70 + 40 = 110 and drops to y
        // 102.25, and the third follows it at x 50.
        layout.places[index] = {x + options.margin, y};
        x += width + WORD_GAP;
        lineHasWords = true;
    }
    return layout;
}

bool conflicts(Extent a, Extent b)
{
    // 0 to 50 and 50 to 90 only touch, so they are free of each other. The equality tests matter
    // for an extent without width: 0 to 0 overlaps nothing, yet conflicts with 0 to 50 by its
    // start.
    return std::min(a.right, b.right) > std::max(a.left, b.left) || a.left == b.left || a.right == b.right;
}

std::optional<int> rowForNewSign(const ParsingVariant& variant, const LaidSign& candidate,
                                 const std::vector<LaidSign>& laid)
{
    if (candidate.type == variant.barType)
        return 0;
    // One sign in row 1, on whatever word line, keeps new brackets off the words; they then look
    // for a place from row 1 on.
    if (isBracket(variant, candidate.type) && isFree(variant, candidate, 0, laid) && !anyInRow(laid, 1))
        return 0;
    return firstFreeRow(variant, candidate, laid);
}

std::optional<int> rowAfterStretch(const ParsingVariant& variant, const LaidSign& sign,
                                   const std::vector<LaidSign>& others)
{
    // A bar, a lone sign and a sign on the words keep their row without a conflict test.
    if (sign.type == variant.barType || others.empty() || sign.row == 0)
        return sign.row;
    // A bracket from row 2 or 3 may rise onto the words, but one in row 1 does not.
    if (isBracket(variant, sign.type) && isFree(variant, sign, 0, others) && !anyInRow(others, 1) && sign.row != 1)
        return 0;
    // The search starts again at row 1, so a sign in row 2 that shrinks clear of its neighbour
    // moves up.
    return firstFreeRow(variant, sign, others);
}

bool isLineMark(const ParsingVariant& variant, int type)
{
    return variant.lineMarkDrop != 0 && type >= 12;
}

int signY(const ParsingVariant& variant, int type, int row, double wordY)
{
    if (row <= 0)
        return int(wordY) - 5;
    // In row 2 of the first word line a secondary sign of type 12 gets int(48.5) + 15 = 63, and a
    // primary one 48.
    return int(wordY + ROW_Y.at(std::min(row, ROWS - 1))) + (isLineMark(variant, type) ? int(variant.lineMarkDrop) : 0);
}

std::optional<int> nearestEdge(const std::vector<IndexedExtent>& words, double x)
{
    // Words with both edges farther away than this are passed over, so the result can be empty
    // even when there are words.
    constexpr double FARTHEST = 1000;
    std::optional<int> nearest;
    double best = FARTHEST;
    for (const IndexedExtent& word : words) {
        const double distance = std::min(std::abs(word.extent.left - x), std::abs(word.extent.right - x));
        if (distance <= best) {
            best = distance;
            nearest = word.index;
        }
    }
    return nearest;
}

std::optional<int> moveTarget(const std::vector<QPointF>& corners, Span moved, const std::vector<Span>& signs,
                              QPointF point)
{
    constexpr double FARTHEST = 1000;
    std::optional<int> target;
    double best = FARTHEST;
    for (int index = 0; index < int(corners.size()); ++index) {
        // The first word of a sign stays allowed, because the moved words go before it and leave
        // the sign whole. A sign over words 2 to 4 rules out 3 and 4.
        const bool inside =
            (index >= moved.start && index <= moved.end) ||
            std::ranges::any_of(signs, [index](Span span) { return index > span.start && index <= span.end; });
        if (inside)
            continue;
        const double distance = std::hypot(corners[index].x() - point.x(), corners[index].y() - point.y());
        if (distance <= best) {
            best = distance;
            target = index;
        }
    }
    return target;
}

WordMove moveWords(int count, Span moved, int target, const std::vector<Span>& signs)
{
    WordMove move;
    for (int index = 0; index < count; ++index) {
        if (index < moved.start || index > moved.end)
            move.order.push_back(index);
    }
    const int length = moved.end - moved.start + 1;
    // The target counts in the old order, so a target behind the moved words shifts down by their
    // number. With five words, words 1 to 2 and target 4, the place is 2 and the order becomes 0,
    // 3, 1, 2, 4.
    const int at = std::clamp(target > moved.end ? target - length : target, 0, int(move.order.size()));
    // Going from last to first while inserting at one fixed place keeps the moved words in their
    // order.
    for (int index = moved.end; index >= moved.start; --index)
        move.order.insert(move.order.begin() + at, index);

    // The inverse of the order: from an old index to its new place. It needs a moved span that
    // lies within the words, so that the order holds each word once.
    std::vector<int> placeOf(count);
    for (int place = 0; place < count; ++place)
        placeOf[move.order[place]] = place;
    for (const Span span : signs) {
        // Starts as an impossible span, so the first word sets both ends. In the order 0, 3, 1, 2,
        // 4 a sign over old words 2 to 3 finds places 3 and 1 and becomes 1 to 3.
        Span after{count, -1};
        for (int index = span.start; index <= span.end; ++index) {
            after.start = std::min(after.start, placeOf.at(index));
            after.end = std::max(after.end, placeOf.at(index));
        }
        move.spans.push_back(after);
    }
    return move;
}

} // namespace vistrel::ontleden
