#include "platform/map/StreetMapView.h"

#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/net/HttpTransfer.h"
#include "platform/text/TextField.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

constexpr double MAX_LATITUDE = 85.0511287798;
constexpr Rgb SEA = 0xAAD3DF;
constexpr Rgb BLUE = 0x2266AF;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr double BUTTON = 30;
constexpr double MARGIN = 10;
/// The large zoom control stands lower than the corner, clear of the map-type buttons' row.
constexpr double ZOOM_CONTROL_DROP = 12;
constexpr double KIND_CONTROL_SHIFT = 50;
/// The most tiles kept in memory.
constexpr std::size_t CACHE_LIMIT = 400;
constexpr double DRAG_DISTANCE = 3;
/// Tiles asked for at once, which leaves the program connections to the services for its other requests.
constexpr std::size_t MAX_LOADS = 4;
/// How many levels up a loaded tile may stand in for one on its way.
constexpr int STAND_IN_LEVELS = 4;
const char* KIND_NAMES[] = {"map", "satellite", "hybrid"};

double worldSize(int zoom)
{
    return StreetMapView::TILE * std::ldexp(1.0, zoom);
}

/// Web square projection: a place to pixels of the whole world at a level, and back.
QPointF project(LatLng place, int zoom)
{
    const double lat = std::clamp(place.lat, -MAX_LATITUDE, MAX_LATITUDE) * std::numbers::pi / 180;
    const double size = worldSize(zoom);
    return {(place.lng + 180) / 360 * size,
            (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / std::numbers::pi) / 2 * size};
}

LatLng unproject(QPointF point, int zoom)
{
    const double size = worldSize(zoom);
    const double n = std::numbers::pi * (1 - 2 * point.y() / size);
    double lng = std::fmod(point.x() / size * 360 - 180, 360);
    if (lng < -180)
        lng += 360;
    if (lng >= 180)
        lng -= 360;
    return {std::atan(std::sinh(n)) * 180 / std::numbers::pi, lng};
}

/// Six decimals are some ten centimetres on the ground.
double rounded(double degrees)
{
    return std::round(degrees * 1e6) / 1e6 + 0.0;
}

} // namespace

StreetMapView::StreetMapView(const Options& options) : _options(options)
{
    setName("streetMap");
    addChild(_surface);
    _surface->graphics().fillRect({0, 0, options.width, options.height}, SEA);
    _surface->addChild(_tiles);
    _surface->addChild(_pins);
    _pins->setName("markers");
    if (!options.unavailableText.isEmpty()) {
        _unavailable = _surface->addChild(make<TextField>(
            TextField::Options{.text = options.unavailableText,
                               .format = {.size = 16, .color = BLUE, .bold = true, .align = TextAlign::Center},
                               .width = std::max(options.width - 80, 100.0),
                               .autoSize = AutoSize::Center,
                               .multiline = true,
                               .wordWrap = true}));
        _unavailable->setBackground(true);
        _unavailable->setBackgroundColor(WHITE);
        _unavailable->setPosition((options.width - _unavailable->width()) / 2,
                                  (options.height - _unavailable->height()) / 2);
        _unavailable->setVisible(false);
    }
    _surface->setDoubleClickEnabled(true);
    // The surface itself takes every press on the map, which a double-click needs.
    _surface->setMouseChildren(false);
    _surface->setScrollRect(QRectF(0, 0, options.width, options.height));
    _surface->addEventListener(MouseEvent::MOUSE_DOWN, {this, &StreetMapView::pressed});
    _surface->addEventListener(MouseEvent::MOUSE_WHEEL, {this, &StreetMapView::wheeled});

    const auto zoomIn = makeButton("+", BUTTON, {this, [this] { setZoom(_zoom + 1); }});
    const auto zoomOut = makeButton(QString(QChar(0x2212)), BUTTON, {this, [this] { setZoom(_zoom - 1); }});
    zoomIn->setPosition(MARGIN, MARGIN + ZOOM_CONTROL_DROP);
    zoomOut->setPosition(MARGIN, MARGIN + ZOOM_CONTROL_DROP + BUTTON + 2);
    double x = options.width - MARGIN - KIND_CONTROL_SHIFT;
    std::vector<Ref<Sprite>> kinds;
    for (int index = 2; index >= 0; --index) {
        const auto kind = Kind(index);
        const auto button =
            makeButton(options.captions.at(std::size_t(index)), 0, {this, [this, kind] { setKind(kind); }});
        x -= button->width();
        button->setPosition(x, MARGIN);
        x -= 2;
        kinds.insert(kinds.begin(), button);
    }
    _controls = {zoomIn, zoomOut};
    _controls.insert(_controls.end(), kinds.begin(), kinds.end());
    setKind(Kind::Map);
}

