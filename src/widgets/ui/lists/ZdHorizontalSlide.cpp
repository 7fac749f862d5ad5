/*
 * Slides a list sideways and, for web images, fills it from an image search. The constructor
 * builds the list first, hands it to the scrollers as their content and then has the bar updated.
 * A search goes out through LoaderPool, and its reply reaches the list as records through setData.
 * A counter shared by getImages, the reply handler and destroy decides whether a reply still
 * counts.
 */
#include "widgets/ui/lists/ZdHorizontalSlide.h"

#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "widgets/ui/scrolling/ZdScrollWindow.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr int PICTURES_PER_SEARCH = 33;

Ref<ZdList> makeList(const ZdHorizontalSlide::Options& options)
{
    ZdList::Options list = options.list;
    list.isHorizontal = options.isHorizontal;
    return options.listClass(list);
}

} // namespace

ZdHorizontalSlide::ZdHorizontalSlide(const Options& options)
    : ScrolledList(makeList(options), options.contentHeight, options.scrollOffset), _maxWidth(options.maxWidth)
{
    if (options.iPadFlick) {
        const QRectF bounds(0, 0, _maxWidth, _contentHeight);
        _flickArea = addChild(make<ZdThrowScroll>(
            {.content = _list, .bounds = bounds, .direction = ZdThrowScroll::Direction::Horizontal}));
        _flickArea->activateListeners(true);
    }
    if (options.scrollActive)
        _window = addChild(make<ZdScrollWindowHorizontal>({.content = _list, .addListeners = false}));
    updateScrollBar();
}

Ref<ZdScrollWindowHorizontal> ZdHorizontalSlide::scrollWindow() const
{
    return _window.as<ZdScrollWindowHorizontal>();
}

void ZdWebImageList::getImages(const QString& searchFor, int offset, const QString& imageType)
{
    // The numbers go into a string of their own, because arg() could take a percent sequence of
    // the encoded words, such as %20, for a place marker.
    const QString address = Config::dataURL("/image/search") + "?query=" + encodeURIComponent(searchFor) +
                            "&subcat=" + encodeURIComponent(imageType) +
                            QString("&limit=%1&offset=%2").arg(PICTURES_PER_SEARCH).arg(offset);
    // The handler keeps the number its search was given. If searches 1 and 2 are both under way,
    // the counter stands at 2 and the reply to 1 is dropped, even if it comes last.
    const auto onReply = [this, search = ++_latestSearch](const QJsonValue& reply) {
        if (search == _latestSearch)
            showResults(reply);
    };
    LoaderPool::getInstance()->loadData(address, LoaderPool::JSON, {this, onReply});
}

void ZdWebImageList::showResults(const QJsonValue& reply)
{
    if (!toBool(reply["success"]) || !reply["result"].isObject())
        return;
    std::vector<ListItemData> rows;
    // A successful reply without items gives no rows, so it empties the strip, unlike a failed
    // one.
    for (const QJsonValue item : reply["result"]["items"].toArray()) {
        rows.push_back({.tbUrl = Config::dataURL("/image/thumbnail?url=") + escape(toText(item["thumb"])),
                        .url = toText(item["url"])});
    }
    setData(std::move(rows));
}

void ZdWebImageList::destroy()
{
    // Moves the counter past the last search, so a reply that comes after this is ignored.
    ++_latestSearch;
    ZdHorizontalSlide::destroy();
}

} // namespace vistrel
