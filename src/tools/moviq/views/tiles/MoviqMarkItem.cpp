/*
 * Shows a picture on a grid tile as a single click target and, when clicked, asks that tile to
 * clear its mark.
 */
#include "tools/moviq/views/tiles/MoviqMarkItem.h"

#include "platform/events/InputEvents.h"
#include "tools/moviq/views/MoviqGridTile.h"

namespace vistrel {

MoviqMarkItem::MoviqMarkItem(const Weak<MoviqGridTile>& tile, MoviqOrder order, const Ref<DisplayObject>& picture)
    : _tile(tile), _order(order)
{
    addChild(picture);
    setMouseChildren(false);
    // The click stops here, so listeners further up do not get it too; a tile that is already gone
    // is skipped.
    addEventListener(MouseEvent::CLICK, {this, [this](MouseEvent& event) {
                                             event.stopPropagation();
                                             if (const Ref<MoviqGridTile> tile = _tile)
                                                 tile->setMark(std::nullopt);
                                         }});
}

void MoviqMarkItem::destroy()
{
    _tile.reset();
    MoviqTileViewBase::destroy();
}

} // namespace vistrel
