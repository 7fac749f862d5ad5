#include "widgets/ui/practice/ZdBarStats.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/BarShares.h"
#include "widgets/ui/practice/FitText.h"

#include <QTextBoundaryFinder>

#include <optional>

namespace vistrel {

namespace {

constexpr double TOP = 10;
/// Below and above the bars.
constexpr double MARGINS = 20;
/// Beside a bar of full length: room for its value text.
constexpr double VALUE_ROOM = 60;
constexpr double BARS_SHARE = 0.66;
constexpr double TEXT_GAP = 5;
constexpr double VALUE_WIDTH = 100;
constexpr double LABEL_HEIGHT = 30;
constexpr double SQUARE = 20;
constexpr double AXIS_WIDTH = 2;
constexpr Duration GROW_TIME = 0.25s;

/// Longer answers than this are not worth breaking: they are shrunk on one line.
constexpr int MOST_TO_BREAK = 60;

Ref<ZdLabelSizeColor> textOf(const QString& text, double width, AutoSize autoSize, bool multiline = false,
                             double size = BaseStyles::fontSize12)
{
    return make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text,
                                                            .size = size,
                                                            .color = BaseStyles::colorBlack,
                                                            .width = width,
                                                            .autoSize = autoSize,
                                                            .multiline = multiline,
                                                            .align = TextAlign::Center});
}

double widthOf(const QString& text, double size = BaseStyles::fontSize12)
{
    return textOf(text, ZdBarStats::FRONT_COLUMN, AutoSize::Left, false, size)->labelTextField()->textWidth();
}

// The field's gutters, two pixels on either side, and a pixel of air at each edge of the column.
constexpr double ROOM = ZdBarStats::FRONT_COLUMN - 2 - 4;
/// The lines that a row of the chart has room for.
constexpr int MOST_LINES = 2;
/// The smallest size an answer is set in: below it, it is cut short rather than set smaller.
constexpr double SMALLEST_SIZE = 10;

/// The longest start of the text, cut between two letters as the reader sees them, that fits the room with the end
/// given; at least one letter.
qsizetype longestStart(const QString& text, const QString& end, double size)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.toStart();
    qsizetype kept = letters.toNextBoundary();
    for (qsizetype next = letters.toNextBoundary(); next > 0 && widthOf(text.left(next) + end, size) <= ROOM;
         next = letters.toNextBoundary())
        kept = next;
    return std::max<qsizetype>(kept, 1);
}

