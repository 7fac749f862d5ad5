#include "board/logic/pageManager/PageManager.h"

#include "board/Vistrel.h"
#include "board/commands/ViewCommands.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageLoader.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/MediaController.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/input/StageInput.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/render/Renderer.h"
#include "platform/system/SystemInfo.h"
#include "platform/time/EventLoop.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

/// Destroys the freehand strokes among the objects, and the groups that this leaves empty.
void clearPaint(const std::vector<Ref<StageObject>>& objects)
{
    static const QStringList freehand{"potlood", "marker", "pen"};
    for (const auto& object : objects) {
        if (const auto group = object.as<StageObjectGroup>()) {
            clearPaint(group->getObjectsInGroup());
            if (group->getObjectsInGroup().empty())
                group->destroy();
        } else if (object->objectType() == StageObjectTypes::DRAWPATH_OBJECT &&
                   freehand.contains(object->subObjectType())) {
            object->destroy();
        }
    }
}

} // namespace

PageManager::PageManager(Vistrel& mainApp, const Ref<Document>& document) : _mainApp(mainApp), _document(document)
{
    _trashcanLayer->setName(SystemElements::TRASHCAN_OBJECT);
    _trashcanLayer->setVisible(false);
}

Ref<Page> PageManager::newPage()
{
    return newPage({});
}

Ref<Page> PageManager::newPage(const NewPage& options)
{
    const auto page = make<Page>(_mainApp, this);
    if (options.copyActiveBackground)
        copyBackgroundTo(page);

    const int wanted = options.insertAtIndex.value_or(-1);
    const int index = getPage(wanted) ? wanted : pageCount();
    // The pages of a file are appended, which moves no link, and there may be very many of them.
    const bool renumber = !options.loader || index < pageCount();
    if (renumber)
        _mainApp.myLinkManager->storeOldIndexOrder(_pages);
    page->setOldIndex(pageCount());
    _pages.insert(_pages.begin() + index, page);
    if (renumber)
        _mainApp.myLinkManager->updatePageLinks(_pages);

    // A page put in at a place is the teacher's; the pages of a file and a cleared document's first page are not.
    if (options.insertAtIndex)
        _document->noteChange();
    if (options.moveToNewPage)
        moveToPage(page);
    if (options.loader) {
        options.loader->setPage(page);
        _loaders.push_back(options.loader);
        loadNextPage();
    }
    if (_active)
        EventCentral::dispatchEvent(PageManagerNewPageEvent(page, index));
    return page;
}

void PageManager::copyBackgroundTo(const Ref<Page>& page)
{
    const auto source = currentBackgroundLayer();
    if (!source || !source->bmpData())
        return;
    const auto copy = page->backgroundLayer();
    copy->id = source->id;
    copy->keySmall = source->keySmall;
    copy->keyLarge = source->keyLarge;
    copy->scale = source->scale;
    copy->sideLine = source->sideLine;
    copy->sideLineOffset = source->sideLineOffset;
    // Asking for the image counts as one more use of it.
    if (!copy->keySmall.isEmpty() && !copy->keyLarge.isEmpty())
        _mainApp.myMediaController->getBitmapData(copy->keyInUse());
    copy->drawBackground(source->bmpData());
}

void PageManager::loadNextPage()
{
    // Empty pages report at once; a loop takes them one after another where recursion would run deep.
    if (std::exchange(_startingLoaders, true))
        return;
    while (!_loaders.empty() && !_loaders.front()->started()) {
        const Ref<PageLoader> loader = _loaders.front();
        guarded([&] { loader->load({this, &PageManager::pageLoaded}); });
    }
    _startingLoaders = false;
}

void PageManager::pageLoaded(const Ref<PageLoader>& loader)
{
    std::erase(_loaders, loader);
    if (_loaders.empty() && loader->isLastPage()) {
        _document->setIsLoading(false);
        // What the file took while it was read is free now.
        SystemInfo::releaseFreedMemory();
    }
    loadNextPage();
}

void PageManager::stopLoading()
{
    for (const auto& loader : std::exchange(_loaders, {}))
        loader->destroy();
    _document->setIsLoading(false);
}

