/*
 * Plays a short animation that the constructor starts: stars fly out from the origin to a ring
 * while a cup grows above them. centred puts each library picture in a holder, so that scaling or
 * turning the holder happens about the picture's middle. destroy stops the tweens before it lets
 * the views go.
 */
#include "tools/puzzle/PuzzleReward.h"

#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"

#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

constexpr double CUP_SIZE = 150;
constexpr double STAR_SIZE = 46;

/// A picture of the library, centred on the origin of a holder of the given size.
Ref<Sprite> centred(const AssetLibraryLoader& assets, const QString& name, double size)
{
    const auto holder = make<Sprite>();
    const auto picture = holder->addChild(assets.instanceClip(name));
    const QRectF bounds = picture->getBounds(holder);
    // For size 150, a picture 300 by 200 gets scale 0.5 and becomes 150 by 100. One without width
    // is left unscaled, which avoids a division by zero.
    if (bounds.width() > 0)
        picture->setScale(size / std::max(bounds.width(), bounds.height()));
    const QRectF scaled = picture->getBounds(holder);
    picture->setPosition(picture->position() - scaled.center());
    return holder;
}

} // namespace

PuzzleReward::PuzzleReward(const Ref<AssetLibraryLoader>& assets)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    if (!assets)
        return;
    for (int star = 0; star < STAR_COUNT; ++star) {
        const auto view = addChild(centred(*assets, "Puzzle_star", STAR_SIZE));
        const double angle = 2 * std::numbers::pi * star / STAR_COUNT;
        // Star 7 has angle π and the shorter reach, so it goes to x = -140, y = 0 after waiting
        // 280 ms.
        const double reach = star % 2 == 0 ? 190 : 140;
        view->setScale(0.2);
        view->setAlpha(0);
        Tween::to(view, 0.9s,
                  {.x = reach * std::cos(angle),
                   .y = 0.9 * reach * std::sin(angle),
                   .scale = star % 2 == 0 ? 1 : 0.75,
                   .rotation = 180,
                   .alpha = 1,
                   .delay = std::chrono::milliseconds(40 * star)});
    }
    const auto cup = addChild(centred(*assets, "Puzzle_cup", CUP_SIZE));
    cup->setScale(0.2);
    Tween::to(cup, 0.7s, {.scale = 1});
}

void PuzzleReward::destroy()
{
    // This must come before removeChildren, which would leave the loop nothing to visit.
    for (int child = 0; child < numChildren(); ++child)
        Tween::killTweensOf(getChildAt(child));
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel
