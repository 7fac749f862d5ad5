/*
 * Prints one object on one page. The transform goes to the job alone, so the object's own matrix
 * is not touched.
 */
#include "core/util/display/PrintUtil.h"

#include "platform/print/PrintJob.h"

#include <algorithm>

namespace vistrel::PrintUtil {

bool printPage(const Ref<DisplayObject>& container)
{
    PrintJob job;
    if (!job.start())
        return false;
    job.addPage(container, fitOnPage(container->getBounds(), job.pageSize()));
    return job.send();
}

QTransform fitOnPage(const QRectF& content, QSizeF page)
{
    // An empty box would make the scale below divide by 0.
    if (content.isEmpty())
        return {};
    const double scale = std::min(page.width() / content.width(), page.height() / content.height());
    // Works on a point from the last call to the first: the content's centre goes to 0, 0, is
    // scaled, then moves to the middle of the page.
    return QTransform::fromTranslate(page.width() / 2, page.height() / 2)
        .scale(scale, scale)
        .translate(-content.center().x(), -content.center().y());
}

} // namespace vistrel::PrintUtil
