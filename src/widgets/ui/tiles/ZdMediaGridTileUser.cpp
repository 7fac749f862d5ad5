#include "widgets/ui/tiles/ZdMediaGridTileUser.h"

#include "core/style/BaseStyles.h"
#include "core/util/TextUtils.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/tiles/ZdAvatarHolder.h"

namespace vistrel {

ZdMediaGridTileUser::ZdMediaGridTileUser(const Options& options) : _options(options)
{
    constexpr double MARGIN = 4, TITLE_HEIGHT = 36;
    const double inner = options.width - 2 * MARGIN;
    const auto avatar = addChild(make<ZdAvatarHolder>(inner, options.height - MARGIN - TITLE_HEIGHT));
    avatar->setPosition(MARGIN, MARGIN);
    avatar->updateAvatar(options.title, options.id, options.avatar);
    const auto title = addChild(make<ZdLabelSizeColor>({.text = TextUtils::trimTextLength(options.title, 26),
                                                        .size = 12,
                                                        .width = inner,
                                                        .multiline = true,
                                                        .align = TextAlign::Center}));
    title->setPosition(MARGIN, options.height - (TITLE_HEIGHT + title->height()) / 2);
    draw(BaseStyles::colorBlue_15);
}

void ZdMediaGridTileUser::doOver()
{
    draw(BaseStyles::colorYellow);
}

void ZdMediaGridTileUser::doOut()
{
    draw(BaseStyles::colorBlue_15);
}

void ZdMediaGridTileUser::draw(Rgb background)
{
    graphics().clear();
    graphics().fillRect({0, 0, _options.width, _options.height}, background);
}

} // namespace vistrel
