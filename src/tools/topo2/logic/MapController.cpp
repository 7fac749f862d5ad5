#include "tools/topo2/logic/MapController.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/models/TopoPracticeAnswerModel.h"
#include "tools/topo2/views/MapItem.h"
#include "tools/topo2/views/TopoLegendaView.h"
#include "tools/topo2/views/TopoMinimapView.h"
#include "tools/topo2/views/TopoSlideMenuView.h"
#include "tools/topo2/views/TopoViewController.h"
#include "tools/topo2/views/ZdZoomMap.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vistrel {

namespace {

/// A target this far inside the window, on every side, is seen well enough: the map does not move for it.
constexpr double INSIDE = 50;
/// An item high on the map: the start position moves down by as much for it.
constexpr double HIGH_ITEM = 30;
/// The question box and the badge of an answer above the asked item take this much of the top of the view; an item
/// higher than that could be neither seen nor clicked.
constexpr double UNDER_QUESTION = 90;
/// The score card stands up out of the menu bar into the bottom of the view; an asked item keeps this far above it.
constexpr double ABOVE_SCORE = 20;
/// The furthest a name stands out from beside its icon.
constexpr double FURTHEST_NAME = 60;

/// A name's side at each zoom level, as the configuration gives them: at most one a level.
QStringList placesOf(const QJsonValue& value, int levels)
{
    QStringList sides;
    for (const auto& side : value.toArray())
        if (sides.size() < levels)
            sides.append(side.toString());
    return sides;
}

/// How far out a name stands at each zoom level, bounded, since the configuration is a file.
std::vector<double> distancesOf(const QJsonValue& value, int levels)
{
    std::vector<double> distances;
    for (const auto& distance : value.toArray())
        if (std::ssize(distances) < levels)
            distances.push_back(std::clamp(toNumber(distance), 0.0, FURTHEST_NAME));
    return distances;
}

} // namespace

MapController::MapController(TopoController& controller, QStringList mapSources)
    : _controller(controller), _mapSources(std::move(mapSources))
{}

Ref<DisplayObject> MapController::picture(int id) const
{
    return _controller.assets()->instanceClip(_mapSources.at(id));
}

double MapController::firstLevel() const
{
    const auto& levels = _controller.zoomLevels();
    return levels.empty() ? 1 : levels.front();
}

void MapController::init()
{
    _mapItemLayer = make<Sprite>();
    _mapItemLayer->setName("mapItemLayer");
    _itemCategories.assign(std::size_t(_controller.categoryLanguages().size()), {});
    if (_mapSources.isEmpty())
        return;
    _zoomMap = _view->addChild(make<ZdZoomMap>(_controller.width(), _controller.height()));
    _view->addChild(_mapItemLayer);
    _view->setName("mapView");
    _zoomMap->setInputArea(_view);
    _zoomMap->setOnMapUpdate({this, &MapController::mapUpdated});
    _zoomMap->setMapSprite(picture(0));
    const auto& levels = _controller.zoomLevels();
    if (!levels.empty()) {
        // Zooming out goes past the first level, as long as the map picture fills the view.
        const QRectF whole = _zoomMap->mapSprite()->getBounds(_zoomMap->mapSprite().get());
        const double fit = whole.isEmpty()
                               ? levels.front()
                               : std::max(_controller.width() / whole.width(), _controller.height() / whole.height());
        _zoomMap->setScaleLimits(std::min(levels.front(), fit), levels.back());
    }
    toDefaultPosition();
    saveMapData();
    _zoomMap->updateMap();
}

void MapController::loadMapItems(const QJsonArray& categories)
{
    const auto assets = _controller.assets();
    const int count = std::min(int(categories.size()), int(_itemCategories.size()));
    const int levels = std::max(1, int(_controller.zoomLevels().size()));
    for (int category = 0; category < count; ++category) {
        const QJsonArray entries = categories.at(category).toObject()["categoryItems"].toArray();
        for (int index = 0; index < entries.size(); ++index) {
            const QJsonObject entry = entries.at(index).toObject();
            const QString icon = entry["icon"].toString();
            const QString key = entry["text"].toString();
            const auto item = make<MapItem>(
                _controller, MapItem::Entry{.position = {toNumber(entry["x"]), toNumber(entry["y"])},
                                            .text = _controller.itemName(key),
                                            .icon = assets->instanceClip(icon),
                                            .iconStringId = icon,
                                            .activeIcon = assets->instanceClip(icon + "_active"),
                                            .category = category,
                                            .textPosition = entry["textPosition"].toString(),
                                            .textPositions = placesOf(entry["textPositions"], levels),
                                            .textDistances = distancesOf(entry["textDistances"], levels),
                                            .zoomLevel = std::clamp(toInt(entry["zoomLevel"]), 0, levels - 1),
                                            .configId = QString("%1_%2_%3").arg(category).arg(index).arg(key)});
            _mapItemLayer->addChildAt(item, 0);
            item->updateScale();
            item->setActive(true);
            // An item shows once its category is switched on at its zoom level: until then a place of a deeper
            // level must not lie on the first view with its name over its neighbours.
            item->setVisible(false);
            _itemCategories.at(std::size_t(category)).push_back(item);
        }
    }
}

