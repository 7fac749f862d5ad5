#include "widgets/ui/math/TableCells.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"

#include <algorithm>

namespace vistrel {

double TableCell::value() const
{
    if (!_isText)
        return _number;
    // Typed text is digits and minus signs only; the C locale of toDouble reads it the same everywhere.
    bool ok = false;
    const double read = _text.trimmed().toDouble(&ok);
    return ok && std::isfinite(read) ? read : NAN;
}

QString TableCell::storedText() const
{
    return _isText ? _text : numberText(_number);
}

QString TableCell::shownText() const
{
    return _isText ? _text : LocaleNumbers::format(_number);
}

void sortPairs(std::vector<TablePair>& pairs)
{
    std::ranges::stable_sort(pairs, [](const TablePair& a, const TablePair& b) {
        const double left = a.x.value();
        const double right = b.x.value();
        if (std::isnan(right))
            return !std::isnan(left);
        return !std::isnan(left) && left < right;
    });
}

} // namespace vistrel
