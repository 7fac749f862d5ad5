#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/grafiek/rules/GridCells.h"

namespace vistrel {

class ZdButton;

/// A square grid with ticks on its axes, which four arrows make a column or a row larger or smaller.
class GrafiekSimpleDocClass_366 final : public ToolAppBase {
public:
    GrafiekSimpleDocClass_366();

    QRectF getFixedBounds() const override { return {0, 0, 670, 576}; }
    QString saveState() override;
    void destroy() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    Ref<ZdButton> addArrow(const char* icon, QPointF at, int columnChange, int rowChange);
    void step(int columnChange, int rowChange);
    void draw();

    Ref<Sprite> _grid;
    std::vector<Ref<ZdButton>> _arrows;
    GridCells _cells;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
