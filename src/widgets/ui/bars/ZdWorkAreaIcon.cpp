/*
 * Redraws a grid of three by three cells, each 10 by 7 with a gap of 1; field 5 is row 1, column
 * 2.
 */
#include "widgets/ui/bars/ZdWorkAreaIcon.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

void ZdWorkAreaIcon::setActiveField(int field)
{
    _activeField = field;
    graphics().clear();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            graphics().fillRect(QRectF(column * 11, row * 8, 10, 7),
                                row * 3 + column == field ? BaseStyles::colorYellow : BaseStyles::colorWhite);
        }
    }
}

} // namespace vistrel