Ref<Sprite> StreetMapView::makeButton(const QString& caption, double width, const Callback<void()>& onClick)
{
    const auto button = addChild(make<Sprite>());
    const auto label = button->addChild(make<TextField>(TextField::Options{
        .text = caption,
        .format = {.size = caption.size() == 1 ? 20 : 13, .color = BLUE, .bold = true, .align = TextAlign::Center},
        .autoSize = AutoSize::Center}));
    const double wide = width > 0 ? width : std::ceil(label->width()) + 20;
    button->graphics().fillRect({0, 0, wide, BUTTON}, WHITE);
    button->graphics().lineStyle(1, BLUE);
    button->graphics().drawRect(0.5, 0.5, wide - 1, BUTTON - 1);
    label->setX((wide - label->width()) / 2);
    label->setY((BUTTON - label->height()) / 2);
    label->setMouseEnabled(false);
    button->setButtonMode(true);
    button->setName(caption);
    button->addEventListener(MouseEvent::MOUSE_DOWN, {this, [](MouseEvent& event) { event.stopPropagation(); }});
    button->addEventListener(MouseEvent::CLICK, {this, [onClick](MouseEvent&) { onClick(); }});
    return button;
}

bool StreetMapView::setCenter(LatLng center, int zoom)
{
    if (!std::isfinite(center.lat) || !std::isfinite(center.lng))
        return false;
    _center = {std::clamp(center.lat, -MAX_LATITUDE, MAX_LATITUDE), center.lng};
    _center = unproject(project(_center, MAX_ZOOM), MAX_ZOOM);
    _zoom = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    relayout();
    return true;
}

QString StreetMapView::centerText() const
{
    return numberText(rounded(_center.lat)) + "," + numberText(rounded(_center.lng));
}

void StreetMapView::setZoom(int zoom)
{
    if (zoom < MIN_ZOOM || zoom > MAX_ZOOM || _dragging || zoom == _zoom)
        return;
    _zoom = zoom;
    relayout();
}

void StreetMapView::setKind(Kind kind)
{
    _kind = kind;
    for (int index = 0; index < 3; ++index)
        paintButton(_controls.at(std::size_t(index) + 2), Kind(index) == kind);
    relayout();
}

void StreetMapView::paintButton(const Ref<Sprite>& button, bool chosen)
{
    const auto label = button->getChildAt(0).as<TextField>();
    const double wide = button->getRect().width();
    button->graphics().clear();
    button->graphics().fillRect({0, 0, wide, BUTTON}, chosen ? BLUE : WHITE);
    button->graphics().lineStyle(1, BLUE);
    button->graphics().drawRect(0.5, 0.5, wide - 1, BUTTON - 1);
    if (label)
        label->setTextColor(chosen ? WHITE : BLUE);
}

QPointF StreetMapView::pointOf(LatLng place) const
{
    const QPointF middle = project(_center, _zoom);
    QPointF point = project(place, _zoom) - middle;
    // The nearer copy of a place across the date line.
    const double size = worldSize(_zoom);
    if (point.x() > size / 2)
        point.rx() -= size;
    if (point.x() < -size / 2)
        point.rx() += size;
    return point + QPointF(_options.width / 2, _options.height / 2);
}

QString StreetMapView::tileKey(int level, int x, int y) const
{
    return QString("%1/%2/%3/%4").arg(KIND_NAMES[int(_kind)]).arg(level).arg(x).arg(y);
}

HttpRequest StreetMapView::request(const QString& path) const
{
    HttpRequest request = HttpRequest::get(_options.servicesAddress + path);
    if (!_options.accessKey.isEmpty())
        request.headers.emplace_back("X-Map-Key", _options.accessKey.toUtf8());
    return request;
}

