/*
 * Shows one block as a library picture chosen by its kind and material, and keeps its size from
 * PlaceValue so that layout and display agree. Changing the material swaps the picture and leaves
 * position and listeners alone. A block that shrinks away counts as leaving at once, although it
 * stays with its parent until the tween ends.
 */
#include "tools/mab/views/MABBlock.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"

namespace vistrel {

namespace {

// Indexed by Kind and used inside the asset names, as in "mab_tenWooden".
constexpr std::array NAMES{"one", "ten", "hundred", "thousand"};
constexpr double MIN_GRIP = 30;

} // namespace

MABBlock::MABBlock(const Ref<AssetLibraryLoader>& library, PlaceValue::Kind kind, bool colored)
    : _library(library), _kind(kind), _colored(colored)
{
    setMouseChildren(false);
    setButtonMode(true);
    showPicture();
    // A one, and a rod across, are narrower than a child's finger: they are taken from a patch around them.
    const QSizeF block = size();
    if (block.width() < MIN_GRIP || block.height() < MIN_GRIP) {
        const QSizeF grip(std::max(block.width(), MIN_GRIP), std::max(block.height(), MIN_GRIP));
        const auto patch = make<Sprite>();
        patch->graphics().beginFill(0xFFFFFF);
        // Centred on the block: a one of 14 gets a patch from -8 to 22 in both directions, a ten
        // only across its width.
        patch->graphics().drawRect((block.width() - grip.width()) / 2, (block.height() - grip.height()) / 2,
                                   grip.width(), grip.height());
        patch->graphics().endFill();
        setHitArea(patch);
    }
}

void MABBlock::setColored(bool colored)
{
    if (colored == _colored)
        return;
    _colored = colored;
    showPicture();
}

QSizeF MABBlock::size() const
{
    return PlaceValue::blockSize(_kind);
}

void MABBlock::showPicture()
{
    if (_picture)
        _picture->removeFromParent();
    _picture = addChild(Ref<AssetLibraryLoader>(_library)->instanceClip(
        QString("mab_%1%2").arg(NAMES.at(std::size_t(_kind)), _colored ? "Colored" : "Wooden")));
}

void MABBlock::shrinkAway()
{
    // A second call must not start another tween on a block that is already going.
    if (std::exchange(_leaving, true))
        return;
    setMouseEnabled(false);
    Tween::to(
        this, 0.5s,
        {.scale = 0, .alpha = 0, .aboutCenter = true, .ease = Ease::cubicOut, .onComplete = {this, [this] {
                                                                                                 removeFromParent();
                                                                                             }}});
}

} // namespace vistrel
