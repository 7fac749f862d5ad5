/*
 * Turns the children of a page's XML element into objects over as many frames as needed. load()
 * requests the background and listens for frames; nextFrame() starts objects until the time, the
 * limit on loads under way or an object that reports later stops it, and objectLoaded() counts the
 * reports. Once all have reported, a following frame finishes the page and tells the caller.
 * setPage() has to come before load(), which finishes at once if there is no live page.
 */
#include "board/logic/pageManager/PageLoader.h"

#include "board/Vistrel.h"
#include "board/loadSave/DocumentFormat.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "board/selection/SelectAndTransform.h"
#include "core/config/Config.h"
#include "core/interfaces/notifications/INotification.h"
#include "core/style/BaseStyles.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/Clock.h"
#include "platform/time/EventLoop.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

PageLoader::PageLoader(Vistrel& mainApp, Xml element, Progress progress)
    : _mainApp(mainApp), _element(std::move(element)), _progress(std::move(progress))
{}

void PageLoader::setPage(const Ref<Page>& page)
{
    _page = page;
    page->setLoaded(false);
}

void PageLoader::load(const Callback<void(const Ref<PageLoader>&)>& onLoaded)
{
    _started = true;
    _onLoaded = onLoaded;
    if (_page && !_page->destroyed()) {
        if (_page == _mainApp.currentPage())
            _mainApp.mySat->deselectAll();
        if (const auto background = DocumentFormat::readBackground(_element); background.exists())
            guarded([&] { _page->changeBackground(background); });
        _objects = _element.children();
    }
    // The list also stays empty when the page is missing or destroyed, so that case is reported
    // here too.
    if (_objects.empty())
        finish();
    else
        addEventListener(Event::ENTER_FRAME, {this, &PageLoader::nextFrame});
}

void PageLoader::nextFrame()
{
    // Completion is checked here and not in objectLoaded(), which can run inside
    // startNextObject(): finishing there would clear the list while the loop below is still using
    // it.
    if (!_page || _page->destroyed() || _loadedCount == _objects.size()) {
        finish();
        return;
    }
    // The frame's time is shared by all pages that load in it: one per document.
    static std::int64_t frameOfBudget = -1;
    static std::int64_t budgetEnd = 0;
    // The first loader to run in a frame sets the end for the others: if it starts at 1000 ms, all
    // of them stop at 1008.
    if (std::exchange(frameOfBudget, Frames::count()) != Frames::count())
        budgetEnd = Clock::millis() + FRAME_BUDGET_MILLISECONDS;
    for (bool first = true; canStartAnother(); first = false) {
        // The first start ignores the time, so a loader whose turn comes after the budget is spent
        // still moves on by one object.
        if ((!first && Clock::millis() >= budgetEnd) || !startNextObject())
            return;
    }
}

bool PageLoader::canStartAnother() const
{
    // The difference is the number of loads under way: with 20 started and 5 reported it is 15,
    // and nothing more starts until another reports.
    return _element && _page && !_page->destroyed() && _startedCount < _objects.size() &&
           _startedCount - _loadedCount < MAX_LOAD_ACTIONS;
}

bool PageLoader::startNextObject()
{
    const std::size_t reported = _loadedCount;
    // Copied and counted before the call, because the object may report, or loading may be
    // stopped, before the call returns.
    const Xml object = _objects[_startedCount++];
    _page->document()->loadSaveDocumentXML()->renderSingleXMLObject(object, _page->smartObjectsLayer(),
                                                                    {this, &PageLoader::objectLoaded}, false);
    return _loadedCount > reported;
}

void PageLoader::objectLoaded()
{
    // A report can come in after stop() has emptied the element and the list; counting it would
    // divide by a size of 0.
    if (!_element || !_page)
        return;
    _page->smartObjectLayerContentChanged();
    showProgress(double(++_loadedCount) / double(_objects.size()));
}

void PageLoader::showProgress(double share)
{
    // With half the objects of page 3 of 10 loaded, this is (3 - 1 + 0.5) / 10 = 0.25.
    if (_progress.notification)
        _progress.notification->setProgress((_progress.pageNumber - 1 + share) / _progress.totalPages);
}

void PageLoader::finish()
{
    showProgress(1);
    if (isLastPage() && _progress.notification) {
        _progress.notification->changeTo({.title = Config::text("not_title_load_presentation"),
                                          .text = Config::text("not_sub_load_presentation_complete"),
                                          .style = NotificationStyle::Complete,
                                          .autoHide = 2,
                                          .closeEnabled = true,
                                          .icon = Icons::ICONFILEVISTREL,
                                          .iconColor = BaseStyles::defaultColorBlue});
    }
    // Comes before the report, so that the caller finds the page marked as loaded. The callback is
    // taken out of its member as it is called, which keeps it from being called twice.
    stop();
    std::exchange(_onLoaded, {})(this);
}

void PageLoader::stop()
{
    removeEventListeners(this);
    _element = {};
    _objects.clear();
    _progress.notification.reset();
    if (_page)
        _page->setLoaded(true);
}

void PageLoader::destroy()
{
    // Progress is for the whole file, so only the last page's loader changes the notification; the
    // others just let go of it.
    if (const auto notification = _progress.notification; notification && isLastPage()) {
        notification->changeTo({.title = notification->title(),
                                .text = notification->text(),
                                .style = notification->style(),
                                .autoHide = 1,
                                .closeEnabled = true,
                                .hideProgress = false});
    }
    stop();
    _onLoaded = {};
}

} // namespace vistrel