void StreetMapView::relayout()
{
    // The tiles are put together into one picture, which shows no seams when the page is scaled. Where a tile is still
    // on its way, a loaded one of another level stands in for it: the nearest coarser one scaled up, or the four finer
    // ones scaled down, so that a zoom shows the map at once and sharpens as the tiles come in. Stand-ins are drawn
    // coarsest first, and the tiles of the level over them.
    const QPointF middle = project(_center, _zoom);
    const QPointF corner = middle - QPointF(_options.width / 2, _options.height / 2);
    const int tiles = 1 << _zoom;
    const auto picture =
        make<BitmapData>(int(std::ceil(_options.width)), int(std::ceil(_options.height)), false, 0xFF000000 | SEA);
    std::map<std::tuple<int, int, int>, const BitmapData*> layers;
    const auto take = [&](int level, int x, int y) {
        const int side = 1 << level;
        const auto found = _cache.find(tileKey(level, ((x % side) + side) % side, y));
        if (found == _cache.end())
            return false;
        layers[{level, x, y}] = found->second.get();
        return true;
    };
    const int firstX = int(std::floor(corner.x() / TILE)),
              lastX = int(std::floor((corner.x() + _options.width) / TILE));
    const int firstY = std::max(0, int(std::floor(corner.y() / TILE)));
    const int lastY = std::min(tiles - 1, int(std::floor((corner.y() + _options.height) / TILE)));
    std::vector<std::pair<double, QString>> wanted;
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            if (take(_zoom, x, y))
                continue;
            const QPointF offset = QPointF((x + 0.5) * TILE, (y + 0.5) * TILE) - middle;
            wanted.emplace_back(std::hypot(offset.x(), offset.y()), tileKey(_zoom, ((x % tiles) + tiles) % tiles, y));
            for (int up = 1; up <= STAND_IN_LEVELS && _zoom - up >= 0; ++up) {
                if (take(_zoom - up, x >> up, y >> up))
                    break;
            }
            if (_zoom < MAX_ZOOM) {
                for (int part = 0; part < 4; ++part)
                    take(_zoom + 1, 2 * x + part % 2, 2 * y + part / 2);
            }
        }
    }
    for (const auto& [where, tile] : layers) {
        const auto [level, x, y] = where;
        const double scale = std::ldexp(1.0, _zoom - level);
        const QTransform place =
            QTransform::fromScale(scale, scale) * QTransform::fromTranslate(std::round(x * TILE * scale - corner.x()),
                                                                            std::round(y * TILE * scale - corner.y()));
        picture->drawImage(tile->image(), place);
    }
    _showsTiles = !layers.empty();
    _tiles->removeChildren();
    _tiles->addChild(make<Bitmap>(picture));
    for (const auto& marker : _markers)
        marker.pin->setPosition(pointOf(marker.place));
    placeLabels();

    // The middle first.
    std::sort(wanted.begin(), wanted.end());
    _wanted.clear();
    for (const auto& [distance, key] : wanted)
        _wanted.push_back(key);
    loadWanted();
}

void StreetMapView::loadWanted()
{
    // Tiles that went out of sight, or are of another level or kind, are no longer waited for, and only a few are
    // asked for at once: a zoom through several levels would otherwise queue up a hundred tiles, in front of the
    // tiles now shown and of every other request of the program.
    for (auto load = _loads.begin(); load != _loads.end();) {
        if (std::find(_wanted.begin(), _wanted.end(), load->first) == _wanted.end()) {
            load->second->destroy();
            load = _loads.erase(load);
        } else {
            ++load;
        }
    }
    for (const QString& key : _wanted) {
        if (_loads.size() >= MAX_LOADS || _options.servicesAddress.isEmpty())
            break;
        if (_loads.contains(key))
            continue;
        const auto done = [this, key](const HttpReply& reply) {
            _loads.erase(key);
            std::erase(_wanted, key);
            if (reply.ok())
                tileLoaded(key, reply.body);
            else
                tileFailed();
            loadWanted();
        };
        _loads[key] = HttpTransfer::start(request("map/tile/" + key + ".png"), {.onDone = {this, done}});
    }
}

void StreetMapView::tileFailed()
{
    // One tile that fails among others that show is no news; a map with nothing to show says why.
    if (_unavailable && !_showsTiles)
        _unavailable->setVisible(true);
}

bool StreetMapView::unavailable() const
{
    return _unavailable && _unavailable->visible();
}

void StreetMapView::tileLoaded(const QString& key, const QByteArray& bytes)
{
    const QImage picture = QImage::fromData(bytes, "PNG");
    if (picture.isNull()) {
        tileFailed();
        return;
    }
    if (_unavailable)
        _unavailable->setVisible(false);
    if (_cache.size() >= CACHE_LIMIT)
        _cache.clear();
    _cache[key] = make<BitmapData>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    if (key.startsWith(QString(KIND_NAMES[int(_kind)]) + "/" + QString::number(_zoom) + "/"))
        relayout();
}

void StreetMapView::pressed(MouseEvent& event)
{
    event.stopPropagation();
    const auto stage = this->stage();
    if (!stage)
        return;
    _pressed = true;
    _dragStart = mousePosition();
    _dragCenter = project(_center, _zoom);
    stage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &StreetMapView::moved}, {.capture = true});
    stage->addEventListener(MouseEvent::MOUSE_UP, {this, &StreetMapView::released}, {.capture = true});
}