void PageManager::duplicatePage(const Ref<Page>& page)
{
    const auto loadSave = _document->loadSaveDocumentXML();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the page while the list changes
    const Ref<Page> source = page;
    // The new page goes in first, so that the copy's links are numbered for the new order.
    newPage({.insertAtIndex = std::max(indexOf(source), 0) + 1});
    loadSave->renderPageFromCopy(loadSave->getXMLForPageCopy(source));
}

void PageManager::swapPage(const Ref<Page>& pageToSwap, const Ref<Page>& targetPosPage, bool above)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the page while the list changes
    const Ref<Page> page = pageToSwap;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the page while the list changes
    const Ref<Page> target = targetPosPage;
    if (page == target || indexOf(page) < 0 || indexOf(target) < 0)
        return;
    _mainApp.myLinkManager->storeOldIndexOrder(_pages);
    std::erase(_pages, page);
    _pages.insert(_pages.begin() + indexOf(target) + (above ? 0 : 1), page);
    _mainApp.myLinkManager->updatePageLinks(_pages);
    _document->noteChange();
}

void PageManager::clearAndRemovePage(int index)
{
    const auto page = getPage(index);
    if (!page)
        return;
    if (page == _currentPage) {
        finishWork();
        _currentPage.reset();
    }
    _mainApp.myLinkManager->storeOldIndexOrder(_pages);
    _mainApp.myLinkManager->removeLinksToPage(_pages, index);
    page->destroy();
    std::erase(_pages, page);
    _mainApp.myLinkManager->updatePageLinks(_pages);
    _document->noteChange();

    if (_pages.empty())
        newPage();
    else
        moveToPageByPageNumber(index < pageCount() - 1 ? index : std::max(index - 1, 0));
}

void PageManager::clearAllPages(bool addFirstPage)
{
    finishWork();
    stopLoading();
    ZdFlyoutArea::hideAll();
    for (const auto& page : _pages)
        page->destroy();
    _currentPage.reset();
    clearTrashcan();
    if (_active)
        EventCentral::dispatchEvent(Event(EventTypes::ALLPAGESREMOVED));
    _pages.clear();
    // A large lesson leaves much freed memory behind, which the system can have back once it has been let go.
    EventLoop::delayedFrames(1, [] { SystemInfo::releaseFreedMemory(); });
    if (addFirstPage)
        newPage();
}

void PageManager::finishWork()
{
    if (!_active || !_currentPage || !_mainApp.myToolManager)
        return;
    _mainApp.myToolManager->finishTools();
    if (_mainApp.mySat)
        _mainApp.mySat->transformToolSetTarget(nullptr);
}

void PageManager::moveToPage(const Ref<Page>& page)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the page while the list changes
    const Ref<Page> target = page;
    if (!_active || indexOf(target) < 0 || target->destroyed())
        return;
    finishWork();

    const bool pageChanged = target != _currentPage;
    if (pageChanged)
        hideCurrentPage();
    _currentPage = target;
    target->setActive(true);
    _mainApp.myLinkManager->checkLinkIconsForPage();
    target->smartObjectsLayer()->setMouseChildren(false);
    if (!target->parent())
        _mainApp.mainSystemHolder->pageHolder()->addChild(target);

    EventCentral::dispatchEvent(PageManagerPageChangedEvent(currentPageNumber(), pageCount()));
    restoreView(pageChanged);

    constexpr Duration REST_BEFORE_PAINTING_AHEAD = 500ms;
    const Callback<void()> ahead{this, &PageManager::paintNeighboursAhead};
    EventLoop::cancel(ahead);
    _bandsAhead = 0;
    EventLoop::delayedCall(REST_BEFORE_PAINTING_AHEAD, ahead);
}

