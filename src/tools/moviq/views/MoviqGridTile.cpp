/*
 * Draws one cell of the grid and manages the arrow laid on it. The star picture is a child of the
 * tile, but the mark is handed to the grid view, which keeps it in a holder above all tiles. A
 * mark is therefore placed from the tile's own position, so the tile must be positioned before it
 * gets one. Saving writes the mark by name, and loading lays it again through the same setter.
 */
#include "tools/moviq/views/MoviqGridTile.h"

#include "tools/moviq/MoviqDocClass_601.h"
#include "tools/moviq/views/MoviqGridView.h"
#include "tools/moviq/views/MoviqViewController.h"
#include "tools/moviq/views/tiles/MoviqMarkItem.h"

namespace vistrel {

namespace {

/// The tile pictures are drawn this size.
constexpr double PICTURE_SIZE = 100;

// A star cell takes the default and gets grass, over which the constructor lays the star.
int viewOf(MoviqTileKind kind)
{
    switch (kind) {
    case MoviqTileKind::Tree:
        return MoviqGridTile::VIEW_TREE;
    case MoviqTileKind::Water:
        return MoviqGridTile::VIEW_WATER;
    case MoviqTileKind::Start:
        return MoviqGridTile::VIEW_START;
    case MoviqTileKind::Goal:
        return MoviqGridTile::VIEW_GOAL;
    default:
        return MoviqGridTile::VIEW_GRASS;
    }
}

} // namespace

MoviqGridTile::MoviqGridTile(const Weak<MoviqGridView>& grid, double width, double height, MoviqTileKind kind,
                             QPoint location)
    : _grid(grid), _width(width), _height(height), _kind(kind), _location(location)
{
    setMouseEnabled(false);
    const Ref<MoviqGridView> view = _grid;
    const auto doc = view->viewController()->doc();
    if (const auto picture = doc->getViewAsset(viewOf(kind))) {
        picture->setScaleX(width / PICTURE_SIZE);
        picture->setScaleY(height / PICTURE_SIZE);
        addChild(picture);
    }
    if (kind == MoviqTileKind::Star) {
        _star = doc->getViewAsset(VIEW_STAR);
        if (_star) {
            const double size = std::min(width, height);
            // The star takes 70% of the shorter side and is centred: a 60 by 50 tile gives a scale
            // of 0.35, a star of 35 and offsets of 12.5 and 7.5.
            _star->setScale(0.7 * size / PICTURE_SIZE);
            _star->setPosition((width - 0.7 * size) / 2, (height - 0.7 * size) / 2);
            addChild(_star);
        }
    }
    // The view keeps one start tile, so if a level has two, the one built last counts.
    if (kind == MoviqTileKind::Start)
        view->setCharacterStartTile(Ref<MoviqGridTile>(this));
}

std::optional<MoviqOrder> MoviqGridTile::mark() const
{
    return _mark ? std::optional(_mark->order()) : std::nullopt;
}

void MoviqGridTile::setMark(std::optional<MoviqOrder> order)
{
    const Ref<MoviqGridView> view = _grid;
    // The old mark goes before the new order is looked at, so an empty order simply clears the
    // tile and a new one never lies over another.
    if (_mark) {
        view->removeGridItem(_mark);
        _mark->destroy();
        _mark->removeFromParent();
        _mark.reset();
    }
    if (!order || !moviqWalkable(_kind) || !view)
        return;
    const auto picture = view->viewController()->doc()->cardPicture(*order);
    const double size = 0.55 * std::min(_width, _height);
    picture->setScale(size / 27);
    picture->setAlpha(0.85);
    _mark = make<MoviqMarkItem>(Weak<MoviqGridTile>(this), *order, picture);
    // The tile's position is added because the mark is not its child: a 40 by 40 tile at (80, 40)
    // gets a mark of 22 at (89, 49).
    _mark->setPosition(x() + (_width - size) / 2, y() + (_height - size) / 2);
    view->addGridItem(_mark);
}

void MoviqGridTile::showStar(bool shown)
{
    if (_star)
        _star->setVisible(shown);
}

bool MoviqGridTile::starShown() const
{
    return _star && _star->visible();
}

QJsonObject MoviqGridTile::saveState() const
{
    const std::optional<MoviqOrder> order = mark();
    return {{"kind", moviqCell(_kind)}, {"mark", order ? moviqOrderName(*order) : QString()}};
}

void MoviqGridTile::loadState(const QJsonObject& data)
{
    // A name that gives no order clears the mark that was there.
    setMark(moviqOrder(data.value("mark").toString()));
}

void MoviqGridTile::destroy()
{
    // The view's item list still holds the mark after this; clearLevel() empties that list once
    // the tiles are gone.
    if (_mark) {
        _mark->destroy();
        _mark.reset();
    }
    _star.reset();
    removeChildren();
}

} // namespace vistrel
