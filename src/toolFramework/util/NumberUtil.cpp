/*
 * Pads a number's text with zeros on the left to a minimum length.
 */
#include "toolFramework/util/NumberUtil.h"

#include "platform/data/Values.h"

namespace vistrel::NumberUtil {

QString getStringFromNumber(double number, int length)
{
    return numberText(number).rightJustified(length, '0');
}

} // namespace vistrel::NumberUtil
