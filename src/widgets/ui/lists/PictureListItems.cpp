/*
 * Implements the list items whose content is a picture, a colour or a ready-made display object.
 * Constructors place the content, and draw() paints only the background or frame for the current
 * state. The two picture tiles load through LoaderPool, so their picture may arrive after
 * construction. The grid tile covers the wait with a busy indicator, and showPicture() removes it.
 */
#include "widgets/ui/lists/PictureListItems.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/graphics/Geometry.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/tiles/TileParts.h"

namespace vistrel {

namespace {

// The picture area is this tile less the margin on each side: 134 by 79, starting at (8, 8).
constexpr QRectF IMAGE_TILE(0, 0, 150, 95);
constexpr double IMAGE_MARGIN = 8;
constexpr QRectF GRID_TILE_BOX(TileLook::MARGIN, TileLook::MARGIN, 128, 128);
constexpr int BUSY_SIZE = 64;

} // namespace

ZdListItemSprite::ZdListItemSprite(QSizeF size, int index, const ListItemData& data) : ZdListItem(size, index)
{
    addChild(data.mc)->setPosition(area().center() - QPointF(data.mc->width(), data.mc->height()) / 2);
}

void ZdListItemSprite::draw(State state)
{
    // Hovered and checked items look the same here, as both differ from Out.
    graphics().fillRect(area(), state == State::Out ? BaseStyles::colorWhite : BaseStyles::defaultColorYellow);
}

ZdListItemColor::ZdListItemColor(QSizeF size, int index, const ListItemData& data)
    : ZdListItem(size, index),
      _color(data.color.value_or(BaseStyles::colorBlack)),
      _lineColor(data.lineColorInActive.value_or(BaseStyles::colorBlack))
{}

void ZdListItemColor::draw(State state)
{
    graphics().lineStyle(state == State::Checked ? 4 : 2, state == State::Out ? _lineColor : BaseStyles::colorYellow);
    graphics().beginFill(_color);
    // A line straddles its path, so drawing one pixel further in keeps the 2-pixel outline inside
    // the area. The 4-pixel line of a checked item reaches one pixel beyond it.
    graphics().drawRect(grown(area(), -1));
    graphics().endFill();
}

ZdListImage::ZdListImage(QSizeF size, int index, const ListItemData& data) : ZdListItem(size, index)
{
    // Without an address the item stays an empty tile.
    if (data.tbUrl.isEmpty())
        return;
    const auto picture = addChild(make<PictureArea>(grown(IMAGE_TILE, -IMAGE_MARGIN), PictureArea::Centring::Exact));
    LoaderPool::getInstance()->loadImage(data.tbUrl, {picture, &PictureArea::show});
}

void ZdListImage::draw(State state)
{
    graphics().fillRect(area(), BaseStyles::colorWhite);
    graphics().fillRect(IMAGE_TILE, state == State::Out ? 0xEBF2FA : BaseStyles::colorAmber);
}

ZdListItemGridTile::ZdListItemGridTile(QSizeF size, int index, const ListItemData& data) : ZdListItem(size, index)
{
    TileLook::placeTitle(*addChild(TileLook::makeTitle(data.title, size.width())), GRID_TILE_BOX.bottom(),
                         size.height());
    // The area must exist before any loading starts, because showPicture() hands the result to it.
    _picture = addChild(make<PictureArea>(GRID_TILE_BOX));
    if (!data.imageBase64.isEmpty()) {
        setBase64Image(data.imageBase64);
        return;
    }
    _busy = addChild(make<ZdLoadingIcon>(data.icons, BUSY_SIZE));
    // Half the indicator's size is taken off the centre, so the indicator is centred rather than
    // its corner.
    _busy->setPosition(GRID_TILE_BOX.center() - QPointF(BUSY_SIZE, BUSY_SIZE) / 2);
    _busy->animate(true);
}

void ZdListItemGridTile::setBase64Image(const QString& image)
{
    LoaderPool::getInstance()->loadByteArray(fromBase64(image), LoaderContext::Picture,
                                             {this, &ZdListItemGridTile::showPicture});
}

void ZdListItemGridTile::showPicture(const Ref<DisplayObject>& picture)
{
    // No indicator was made if the data already held an image, so _busy can be null here.
    removeBusyIndicator();
    if (_picture)
        _picture->show(picture);
}

void ZdListItemGridTile::removeBusyIndicator()
{
    removeChild(_busy);
    destroyAndReset(_busy);
}

void ZdListItemGridTile::draw(State state)
{
    TileLook::draw(graphics(), area().size(), GRID_TILE_BOX.size(), state != State::Out);
}

void ZdListItemGridTile::destroy()
{
    activateListeners(false);
    removeBusyIndicator();
    // A picture that finishes loading after this finds no area and is not shown.
    _picture.reset();
    ZdListItem::destroy();
}

} // namespace vistrel
