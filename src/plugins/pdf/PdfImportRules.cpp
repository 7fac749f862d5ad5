/*
 * Works out which page pictures to request next and links imported pages to their successors,
 * without any network or window code.
 */
#include "plugins/pdf/PdfImportRules.h"

#include "platform/data/Values.h"
#include "platform/data/Xml.h"

namespace vistrel::pdf {

std::optional<ThumbnailBatches::Batch> ThumbnailBatches::more()
{
    // An ask that cannot be met is counted, and the next batch grows by 12 for each one.
    if (_underWay || _asked > _pages) {
        ++_missed;
        return {};
    }
    _underWay = true;
    Batch batch{.offset = _asked, .limit = THUMBNAIL_BATCH * (1 + _missed)};
    // A remainder under 12 is taken along instead of left for a tiny batch. With 40 pages, 24
    // asked and one ask missed, the limit would be 24, but 40 - 48 is below 12, so it becomes 16.
    if (_pages - (_asked + batch.limit) < THUMBNAIL_BATCH) {
        batch.limit = _pages - _asked;
        _asked = _pages;
    } else {
        _asked += batch.limit;
    }
    _missed = 0;
    return batch;
}

std::optional<ThumbnailBatches::Batch> ThumbnailBatches::done()
{
    // Cleared first, since more() would otherwise refuse and count another missed ask.
    _underWay = false;
    if (_missed == 0)
        return {};
    return more();
}

void linkImportedPages(const Xml& document, int pagesBefore)
{
    const auto pages = document.child("pages").children("page");
    // Page numbers start at 1. After 3 existing pages the first imported page is 4, so its objects
    // link to 5.
    int next = pagesBefore + 2;
    // Written as index + 1 so that an empty list does not wrap the unsigned size around.
    for (std::size_t index = 0; index + 1 < pages.size(); ++index, ++next) {
        const QString link = escape(QString("goto:%1,5").arg(next));
        for (const Xml& object : pages[index].children())
            object.setAttribute("linkTo", link);
    }
}

} // namespace vistrel::pdf
