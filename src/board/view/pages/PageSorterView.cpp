/*
 * Shows the current document's pages in a scrolling list, with buttons to add, duplicate, move,
 * delete and copy them. Page events don't touch the list themselves: they post one refresh, which
 * matches the entries to the pages, places them and sets the buttons. Events are passed over while
 * the view is inactive, and activateListeners catches up when it opens. A refresh also ends a
 * running drag, because it puts the entries in new places.
 */
#include "board/view/pages/PageSorterView.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/pages/CopyPageFlyout.h"
#include "board/view/pages/PageSorterItemView.h"
#include "core/config/Config.h"
#include "core/events/DocumentEvents.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <unordered_map>

namespace vistrel {

namespace {

constexpr double BUTTON_SIZE = ZdButton::DEFAULT_HEIGHT;
constexpr double GAP = 5;
constexpr double ADD_BUTTON_X = 27, ADD_BUTTON_RIM = 1.3;
constexpr double SCROLL_WIDTH = PageSorterView::LIST_WIDTH + 2;

} // namespace

PageSorterView::PageSorterView(Vistrel& mainApp, double listHeight)
    : _mainApp(mainApp),
      _listHeight(listHeight),
      _scroll(addChild(make<ZdThrowScroll>({.content = _list,
                                            .bounds = {0, 0, SCROLL_WIDTH, listHeight},
                                            .drawBackground = false,
                                            .useScrollBar = true})))
{
    _scroll->showTopAndBottomDivider(true, 6);
    _scroll->setScrollbarPaddingX(-2);
    buildButtons();
    // The marker is only drawn here; itemPickup adds it to the view for the length of a drag.
    _dropMarker->graphics().beginFill(BaseStyles::colorBlue);
    _dropMarker->graphics().drawRect(0, 0, LIST_WIDTH, 1);

    EventCentral::addEventListener(EventTypes::NEWPAGECREATED, {this, &PageSorterView::pagesChanged});
    EventCentral::addEventListener(EventTypes::PAGECHANGED, {this, &PageSorterView::pagesChanged});
    EventCentral::addEventListener(EventTypes::ALLPAGESREMOVED, {this, &PageSorterView::removePageItems});
    // Another document has other pages, so the old entries are thrown away instead of matched.
    mainApp.myDocumentManager->addEventListener(DocumentManagerEvent::ACTIVEDOCUMENTCHANGED,
                                                {this, &PageSorterView::removePageItems});
}

void PageSorterView::buildButtons()
{
    const auto button = [this](const char* icon, double x, const Callback<void()>& onClick, double iconScale = 1) {
        const auto picture = _mainApp.getIcon(icon);
        picture->setScale(iconScale);
        auto made = addChild(make<ZdButton>({.width = BUTTON_SIZE, .icon = picture, .onClick = onClick}));
        made->setName(icon);
        made->setPosition(x, _listHeight + GAP);
        return made;
    };
    constexpr double STEP = BUTTON_SIZE + GAP;
    _moveDown = button(Icons::ICONARROWDOWN, LIST_WIDTH, {this, [this] { moveCurrentPage(1); }});
    _moveUp = button(Icons::ICONARROWUP, LIST_WIDTH - STEP, {this, [this] { moveCurrentPage(-1); }});

    const bool severalDocuments = _mainApp.myDocumentManager->maxNumberOfDocuments() > 1;
    // The copy button takes the first place when there can be several documents, and the others
    // move up by one step. With a single document they start at 0.
    const double start = severalDocuments ? STEP : 0;
    _duplicate = button(Icons::ICONDUPLICATEITEM, start, {this, &PageSorterView::duplicatePage}, 0.7);
    _delete = button(Icons::ICONTRASHCAN, start + STEP, {this, &PageSorterView::askToDelete});
    if (severalDocuments) {
        // Where only one document is allowed, _copyTo stays empty, so its users must check it.
        _copyTo = make<CopyPageFlyout>(_mainApp);
        const auto copy = button(Icons::ICONCOPY, 0, {_copyTo, &CopyPageFlyout::toggle}, 0.8);
        addChild(_copyTo->flyoutWindow())->getRectangleFrom(copy);
    }

    // The button belongs to the list and scrolls with the pages. Its width and icon wait for
    // activateListeners, because the width depends on the canvas's format.
    _add = _list->addChild(make<ZdButton>({.onClick = {this, &PageSorterView::addPage}}));
    _add->setName("addPage");
    _add->setX(ADD_BUTTON_X);
}

QSizeF PageSorterView::size() const
{
    // The button that moves a page down starts at LIST_WIDTH, so it adds its full width to the
    // view.
    return {LIST_WIDTH + BUTTON_SIZE, _listHeight + GAP + BUTTON_SIZE};
}

void PageSorterView::setFoPageSorter(const Ref<ZdFlyoutArea>& flyout)
{
    _flyout = flyout;
}

// Asked for anew each time, because the active document can change while this view lives on.
Ref<PageManager> PageSorterView::pages() const
{
    return _mainApp.myDocumentManager->currentPageManager();
}

void PageSorterView::activateListeners(bool state)
{
    // Set before endDrag, which reads it to decide whether the list may scroll again.
    _active = state;
    endDrag();
    _scroll->activateListeners(state);
    // The manager has one place for this callback, so it is given up again on closing.
    _mainApp.myDocumentManager->onDocumentLoading =
        state ? Callback<void()>(this, &PageSorterView::updateButtons) : nullptr;
    // Closing ends presses and lifts but keeps the entries, which the next opening matches to the
    // pages again.
    if (!state) {
        for (const auto& item : _items)
            item->cancelPickup();
        if (_copyTo)
            _copyTo->flyoutWindow()->close();
        return;
    }

    // The canvas's format may have changed since the last opening, so the width is worked out each
    // time.
    const bool narrow = _mainApp.myCanvasEngine->getCanvasSize() == CanvasEngine::SIZE43;
    _add->setButtonWidth((narrow ? THUMBWIDTH43 : THUMBWIDTH169) + ADD_BUTTON_RIM);
    _add->addIcon(_mainApp.getIcon(Icons::ICONPLUS));
    // The refresh comes first, so that pages added in the meantime have entries when the sizes are
    // checked.
    refresh();
    for (const auto& item : _items)
        item->checkThumbnailSize();
}

void PageSorterView::pagesChanged()
{
    // A file brings all its pages in one turn; they are taken in together.
    const Callback<void()> later{this, &PageSorterView::refresh};
    // Cancelling before posting leaves one refresh waiting, even if ten pages arrive in a row.
    // While the view is inactive, it also drops one that was posted before closing.
    EventLoop::cancel(later);
    if (_active)
        EventLoop::post(later);
}

void PageSorterView::removePageItems()
{
    // A dragged entry goes back into the list first, so that _drag doesn't hold on to an entry
    // that is destroyed below.
    endDrag();
    // The list is emptied before the first entry is destroyed, so _items never holds a destroyed
    // one.
    for (const auto& item : std::exchange(_items, {}))
        item->destroy();
    pagesChanged();
}

void PageSorterView::refresh()
{
    endDrag();
    matchItems();
    positionPages();
    updateButtons();
}

// Brings _items into the order of the pages and reuses the entries of pages that are still there.
// If A, B, C become C, A, D, the entries of C and A are kept, D gets a new one and B's is
// destroyed.
void PageSorterView::matchItems()
{
    // Entries hold their pages weakly, so several whose pages are gone can share the null key. A
    // plain map would keep just one of them, and the others would never be destroyed.
    std::unordered_multimap<const Page*, Item> unmatched;
    for (const auto& item : std::exchange(_items, {}))
        unmatched.emplace(item->page().get(), item);

    for (const auto& page : pages()->getPages()) {
        // Extracting takes the entry out of the map, so what remains at the end has no page in
        // this document.
        if (const auto known = unmatched.extract(page.get())) {
            _items.push_back(known.mapped());
            continue;
        }
        const auto item = _list->addChild(make<PageSorterItemView>(
            page,
            PageSorterItemView::Callbacks{.select = {this, &PageSorterView::selectPage},
                                          .pickup = {this, &PageSorterView::itemPickup},
                                          .askLongPressPermission = {this, [this] { return _items.size() > 1; }}}));
        item->setAlpha(0);
        Tween::to(item, 1s, {.alpha = 1});
        _items.push_back(item);
    }
    for (const auto& [page, item] : unmatched)
        item->destroy();
}

// Stacks the entries and leaves room for the add button under the current page. If that is the
// first page, the button sits at 85 and the second entry starts at 90 + BUTTON_SIZE.
void PageSorterView::positionPages()
{
    const auto current = pages()->currentPage();
    Item selected;
    double y = 0;
    int index = 0;
    for (const auto& item : _items) {
        item->setCurrentIndex(index++);
        item->setSelectedPage(item->page() == current);
        item->setY(y);
        y += PageSorterItemView::HEIGHT;
        if (item->selectedPage()) {
            selected = item;
            _add->setY(y + GAP);
            y += BUTTON_SIZE + 2 * GAP;
        }
    }
    _list->graphics().clear();
    // The invisible fill stretches the list to its full height, including the gap under the add
    // button when the last page is the current one.
    _list->graphics().beginFill(BaseStyles::colorWhite, 0);
    _list->graphics().drawRect(0, 0, SCROLL_WIDTH, y);

    const double offset = _list->y();
    _scroll->update();
    // A list that fits its window has nothing to scroll.
    if (selected && y > _listHeight) {
        // The update puts the list within its ends at once; from where it stood, the focus glides there instead.
        _scroll->setContentY(offset);
        focusOn(selected, y);
    }
}

void PageSorterView::focusOn(const Item& item, double listContentHeight)
{
    // The current page comes to the middle, as far as the list reaches: the first and last pages stay at its ends,
    // with no empty band beyond them.
    const double middle = std::floor(_listHeight / 2) - (item->y() + PageSorterItemView::HEIGHT / 2);
    // In a window of 430 with a list of 900, an entry at 400 gives 215 - 440 = -225, which lies
    // within -470 to 0. The first entry gives 175, which becomes 0. The inner minimum keeps the
    // lower bound from rising above 0 when the list is shorter than the window.
    const double target = std::clamp(middle, std::min(0.0, _listHeight - listContentHeight), 0.0);
    if (target != _list->y())
        _scroll->setContentY(target, {.animate = true, .time = 400ms});
}

void PageSorterView::updateButtons()
{
    // While the document loads its pages can't be changed from here. The manager's
    // onDocumentLoading callback leads back to this method.
    const bool ready = !_mainApp.currentDocument()->isLoading();
    for (const auto& button : {_add, _duplicate, _delete})
        button->setButtonEnabled(ready);
    const int index = pages()->currentPageNumber();
    _moveUp->setButtonEnabled(ready && index > 0);
    _moveDown->setButtonEnabled(ready && index < pages()->pageCount() - 1);
}

void PageSorterView::selectPage(const Item& item)
{
    // The release that ends a drag is no tap.
    if (!_drag)
        pages()->moveToPage(item->page());
}

void PageSorterView::addPage()
{
    // The new page goes right behind the current one: with index 2 current, it is inserted at 3.
    pages()->newPage({.insertAtIndex = pages()->currentPageNumber() + 1});
}

void PageSorterView::duplicatePage()
{
    // The page and its picture are fetched first, because after the duplication the current page
    // is the copy.
    const auto source = pages()->currentPage();
    const auto picture = source->thumbnail();
    pages()->duplicatePage(source);
    // The copy's own pictures may take a while to load.
    pages()->currentPage()->setThumbnail(picture);
}

void PageSorterView::askToDelete()
{
    // The question concerns the page that is current now, so that page is remembered, weakly, and
    // its index is looked up only when the answer comes.
    const auto answer = [this, page = Weak<Page>(pages()->currentPage())](bool agreed) {
        _flyout->setCloseOnClickOutside(true);
        if (agreed)
            pages()->clearAndRemovePage(pages()->indexOf(page));
    };
    // A click on the alert falls outside the flyout and would close it, so this is switched off
    // until either answer.
    _flyout->setCloseOnClickOutside(false);
    ZdAlert::show({.stage = stage(),
                   .description = Config::text("weet_u_zeker_dat_u_deze_pagina_wilt_verwijderen_"),
                   .buttons = {{Config::text("yes"), {this, [answer] { answer(true); }}},
                               {Config::text("no"), {this, [answer] { answer(false); }}}}});
}

void PageSorterView::moveCurrentPage(int step)
{
    // A refresh may still be waiting, so the entries are matched first; after that an entry's
    // index is also its page's.
    matchItems();
    const int index = pages()->currentPageNumber();
    // Nothing happens at either end of the list. A step of -1 puts the page above the one before
    // it, and a step of 1 puts it below the one after it.
    if (pages()->getPage(index + step))
        swapPage(_items.at(index), _items.at(index + step), step < 0);
}

void PageSorterView::swapPage(const Item& item, const Item& target, bool above)
{
    pages()->swapPage(item->page(), target->page(), above);
    // The current page's number can change even when it was another page that moved.
    _mainApp.menubar->updatePageText(pages()->currentPageNumber());
    refresh();
}

} // namespace vistrel
