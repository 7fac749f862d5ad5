#pragma once

#include "tools/moviq/logic/MoviqOrders.h"
#include "tools/moviq/views/tiles/MoviqTileViewBase.h"

namespace vistrel {

class MoviqGridTile;

/// An arrow that the class lays on a tile to plan the way before writing the program. A press takes it off again.
class MoviqMarkItem final : public MoviqTileViewBase {
public:
    MoviqMarkItem(const Weak<MoviqGridTile>& tile, MoviqOrder order, const Ref<DisplayObject>& picture);

    MoviqOrder order() const { return _order; }
    void destroy() override;

private:
    Weak<MoviqGridTile> _tile;
    MoviqOrder _order;
};

} // namespace vistrel
