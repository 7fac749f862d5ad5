// Where a text field's lines and characters lie, and which of them are scrolled into view.

#include "platform/text/TextField.h"
#include "platform/text/detail/Editor.h"
#include "platform/text/detail/Layout.h"

namespace vistrel {

namespace {

/// Lines that stick out by less than this count as shown.
constexpr double TOLERANCE = 0.01;
constexpr double CARET_SHARE_OF_HEIGHT = 1.0 / 20;

/// The first line of a view of that height whose last line is `last`.
int firstLineAbove(const text::Layout& layout, int last, double height)
{
    const double top = layout.line(last).y + layout.line(last).ascent + layout.line(last).descent - height - TOLERANCE;
    return top <= 0 ? 0 : std::min(layout.lineAtY(top) + 1, last);
}

} // namespace

double TextField::textWidth() const
{
    return layout().textWidth();
}

double TextField::textHeight() const
{
    return length() == 0 ? 0 : layout().height();
}

int TextField::numLines() const
{
    return layout().lineCount();
}

TextLineMetrics TextField::getLineMetrics(int line) const
{
    // The offset is -1 for a line that does not exist, which serves as the check here and in the
    // next methods.
    if (getLineOffset(line) < 0)
        return {};
    TextLineMetrics metrics = layout().line(line);
    metrics.x += GUTTER;
    return metrics;
}

QString TextField::getLineText(int line) const
{
    return getLineOffset(line) < 0 ? QString() : text().mid(getLineOffset(line), getLineLength(line));
}

int TextField::getLineOffset(int line) const
{
    return line >= 0 && line < numLines() ? layout().line(line).begin : -1;
}

int TextField::getLineLength(int line) const
{
    if (getLineOffset(line) < 0)
        return -1;
    // Runs up to the start of the next line, so a break or blanks at the end count: starts at 0
    // and 6 in a text of 10 give lengths 6 and 4.
    return (line + 1 < numLines() ? getLineOffset(line + 1) : length()) - getLineOffset(line);
}

int TextField::getLineIndexOfChar(int index) const
{
    return index >= 0 && index < length() ? layout().lineOfIndex(index) : -1;
}

int TextField::getLineIndexAtPoint(double x, double y) const
{
    const double inText = y - textOrigin().y();
    return QRectF({}, boxSize()).contains(x, y) && inText <= layout().height() ? layout().lineAtY(inText) : -1;
}

int TextField::getCharIndexAtPoint(double x, double y) const
{
    const int index = QRectF({}, boxSize()).contains(x, y) ? layout().charIndexAt(QPointF(x, y) - textOrigin()) : -1;
    // The position after the last character is a place for the caret but not a character.
    return index < length() ? index : -1;
}

std::optional<QRectF> TextField::getCharBoundaries(int index) const
{
    const int line = getLineIndexOfChar(index);
    if (line < 0 || text()[index] == LINE_BREAK)
        return {};
    return layout().rangeRect(line, index, index + 1).translated(textOrigin());
}

QRectF TextField::caretRect() const
{
    // The layout holds the composition at the caret, which is shown after it: caret 4 and three
    // composed characters give 7.
    const int index = caretIndex() + int(editor().composition().size());
    QRectF caret = layout().rangeRect(layout().lineOfIndex(index), index, index).translated(textOrigin());
    caret.setWidth(std::max(1.0, caret.height() * CARET_SHARE_OF_HEIGHT));
    // Blanks at the end of a wrapped line hang outside the box.
    if (_wordWrap)
        caret.moveRight(std::min(caret.right(), boxSize().width()));
    return caret;
}

QPointF TextField::textOrigin() const
{
    // Moves the first shown line up to the gutter: if it lies at y 40, the origin is at -38.
    return {GUTTER - scrollH(), GUTTER - layout().line(scrollV() - 1).y};
}

int TextField::scrollV() const
{
    // The first line needs no layout. Otherwise the stored value may exceed the limit after the
    // text has shrunk, so it is limited on reading.
    return _scrollV == 1 ? 1 : std::min(_scrollV, maxScrollV());
}

int TextField::maxScrollV() const
{
    return firstLineAbove(layout(), numLines() - 1, boxSize().height() - 2 * GUTTER) + 1;
}

int TextField::bottomScrollV() const
{
    const int first = scrollV() - 1;
    int last = first;
    // Takes in a further line as long as a view ending with it need not start below `first`. The
    // first line itself counts even if it does not fit.
    while (last + 1 < numLines() && firstLineAbove(layout(), last + 1, boxSize().height() - 2 * GUTTER) <= first)
        ++last;
    return last + 1;
}

void TextField::setScrollV(int line)
{
    line = std::clamp(line, 1, maxScrollV());
    // Scrolling moves the origin and leaves the layout as it is.
    if (line == _scrollV)
        return;
    contentWillChange();
    _scrollV = line;
    dispatchEvent(Event(Event::SCROLL));
}

double TextField::scrollH() const
{
    return std::min(_scrollH, maxScrollH());
}

double TextField::maxScrollH() const
{
    return _wordWrap ? 0 : std::max(0.0, layout().neededWidth() + 2 * GUTTER - boxSize().width());
}

void TextField::setScrollH(double offset)
{
    offset = std::isfinite(offset) ? std::clamp(offset, 0.0, maxScrollH()) : 0;
    if (offset == _scrollH)
        return;
    contentWillChange();
    _scrollH = offset;
    dispatchEvent(Event(Event::SCROLL));
}

void TextField::scrollToCaret()
{
    const int line = layout().lineOfIndex(caretIndex());
    // A caret above the view makes its own line the first; one below pulls the view down just far
    // enough; otherwise nothing moves.
    setScrollV(std::clamp(scrollV() - 1, firstLineAbove(layout(), line, boxSize().height() - 2 * GUTTER), line) + 1);
    const double x = caretRect().x();
    // The caret's x already includes the scrolling, so what it lacks to the nearer gutter is
    // added: in a box of 100, x 110 scrolls on by 12 and x -5 back by 7.
    setScrollH(scrollH() + std::min(0.0, x - GUTTER) + std::max(0.0, x - boxSize().width() + GUTTER));
}

} // namespace vistrel