/// The text's lines at that size: words as they fit, a word wider than the column split with a hyphen.
QStringList linesOf(const QString& text, double size)
{
    QStringList lines;
    QString line;
    for (QString word : text.split(' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && widthOf(line + ' ' + word, size) <= ROOM) {
            line += ' ' + word;
            continue;
        }
        if (!line.isEmpty())
            lines.append(std::exchange(line, {}));
        while (widthOf(word, size) > ROOM && lines.size() <= MOST_LINES) {
            const qsizetype kept = longestStart(word, "-", size);
            lines.append(word.left(kept) + "-");
            word = word.mid(kept);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

/// The answer's text in the front column: on one line where it fits, else broken at the blank that gives the
/// narrower two lines, where both fit ("Håller inte med", "Wahr / nicht wahr"). A word a little too wide is set a
/// little smaller, a wider one split with a hyphen ("Nichtzu-treffend"), and what still does not fit in two lines at
/// the smallest legible size ends in "…".
Ref<ZdLabelSizeColor> frontLabel(const QString& text)
{
    const QString answer = text.left(MOST_TO_BREAK).simplified();
    const bool whole = text.size() <= MOST_TO_BREAK;
    if (answer.isEmpty() || (whole && widthOf(answer) <= ROOM)) {
        const auto label = textOf(answer, ZdBarStats::FRONT_COLUMN, AutoSize::None);
        label->labelTextField()->setHeight(LABEL_HEIGHT);
        return label;
    }
    if (whole) {
        std::optional<QString> halves;
        double narrowest = ROOM;
        for (qsizetype blank = answer.indexOf(' '); blank > 0; blank = answer.indexOf(' ', blank + 1)) {
            const double widest = std::max(widthOf(answer.left(blank)), widthOf(answer.mid(blank + 1)));
            if (widest <= narrowest) {
                narrowest = widest;
                halves = answer.left(blank) + "\n" + answer.mid(blank + 1);
            }
        }
        if (halves)
            return textOf(*halves, ZdBarStats::FRONT_COLUMN, AutoSize::None, true);
        // A word a little too wide reads better whole on one line than split.
        for (double size = BaseStyles::fontSize12 - 1; size >= SMALLEST_SIZE; --size) {
            if (widthOf(answer, size) <= ROOM) {
                const auto label = textOf(answer, ZdBarStats::FRONT_COLUMN, AutoSize::None, false, size);
                label->labelTextField()->setHeight(LABEL_HEIGHT);
                return label;
            }
        }
        for (double size = BaseStyles::fontSize12; size >= SMALLEST_SIZE; --size) {
            if (const QStringList lines = linesOf(answer, size); lines.size() <= MOST_LINES)
                return textOf(lines.join('\n'), ZdBarStats::FRONT_COLUMN, AutoSize::None, true, size);
        }
    }
    QStringList lines = linesOf(answer, SMALLEST_SIZE).mid(0, MOST_LINES);
    QString& last = lines.back();
    if (last.endsWith('-'))
        last.chop(1);
    last = last.left(longestStart(last, QString(QChar(0x2026)), SMALLEST_SIZE)) + QChar(0x2026);
    return textOf(lines.join('\n'), ZdBarStats::FRONT_COLUMN, AutoSize::None, lines.size() > 1, SMALLEST_SIZE);
}

} // namespace

ZdBarStats::ZdBarStats(double width, double height) : _width(width), _height(height) {}

void ZdBarStats::drawResults(const std::vector<double>& counts, const QStringList& frontLabels,
                             const std::vector<Rgb>& colors)
{
    if (_destroyed)
        return;
    _counts = counts;
    _labels = frontLabels;
    _colors = colors;
    clearDrawing();
    if (counts.empty())
        return;

    const bool front = !frontLabels.isEmpty() || !colors.empty();
    const double axis = front ? FRONT_COLUMN : 0;
    const double drawingHeight = _height - MARGINS;
    const int count = int(counts.size());
    const double barHeight = count == 1 ? drawingHeight : drawingHeight * BARS_SHARE / count;
    const double gap = count == 1 ? 0 : drawingHeight * (1 - BARS_SHARE) / (count - 1);
    const std::vector<double> shares = BarShares::percentages(counts);
    const std::vector<double> lengths = BarShares::lengths(shares, _width - VALUE_ROOM - axis);

    graphics().lineStyle(AXIS_WIDTH, BaseStyles::colorGrey);
    graphics().moveTo(axis, 0);
    graphics().lineTo(axis, _height);
    graphics().lineStyle();

    for (int i = 0; i < count; ++i) {
        const double top = TOP + i * (barHeight + gap);
        const double middle = top + barHeight / 2;

        const auto bar = addChild(make<Shape>());
        bar->setPosition(axis + AXIS_WIDTH / 2, top);
        if (lengths[i] > 0)
            bar->graphics().fillRect({0, 0, lengths[i], barHeight}, BaseStyles::colorYellow);
        bar->setScaleX(0);
        Tween::to(bar, GROW_TIME, {.scaleX = 1});

        const auto value = addChild(textOf(LocaleNumbers::format(shares[i]) + "%", VALUE_WIDTH, AutoSize::Left));
        value->setPosition(axis + lengths[i] + TEXT_GAP, middle - value->height() / 2);
        value->setAlpha(0);
        Tween::to(value, GROW_TIME, {.alpha = 1});

        if (i < frontLabels.size()) {
            const auto label = addChild(frontLabel(frontLabels[i]));
            label->setPosition(0, middle - label->labelTextField()->textHeight() / 2 - 2);
        } else if (i < int(colors.size())) {
            graphics().fillRect({(FRONT_COLUMN - SQUARE) / 2, middle - SQUARE / 2, SQUARE, SQUARE}, colors[i]);
        }
    }
}

void ZdBarStats::onResize(double width, double height)
{
    _width = width;
    _height = height;
    if (!_counts.empty())
        drawResults(std::vector(_counts), QStringList(_labels), std::vector(_colors));
}

void ZdBarStats::clearDrawing()
{
    for (int i = 0; i < numChildren(); ++i)
        Tween::killTweensOf(getChildAt(i));
    removeChildren();
    graphics().clear();
}

void ZdBarStats::destroy()
{
    _destroyed = true;
    _counts.clear();
    _labels.clear();
    _colors.clear();
    clearDrawing();
}

} // namespace vistrel
