#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class XRow;
class ZdCheckbox;
class topoLabelController;

/// A plain map of Europe with the names of its regions, rivers and places, and a box that shows the regions' names.
/// It keeps no state.
class TopoEuropaSimpleDocClass_402 final : public ToolAppBase {
public:
    TopoEuropaSimpleDocClass_402();

    QRectF getFixedBounds() const override { return {0, 0, 450, 535}; }
    Ref<topoLabelController> labels() const { return _labels; }
    void destroy() override;

protected:
    void appInit() override;

private:
    Ref<Sprite> _picture;
    Ref<XRow> _row;
    Ref<ZdCheckbox> _box;
    Ref<topoLabelController> _labels;
};

} // namespace vistrel