void MapController::raise(const Ref<MapItem>& item)
{
    _mapItemLayer->setChildIndex(item, _mapItemLayer->numChildren() - 1);
}

int MapController::levelOf(const std::vector<double>& levels, double scale)
{
    int level = 0;
    for (std::size_t index = 0; index < levels.size(); ++index)
        if (levels[index] <= scale)
            level = int(index);
    return level;
}

void MapController::mapUpdated()
{
    if (!_zoomMap)
        return;
    _mapItemLayer->setPosition(_zoomMap->offsetX(), _zoomMap->offsetY());
    _mapItemLayer->setScale(_zoomMap->scale());
    for (const auto& category : _itemCategories)
        for (const auto& item : category)
            item->updateScale();
    const auto views = _controller.topoViewController();
    if (!views)
        return;
    views->updateMinimap(_zoomMap->getBoundsOfMap());
    views->keepPlacesOffMinimap(_itemCategories);
    if (views->currentView() != TopoViewController::MAPSTANDARDVIEW || _zoomMap->scale() == _currentZoom)
        return;
    const double previous = std::exchange(_currentZoom, _zoomMap->scale());
    const auto& levels = _controller.zoomLevels();
    // Zoomed in past the first level's scale, even within that level, names and land lie where the key stood, and
    // zoomed out past it the surroundings do: it folds to its title. A folded key stays folded until the teacher
    // opens it.
    if (!levels.empty() && ((_currentZoom > previous && _currentZoom > levels.front()) ||
                            (_currentZoom < previous && _currentZoom < levels.front())))
        views->foldLegendas(true);
    if (const int level = levelOf(levels, _currentZoom); level != _currentZoomLevel) {
        _currentZoomLevel = level;
        fadeItems();
    }
}

void MapController::toggleLayer(int id, bool value)
{
    if (id < 0 || id >= int(_itemCategories.size()))
        return;
    std::optional<int> nearest;
    for (const auto& item : _itemCategories.at(std::size_t(id))) {
        if (!value) {
            item->setVisible(false);
        } else if (item->zoomLevel() <= _currentZoomLevel) {
            item->setVisible(true);
            item->setAlpha(1);
        } else {
            nearest = std::min(nearest.value_or(item->zoomLevel()), item->zoomLevel());
        }
    }
    const auto& levels = _controller.zoomLevels();
    if (value && nearest && _zoomMap && std::size_t(*nearest) < levels.size() &&
        _zoomMap->scale() < levels.at(std::size_t(*nearest)))
        _zoomMap->zoomTo(levels.at(std::size_t(*nearest)), 0.5);
}

void MapController::toggleNames(bool value)
{
    for (const auto& category : _itemCategories)
        for (const auto& item : category)
            item->setActive(value);
}

void MapController::fadeItems()
{
    const auto views = _controller.topoViewController();
    const auto menu = views ? views->topoSlideMenuView() : Ref<TopoSlideMenuView>();
    for (std::size_t category = 0; category < _itemCategories.size(); ++category) {
        if (!menu || !menu->selected(int(category)))
            continue;
        for (const auto& item : _itemCategories[category])
            item->fadeMapItem(_currentZoomLevel);
    }
}

void MapController::changeMap(int id)
{
    if (id == _selectedMapId || id < 0 || id >= _mapSources.size() || !_zoomMap)
        return;
    _selectedMapId = id;
    _zoomMap->setMapSprite(picture(id));
    if (const auto views = _controller.topoViewController())
        views->updateLegenda();
}

