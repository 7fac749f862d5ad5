#pragma once

#include "tools/mab/IMABMode.h"

namespace vistrel {

class MABDropContainer;
class MABInventoryView;
class MABViewController;

/// A work area in which the teacher lays blocks at will, over the supply of all four kinds.
class MABModeFree final : public IMABMode {
public:
    MABModeFree(MABViewController& controller, double width, double height);

    const Ref<MABDropContainer>& dropContainer() const { return _container; }
    bool dropBlock(const Ref<MABBlock>& block) override;
    void reset() override;
    void loadState(const QJsonObject& data) override;
    QJsonObject saveState() const override;
    void setBlockType(bool colored) override;
    void setContainerBackground(int selectedId) override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    Ref<MABInventoryView> _inventory;
    Ref<MABDropContainer> _container;
};

} // namespace vistrel
