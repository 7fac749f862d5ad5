#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class ZdInputField;

/// An empty square grid of 450 by 450 for the teacher to draw and write on, with as many columns and rows as are
/// typed into its two inputs.
class GridDocClass_482 final : public ToolAppBase {
public:
    GridDocClass_482();

    QRectF getFixedBounds() const override { return {0, 0, 586, 475}; }
    QString saveState() override;
    void activateListeners(bool state) override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    void setupGrid();

    Ref<Sprite> gridMC;
    Ref<ZdInputField> xAxisInput;
    Ref<ZdInputField> yAxisInput;
    int xInt = 10;
    int yInt = 10;
};

} // namespace vistrel