void StreetMapView::moved(MouseEvent&)
{
    const QPointF travel = mousePosition() - _dragStart;
    // A press becomes a drag once the pointer really moves, so that a double-click still zooms.
    if (!_pressed || (!_dragging && std::hypot(travel.x(), travel.y()) < DRAG_DISTANCE))
        return;
    _dragging = true;
    _center = unproject(_dragCenter - travel, _zoom);
    relayout();
}

void StreetMapView::released(MouseEvent&)
{
    _pressed = _dragging = false;
    if (const auto stage = this->stage())
        stage->removeEventListeners(this);
}

void StreetMapView::wheeled(MouseEvent& event)
{
    event.stopPropagation();
    zoomAbout(_zoom + (event.delta > 0 ? 1 : event.delta < 0 ? -1 : 0), mousePosition());
}

void StreetMapView::zoomAbout(int zoom, QPointF point)
{
    if (zoom < MIN_ZOOM || zoom > MAX_ZOOM || _dragging || zoom == _zoom)
        return;
    // The place under the pointer stays under it.
    const QPointF offset = point - QPointF(_options.width / 2, _options.height / 2);
    const LatLng under = unproject(project(_center, _zoom) + offset, _zoom);
    _zoom = zoom;
    _center = unproject(project(under, _zoom) - offset, _zoom);
    relayout();
}

void StreetMapView::addMarker(LatLng place, const QString& label)
{
    // Places come best first: a later one lies beneath, so that a suburb's pin does not cover its city's name.
    const auto pin = _pins->addChildAt(make<Sprite>(), 0);
    pin->setName(label);
    auto& graphics = pin->graphics();
    graphics.beginFill(0xD8262B);
    graphics.lineStyle(2, WHITE);
    graphics.moveTo(0, 0);
    graphics.curveTo(-13, -18, -11, -26);
    graphics.curveTo(-8, -38, 0, -38);
    graphics.curveTo(8, -38, 11, -26);
    graphics.curveTo(13, -18, 0, 0);
    graphics.endFill();
    graphics.beginFill(WHITE);
    graphics.drawCircle(0, -26, 4.5);
    graphics.endFill();
    if (!label.isEmpty()) {
        const auto text = pin->addChild(make<TextField>(TextField::Options{
            .text = label, .format = {.size = 12, .color = 0x2B2B2B, .bold = true}, .autoSize = AutoSize::Center}));
        text->setPosition(-text->width() / 2, 2);
        text->setBackground(true);
        text->setBackgroundColor(WHITE);
    }
    pin->setMouseEnabled(false);
    pin->setMouseChildren(false);
    pin->setPosition(pointOf(place));
    _markers.push_back({place, pin});
    placeLabels();
}

void StreetMapView::placeLabels()
{
    // A name that would lie over the pin or the name of a better place is left out, as atlases leave out the names of
    // small places beside a city's; it shows again where the map is zoomed far enough in to give it room.
    static const QRectF PIN(-13, -38, 26, 38);
    std::vector<QRectF> taken;
    for (const auto& marker : _markers) {
        const QPointF at = marker.pin->position();
        if (marker.pin->numChildren() > 0) {
            const auto label = marker.pin->getChildAt(0);
            const QRectF box = QRectF(label->x(), label->y(), label->width(), label->height()).translated(at);
            const bool free =
                std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); });
            label->setVisible(free);
            if (free)
                taken.push_back(box);
        }
        taken.push_back(PIN.translated(at));
    }
}

void StreetMapView::removeAllShapes()
{
    _pins->removeChildren();
    _markers.clear();
}

void StreetMapView::fitTo(const std::vector<LatLng>& places)
{
    if (places.empty())
        return;
    for (int zoom = MAX_ZOOM - 4; zoom >= MIN_ZOOM; --zoom) {
        QRectF box(project(places.front(), zoom), QSizeF());
        for (const auto& place : places)
            box = box.united(QRectF(project(place, zoom), QSizeF(0.001, 0.001)));
        if (zoom == MIN_ZOOM || (box.width() < _options.width - 80 && box.height() < _options.height - 100)) {
            _zoom = zoom;
            _center = unproject(box.center(), zoom);
            relayout();
            return;
        }
    }
}

void StreetMapView::destroy()
{
    for (auto& [key, load] : _loads)
        load->destroy();
    _loads.clear();
    _wanted.clear();
    _cache.clear();
    _markers.clear();
    if (const auto stage = this->stage())
        stage->removeEventListeners(this);
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel
