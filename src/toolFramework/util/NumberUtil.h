#pragma once

#include <QString>

namespace vistrel::NumberUtil {

/// The number as the runtime writes it, with noughts before it up to `length` characters: 7 gives "07", -5 with
/// length 3 gives "0-5".
QString getStringFromNumber(double number, int length);

} // namespace vistrel::NumberUtil
