/*
 * Fills a media window from the server: a JSON reply supplies the menu's categories, and choosing
 * a category or typing a search requests a list whose items become tiles in a grid. Thumbnails
 * wait in a queue that starts at most five at a time and moves on whenever a tile reports success
 * or failure. List requests are numbered, so that only the reply to the newest one touches the
 * grid. Closing forgets the list's address and starts a timer that frees the thumbnails; opening
 * cancels it. After destroy() the grid reference is null, which is how late category replies are
 * recognised.
 */
#include "board/view/mediaBrowser/MediaBrowserWindowBaseExtended.h"

#include "core/config/Config.h"
#include "core/interfaces/media/IMediaGridTile.h"
#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/ui/TileGrid.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

namespace vistrel {

namespace {

constexpr int MAX_LOAD_ACTIONS = 5, MAX_RELOAD_TRIES = 5;
constexpr Duration THUMBNAIL_LIFE = 10s;
constexpr double GRID_MARGIN = 5;

} // namespace

MediaBrowserWindowBaseExtended::MediaBrowserWindowBaseExtended(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton,
                                                               const Head& head, QString library)
    : MediaBrowserWindowBase(mainApp, menuButton, head),
      _library(std::move(library)),
      _grid(slideContent->addChild(make<TileGrid>(QSizeF(gridWidth(), contentSize().height()), itemSize())))
{
    // The grid was built with provisional sizes. This call insets it by the margins and sets
    // _tileSize, which showList() needs for its tiles.
    setContentTopPadding(0);
}

void MediaBrowserWindowBaseExtended::setContentTopPadding(double padding)
{
    // The margin counts twice, above and below: a content height of 600 with a padding of 40
    // leaves 550, from y 45 to y 595.
    const QSizeF area(gridWidth(), contentSize().height() - 2 * GRID_MARGIN - padding);
    _tileSize = tileSizeFor(area.height());
    _grid->setPosition(GRID_MARGIN, GRID_MARGIN + padding);
    _grid->resize(area);
    _grid->setTileSize(_tileSize);
}

QSizeF MediaBrowserWindowBaseExtended::tileSizeFor(double viewHeight) const
{
    QSizeF size = itemSize();
    if (!Config::tabletVersion)
        return size;
    // The tablet's window follows the screen, and a view that ended just above the foot of a row would cut its
    // names: the tiles also fill the view's height with whole rows, so that the first view ends between rows.
    const double room = viewHeight + TileGrid::GAP;
    // Rows of height h take n * h plus n - 1 gaps, so one gap added to the view makes it a
    // multiple of h plus gap. With a gap of 10, a view of 530 and tiles of 140, 540 / 150 is 3.6
    // and rounds to 4 rows. The lower bound of one row keeps a very low view from dividing by
    // zero.
    const double rows = std::max(1.0, std::round(room / (size.height() + TileGrid::GAP)));
    // Continuing that example, 540 / 4 - 10 gives tiles of 125. Rounding down keeps the last row
    // from passing the foot of the view.
    size.setHeight(std::floor(room / rows - TileGrid::GAP));
    return size;
}

void MediaBrowserWindowBaseExtended::loadCategoryData()
{
    LoaderPool::getInstance()->loadData(Config::setting("MENUS", _library), LoaderPool::JSON,
                                        {this, &MediaBrowserWindowBaseExtended::takeCategories},
                                        {this, &MediaBrowserWindowBaseExtended::onCategoriesLoadError});
}

void MediaBrowserWindowBaseExtended::takeCategories(const QJsonValue& reply)
{
    // A reply without "success" is treated like a failed load and tried again. For a destroyed
    // window the error handler returns at once, so a late reply ends there.
    if (destroyed() || reply["success"].isUndefined())
        return onCategoriesLoadError();
    // A plain refusal is an answer, not a failure: the menu stays empty and nothing is retried.
    // The qualified call bypasses overrides of categoriesLoaded().
    if (!toBool(reply["success"]))
        return MediaBrowserWindowBaseExtended::categoriesLoaded({});
    std::vector<Ref<Category>> categories;
    // Two levels are read. A missing or non-array "result" or "children" becomes an empty array,
    // and its loop does nothing.
    for (const QJsonValue entry : reply["result"].toArray()) {
        const Ref<Category> category = categories.emplace_back(readCategory(entry));
        for (const QJsonValue child : entry["children"].toArray())
            category->addSubCategory(readCategory(child));
    }
    categoriesLoaded(std::move(categories));
}

Ref<Category> MediaBrowserWindowBaseExtended::readCategory(const QJsonValue& entry) const
{
    const QString icon = toText(entry["icon"]);
    // An empty icon stays empty instead of becoming the bare prefix; "7" becomes "mcIcon7".
    return makeCategory(toInt(entry["id"]), toText(entry["title"]), icon.isEmpty() ? icon : "mcIcon" + icon);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides take it by value
void MediaBrowserWindowBaseExtended::categoriesLoaded(std::vector<Ref<Category>> categories)
{
    setCategories(categories);
    // Resetting the member along with removing the screen lets a later run of failures build a new
    // one, since onCategoriesLoadError() builds it only while the member is null.
    windowContent->removeChild(std::exchange(_errorScreen, nullptr));
    setContentShown(true);
    // If the window was opened before the categories came, openWindow() had nothing to pick from,
    // so the pick is made here.
    if (isOpen())
        showRandomCategoryOnce();
}

void MediaBrowserWindowBaseExtended::onCategoriesLoadError()
{
    if (destroyed())
        return;
    // The old count is compared, so five reloads follow the first request, six requests in all.
    // After that, further failures leave an existing error screen as it is.
    if (_categoriesReloadTries++ < MAX_RELOAD_TRIES)
        loadCategoryData();
    else if (!_errorScreen)
        showErrorScreen();
}

void MediaBrowserWindowBaseExtended::showErrorScreen()
{
    constexpr double TOP = 130, GAP = 10, TEXT_WIDTH = 600;
    const QString reload = Config::text("reload");
    QString info = Config::text("menuNotLoadedInfo");
    // The faces have no bold of their own: the emphasis is the heavier face.
    info = TextField::escapeHtml(info);
    // Both texts are escaped, so a label containing "&" is still found. Only its first occurrence
    // is emphasised, and a text without the label stays plain.
    if (const qsizetype at = info.indexOf(TextField::escapeHtml(reload)); at >= 0)
        info.replace(at, TextField::escapeHtml(reload).size(),
                     "<font face=\"" + BaseStyles::defaultFont + "\">" + TextField::escapeHtml(reload) + "</font>");
    // The counter starts again, which grants a new series of reloads. The error screen stays up
    // meanwhile, until categoriesLoaded() removes it.
    const auto retry = [this] {
        _categoriesReloadTries = 0;
        loadCategoryData();
    };
    const auto button = make<ZdButton>({.label = reload, .onClick = {this, retry}});
    button->setScale(1.5);

    _errorScreen = windowContent->addChild(make<Sprite>());
    _errorScreen->addChild(make<ZdLabelSizeColor>(Config::text("menuNotLoaded")));
    _errorScreen->addChild(make<ZdLabelSizeColor>({.text = info,
                                                   .width = TEXT_WIDTH,
                                                   .font = BaseStyles::defaultFontRegular,
                                                   .bold = false,
                                                   .multiline = true,
                                                   .html = true,
                                                   .align = TextAlign::Center}));
    _errorScreen->addChild(button);
    double y = TOP;
    for (const auto& part : _errorScreen->children()) {
        // Centres each part over menu and content together, on a whole pixel: with a menu of 200,
        // a content of 800 and a part of 600, x is 200. A part 30 high at y 130 puts the next one
        // at 170.
        part->setPosition(std::floor((MENU_WIDTH + contentSize().width() - part->width()) / 2), y);
        y += part->height() + GAP;
    }
    setContentShown(false);
}

void MediaBrowserWindowBaseExtended::openWindow(const Ref<SelectMediaModel>& model)
{
    MediaBrowserWindowBase::openWindow(model);
    // Must name the same callback that forgetList() scheduled, or the timer would still run.
    EventLoop::cancel({this, &MediaBrowserWindowBaseExtended::releaseThumbnails});
    showRandomCategoryOnce();
    // Once the thumbnails were freed, every tile needs loading again. Otherwise the loaded ones
    // are still there and only the failed or waiting ones are due.
    _thumbsDestroyed ? queueThumbnails() : queueFailedThumbnails();
}

// Does nothing once a category has been selected, so reopening keeps the earlier list, and nothing
// while there are no categories.
void MediaBrowserWindowBaseExtended::showRandomCategoryOnce()
{
    // Shown without being marked in the list: the teacher has not chosen it.
    if (!_selectedCategory && !categories().empty())
        onSlideMenuCategoryChange(categories().at(Random::between(0, int(categories().size()) - 1)));
}

void MediaBrowserWindowBaseExtended::closeWindow()
{
    forgetList();
    MediaBrowserWindowBase::closeWindow();
}

void MediaBrowserWindowBaseExtended::closeAfterChoice()
{
    // For a window that stays open only the forgotten address matters: when the timer fires,
    // releaseThumbnails() finds the window open and frees nothing.
    if (keepsOpen())
        forgetList();
    MediaBrowserWindowBase::closeAfterChoice();
}

void MediaBrowserWindowBaseExtended::forgetList()
{
    // The tiles stay in the grid; without an address, requestList() no longer takes the next
    // request for a repetition.
    _currentContentUrl.clear();
    EventLoop::delayedCall(THUMBNAIL_LIFE, {this, &MediaBrowserWindowBaseExtended::releaseThumbnails});
}

void MediaBrowserWindowBaseExtended::onSlideMenuCategoryChange(const Ref<Category>& category)
{
    _selectedCategory = category;
    // Must precede requestList(), because listAddress() prefers a search text to the category.
    clearSearch();
    showTab(tabOf(category));
    _grid->setVisible(!shownTab());
    if (!shownTab())
        return requestList();
    // A tab takes the grid's place. The new number makes a list still on its way arrive as
    // outdated, and the cleared address lets the same category be requested again after the tab.
    ++_latestRequest;
    _currentContentUrl.clear();
    _tilesToLoad.clear();
    _failedThumbnails.clear();
    _grid->clear();
}

void MediaBrowserWindowBaseExtended::searchChangedValue()
{
    // A search unmarks the menu but keeps _selectedCategory, so emptying the field returns to the
    // list of that category.
    if (!searchString().isEmpty()) {
        slideMenu->unSelectCategorys();
        requestList();
    } else if (_selectedCategory) {
        onSlideMenuCategoryChange(_selectedCategory);
    }
}

QString MediaBrowserWindowBaseExtended::listAddress() const
{
    // Without a search text the category is dereferenced, so one must have been chosen by then. A
    // search for "red fox" is sent as "red%20fox".
    return searchString().isEmpty() ? Config::setting("LISTS", _library) + QString::number(_selectedCategory->id)
                                    : Config::setting("SEARCH", _library) + encodeURIComponent(searchString());
}

void MediaBrowserWindowBaseExtended::requestList()
{
    const QString address = listAddress();
    // Stores the new address and compares the old one in a single step; an equal address keeps the
    // present tiles and queue.
    if (std::exchange(_currentContentUrl, address) == address)
        return;
    _tilesToLoad.clear();
    _failedThumbnails.clear();
    _grid->clear();
    const int request = ++_latestRequest;
    // Choosing the same category again then tries anew. A list that cannot be read is no empty one: the user is told.
    const auto failed = [this, address, request] {
        // A late failure leaves the address of a different, newer list alone, and the number check
        // keeps its message off that list's grid.
        if (_currentContentUrl == address)
            _currentContentUrl.clear();
        if (request == _latestRequest)
            _grid->showNoResults(18, BaseStyles::colorBlue_50, Config::text("mediaSearchFailed"));
    };
    const auto show = [this, request, failed](const QJsonValue& reply) {
        // If list 4 is requested while 3 is under way, the reply to 3 is dropped here. destroy()
        // raises the number too, so a late reply never reaches the null grid.
        if (request != _latestRequest)
            return;
        if (const auto items = itemsOf(reply))
            return showList(*items);
        failed();
    };
    LoaderPool::getInstance()->loadData(address, LoaderPool::JSON, {this, show}, {this, failed});
}

std::optional<QJsonArray> MediaBrowserWindowBaseExtended::itemsOf(const QJsonValue& reply) const
{
    // "success" must be the JSON value true itself; the number 1 or the text "true" makes the
    // reply a failure. An empty array is still a list and leads to the message for no results.
    return reply["success"] == QJsonValue(true) && reply["result"].isArray() ? std::optional(reply["result"].toArray())
                                                                             : std::nullopt;
}

void MediaBrowserWindowBaseExtended::showList(const QJsonArray& items)
{
    if (items.isEmpty())
        return _grid->showNoResults(18, BaseStyles::colorBlue_50);
    std::vector<Ref<DisplayObject>> tiles;
    for (const QJsonValue entry : items) {
        // The index is the position the tile is about to take. Items left out take none: if the
        // second of three is skipped, the third gets index 1.
        const auto failed = [this, index = tiles.size()] {
            _failedThumbnails.push_back(index);
            thumbnailLoaded();
        };
        const auto choose = [this, item = entry.toObject()] {
            itemClicked(item);
            closeAfterChoice();
        };
        const Callback<void()> loadNext{this, &MediaBrowserWindowBaseExtended::thumbnailLoaded};
        // With autoLoad off, a tile loads only when loadImages() starts it. Both callbacks must
        // reach thumbnailLoaded(), or its place among the five would never come free.
        const TileOptions options{.width = _tileSize.width(),
                                  .height = _tileSize.height(),
                                  .title = toText(entry["title"]),
                                  .imageUrl = toText(entry[Config::is4kMode() ? "thumb_large" : "thumb_small"]),
                                  .onTileClick = {this, choose},
                                  .autoLoad = false,
                                  .onLoadComplete = loadNext,
                                  .onLoadError = {this, failed}};
        if (auto tile = makeTile(entry.toObject(), options))
            tiles.push_back(std::move(tile));
    }
    // The grid must hold the tiles first, since queueThumbnails() collects them from there.
    _grid->show(tiles);
    queueThumbnails();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides take it by value
Ref<DisplayObject> MediaBrowserWindowBaseExtended::makeTile(const QJsonObject&, TileOptions options)
{
    return make<ZdMediaGridTile>(options);
}

void MediaBrowserWindowBaseExtended::queueThumbnails()
{
    _thumbsDestroyed = false;
    // Tiles of an earlier list, or thumbnails that never came, report no more.
    _thumbnailsLoading = 0;
    _tilesToLoad.clear();
    _failedThumbnails.clear();
    for (const auto& tile : _grid->tiles())
        _tilesToLoad.push_back(tile.as<IMediaGridTile>());
    loadImages();
}

void MediaBrowserWindowBaseExtended::queueFailedThumbnails()
{
    // A thumbnail that did not come, say while the network was busy, is asked for once more each time the window opens.
    const auto tiles = _grid->tiles();
    // The list is emptied as it is read, so that failures of this new attempt are recorded afresh.
    for (const std::size_t index : std::exchange(_failedThumbnails, {})) {
        if (index < tiles.size())
            _tilesToLoad.push_back(tiles[index].as<IMediaGridTile>());
    }
    // Also resumes tiles that were still waiting when the window closed, even if none had failed.
    loadImages();
}

void MediaBrowserWindowBaseExtended::loadImages()
{
    while (isOpen() && _thumbnailsLoading < MAX_LOAD_ACTIONS && !_tilesToLoad.empty()) {
        const Ref<IMediaGridTile> tile = _tilesToLoad.front();
        // The tile leaves the queue and is counted before load(), so a tile that reports at once,
        // and so re-enters this method, is not started twice. Of 12 tiles five start, and each
        // report lets one more follow.
        _tilesToLoad.pop_front();
        ++_thumbnailsLoading;
        tile->load();
    }
}

void MediaBrowserWindowBaseExtended::thumbnailLoaded()
{
    // Tiles of an earlier list may still report after queueThumbnails() reset the count. Below
    // zero, at -1 say, six thumbnails could load at once.
    _thumbnailsLoading = std::max(0, _thumbnailsLoading - 1);
    loadImages();
}

void MediaBrowserWindowBaseExtended::releaseThumbnails()
{
    if (isOpen())
        return;
    // Tells the next openWindow() to queue all tiles instead of the failed ones only.
    _thumbsDestroyed = true;
    for (const auto& tile : _grid->tiles())
        tile.as<IMediaGridTile>()->destroyThumb();
}

void MediaBrowserWindowBaseExtended::activateListeners(bool state)
{
    MediaBrowserWindowBase::activateListeners(state);
    _grid->activateListeners(state);
}

void MediaBrowserWindowBaseExtended::destroy()
{
    if (destroyed())
        return;
    MediaBrowserWindowBase::destroy();
    // A pending thumbnail timer would otherwise run releaseThumbnails() on a grid that is gone.
    EventLoop::cancelAll(this);
    ++_latestRequest;
    _tilesToLoad.clear();
    _failedThumbnails.clear();
    destroyAndReset(_grid);
}

} // namespace vistrel
