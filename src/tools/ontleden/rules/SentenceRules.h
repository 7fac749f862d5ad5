#pragma once

#include "tools/ontleden/rules/ParsingVariant.h"

#include <QPointF>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/// The rules of sentence blocks, apart from their view: how a sentence splits into words, how words lie on word
/// lines, in which sign row a sign lies, where a stretched sign ends and how a word move reorders words and spans.
namespace vistrel::ontleden {

inline constexpr double LINE_HEIGHT = 102.25;
/// The tops of the sign rows within a word line; the last is the bottom of row 3.
inline constexpr std::array<double, 5> ROW_Y{0, 24.25, 48.5, 72.75, 97};
inline constexpr int ROWS = 4;
inline constexpr double WORD_GAP = 10;
/// The width of a word line once a sentence has been split.
inline constexpr double LINE_WIDTH = 750;
inline constexpr double LAYOUT_MARGIN = 30;

/// Whether a sentence whose last character this is has been completed.
bool completes(const QString& text);
/// The confirmed text of the tablet editor, without white space at its end: "." is added unless it ends in "?", "!"
/// or ".".
QString withClosingMark(const QString& text);
/// The words of a completed sentence: the first "?", the first "!" and the first "." each begin a word of their own.
QStringList splitSentence(const QString& text);
/// Whether a word is widened so that a sign fits over it.
bool isWidened(const QString& word, bool isLast);

struct WordLayout {
    /// One per word; a skipped word keeps (0, 0).
    std::vector<QPointF> places;
    int lines = 1;
};
struct LayoutOptions {
    /// A word that would end beyond this starts a new line.
    double limit = LINE_WIDTH;
    double margin = LAYOUT_MARGIN;
    /// Words that take no room, such as those being moved.
    int skipFrom = 0, skipTo = -1;
    /// A line starts at this word.
    std::optional<int> breakBefore;
};
WordLayout layOut(const std::vector<double>& widths, const LayoutOptions& options = {});

struct Extent {
    double left = 0, right = 0;
};
/// Touching ends do not conflict; a shared start or end always does.
bool conflicts(Extent a, Extent b);

/// What the row rules know of a laid sign.
struct LaidSign {
    int type = 0;
    int row = 0;
    double textY = 0;
    Extent extent;
};
/// The row in which a new sign lies, or none when every row it may take is full.
std::optional<int> rowForNewSign(const ParsingVariant& variant, const LaidSign& candidate,
                                 const std::vector<LaidSign>& laid);
/// The row of a sign whose span has changed, or none when the change must be undone. `others` excludes it.
std::optional<int> rowAfterStretch(const ParsingVariant& variant, const LaidSign& sign,
                                   const std::vector<LaidSign>& others);
/// The y of a sign's holder in its block, as a whole number.
int signY(const ParsingVariant& variant, int type, int row, double wordY);
bool isLineMark(const ParsingVariant& variant, int type);

struct IndexedExtent {
    int index = 0;
    Extent extent;
};
/// The word with an edge nearest to x; on equal distance the later one.
std::optional<int> nearestEdge(const std::vector<IndexedExtent>& words, double x);

/// The words that a sign covers, first and last.
struct Span {
    int start = 0, end = 0;
    bool operator==(const Span&) const = default;
};
/// The word on whose place moved words land: outside the moved span and inside no sign's span after its first word,
/// its top left corner nearest to the point.
std::optional<int> moveTarget(const std::vector<QPointF>& corners, Span moved, const std::vector<Span>& signs,
                              QPointF point);
struct WordMove {
    /// For each new place, the old index of the word that takes it.
    std::vector<int> order;
    /// Each sign covers the words it covered before, from the least to the greatest of their new places.
    std::vector<Span> spans;
};
/// The moved words go just before the target word.
WordMove moveWords(int count, Span moved, int target, const std::vector<Span>& signs);

/// Whether a span names words of a list of that many, in order.
inline bool isValid(Span span, int count)
{
    return span.start >= 0 && span.start <= span.end && span.end < count;
}

} // namespace vistrel::ontleden