void PageManager::paintNeighboursAhead()
{
    // A dense page would take a whole frame to paint when it arrives; painted ahead in bands, a frame apart, while
    // nothing is pressed, it shows at once. The pictures are those of the current view.
    constexpr int BANDS = 8;
    constexpr Duration BETWEEN_BANDS = 30ms, WHILE_BUSY = 250ms;
    const Ref<Stage> stage = _mainApp.stage();
    if (!_active || !stage || !_currentPage || _currentPage->destroyed())
        return;
    const Callback<void()> again{this, &PageManager::paintNeighboursAhead};
    if (stage->input().buttonDown()) {
        EventLoop::delayedCall(WHILE_BUSY, again);
        return;
    }
    const int current = indexOf(_currentPage);
    const Ref<Page> page = getPage(_bandsAhead / BANDS == 0 ? current + 1 : current - 1);
    const QRect screen = stage->renderer().image().rect();
    if (_bandsAhead >= 2 * BANDS || screen.isEmpty())
        return;
    if (page && !page->destroyed() && !page->parent()) {
        const int band = _bandsAhead % BANDS, height = (screen.height() + BANDS - 1) / BANDS;
        stage->renderer().paintAhead(*page, *_mainApp.mainSystemHolder->pageHolder(),
                                     {0, band * height, screen.width(), height});
    } else {
        _bandsAhead = (_bandsAhead / BANDS) * BANDS + BANDS - 1;
    }
    ++_bandsAhead;
    EventLoop::delayedCall(BETWEEN_BANDS, again);
}

void PageManager::hideCurrentPage()
{
    if (!_currentPage)
        return;
    _currentPage->setActive(false);
    _currentPage->removeFromParent();
}

void PageManager::restoreView(bool pageChanged)
{
    // The very first page is made before the view and the tools exist.
    const auto zoomPan = _mainApp.myZoomPan;
    if (!zoomPan || !_mainApp.myToolManager)
        return;
    const QString sectorLeft = std::exchange(_sectorLeft, {});
    if (pageChanged)
        zoomPan->zoomToBounds("center", {.addToCommandQueue = false});
    else
        zoomPan->zoomToBounds(sectorLeft.isEmpty() ? zoomPan->currentSectorName() : sectorLeft,
                              {.addToCommandQueue = false, .zoomTime = 0s});
    _mainApp.myToolManager->reActivateTool();
    if (_mainApp.menubar)
        _mainApp.menubar->updatePageText(currentPageNumber());
}

void PageManager::nextPage()
{
    auto target = getPage(currentPageNumber() + 1);
    if (!target) {
        target = newPage({.moveToNewPage = false, .copyActiveBackground = true});
        // Going to another page changes nothing of the lesson, but the page that is made for it does.
        _document->noteChange();
    }
    _document->undoQueue()->addCommand(make<CommandMovePage>(_document, _currentPage, target));
}

void PageManager::previousPage()
{
    if (const auto target = getPage(currentPageNumber() - 1))
        _document->undoQueue()->addCommand(make<CommandMovePage>(_document, _currentPage, target));
    else
        _mainApp.myToolManager->reActivateTool();
}

void PageManager::clearCurrentPage()
{
    DestroyUtil::destroyChildren(*currentSmartObjectsLayer());
    _currentPage->smartObjectLayerContentChanged();
}

void PageManager::clearPaintOnCurrentPage()
{
    clearPaint(currentSmartObjectsLayer()->listObjects());
    _currentPage->smartObjectLayerContentChanged();
}

void PageManager::clearTrashcan()
{
    DestroyUtil::destroyChildren(*_trashcanLayer);
}

Ref<BackgroundLayer> PageManager::currentBackgroundLayer() const
{
    return _currentPage ? _currentPage->backgroundLayer() : nullptr;
}

Ref<SmartObjectsLayer> PageManager::currentSmartObjectsLayer() const
{
    return _currentPage ? _currentPage->smartObjectsLayer() : nullptr;
}

Ref<Page> PageManager::getPage(int index) const
{
    return index >= 0 && index < pageCount() ? _pages[index] : nullptr;
}

int PageManager::indexOf(const Ref<Page>& page) const
{
    const auto place = std::ranges::find(_pages, page);
    return place == _pages.end() ? -1 : int(place - _pages.begin());
}

void PageManager::setActive(bool active)
{
    if (active) {
        _active = true;
        moveToPage(_currentPage ? _currentPage : getPage(0));
        return;
    }
    if (_active && _mainApp.myZoomPan)
        _sectorLeft = _mainApp.myZoomPan->currentSectorName();
    // A stroke or a multiple selection must end while its own document is still the current one.
    finishWork();
    _active = false;
    hideCurrentPage();
}

void PageManager::destroy()
{
    EventLoop::cancel({this, &PageManager::paintNeighboursAhead});
    clearAllPages(false);
    _active = false;
}

} // namespace vistrel
