#include "widgets/ui/tiles/ZdMediaGridTileUser.h"

#include "widgets/ui/tiles/TileParts.h"
#include "widgets/ui/tiles/ZdAvatarHolder.h"

namespace vistrel {

ZdMediaGridTileUser::ZdMediaGridTileUser(const Options& options)
    : ZdMediaGridTile({.width = options.width,
                       .height = options.height,
                       .title = options.title,
                       .onTileClick = options.onTileClick})
{
    setMouseChildren(false);
    const auto avatar = addChild(make<ZdAvatarHolder>(pictureBox().width(), pictureBox().height()));
    avatar->setPosition(TileLook::MARGIN, TileLook::MARGIN);
    avatar->updateAvatar(options.title, options.id, options.avatar);
}

} // namespace vistrel
