#pragma once

#include "platform/display/DisplayObject.h"

namespace vistrel::PrintUtil {

/// Shows the system's print dialog, and prints the object upright on one page, as large as fits and centred. On the
/// screen it stays as it is. Gives whether a page was sent.
bool printPage(const Ref<DisplayObject>& container);

/// From the content's coordinates to its place on the page.
QTransform fitOnPage(const QRectF& content, QSizeF page);

} // namespace vistrel::PrintUtil
