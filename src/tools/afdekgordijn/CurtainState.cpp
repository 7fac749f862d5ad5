/*
 * Holds the curtain's arithmetic and its saved form, apart from any display object. The sheet's
 * size follows from the handle by a fixed offset, and the same offset yields the limits that
 * read() applies to both.
 */
#include "tools/afdekgordijn/CurtainState.h"

#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel::CurtainState {

namespace {

double finiteOr(const Xml& element, const char* name, double fallback)
{
    const double number = parseNumber(element.attribute(name));
    // A missing attribute is tested for separately, so that it takes the fallback whatever parsing
    // it gives.
    return std::isfinite(number) && element.hasAttribute(name) ? number : fallback;
}

} // namespace

QString stateText(QPointF handle, QSizeF sheet)
{
    return QString(R"(<saveState><moveIcon x="%1" y="%2" /><moveIconSize width="%3" height="%4" /></saveState>)")
        .arg(numberText(handle.x()), numberText(handle.y()), numberText(sheet.width()), numberText(sheet.height()));
}

QRectF handleRange(QSizeF page)
{
    // A smaller page keeps the wide page's range, so a curtain saved there reopens as it was.
    return {HANDLE_TO_CORNER, HANDLE_TO_CORNER, std::max(page.width(), WIDE_PAGE.width()),
            std::max(page.height(), WIDE_PAGE.height())};
}

QPointF clampHandle(QPointF handle, const QRectF& range)
{
    return {std::clamp(handle.x(), range.left(), range.right()), std::clamp(handle.y(), range.top(), range.bottom())};
}

QSizeF sheetFor(QPointF handle)
{
    return {handle.x() + HANDLE_TO_CORNER, handle.y() + HANDLE_TO_CORNER};
}

Curtain read(const Xml& state, const Curtain& drawn, const QRectF& range)
{
    // A part whose element is absent stays empty, which lets the caller tell "not saved" from a
    // value.
    Curtain curtain;
    const QPointF drawnHandle = drawn.handle.value_or(range.topLeft());
    if (const Xml icon = state.child("moveIcon")) {
        curtain.handle = clampHandle(
            {std::trunc(finiteOr(icon, "x", drawnHandle.x())), std::trunc(finiteOr(icon, "y", drawnHandle.y()))},
            range);
    }
    if (const Xml size = state.child("moveIconSize")) {
        // The fallback follows the drawn handle, not the one just read.
        const QSizeF drawnSheet = drawn.sheet.value_or(sheetFor(drawnHandle));
        const QSizeF smallest = sheetFor(range.topLeft());
        const QSizeF largest = sheetFor(range.bottomRight());
        curtain.sheet =
            QSizeF(std::clamp(finiteOr(size, "width", drawnSheet.width()), smallest.width(), largest.width()),
                   std::clamp(finiteOr(size, "height", drawnSheet.height()), smallest.height(), largest.height()));
    }
    return curtain;
}

} // namespace vistrel::CurtainState