MapController::Position MapController::saveMapData()
{
    if (!_zoomMap)
        return _remembered;
    _remembered = {_zoomMap->scale(), _zoomMap->offsetX(), _zoomMap->offsetY()};
    for (const auto& category : _itemCategories)
        for (const auto& item : category)
            item->saveItemData();
    return _remembered;
}

void MapController::loadPosition()
{
    if (!_zoomMap)
        return;
    _zoomMap->goTo(_remembered.mapX, _remembered.mapY, _remembered.mapScale);
    for (const auto& category : _itemCategories)
        for (const auto& item : category)
            item->loadItemData();
}

void MapController::toDefaultPosition(double seconds)
{
    if (!_zoomMap)
        return;
    const QJsonArray start = _controller.config()["startPosition"].toArray();
    _zoomMap->goTo(toNumber(start.at(0)), toNumber(start.at(1)), firstLevel(), seconds);
}

void MapController::zoomIn()
{
    if (_zoomMap)
        _zoomMap->zoomBy(1.2, 0.3);
}

void MapController::zoomOut()
{
    if (_zoomMap)
        _zoomMap->zoomBy(0.8, 0.3);
}

void MapController::zoomTo(double x, double y, double scale, int maxOffsetPercentage)
{
    if (!_zoomMap)
        return;
    const double width = _controller.width(), height = _controller.height();
    const QJsonArray start = _controller.config()["startPosition"].toArray();
    // An item under the score card, which stands up out of the menu bar into the view, could be neither seen nor
    // clicked: the map moves up until it stands clear.
    const auto clearOfScore = [&](double offsetX, double offsetY) {
        const auto views = _controller.topoViewController();
        Ref<ZdScoreViewGoodWrong> card;
        if (views)
            card = views->practiceScoreView();
        if (!card || !card->stage() || !_zoomMap->stage())
            return offsetY;
        const QRectF covered = card->getBounds(_zoomMap);
        const double across = offsetX + x * scale, down = offsetY + y * scale;
        if (across > covered.left() - ABOVE_SCORE && across < covered.right() + ABOVE_SCORE &&
            down > covered.top() - ABOVE_SCORE)
            return offsetY - (down - (covered.top() - ABOVE_SCORE));
        return offsetY;
    };
    // The key and the mini map stand over the map: an item under either could be neither seen nor clicked.
    const auto underKeyOrMinimap = [&](double offsetX, double offsetY) {
        const auto views = _controller.topoViewController();
        if (!views || !_zoomMap->stage())
            return false;
        const auto [boundedX, boundedY, boundedScale] = _zoomMap->within(offsetX, offsetY, scale);
        const QPointF point(boundedX + x * boundedScale, boundedY + y * boundedScale);
        const auto covers = [&](const DisplayObject* cover) {
            return cover && cover->visible() && cover->stage() &&
                   cover->getBounds(_zoomMap)
                       .adjusted(-ABOVE_SCORE, -ABOVE_SCORE, ABOVE_SCORE, ABOVE_SCORE)
                       .contains(point);
        };
        return covers(views->minimap().get()) ||
               std::ranges::any_of(views->legendas(), [&](const auto& key) { return covers(key.get()); });
    };
    double targetX = 0, targetY = 0;
    if (scale == firstLevel()) {
        targetX = toNumber(start.at(0));
        targetY = toNumber(start.at(1));
        if (y - std::abs(targetY) < HIGH_ITEM)
            targetY += HIGH_ITEM;
        targetY = std::max(std::min(targetY, height - ABOVE_SCORE - y * scale), UNDER_QUESTION - y * scale);
    } else {
        const QRectF seen = _zoomMap->getBoundsOfMap();
        const double inside = INSIDE / _zoomMap->scale();
        if (_zoomMap->scale() == scale && seen.adjusted(inside, inside, -inside, -inside).contains(x, y) &&
            clearOfScore(_zoomMap->offsetX(), _zoomMap->offsetY()) == _zoomMap->offsetY() &&
            !underKeyOrMinimap(_zoomMap->offsetX(), _zoomMap->offsetY()))
            return;
        const auto offset = [maxOffsetPercentage](double side) {
            const double shift = side * 0.5 * Random::between(0, maxOffsetPercentage) / 100;
            return Random::between(0, 1) ? shift : -shift;
        };
        targetX = -(x * scale - width * 0.5) + offset(width);
        targetY = -(y * scale - height * 0.5) + offset(height);
        // A random spot under the key or the mini map gives way to the middle of the view.
        if (underKeyOrMinimap(targetX, targetY)) {
            targetX = -(x * scale - width * 0.5);
            targetY = -(y * scale - height * 0.5);
        }
    }
    targetY = clearOfScore(targetX, targetY);
    // The picture covers the window wherever it can; a place at its very edge may then still lie under the question or
    // the score card, and only for it does the map leave a strip of the window uncovered.
    const auto [boundedX, boundedY, boundedScale] = _zoomMap->within(targetX, targetY, scale);
    const double down = boundedY + y * boundedScale;
    const bool clear =
        down >= UNDER_QUESTION && down <= height - ABOVE_SCORE && clearOfScore(boundedX, boundedY) == boundedY;
    // Past the limit only as far as the place needs, so that the strip left uncovered is no wider than the question or
    // the margin over the score card.
    double overreach = 0;
    if (!clear) {
        double needed = boundedY;
        if (down < UNDER_QUESTION)
            needed += UNDER_QUESTION - down;
        else if (down > height - ABOVE_SCORE)
            needed -= down - (height - ABOVE_SCORE);
        needed = clearOfScore(boundedX, needed);
        overreach = std::abs(needed - boundedY);
        targetY = needed;
    }
    if (targetX != _zoomMap->offsetX() || targetY != _zoomMap->offsetY() || scale != _zoomMap->scale())
        _zoomMap->goTo(targetX, targetY, scale, 1, overreach);
}

