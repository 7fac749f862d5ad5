#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace vistrel {

class MapItem;
class TopoController;
class TopoPracticeAnswerModel;
class ZdZoomMap;

/// The map of the engine: the zoom map with one of the map pictures, and above it the layer of every item, which
/// follows the map's scale and offsets. It switches categories, names and map types and fades items by zoom level.
class MapController final : public virtual Object, public virtual IDestroyableComponent {
public:
    struct Position {
        double mapScale = 1, mapX = 0, mapY = 0;
    };

    MapController(TopoController& controller, QStringList mapSources);

    void init();
    void loadMapItems(const QJsonArray& categories);
    /// Showing a category zooms in to its nearest hidden items.
    void toggleLayer(int id, bool value);
    void toggleNames(bool value);
    void fadeItems();
    void changeMap(int id);
    Ref<Sprite> getView() const { return _view; }
    Position saveMapData();
    void loadPosition();
    /// A duration of 0 or less moves at once.
    void toDefaultPosition(double seconds = -1);
    void zoomIn();
    void zoomOut();
    /// Moves so that the map point shows at `scale`, somewhat off the middle by chance.
    void zoomTo(double x, double y, double scale, int maxOffsetPercentage);
    void showMapItems(const Ref<TopoPracticeAnswerModel>& answer);
    /// Moves the map at once, at its scale, just far enough that the map point x, y lies inside the window.
    void bringIntoView(double x, double y);
    void changeMapItemTextColor(Rgb colour);
    void activateMouseController(bool value);
    void activateListeners(bool value) {}

    /// The index of the highest level at or below the scale; 0 below every level.
    static int levelOf(const std::vector<double>& levels, double scale);

    const std::vector<std::vector<Ref<MapItem>>>& itemCategories() const { return _itemCategories; }
    Ref<Sprite> mapItemLayer() const { return _mapItemLayer; }
    Ref<ZdZoomMap> zoomMap() const { return _zoomMap; }
    int selectedMapId() const { return _selectedMapId; }
    int currentZoomLevel() const { return _currentZoomLevel; }
    int mapSourceCount() const { return int(_mapSources.size()); }
    /// Puts the item on top of all others.
    void raise(const Ref<MapItem>& item);

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    void mapUpdated();
    /// Gives each saved entry to its item, to show at once or, with keepOnly, to show on coming back to the map.
    void applyItems(const QJsonArray& categories, bool keepOnly);
    /// One array of entries for each category, one entry for each of its items.
    QJsonArray categoriesData(const std::function<QJsonObject(const MapItem&)>& data) const;
    Ref<DisplayObject> picture(int id) const;
    double firstLevel() const;

    TopoController& _controller;
    QStringList _mapSources;
    std::vector<std::vector<Ref<MapItem>>> _itemCategories;
    Ref<Sprite> _view = make<Sprite>();
    Ref<Sprite> _mapItemLayer;
    Ref<ZdZoomMap> _zoomMap;
    int _selectedMapId = 0;
    int _currentZoomLevel = 0;
    double _currentZoom = 1;
    Position _remembered;
};

} // namespace vistrel
