/*
 * Computes a line's slope and intercept and a step's signed length texts once, at construction;
 * moving a step's dots later leaves its texts unchanged.
 */
#include "widgets/ui/math/CsItems.h"

#include "core/util/text/LocaleNumbers.h"

#include <cmath>

namespace vistrel {

// With to.x() at 0 the intercept is to.y() itself, since 0 times a vertical line's infinite slope
// is NaN.
CsLineairLine::CsLineairLine(QPointF from, QPointF to, Rgb color)
    : color(color),
      _from(from),
      _to(to),
      _slope((to.y() - from.y()) / (to.x() - from.x())),
      _yIntercept(to.x() == 0 ? to.y() : to.y() - to.x() * _slope)
{}

CsDirectionInfoLine::CsDirectionInfoLine(const Ref<CsDot>& from, const Ref<CsDot>& to, bool showVerticalLabel,
                                         bool showHorizontalLabel)
    : from(from),
      to(to),
      showHorizontalLabel(showHorizontalLabel),
      showVerticalLabel(showVerticalLabel),
      horizontalText(LocaleNumbers::format(to->xPos - from->xPos)),
      verticalText(LocaleNumbers::format(to->yPos - from->yPos))
{}

} // namespace vistrel
