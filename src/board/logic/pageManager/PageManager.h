#pragma once

#include "platform/display/Sprite.h"

#include <deque>
#include <vector>

namespace vistrel {

class BackgroundLayer;
class Document;
class INotificationProgress;
class Page;
class PageLoader;
class SmartObjectsLayer;
class Vistrel;

/// The pages of one document, and the one that is shown. While it is active it tells the event hub of page changes,
/// new pages and the removal of all pages.
class PageManager final : public virtual Object {
public:
    struct NewPage {
        bool moveToNewPage = true;
        /// Without an index, or with one that no page has, the page is appended.
        std::optional<int> insertAtIndex;
        bool copyActiveBackground = false;
        /// For a page of a file: what builds its content, once the pages before it have loaded.
        Ref<PageLoader> loader;
    };

    PageManager(Vistrel& mainApp, const Ref<Document>& document);

    Ref<Page> newPage();
    Ref<Page> newPage(const NewPage& options);
    /// Puts a copy right after the page and shows it.
    void duplicatePage(const Ref<Page>& page);
    /// Moves a page to just before (`above`) or after another.
    void swapPage(const Ref<Page>& pageToSwap, const Ref<Page>& targetPosPage, bool above);
    void clearAndRemovePage(int index);
    /// Also ends any loading and empties the trash can.
    void clearAllPages(bool addFirstPage = true);

    /// These move without an undo step, and ignore a page that is not in the document.
    void moveToPage(const Ref<Page>& page);
    void moveToPageByPageNumber(int index) { moveToPage(getPage(index)); }
    void toFirstPage() { moveToPageByPageNumber(0); }
    void toLastPage() { moveToPageByPageNumber(pageCount() - 1); }
    /// The user's steps, which can be undone. Stepping beyond the last page adds one.
    void nextPage();
    void previousPage();

    /// Destroys every object of the current page.
    void clearCurrentPage();
    /// Destroys the current page's pencil, marker and pen strokes, also inside groups.
    void clearPaintOnCurrentPage();
    void clearTrashcan();

    Ref<Page> currentPage() const { return _currentPage; }
    Ref<BackgroundLayer> currentBackgroundLayer() const;
    Ref<SmartObjectsLayer> currentSmartObjectsLayer() const;
    /// Where objects wait that undo or delete has taken off a page. It is never on the stage.
    Ref<Sprite> trashcanLayer() const { return _trashcanLayer; }
    /// Empty for an index that no page has.
    Ref<Page> getPage(int index) const;
    const std::vector<Ref<Page>>& getPages() const { return _pages; }
    /// Counted from 0; -1 for a page that is not in the document.
    int indexOf(const Ref<Page>& page) const;
    int currentPageNumber() const { return indexOf(_currentPage); }
    int pageCount() const { return int(_pages.size()); }
    /// Whether pages of a file are still being built.
    bool isLoading() const { return !_loaders.empty(); }
    Ref<Document> document() const { return _document; }

    /// An inactive manager shows no page; it comes back at the sector that was in view.
    bool active() const { return _active; }
    void setActive(bool active);

    void destroy() override;

private:
    void copyBackgroundTo(const Ref<Page>& page);
    void hideCurrentPage();
    void restoreView(bool pageChanged);
    void loadNextPage();
    void pageLoaded(const Ref<PageLoader>& loader);
    void stopLoading();
    void finishWork();
    void paintNeighboursAhead();

    Vistrel& _mainApp;
    Weak<Document> _document;
    bool _active = false;
    std::vector<Ref<Page>> _pages;
    Ref<Page> _currentPage;
    Ref<Sprite> _trashcanLayer = make<Sprite>();
    QString _sectorLeft;
    /// Only the first is at work.
    std::deque<Ref<PageLoader>> _loaders;
    bool _startingLoaders = false;
    /// How far the pictures of the pages before and after the current one have been painted while the board rested.
    int _bandsAhead = 0;
};

} // namespace vistrel