void MapController::showMapItems(const Ref<TopoPracticeAnswerModel>& answer)
{
    for (const auto& category : _itemCategories)
        for (const auto& item : category) {
            item->setAlpha(1);
            item->setVisible(answer && (item == answer->rightItem() || item == answer->givenItem()));
        }
}

void MapController::bringIntoView(double x, double y)
{
    if (!_zoomMap)
        return;
    const double scale = _zoomMap->scale();
    const auto shift = [scale](double offset, double at, double window) {
        const double seen = offset + at * scale;
        if (seen < ABOVE_SCORE)
            return ABOVE_SCORE - seen;
        if (seen > window - ABOVE_SCORE)
            return window - ABOVE_SCORE - seen;
        return 0.0;
    };
    const double across = shift(_zoomMap->offsetX(), x, _zoomMap->viewWidth());
    const double down = shift(_zoomMap->offsetY(), y, _zoomMap->viewHeight());
    if (across != 0 || down != 0)
        _zoomMap->goTo(_zoomMap->offsetX() + across, _zoomMap->offsetY() + down, scale);
}

void MapController::changeMapItemTextColor(Rgb colour)
{
    for (const auto& category : _itemCategories)
        for (const auto& item : category)
            item->setTextColor(colour);
}

void MapController::activateMouseController(bool value)
{
    if (!_zoomMap)
        return;
    _zoomMap->setDraggable(value);
    _zoomMap->activateEventListeners(value);
}

QJsonArray MapController::categoriesData(const std::function<QJsonObject(const MapItem&)>& data) const
{
    QJsonArray categories;
    for (const auto& category : _itemCategories) {
        QJsonArray items;
        for (const auto& item : category)
            items.append(data(*item));
        categories.append(items);
    }
    return categories;
}

QJsonObject MapController::saveState() const
{
    const QJsonArray categories = categoriesData([](const MapItem& item) { return item.itemData(); });
    QJsonObject state{{"mapScale", _zoomMap ? _zoomMap->scale() : 1},
                      {"mapX", _zoomMap ? _zoomMap->offsetX() : 0},
                      {"mapY", _zoomMap ? _zoomMap->offsetY() : 0},
                      {"mapId", _selectedMapId},
                      {"categories", categories}};
    if (const QJsonValue size = _controller.config()["mapSize"]; size.isArray())
        state["mapSize"] = size;
    // Away from the map, what the map shows on coming back is kept with it: its place and its names.
    if (const auto views = _controller.topoViewController();
        views && views->currentView() != TopoViewController::MAPSTANDARDVIEW) {
        const QJsonArray kept = categoriesData([](const MapItem& item) { return item.keptItemData(); });
        state["standardView"] = QJsonObject{{"mapScale", _remembered.mapScale},
                                            {"mapX", _remembered.mapX},
                                            {"mapY", _remembered.mapY},
                                            {"categories", kept}};
    }
    return state;
}

