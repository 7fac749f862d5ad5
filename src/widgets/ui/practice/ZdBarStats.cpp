#include "widgets/ui/practice/ZdBarStats.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/BarShares.h"
#include "widgets/ui/practice/FitText.h"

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

Ref<ZdLabelSizeColor> textOf(const QString& text, double width, AutoSize autoSize, bool multiline = false)
{
    return make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text,
                                                            .size = BaseStyles::fontSize12,
                                                            .color = BaseStyles::colorBlack,
                                                            .width = width,
                                                            .autoSize = autoSize,
                                                            .multiline = multiline,
                                                            .align = TextAlign::Center});
}

double widthOf(const QString& text)
{
    return textOf(text, ZdBarStats::FRONT_COLUMN, AutoSize::Left)->labelTextField()->textWidth();
}

/// The answer's text in the front column: on one line where it fits, else broken at the blank that gives the
/// narrower two lines, where both fit ("Håller inte med", "Wahr / nicht wahr"); only what still does not fit is set
/// smaller, so that a two-word answer stays as legible as a one-word one.
Ref<ZdLabelSizeColor> frontLabel(const QString& text)
{
    // The field's gutters, two pixels on either side, and a pixel of air at each edge of the column.
    constexpr double ROOM = ZdBarStats::FRONT_COLUMN - 2 - 4;
    QString shown = text;
    if (widthOf(text) > ROOM && text.size() <= MOST_TO_BREAK) {
        double narrowest = ROOM;
        for (qsizetype blank = text.indexOf(' '); blank > 0; blank = text.indexOf(' ', blank + 1)) {
            const double widest = std::max(widthOf(text.left(blank).trimmed()), widthOf(text.mid(blank + 1).trimmed()));
            if (widest <= narrowest) {
                narrowest = widest;
                shown = text.left(blank).trimmed() + "\n" + text.mid(blank + 1).trimmed();
            }
        }
    }
    const bool broken = shown != text;
    const auto label = textOf(shown, ZdBarStats::FRONT_COLUMN, AutoSize::None, broken);
    if (!broken) {
        label->labelTextField()->setHeight(LABEL_HEIGHT);
        fitLabel(*label, BaseStyles::fontSize12, ZdBarStats::FRONT_COLUMN - 2);
    }
    return label;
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
