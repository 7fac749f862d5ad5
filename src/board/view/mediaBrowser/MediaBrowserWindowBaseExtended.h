#pragma once

#include "board/view/mediaBrowser/MediaBrowserWindowBase.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QJsonArray>
#include <QJsonObject>

#include <deque>

namespace vistrel {

class IMediaGridTile;
class TileGrid;

/// A media window whose categories and lists come from the server. It first opens on a random category, loads five
/// thumbnails at a time while it is open, asks again for those that failed when it opens again, and frees them a while
/// after closing.
class MediaBrowserWindowBaseExtended : public MediaBrowserWindowBase {
public:
    void openWindow(const Ref<SelectMediaModel>& model = {}) override;
    /// These two have the shown list asked for again when it is chosen next, and free the thumbnails ten seconds
    /// later, unless the window is open again by then.
    void closeWindow() override;
    void closeAfterChoice() override;
    void activateListeners(bool state) override;
    void destroy() override;

protected:
    using TileOptions = ZdMediaGridTile::Options;

    /// `library` is the window's key in the server configuration's "MENUS", "LISTS" and "SEARCH".
    MediaBrowserWindowBaseExtended(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton, const Head& head,
                                   QString library);
    void onConstructed() override { loadCategoryData(); }

    // By default these serve the JSON libraries.
    virtual void loadCategoryData();
    virtual void categoriesLoaded(std::vector<Ref<Category>> categories);
    /// For selectedCategory() and searchString().
    virtual QString listAddress() const;
    /// None for a reply that is no list.
    virtual std::optional<QJsonArray> itemsOf(const QJsonValue& reply) const;
    /// The options are those for an item of a JSON library. None leaves the item out.
    virtual Ref<DisplayObject> makeTile(const QJsonObject& item, TileOptions options);
    virtual void itemClicked(const QJsonObject& item) = 0;

    void onSlideMenuCategoryChange(const Ref<Category>& category) override;
    void searchChangedValue() override;

    /// Tries again five times, and then shows the error screen.
    void onCategoriesLoadError();
    Ref<Category> selectedCategory() const { return _selectedCategory; }
    /// Unless that list is the one shown or on its way. Replies to earlier requests are dropped.
    void requestList();
    /// Leaves that much room above the grid.
    void setContentTopPadding(double padding);
    bool destroyed() const { return !_grid; }

private:
    void takeCategories(const QJsonValue& reply);
    Ref<Category> readCategory(const QJsonValue& entry) const;
    void showList(const QJsonArray& items);
    void queueThumbnails();
    void queueFailedThumbnails();
    /// Starts queued thumbnails while fewer than five load.
    void loadImages();
    void thumbnailLoaded();
    /// The tiles of a grid whose view is that high.
    QSizeF tileSizeFor(double viewHeight) const;
    void forgetList();
    void releaseThumbnails();
    void showErrorScreen();
    void showRandomCategoryOnce();

    QString _library;
    Ref<TileGrid> _grid;
    QSizeF _tileSize;
    Ref<Sprite> _errorScreen;
    Ref<Category> _selectedCategory;
    QString _currentContentUrl;
    int _latestRequest = 0;
    int _categoriesReloadTries = 0;
    std::deque<Ref<IMediaGridTile>> _tilesToLoad;
    /// Positions in the grid of the tiles whose thumbnail failed since the window last opened.
    std::vector<std::size_t> _failedThumbnails;
    int _thumbnailsLoading = 0;
    bool _thumbsDestroyed = false;
};

} // namespace vistrel
