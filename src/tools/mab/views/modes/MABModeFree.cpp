#include "tools/mab/views/modes/MABModeFree.h"

#include "tools/mab/views/MABDropContainer.h"
#include "tools/mab/views/MABInventoryView.h"

namespace vistrel {

namespace {

constexpr double AREA_HEIGHT = 310, SUPPLY_HEIGHT = 130, GAP = 10;

} // namespace

MABModeFree::MABModeFree(MABViewController& controller, double width, double /*height*/)
{
    setName("modeFree");
    // The work area lies above the supply, so that a block carried out of it stays in view.
    _inventory = addChild(make<MABInventoryView>(controller, width, SUPPLY_HEIGHT, true, this));
    _inventory->setY(AREA_HEIGHT + GAP);
    _container = addChild(make<MABDropContainer>(controller, width, AREA_HEIGHT, true));
    _container->setBlockType(true);
}

bool MABModeFree::dropBlock(const Ref<MABBlock>& block)
{
    return _container->dropBlock(block);
}

void MABModeFree::reset()
{
    _container->clearBlocks();
}

void MABModeFree::loadState(const QJsonObject& data)
{
    const bool colored = _container->colored();
    _container->loadState(data["container"].toObject());
    // The look of the blocks is the settings panel's, which follows.
    _container->setBlockType(colored);
}

QJsonObject MABModeFree::saveState() const
{
    return {{"container", _container->saveState()}};
}

void MABModeFree::setBlockType(bool colored)
{
    _inventory->setBlockType(colored);
    _container->setBlockType(colored);
}

void MABModeFree::setContainerBackground(int selectedId)
{
    _container->setBackgroundTo(selectedId);
}

void MABModeFree::activateListeners(bool state)
{
    _container->activateListeners(state);
    _inventory->activateListeners(state);
}

void MABModeFree::destroy()
{
    _container->destroy();
    _inventory->destroy();
    removeFromParent();
}

} // namespace vistrel