void MapController::applyItems(const QJsonArray& categories, bool keepOnly)
{
    // An entry finds its item by place, and else by its id, so that a state from before items moved still fits.
    const auto apply = [keepOnly](const Ref<MapItem>& item, const QJsonObject& entry) {
        if (keepOnly)
            item->keepItemData(entry);
        else
            item->loadState(entry);
    };
    std::multimap<QString, QJsonObject> setAside;
    for (std::size_t category = 0; category < _itemCategories.size(); ++category) {
        const QJsonArray saved = categories.at(qsizetype(category)).toArray();
        for (qsizetype index = 0; index < saved.size(); ++index) {
            const QJsonObject entry = saved.at(index).toObject();
            const auto& items = _itemCategories[category];
            if (std::size_t(index) < items.size() &&
                entry["configId"].toString() == items[std::size_t(index)]->configId())
                apply(items[std::size_t(index)], entry);
            else if (entry["configId"].isString())
                setAside.emplace(entry["configId"].toString(), entry);
        }
    }
    for (const auto& category : _itemCategories)
        for (const auto& item : category)
            for (auto [at, end] = setAside.equal_range(item->configId()); at != end; ++at)
                apply(item, at->second);
}

void MapController::loadState(const QJsonObject& data)
{
    // The offsets belong to the scale and the picture that the lesson was saved with. A lesson saved before the
    // picture was drawn anew in another size, or at a scale past today's limits, reopens on the same place of the map
    // at the nearest scale there is: the point in the middle of the view stays in the middle.
    const auto sizeOf = [](const QJsonValue& value) {
        const QJsonArray size = value.toArray();
        const double width = toNumber(size.at(0)), height = toNumber(size.at(1));
        return size.size() == 2 && width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)
                   ? QSizeF(width, height)
                   : QSizeF();
    };
    const QSizeF now = sizeOf(_controller.config()["mapSize"]);
    QSizeF then = sizeOf(data["mapSize"]);
    if (then.isEmpty() && !data.contains("mapSize"))
        then = sizeOf(_controller.config()["earlierMapSize"]);
    const QSizeF stretch = now.isEmpty() || then.isEmpty()
                               ? QSizeF(1, 1)
                               : QSizeF(now.width() / then.width(), now.height() / then.height());
    const auto position = [this, stretch](const QJsonObject& saved) {
        const auto& levels = _controller.zoomLevels();
        const auto number = [&saved](const char* key, double fallback) {
            const QJsonValue value = saved[key];
            return value.isDouble() && std::isfinite(value.toDouble()) ? value.toDouble() : fallback;
        };
        double savedScale = number("mapScale", _zoomMap->scale());
        if (!(savedScale > 0))
            savedScale = _zoomMap->scale();
        const double mapX = number("mapX", _zoomMap->offsetX()), mapY = number("mapY", _zoomMap->offsetY());
        double scale = savedScale;
        if (!levels.empty())
            scale = std::clamp(scale, _zoomMap->smallestScale(), levels.back());
        if (scale == savedScale && stretch == QSizeF(1, 1))
            return Position{scale, mapX, mapY};
        const double half = _controller.width() / 2, halfHigh = _controller.height() / 2;
        const QPointF middle((half - mapX) / savedScale * stretch.width(),
                             (halfHigh - mapY) / savedScale * stretch.height());
        return Position{scale, half - middle.x() * scale, halfHigh - middle.y() * scale};
    };
    if (_zoomMap) {
        const Position shown = position(data);
        _zoomMap->goTo(shown.mapX, shown.mapY, shown.mapScale);
    }
    applyItems(data["categories"].toArray(), false);
    // Away from the map, coming back shows the map as it was left; a state without it keeps what it shows now.
    const auto views = _controller.topoViewController();
    if (views && views->currentView() != TopoViewController::MAPSTANDARDVIEW) {
        const QJsonObject standard = data["standardView"].toObject();
        if (standard.isEmpty()) {
            saveMapData();
        } else {
            if (_zoomMap)
                _remembered = position(standard);
            applyItems(standard["categories"].toArray(), true);
        }
    }
    if (data["mapId"].isDouble())
        changeMap(toInt(data["mapId"]));
}

void MapController::destroy()
{
    activateMouseController(false);
    if (_zoomMap)
        std::exchange(_zoomMap, {})->destroy();
    for (auto& category : _itemCategories)
        for (const auto& item : category)
            item->destroy();
    _itemCategories.clear();
    _mapItemLayer = {};
    _mapSources.clear();
}

} // namespace vistrel
